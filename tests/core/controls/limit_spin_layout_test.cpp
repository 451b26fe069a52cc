#include "core/controls/limit_spin_layout.h"

#include <gtest/gtest.h>

namespace karvelon {
namespace {

struct PartCase {
    int x, y;
    SpinPart part;
};

TEST(LimitSpinLayoutTest, TheArrowStripSplitsIntoUpAndDown) {
    // 24 x 13: a 6-pixel strip from x 18; up on rows 0..5, down on 6..12.
    ASSERT_EQ(SpinArrowWidth(24, 13), 6);
    for (const PartCase& c : {PartCase{0, 0, SpinPart::Value}, PartCase{17, 3, SpinPart::Value},
                              PartCase{18, 0, SpinPart::Up}, PartCase{23, 5, SpinPart::Up},
                              PartCase{18, 6, SpinPart::Down}, PartCase{23, 12, SpinPart::Down},
                              PartCase{24, 3, SpinPart::Value}, PartCase{20, 13, SpinPart::Value},
                              PartCase{20, -1, SpinPart::Value}}) {
        EXPECT_EQ(SpinPartAt(24, 13, c.x, c.y), c.part) << c.x << "," << c.y;
    }
}

TEST(LimitSpinLayoutTest, TheStripStaysUsableAndLeavesRoomForTheValue) {
    EXPECT_EQ(SpinArrowWidth(40, 6), 5);   // at least 5
    EXPECT_EQ(SpinArrowWidth(8, 30), 4);   // at most half the width
    EXPECT_EQ(SpinArrowWidth(60, 30), 15);
}

TEST(LimitSpinLayoutTest, StepsStayWithinTheRange) {
    EXPECT_EQ(SteppedSpinValue(50, 1, 0, 100), 51);
    EXPECT_EQ(SteppedSpinValue(100, 1, 0, 100), 100);
    EXPECT_EQ(SteppedSpinValue(0, -1, 0, 100), 0);
    EXPECT_EQ(SteppedSpinValue(5, -10, 0, 100), 0);
    EXPECT_EQ(SteppedSpinValue(2147483647, 1, 0, 100), 100);
}

}  // namespace
}  // namespace karvelon
