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

namespace karvelon {
namespace {

TEST(SpinTypingTest, DigitsMakeAValueWithinTheRangeOrNone) {
    struct Case { const char* keys; int expected; };  // 'b' is Backspace; -1: no value
    const Case cases[] = {
        {"50", 50}, {"0", 0}, {"100", 100}, {"007", 7}, {"101", -1}, {"150", -1},
        {"1234", -1}, {"1009", 100},  // a fourth digit finds no room
        {"5b", -1}, {"50b", 5}, {"", -1}, {"b", -1},
    };
    for (const Case& c : cases) {
        SpinTyping typing;
        for (const char* k = c.keys; *k; ++k) {
            if (*k == 'b') typing.Backspace();
            else EXPECT_TRUE(typing.Digit(*k));
        }
        EXPECT_EQ(typing.Finish(0, 100).value_or(-1), c.expected) << c.keys;
        EXPECT_FALSE(typing.Active()) << c.keys;
    }
    SpinTyping typing;
    EXPECT_FALSE(typing.Digit('x'));
    EXPECT_FALSE(typing.Digit('-'));
    EXPECT_FALSE(typing.Active());
}

}  // namespace
}  // namespace karvelon
