/*
 * Checks the tables whose rows stand for numbers: the history of each number, repeated numbers
 * within a drawing, and the numbers that follow those of the newest drawing. Cases with one
 * interesting row go through NumberRows, which builds the table, finds the row by key and compares
 * its slot, its count and the slot after it. The associates tests inspect whole tables instead,
 * because there a key can occur in more than one block. Drawings are listed oldest first, so the
 * last one is the newest.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/tables/number_tables.h"
#include "table_test_support.h"

namespace karvelon {
namespace {

using testing::BuildOver;
using testing::RowWithKey;
using testing::SlotOf;
using testing::TableDrawings;
using testing::TableGame;

struct RowCase {
    const char* name;
    TableKind kind;
    Options game;
    std::vector<std::vector<int>> drawings;
    std::string key;
    int drawing;
    // The text "absent" means that the key must have no row; curFreq and nextSlot are then not
    // looked at.
    std::string slot;  // the row's marks for that drawing
    double curFreq;
    std::string nextSlot = "";  // the following drawing's slot in the same row
};

void PrintTo(const RowCase& c, std::ostream* os) { *os << c.name; }

class NumberRows : public ::testing::TestWithParam<RowCase> {};

TEST_P(NumberRows, HoldTheirHitsMarks) {
    const RowCase& c = GetParam();
    const TableDrawings drawings(c.game, c.drawings);
    const TableRows table = BuildOver(c.kind, c.game, drawings);
    const TableRow* row = RowWithKey(table, c.key);
    if (c.slot == "absent") {
        EXPECT_EQ(row, nullptr);
        return;
    }
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(SlotOf(table, c.key, c.drawing), c.slot);
    EXPECT_DOUBLE_EQ(row->CurFreq, c.curFreq);
    // The slot after the hit must hold its own marks only, which catches marks running over into
    // the next drawing. The last drawing has no such slot.
    if (c.drawing + 1 < static_cast<int>(c.drawings.size())) {
        EXPECT_EQ(SlotOf(table, c.key, c.drawing + 1), c.nextSlot);
    }
}

const Options Lotto649 = TableGame(1, 49, 6, 0, false);
const Options Lotto649Bonus = TableGame(1, 49, 6, 1, false);
const Options Pick3 = TableGame(0, 9, 3, 0, true);

// In the history table each position that holds the number is a hit, so 7-7-1 counts 7 twice. A
// bonus 9 that equals the pick at position 2 also counts twice, yet the slot keeps only the 2.
// Doubles, triples and quads count a drawing once and mark all the equal positions: 3-3-3 and
// 3-3-5 give the key 3-3 a count of 2, with the slots "123" and "12".
INSTANTIATE_TEST_SUITE_P(
    Cases, NumberRows,
    ::testing::Values(
        RowCase{"HistoryFirstDrawing", HistoryTableKind(), Lotto649,
                {{5, 10, 11, 12, 13, 14}, {1, 2, 3, 4, 6, 7}, {1, 2, 3, 4, 6, 7}, {1, 2, 3, 4, 6, 7},
                 {1, 2, 3, 4, 6, 7}, {1, 2, 3, 4, 6, 7}, {1, 2, 3, 4, 6, 7}, {1, 2, 3, 4, 6, 7},
                 {1, 2, 3, 4, 6, 7}, {1, 2, 3, 4, 8, 5}},
                "5", 0, "1", 2},
        RowCase{"HistoryRepeatDrawing", HistoryTableKind(), Pick3, {{7, 7, 1}, {2, 3, 4}}, "7", 0, "12", 2},
        RowCase{"HistoryBonusEqualToPick", HistoryTableKind(), Lotto649Bonus,
                {{3, 9, 20, 30, 40, 45, 9}, {1, 2, 4, 5, 6, 8, 10}}, "9", 0, "2", 2, ""},
        RowCase{"DoublesOfThreeAlike", DoublesTableKind(), Pick3, {{3, 3, 3}, {3, 3, 5}, {3, 5, 8}}, "3-3", 0, "123", 2,
                "12"},
        RowCase{"TriplesOfThreeAlike", TriplesTableKind(), Pick3, {{3, 3, 3}, {3, 3, 5}, {3, 5, 8}}, "3-3-3", 0, "123",
                1, ""},
        RowCase{"DoublesNoneInDistinctNumbers", DoublesTableKind(), Pick3, {{3, 5, 8}}, "5-5", 0, "absent", 0},
        RowCase{"QuadsOfFourAlike", QuadsTableKind(), TableGame(0, 9, 5, 0, true), {{1, 6, 6, 6, 6}}, "6-6-6-6", 0,
                "2345", 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NumberHistory, GapsOfANumberDrawnFirstAndLast) {
    std::vector<std::vector<int>> numbers;
    // The number 5 is drawn only in the first and last of ten drawings; 6 takes its place in the
    // eight between.
    for (int i = 0; i < 10; ++i) numbers.push_back({i == 0 || i == 9 ? 5 : 6, 10, 11, 12, 13, 14});
    const TableDrawings drawings(Lotto649, numbers);
    const TableRows table = BuildOver(HistoryTableKind(), Lotto649, drawings);
    EXPECT_EQ(table.KeySize, 1);
    const TableRow* row = RowWithKey(table, "5");
    ASSERT_NE(row, nullptr);
    EXPECT_DOUBLE_EQ(row->CurFreq, 2);
    EXPECT_DOUBLE_EQ(row->CurAge, 0);
    EXPECT_DOUBLE_EQ(row->AvgAge, 5);  // gaps 1 and 9
    EXPECT_EQ(RowWithKey(table, "49"), nullptr);
    // The numbers drawn are 5, 6 and 10 to 14; a number never drawn gets no row.
    EXPECT_EQ(table.Rows.size(), 7u);
}

TEST(Associates, OneDrawingGivesAnEmptyTable) {
    const TableDrawings drawings(Lotto649, {{1, 2, 3, 4, 5, 6}});
    // A follower needs a later drawing, and a single drawing has none.
    EXPECT_TRUE(BuildOver(AssociateTableKind(), Lotto649, drawings).Rows.empty());
}

TEST(Associates, CountsTheFollowersOfTheNewestDrawingsNumbers) {
    // newest 4-7-1: row (4, j) counts j in a drawing right after one holding 4
    const TableDrawings drawings(Pick3, {{4, 0, 0}, {2, 5, 2}, {9, 4, 4}, {4, 7, 1}});
    // The marks are the position of the 4 and then that of the follower, and they go into the slot
    // of the earlier drawing of the two.
    const TableRows table = BuildOver(AssociateTableKind(), Pick3, drawings);
    EXPECT_EQ(table.KeySize, 2);
    // drawing 0 holds 4 at position 1, followed by 2-5-2: (4,2) twice, marks of the first kept
    EXPECT_EQ(SlotOf(table, "4-2", 0), "11");
    EXPECT_DOUBLE_EQ(RowWithKey(table, "4-2")->CurFreq, 2);
    EXPECT_EQ(SlotOf(table, "4-5", 0), "12");
    // drawing 2 holds 4 twice, followed by 4-7-1: each follower hit twice, first hit's marks
    EXPECT_EQ(SlotOf(table, "4-7", 2), "22");
    EXPECT_DOUBLE_EQ(RowWithKey(table, "4-7")->CurFreq, 2);
    // 7 and 1 were never drawn before the newest drawing: no rows for them
    for (const auto& row : table.Rows) {
        EXPECT_EQ(row.Key[0], 4);
        // The newest drawing has no follower yet, so its slot stays empty and no row can have age
        // 0.
        EXPECT_GE(row.CurAge, 1);
    }
}

TEST(Associates, ANumberAtTwoPositionsOfTheNewestGivesTwoBlocksAlike) {
    const TableDrawings drawings(Pick3, {{3, 1, 2}, {5, 6, 3}, {3, 8, 3}});
    // The leading 3 is followed by 5-6-3 and then by 3-8-3, which gives the keys 3-3, 3-5, 3-6 and
    // 3-8, four rows a block. The 8 at position 2 of the newest drawing was not drawn earlier, so
    // its block is empty and the two blocks of 3 lie directly next to each other.
    const TableRows table = BuildOver(AssociateTableKind(), Pick3, drawings);
    // blocks of positions 1 and 3 (key 3-j), both hit by 5-6-3 and by 3-8-3
    ASSERT_EQ(table.Rows.size(), 8u);
    for (std::size_t r = 0; r < 4; ++r) {
        EXPECT_EQ(KeyText(table.Rows[r].Key, 2), KeyText(table.Rows[r + 4].Key, 2));
        EXPECT_EQ(table.Rows[r].Hits.size(), table.Rows[r + 4].Hits.size());
        EXPECT_DOUBLE_EQ(table.Rows[r].CurFreq, table.Rows[r + 4].CurFreq);
    }
    EXPECT_EQ(KeyText(table.Rows[0].Key, 2), "3-3");
}

TEST(NumberTables, ANumberOutsideTheGameHitsNothing) {
    // One bad value lies below the game's numbers and one above them, and both fit in a signed
    // byte.
    for (int bad : {-1, 120}) {
        const TableDrawings drawings(Lotto649, {{1, 2, 3, 4, 5, 6}, {1, bad, 7, 8, 9, 10}, {bad, 2, 3, 4, 5, 6}});
        const TableRows history = BuildOver(HistoryTableKind(), Lotto649, drawings);
        // Only 1 to 10 occur as valid numbers, and the good numbers beside a bad one still count.
        EXPECT_EQ(history.Rows.size(), 10u);
        for (const auto& row : history.Rows) EXPECT_GE(row.Key[0], 1);
        const TableRows associates = BuildOver(AssociateTableKind(), Lotto649, drawings);
        for (const auto& row : associates.Rows) {
            EXPECT_GE(row.Key[0], 1);
            EXPECT_GE(row.Key[1], 1);
        }
        // the newest drawing's bad number has no block; 2..6 each followed by 1, 7, 8, 9, 10
        EXPECT_EQ(associates.Rows.size(), 25u);
    }
}

}  // namespace
}  // namespace karvelon
