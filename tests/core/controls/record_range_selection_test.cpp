#include "core/controls/record_range_selection.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace karvelon {
namespace {

constexpr int None = -1;

struct SelectionCase {
    const char* start;
    const char* end;
    std::int32_t count;
    int first, last;  // None, None: no selection
};

void PrintTo(const SelectionCase& c, std::ostream* os) {
    *os << ::testing::PrintToString(std::string(c.start)) << ".." << ::testing::PrintToString(std::string(c.end))
        << " of " << c.count;
}

class SelectionTable : public ::testing::TestWithParam<SelectionCase> {};

TEST_P(SelectionTable, Clamps) {
    const SelectionCase& c = GetParam();
    const auto range = TypedRecordRange(c.start, c.end, c.count);
    if (c.first == None) {
        EXPECT_FALSE(range.has_value()) << c.start << ".." << c.end << " of " << c.count;
    } else {
        ASSERT_TRUE(range.has_value()) << c.start << ".." << c.end << " of " << c.count;
        EXPECT_EQ(range->first, c.first);
        EXPECT_EQ(range->last, c.last);
    }
}

INSTANTIATE_TEST_SUITE_P(
    EditSelect, SelectionTable,
    ::testing::Values(SelectionCase{"", "", 10, 1, 1},           // both empty: record 1 alone
                      SelectionCase{"0", "5", 10, 1, 5},
                      SelectionCase{"7", "3", 10, 7, 7},
                      SelectionCase{"2", "25", 10, 2, 10},      // end beyond the list
                      SelectionCase{"1", "10", 10, None, None},  // the whole list is no selection
                      SelectionCase{"-4", "-9", 10, 1, 1},
                      SelectionCase{"15", "20", 10, 10, 10},    // both beyond: the last record
                      SelectionCase{"3", "4", 0, None, None},    // empty list: nothing to select
                      SelectionCase{"", "", 1, None, None},      // one record: 1..1 is the whole list
                      SelectionCase{"12x", "  14", 20, 12, 14},
                      SelectionCase{"abc", "3", 20, 1, 3},
                      SelectionCase{"9999", "10050", 10050, 9999, 10050},
                      SelectionCase{"10001", "10002", 100000, 10001, 10002},
                      SelectionCase{"99999999999999", "99999999999999999999", 20, 20, 20},
                      SelectionCase{"5\n9", "6", 20, 5, 6}));

}  // namespace
}  // namespace karvelon
