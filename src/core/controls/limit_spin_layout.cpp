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

}  // namespace karvelon
