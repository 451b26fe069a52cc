#include "core/controls/label_layout.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace karvelon {
namespace {

struct PlaceCase {
    int align;
    int x, y;
};

// Unnamed cases are listed by what they print.
void PrintTo(const PlaceCase& c, std::ostream* os) {
    *os << "align 0x" << std::hex << c.align << std::dec << " at " << c.x << "," << c.y;
}

class CaptionPlaceTable : public ::testing::TestWithParam<PlaceCase> {};

// A 100 x 48 label with a 30 x 14 caption.
TEST_P(CaptionPlaceTable, PlacesCaption) {
    const CaptionPosition at = LabelCaptionPosition(100, 48, 30, 14, GetParam().align);
    EXPECT_EQ(at.x, GetParam().x) << "align " << GetParam().align;
    EXPECT_EQ(at.y, GetParam().y) << "align " << GetParam().align;
}

INSTANTIATE_TEST_SUITE_P(Label3D, CaptionPlaceTable,
                         ::testing::Values(PlaceCase{DefaultLabelAlign, 35, 10},
                                           PlaceCase{AlignLeft | AlignTop, 2, 2},
                                           PlaceCase{AlignRight | AlignBottom, 68, 32},
                                           PlaceCase{AlignLeft | AlignRight, 2, 10},  // left wins
                                           PlaceCase{0, 35, 10}));

TEST(LabelLayout, CentredCaptionWiderThanLabelTruncatesTowardZero) {
    EXPECT_EQ(LabelCaptionPosition(20, 24, 25, 10, DefaultLabelAlign).x, -2);  // (20 - 25) / 2
    EXPECT_EQ(LabelFontHeight(23), 13);
}

}  // namespace
}  // namespace karvelon
