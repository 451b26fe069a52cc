#pragma once
#include <optional>
#include <string>

// The limit spin without its window: a value within a range, shown in a box with a strip of two
// arrow buttons on its right (up above, down below). Sizes in pixels; divisions truncate.

namespace karvelon {

enum class SpinPart { Value, Up, Down };

// Width of the arrow strip of a w x h spin: half the height, at least 5 pixels, at most half the
// width.
int SpinArrowWidth(int w, int h);

// The part of the spin under the point (x, y); points outside count as the value box. The upper
// half of the strip is the up arrow, the rest the down arrow.
SpinPart SpinPartAt(int w, int h, int x, int y);

// value moved by steps (negative: down), kept within low..high.
int SteppedSpinValue(int value, int steps, int low, int high);

// Digits typed into a spin: the first digit replaces the shown value, each further one is
// added while there is room (three digits), Backspace takes the last one away. The text is
// taken when the spin moves on; an empty or out-of-range text is no value, and the spin keeps
// the value it had.
class SpinTyping {
public:
    static constexpr int MaxDigits = 3;
    bool Active() const { return active_; }
    const std::string& Text() const { return text_; }
    // False for anything but a digit (the key is not the spin's then).
    bool Digit(char c);
    // False when nothing is being typed.
    bool Backspace();
    void Cancel();
    // The typed value if it is one within low..high; typing ends either way.
    std::optional<int> Finish(int low, int high);
    // The same without ending the typing.
    std::optional<int> Peek(int low, int high) const;

private:
    bool active_ = false;
    std::string text_;
};

}  // namespace karvelon
