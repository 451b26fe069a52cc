#pragma once
// The value of the progress gauge. Callers compute done * 100 / total themselves; the gauge
// keeps it within 0..100 and redraws only when the shown value changes, so a caller may report
// every item of a long run without slowing it down.

namespace karvelon {

inline int ClampPercent(int percent) { return percent < 0 ? 0 : percent > 100 ? 100 : percent; }

class GaugePercent {
public:
    explicit GaugePercent(int start = 0) : value_(ClampPercent(start)) {}
    // Stores the clamped value; true when it differs from the one shown.
    bool Set(int percent) {
        const int clamped = ClampPercent(percent);
        if (clamped == value_) return false;
        value_ = clamped;
        return true;
    }
    int Value() const { return value_; }

private:
    int value_;
};

}  // namespace karvelon
