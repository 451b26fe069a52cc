#pragma once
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

}  // namespace karvelon
