#include "core/controls/range_validator.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>

namespace karvelon {
namespace {

struct RangeCase {
    NumberRange range;
    const char* text;
    bool accepted;
};

void PrintTo(const RangeCase& c, std::ostream* os) {
    *os << c.range.min << ".." << c.range.max << " " << ::testing::PrintToString(std::string(c.text))
        << (c.accepted ? " accepted" : " refused");
}

class RangeTable : public ::testing::TestWithParam<RangeCase> {};

TEST_P(RangeTable, ChecksWholeText) {
    const RangeCase& c = GetParam();
    EXPECT_EQ(RangeAcceptsText(c.range, c.text), c.accepted)
        << "'" << c.text << "' in " << c.range.min << ".." << c.range.max;
}

INSTANTIATE_TEST_SUITE_P(Numbers, RangeTable,
                         ::testing::Values(RangeCase{{1, 49}, "49", true},
                                           RangeCase{{1, 49}, "50", false},
                                           RangeCase{{1, 49}, "1", true},
                                           RangeCase{{1, 49}, "0", false},
                                           RangeCase{{1, 49}, "", false},   // empty counts as 0
                                           RangeCase{{0, 9}, "", true},
                                           RangeCase{{1, 49}, "+7", true},
                                           RangeCase{{1, 49}, "-7", false},  // '-' is not typed here
                                           RangeCase{{-5, 5}, "-5", true},
                                           RangeCase{{-5, 5}, "-6", false},
                                           RangeCase{{1, 49}, "4a", false},
                                           RangeCase{{0, 99}, "07", true},
                                           RangeCase{{1, 49}, "99999999999999999999999", false}));

TEST(RangeValidator, TypingFiltersCharacters) {
    EXPECT_TRUE(RangeAcceptsTyping({1, 49}, "12"));
    EXPECT_TRUE(RangeAcceptsTyping({1, 49}, "+"));
    EXPECT_FALSE(RangeAcceptsTyping({1, 49}, "-"));
    EXPECT_TRUE(RangeAcceptsTyping({-1, 49}, "-"));
    EXPECT_FALSE(RangeAcceptsTyping({1, 49}, "1 "));
    EXPECT_TRUE(RangeAcceptsTyping({1, 49}, "77"));  // out of range is only refused on OK
}

TEST(RangeValidator, LeadingNumberReadsLikeTheFieldsAreRead) {
    EXPECT_EQ(LeadingNumber(""), 0);
    EXPECT_EQ(LeadingNumber("abc"), 0);
    EXPECT_EQ(LeadingNumber("  42xyz"), 42);
    EXPECT_EQ(LeadingNumber("-3"), -3);
    EXPECT_GT(LeadingNumber("999999999999999999999999999"), std::numeric_limits<std::int32_t>::max());
}

TEST(RangeValidator, ErrorTextNamesTheBounds) {
    EXPECT_EQ(RangeErrorText({1, 49}), "Value is not in the range 1 to 49.");
}

}  // namespace
}  // namespace karvelon
