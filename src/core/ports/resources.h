#pragma once
// Bytes of the program's own resources by type and numeric id. Each load is a private copy.
#include <optional>
#include <vector>

namespace karvelon {

// Cursor, bitmap and icon keep the classic resource-type numbers. A dialog's picture control
// with id n shows the bitmap with id n + 1000.
enum ResourceType : int {
    ResourceCursor = 1,   // .cur image with its hot spot
    ResourceBitmap = 2,   // PNG with transparency
    ResourceIcon = 3,     // PNG
    ResourceWave = 2000,  // RIFF WAVE
    ResourceLogo = 2005   // BMP file image
};

class Resources {
public:
    virtual ~Resources() = default;
    // Empty when no such resource exists.
    virtual std::optional<std::vector<unsigned char>> Load(int type, int id) const = 0;
};

}  // namespace karvelon
