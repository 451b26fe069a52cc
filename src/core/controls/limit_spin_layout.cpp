#include "core/controls/limit_spin_layout.h"

#include <algorithm>

namespace karvelon {

int SpinArrowWidth(int w, int h) { return std::max(std::min(std::max(h / 2, 5), w / 2), 0); }

SpinPart SpinPartAt(int w, int h, int x, int y) {
    if (x < w - SpinArrowWidth(w, h) || x >= w || y < 0 || y >= h) return SpinPart::Value;
    return y < h / 2 ? SpinPart::Up : SpinPart::Down;
}

int SteppedSpinValue(int value, int steps, int low, int high) {
    const long long moved = static_cast<long long>(value) + steps;
    return static_cast<int>(std::clamp<long long>(moved, low, high));
}

bool SpinTyping::Digit(char c) {
    if (c < '0' || c > '9') return false;
    if (!active_) {
        active_ = true;
        text_.clear();
    }
    if (static_cast<int>(text_.size()) < MaxDigits) text_ += c;
    return true;
}

bool SpinTyping::Backspace() {
    if (!active_) return false;
    if (!text_.empty()) text_.pop_back();
    return true;
}

void SpinTyping::Cancel() {
    active_ = false;
    text_.clear();
}

std::optional<int> SpinTyping::Peek(int low, int high) const {
    if (!active_ || text_.empty()) return std::nullopt;
    int value = 0;
    for (char c : text_) value = value * 10 + (c - '0');
    if (value < low || value > high) return std::nullopt;
    return value;
}

std::optional<int> SpinTyping::Finish(int low, int high) {
    const std::optional<int> value = Peek(low, high);
    Cancel();
    return value;
}

}  // namespace karvelon
