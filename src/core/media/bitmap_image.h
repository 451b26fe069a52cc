#pragma once
// A bitmap file image as the program stores its logo:
//   0  "BM", 2 file size (u32), 10 offset of the pixel bits (u32)
//   14 information header (40 bytes): 18 width (i32), 22 height (i32, negative: top row first),
//      28 bits per pixel (u16), 30 compression (u32, 0), 34 image size (u32),
//      46 colours used (u32)
//   54 colour table: (bits offset - 54) / 4 entries of blue, green, red, reserved
//   then the rows, bottom row first, each padded to 4 bytes.
// Uncompressed 4 and 8 bits per pixel are read; the palette does not matter on a true-colour
// display, so the pixels are decoded to RGB.
#include <cstddef>
#include <optional>

#include "core/ports/bitmap_window.h"

namespace karvelon {

// Writes the image size (its bytes after the bits offset) and the colour count into the
// image's information header, and decodes the pixels. Empty when the header does not fit its
// bytes: bits offset below 54 or past the end, more than 256 colours, a width, height or depth
// that cannot be read, or rows that do not fit. Nothing is read past size bytes.
std::optional<DecodedBitmap> PatchAndDecodeBitmap(unsigned char* image, std::size_t size);

}  // namespace karvelon
