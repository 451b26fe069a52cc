#include "core/controls/picture_validator.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace karvelon {
namespace {

struct PictureCase {
    const char* text;
    PictureMatch match;
};

void PrintTo(const PictureCase& c, std::ostream* os) {
    static const char* const matches[] = {"Empty", "Incomplete", "Complete", "Error"};
    *os << ::testing::PrintToString(std::string(c.text)) << " " << matches[static_cast<int>(c.match)];
}

class DatePictureTable : public ::testing::TestWithParam<PictureCase> {};

TEST_P(DatePictureTable, Matches) {
    EXPECT_EQ(MatchPicture(DatePicture, GetParam().text), GetParam().match) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Dates, DatePictureTable,
                         ::testing::Values(PictureCase{"01/02/1994", PictureMatch::Complete},
                                           PictureCase{"12/31/2107", PictureMatch::Complete},
                                           PictureCase{"", PictureMatch::Empty},
                                           PictureCase{"0", PictureMatch::Incomplete},
                                           PictureCase{"01/", PictureMatch::Incomplete},
                                           PictureCase{"01/02/199", PictureMatch::Incomplete},
                                           PictureCase{"1/2/1994", PictureMatch::Error},
                                           PictureCase{"01-02-1994", PictureMatch::Error},
                                           PictureCase{"01/02/19945", PictureMatch::Error},
                                           PictureCase{"0a/02/1994", PictureMatch::Error},
                                           PictureCase{" 1/02/1994", PictureMatch::Error}));

TEST(PictureValidator, TypingTakesBeginningsOnly) {
    EXPECT_TRUE(PictureAcceptsTyping(DatePicture, ""));
    EXPECT_TRUE(PictureAcceptsTyping(DatePicture, "03/1"));
    EXPECT_FALSE(PictureAcceptsTyping(DatePicture, "3/"));
}

TEST(PictureValidator, OkNeedsTheWholePicture) {
    EXPECT_TRUE(PictureAcceptsText(DatePicture, "01/02/1994"));
    EXPECT_FALSE(PictureAcceptsText(DatePicture, "01/02/94"));
    EXPECT_FALSE(PictureAcceptsText(DatePicture, "1/2/1994"));
    EXPECT_FALSE(PictureAcceptsText(DatePicture, ""));
}

TEST(PictureValidator, ErrorTextQuotesThePicture) {
    EXPECT_EQ(PictureErrorText(DatePicture), "Input does not conform to picture:\n\"##/##/####\"");
}

}  // namespace
}  // namespace karvelon
