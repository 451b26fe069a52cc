#pragma once
// A window a picture is shown in. Drawing happens only while the window paints itself (it then
// asks the pictures registered for it to draw); outside a paint the draw calls fail.
#include <cstdint>
#include <vector>

namespace karvelon {

// Right and bottom inclusive, as the picture's own rectangle 0, 0, width - 1, height - 1.
struct MediaRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const MediaRect&) const = default;
};

// A decoded picture: width x height pixels, top row first, three bytes (red, green, blue) each.
struct DecodedBitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;
};

class BitmapWindow {
public:
    virtual ~BitmapWindow() = default;
    virtual bool Exists() const = 0;
    virtual bool IsVisible() const = 0;
    virtual int ClientWidth() const = 0;
    virtual int ClientHeight() const = 0;
    // Draws the picture unscaled with its top-left corner at x, y of the client area. False
    // when it cannot be drawn (not painting now).
    virtual bool DrawBitmap(const DecodedBitmap& bitmap, int x, int y) = 0;
    // Draws the picture stretched over the whole client area.
    virtual bool DrawStretched(const DecodedBitmap& bitmap) = 0;
    // Fills the area with the client area's light grey.
    virtual void FillGrey(const MediaRect& area) = 0;
    // Asks for the area to be painted again.
    virtual void Repaint(const MediaRect& area) = 0;
};

}  // namespace karvelon
