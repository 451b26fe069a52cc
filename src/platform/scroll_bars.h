#pragma once
// GTK 3 moves a scroll bar's thumb at its next layout, while the bar is marked for drawing at
// once. A control that is then updated at once (KeptBitmapControl::Present) paints the bar with
// the thumb where it was, and nothing paints it again until the pointer passes over it. A bar
// whose thumb the program moved, or that moved itself and whose handler then drew something at
// once, is painted again once GTK has placed the thumb.
class wxWindow;

namespace karvelon::platform {

// Marks bar for painting again once the running handler has returned, so that GTK's next frame
// lays the thumb out before it paints it. Safe when bar is destroyed before then.
void RepaintThumbLater(wxWindow* bar);

}  // namespace karvelon::platform
