/*
 * Checks how a bitmap resource is patched, decoded, placed in a window and redrawn, with a fake
 * window that records its calls as text. The decoding and placement tests call free functions on
 * plain bytes and sizes. The LogoFixture tests take a picture through Show, then a paint or resize
 * passed on by the shared table, or Stop and destruction. The fake lets a draw succeed only during
 * its own Paint, so tests of painting clear the calls recorded by Show first.
 */
#include "core/media/bitmap_player.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/media/bitmap_image.h"
#include "support/fake_ports.h"

namespace karvelon {
namespace {

std::string Text(const MediaRect& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) +
           "," + std::to_string(r.bottom);
}

// Records what a picture asks of its window; draws only while "painting".
class FakeBitmapWindow final : public BitmapWindow {
public:
    bool exists = true;
    bool visible = true;
    int width = 800, height = 600;
    // Raised only by Paint. Both draw calls return it, so a draw tried outside a paint is still
    // recorded but reported as failed.
    bool painting = false;
    std::vector<std::string> calls;

    bool Exists() const override { return exists; }
    bool IsVisible() const override { return visible; }
    int ClientWidth() const override { return width; }
    int ClientHeight() const override { return height; }
    bool DrawBitmap(const DecodedBitmap& bitmap, int x, int y) override {
        calls.push_back("draw " + std::to_string(bitmap.width) + "x" + std::to_string(bitmap.height) +
                        " at " + std::to_string(x) + "," + std::to_string(y));
        return painting;
    }
    bool DrawStretched(const DecodedBitmap&) override {
        calls.push_back("stretch");
        return painting;
    }
    void FillGrey(const MediaRect& area) override { calls.push_back("grey " + Text(area)); }
    void Repaint(const MediaRect& area) override { calls.push_back("repaint " + Text(area)); }

    // Reaches the pictures through the table, as they are not called directly. The flag is lowered
    // again so that draws made by a later Show fail as before.
    void Paint(BitmapSubclassTable& table) {
        painting = true;
        table.Paint(this);
        painting = false;
    }
};

std::vector<unsigned char> ReadLogo() {
    // Binary mode keeps the bytes unchanged on platforms that translate line ends. A file that
    // cannot be opened gives an empty vector, not an error.
    std::ifstream in(std::string(KARVELON_TEST_DATA) + "/../../resources/bitmaps/2005_20105.bmp",
                     std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Writes v low byte first, as BMP headers store numbers: 1082 (0x43A) becomes 3A 04 00 00. The
// caller must leave four bytes from at on, since nothing is checked.
void Put32(std::vector<unsigned char>& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<unsigned char>(v >> (8 * i));
}
std::uint32_t Get32(const std::vector<unsigned char>& b, std::size_t at) {
    // The top byte is made unsigned before its shift, because 128 or more shifted by 24 does not
    // fit a signed int.
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

// A 3 x 2 picture of 4 bits with two colours: red (index 0) and blue (index 1); the bottom row
// comes first in the file.
std::vector<unsigned char> SmallBitmap() {
    // Headers of 54 bytes, two colours of 4 bytes and two rows of 4 make 70 bytes. Three 4-bit
    // pixels need only two bytes, but BMP rows are padded to a multiple of four. Fields not set
    // below stay zero.
    std::vector<unsigned char> b(54 + 8 + 2 * 4, 0);
    b[0] = 'B';
    b[1] = 'M';
    Put32(b, 2, static_cast<std::uint32_t>(b.size()));
    // The pixels start right after the headers and colours: 54 + 8 = 62.
    Put32(b, 10, 62);
    Put32(b, 14, 40);
    // Width, then height; a positive height is what makes the rows run from bottom to top.
    Put32(b, 18, 3);
    Put32(b, 22, 2);
    b[26] = 1;
    b[28] = 4;
    b[56] = 255;  // entry 0: blue 0, green 0, red 255
    b[58] = 255;  // entry 1: blue 255
    // The high half of a byte is the left pixel, so 0x01 is index 0, then 1. The third pixel is
    // the high half of the next byte, and the top row starts four bytes on, at 66.
    b[62] = 0x01;  // bottom row: red, blue, red
    b[63] = 0x00;
    b[66] = 0x10;  // top row: blue, red, blue
    b[67] = 0x10;
    return b;
}

struct LogoFixture : ::testing::Test {
    testing::MapResources resources;
    FakeBitmapWindow window;
    BitmapSubclassTable table;
    void SetUp() override { resources.items[{ResourceLogo, 20105}] = ReadLogo(); }
    // Makes a picture that is not shown yet. Tests hold it in a local, so it is destroyed while
    // the fixture's table, which it has to leave, still exists.
    std::unique_ptr<wpBitmapData> Logo(int placement = PlaceCentred, int whenBusy = 1) {
        return std::make_unique<wpBitmapData>(20105, &resources, table, &window, placement,
                                              MediaPoint{}, 0, 1, whenBusy, 1, ResourceLogo);
    }
};

TEST(BitmapImage, RealLogoIsPatchedAndDecoded) {
    std::vector<unsigned char> logo = ReadLogo();
    ASSERT_EQ(logo.size(), 8182u);
    // Both fields are cleared first, so the values checked at the end can only come from the
    // patching.
    Put32(logo, 34, 0);
    Put32(logo, 46, 0);
    const auto decoded = PatchAndDecodeBitmap(logo.data(), logo.size());
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, 255);
    EXPECT_EQ(decoded->height, 63);
    EXPECT_EQ(decoded->rgb.size(), 255u * 63u * 3u);
    // 118 is 54 bytes of headers plus 16 colours of 4 bytes. The other 8064 bytes are 63 rows of
    // 128: 255 four-bit pixels take 127.5 bytes, padded to 128.
    EXPECT_EQ(Get32(logo, 34), 8182u - 118u);  // image size
    EXPECT_EQ(Get32(logo, 46), 16u);           // colours
}

TEST(BitmapImage, PixelsComeTopRowFirstInRgb) {
    std::vector<unsigned char> b = SmallBitmap();
    const auto decoded = PatchAndDecodeBitmap(b.data(), b.size());
    ASSERT_TRUE(decoded);
    const std::vector<std::uint8_t> expected = {
        0, 0, 255, 255, 0, 0, 0, 0, 255,   // top: blue, red, blue
        255, 0, 0, 0, 0, 255, 255, 0, 0};  // bottom: red, blue, red
    EXPECT_EQ(decoded->rgb, expected);
}

TEST(BitmapImage, HeadersThatDoNotFitTheirBytesAreRefused) {
    // Each case overwrites four bytes of a good 70-byte bitmap; a keep of 0 leaves its length
    // alone. A height of 3 needs 12 bytes of pixels where 8 exist. A width of 9 needs 36 bits, so
    // 8 bytes a row and 16 in all.
    const struct { const char* what; std::size_t at; std::uint32_t value; std::size_t keep; } cases[] = {
        {"bits offset below 54", 10, 50, 0},
        {"bits offset past the end", 10, 71, 0},
        {"more than 256 colours", 10, 54 + 257 * 4, 0},
        {"rows taller than the bytes", 22, 3, 0},
        {"rows wider than the bytes", 18, 9, 0},
        {"compressed", 30, 2, 0},
        {"zero width", 18, 0, 0},
        {"cut after the colour table", 0, 'B' | 'M' << 8, 63},
        {"cut inside the header", 0, 'B' | 'M' << 8, 40},
    };
    for (const auto& c : cases) {
        std::vector<unsigned char> b = SmallBitmap();
        b[c.at] = static_cast<unsigned char>(c.value);
        Put32(b, c.at, c.value);
        if (c.keep > 0) b.resize(c.keep);
        // Exactly its bytes, so a read past them is seen by the sanitizer.
        std::unique_ptr<unsigned char[]> exact(new unsigned char[b.size()]);
        std::copy(b.begin(), b.end(), exact.get());
        EXPECT_FALSE(PatchAndDecodeBitmap(exact.get(), b.size())) << c.what;
    }
}

TEST(BitmapPlacement, OffsetsByCode) {
    // Centring halves the space left around 255 x 63: (800 - 255) / 2 = 272 and (600 - 63) / 2 =
    // 268. In the small window -155 / 2 gives -77, where rounding down would give -78. Right and
    // bottom subtract without halving: 545 and 537.
    const struct { int placement, clientW, clientH, x, y; } cases[] = {
        {PlaceCentred, 800, 600, 272, 268},
        {PlaceCentred, 100, 40, -77, -11},  // truncated toward zero
        {PlaceAtOffset, 800, 600, 5, 6},
        {PlaceStretched, 800, 600, 0, 0},
        {PlaceLeft, 800, 600, 0, 268},
        {PlaceRight, 800, 600, 545, 268},
        {PlaceTop, 800, 600, 272, 0},
        {PlaceBottom, 800, 600, 272, 537},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PlaceBitmap(c.placement, {5, 6}, c.clientW, c.clientH, 255, 63), (MediaPoint{c.x, c.y}))
            << c.placement << " in " << c.clientW << "x" << c.clientH;
    }
}

TEST_F(LogoFixture, ShowPlacesTheLogoAndItDrawsOnPaint) {
    auto logo = Logo();
    ASSERT_TRUE(logo->Show());
    EXPECT_EQ(logo->wpDataObject::State, 3);
    EXPECT_EQ(logo->Offset, (MediaPoint{272, 268}));
    // Rectangles include their last pixel, so the picture ends at 254,62 and, moved by 272,268, at
    // 526,330.
    EXPECT_EQ(logo->BitmapRect, (MediaRect{0, 0, 254, 62}));
    EXPECT_EQ(logo->Data, nullptr);  // the raw bytes are unlocked once decoded
    EXPECT_EQ(window.calls.back(), "repaint 272,268,526,330");
    window.calls.clear();
    window.Paint(table);
    EXPECT_EQ(window.calls, std::vector<std::string>{"draw 255x63 at 272,268"});
}

TEST_F(LogoFixture, ResizeMovesTheLogoAndRepaintsBothAreas) {
    auto logo = Logo();
    ASSERT_TRUE(logo->Show());
    window.calls.clear();
    window.width = 100;
    window.height = 40;
    // The call carries no size, so the new one must already be set in the window.
    table.Resized(&window);
    EXPECT_EQ(logo->Offset, (MediaPoint{-77, -11}));
    // The old area is greyed before the new one is repainted, or the logo would remain in both
    // places. The new right and bottom are -77 + 254 = 177 and -11 + 62 = 51.
    EXPECT_EQ(window.calls, (std::vector<std::string>{"grey 272,268,526,330", "repaint 272,268,526,330",
                                                      "repaint -77,-11,177,51"}));
    window.calls.clear();
    window.Paint(table);
    EXPECT_EQ(window.calls, std::vector<std::string>{"draw 255x63 at -77,-11"});
}

TEST_F(LogoFixture, HiddenWindowByWhenBusy) {
    window.visible = false;
    // For a hidden window, 0 reports success but shows nothing, 1 shows the picture anyway and 2
    // fails. Each picture is destroyed at the end of its pass, so it cannot add a draw to the next
    // one.
    const struct { int whenBusy; bool result; int error; bool repaint; } cases[] = {
        {0, true, wpNoError, false}, {1, true, wpNoError, true}, {2, false, wpNotReady, false}};
    for (const auto& c : cases) {
        window.calls.clear();
        auto logo = Logo(PlaceCentred, c.whenBusy);
        EXPECT_EQ(logo->Show(), c.result) << c.whenBusy;
        EXPECT_EQ(logo->wpPlayerObject::Error, c.error) << c.whenBusy;
        // The empty check must come first, since back() on an empty vector is undefined. Searching
        // backwards from position 0 tests for a prefix.
        EXPECT_EQ(!window.calls.empty() && window.calls.back().rfind("repaint", 0) == 0, c.repaint) << c.whenBusy;
        window.calls.clear();
        window.Paint(table);
        EXPECT_EQ(window.calls.size(), c.whenBusy == 1 ? 1u : 0u) << c.whenBusy;
    }
}

TEST_F(LogoFixture, StopWhenNotShownGivesNotPlaying) {
    auto logo = Logo();
    EXPECT_FALSE(logo->Stop());
    EXPECT_EQ(logo->wpPlayerObject::Error, wpNotPlaying);
    ASSERT_TRUE(logo->Show());
    EXPECT_TRUE(logo->Stop());
    EXPECT_EQ(table.Count(), 0);
    EXPECT_EQ(logo->wpDataObject::State, 0);  // LoadLevel 0 frees the raw bytes once stopped
}

TEST_F(LogoFixture, TheSixtyFourthRegistrationIsRefused) {
    // The pictures share one window, yet each takes its own table entry, which stays in use as
    // long as the vector holds the picture.
    std::vector<std::unique_ptr<wpBitmapData>> shown;
    for (int i = 0; i < BitmapSubclassTable::kCapacity; ++i) {
        shown.push_back(Logo());
        ASSERT_TRUE(shown.back()->Show()) << i;
    }
    EXPECT_EQ(table.Count(), 63);
    auto extra = Logo();
    EXPECT_FALSE(extra->Show());
    EXPECT_EQ(extra->wpPlayerObject::Error, wpTableFull);
    EXPECT_FALSE(extra->Subclassed());
    EXPECT_EQ(extra->Bitmap(), nullptr);  // what Show made is released again
    shown.pop_back();  // a destroyed picture leaves the table
    EXPECT_EQ(table.Count(), 62);
    EXPECT_TRUE(extra->Show());
}

TEST_F(LogoFixture, AMissingOrDamagedLogoDrawsNothing) {
    // The colour table runs to byte 118, so 100 bytes end inside it. The resource is found but
    // cannot be decoded, which gives a different error from an absent one.
    resources.items[{ResourceLogo, 20105}].resize(100);
    auto damaged = Logo();
    EXPECT_FALSE(damaged->Show());
    EXPECT_EQ(damaged->wpDataObject::Error, wpNoMemory);
    EXPECT_EQ(damaged->wpDataObject::State, 0);
    resources.items.clear();
    auto missing = Logo();
    EXPECT_FALSE(missing->Show());
    EXPECT_EQ(missing->wpDataObject::Error, wpNotFound);
    // Both pictures still exist here, so a table entry left by a failed Show would appear as a
    // draw.
    window.calls.clear();
    window.Paint(table);
    EXPECT_TRUE(window.calls.empty());
}

TEST_F(LogoFixture, StretchedFillsTheClientArea) {
    auto logo = Logo(PlaceStretched);
    ASSERT_TRUE(logo->Show());
    EXPECT_EQ(window.calls.back(), "repaint 0,0,799,599");
    window.calls.clear();
    window.Paint(table);
    EXPECT_EQ(window.calls, std::vector<std::string>{"stretch"});
}

}  // namespace
}  // namespace karvelon
