/*
 * Checks the tables whose row is a pattern of the whole drawing, not a set of its numbers. The
 * first tests fix the key lists, their order and their sizes, since a pattern's row follows from
 * its place in such a list. The PatternHits cases then give one drawing each and expect one row,
 * or none if a number lies outside the game. As no position is singled out, the mark is a plain 0.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/tables/pattern_tables.h"
#include "table_test_support.h"

namespace karvelon {
namespace {

using testing::BuildOver;
using testing::SlotOf;
using testing::TableDrawings;
using testing::TableGame;

const Options Lotto649 = TableGame(1, 49, 6, 0, false);
const Options Pick3 = TableGame(0, 9, 3, 0, true);

std::vector<std::string> Texts(const std::vector<TableBytes>& keys, int size) {
    std::vector<std::string> texts;
    for (const auto& key : keys) texts.push_back(KeyText(key, size));
    return texts;
}

// Place i of a key counts the groups of i equal items. For six numbers 4-1-0-0-0-0 means four
// single ones and one pair, 4 * 1 + 1 * 2 = 6. Keys run from the largest first place down.
TEST(CountPatterns, AreThePartitionsOfPInKeyOrder) {
    EXPECT_EQ(Texts(CountPatterns(6), 6),
              (std::vector<std::string>{"6-0-0-0-0-0", "4-1-0-0-0-0", "3-0-1-0-0-0", "2-2-0-0-0-0", "2-0-0-1-0-0",
                                        "1-1-1-0-0-0", "1-0-0-0-1-0", "0-3-0-0-0-0", "0-1-0-1-0-0", "0-0-2-0-0-0",
                                        "0-0-0-0-0-1"}));
    EXPECT_EQ(Texts(CountPatterns(3), 3), (std::vector<std::string>{"3-0-0", "1-1-0", "0-0-1"}));
    const std::size_t counts[] = {3, 5, 7, 11, 15, 22};
    // The array starts at p = 3, hence the offset.
    for (int p = 3; p <= 8; ++p) EXPECT_EQ(CountPatterns(p).size(), counts[p - 3]) << p;
}

TEST(DecadeSpreads, CountAndOrder) {
    // Six numbers over five decades can be spread in C(10, 4) = 210 ways, and eight over ten
    // decades in C(17, 9) = 24310.
    const auto spreads = DecadeSpreads(6, 5);
    ASSERT_EQ(spreads.size(), 210u);
    EXPECT_EQ(Texts({spreads.begin(), spreads.begin() + 6}, 5),
              (std::vector<std::string>{"6-0-0-0-0", "5-1-0-0-0", "5-0-1-0-0", "5-0-0-1-0", "5-0-0-0-1", "4-2-0-0-0"}));
    EXPECT_EQ(KeyText(spreads.back(), 5), "0-0-0-0-6");
    EXPECT_EQ(DecadeSpreads(8, 10).size(), 24310u);
    EXPECT_EQ(DecadeSpreads(6, 1).size(), 1u);
}

struct PatternCase {
    const char* name;
    TableKind kind;
    Options game;
    std::vector<int> drawing;
    std::string key;  // the one row hit, "" for none
};

void PrintTo(const PatternCase& c, std::ostream* os) { *os << c.name; }

class PatternHits : public ::testing::TestWithParam<PatternCase> {};

TEST_P(PatternHits, HitOneRowWithTheMarkZero) {
    const PatternCase& c = GetParam();
    const TableDrawings drawings(c.game, {c.drawing});
    const TableRows table = BuildOver(c.kind, c.game, drawings);
    if (c.key.empty()) {
        EXPECT_TRUE(table.Rows.empty());
        return;
    }
    ASSERT_EQ(table.Rows.size(), 1u);
    EXPECT_EQ(KeyText(table.Rows[0].Key, table.KeySize), c.key);
    EXPECT_EQ(SlotOf(table, c.key, 0), "0");
    EXPECT_DOUBLE_EQ(table.Rows[0].CurFreq, 1);
}

// In 3, 4, 13, 15, 23, 49 the last digits are 3, 4, 3, 5, 3, 9: three single ones and one triple,
// so 3-0-1-0-0-0. The tens digits 0, 0, 1, 1, 2, 4 make two single ones and two pairs, so
// 2-2-0-0-0-0. Partitions keep the decades apart and give 2-2-1-0-1. Their key has one place for
// each decade of the game, which is why the game of 1 to 9 has the key 6.
INSTANTIATE_TEST_SUITE_P(
    Cases, PatternHits,
    ::testing::Values(PatternCase{"Ones", OnesTableKind(), Lotto649, {3, 4, 13, 15, 23, 49}, "3-0-1-0-0-0"},
                      PatternCase{"Tens", TensTableKind(), Lotto649, {3, 4, 13, 15, 23, 49}, "2-2-0-0-0-0"},
                      PatternCase{"Partitions", PartitionTableKind(), Lotto649, {3, 4, 13, 15, 23, 49}, "2-2-1-0-1"},
                      PatternCase{"DuplicatesPair", DuplicateTableKind(), Pick3, {5, 5, 2}, "1-1-0"},
                      PatternCase{"DuplicatesTriple", DuplicateTableKind(), Pick3, {7, 7, 7}, "0-0-1"},
                      PatternCase{"DuplicatesNone", DuplicateTableKind(), Pick3, {1, 2, 3}, "3-0-0"},
                      PatternCase{"PartitionsOfOneDecade", PartitionTableKind(), TableGame(1, 9, 6, 0, false),
                                  {1, 2, 3, 4, 5, 6}, "6"},
                      PatternCase{"PartitionsSkipABadNumber", PartitionTableKind(), Lotto649, {3, 4, 13, 15, 23, 120}, ""},
                      PatternCase{"PartitionsSkipAnFF", PartitionTableKind(), Lotto649, {3, 4, 13, 15, 23, -1}, ""},
                      PatternCase{"DuplicatesSkipABadNumber", DuplicateTableKind(), Pick3, {5, -1, 2}, ""},
                      PatternCase{"DuplicatesSkip120", DuplicateTableKind(), Pick3, {5, 120, 2}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PatternTables, ASkippedDrawingKeepsItsPlaceInTheRange) {
    const TableDrawings drawings(Lotto649, {{3, 4, 13, 15, 23, 49}, {3, 4, 13, 15, 23, 120}, {3, 4, 13, 15, 23, 48}});
    const TableRows table = BuildOver(PartitionTableKind(), Lotto649, drawings);
    ASSERT_EQ(table.Rows.size(), 1u);
    // Leaving the bad drawing out of the range would make both gaps 1 and the average 1.
    EXPECT_EQ(table.DrawCount, 3);
    EXPECT_EQ(table.Rows[0].Hits.size(), 2u);
    EXPECT_DOUBLE_EQ(table.Rows[0].AvgAge, 1.5);  // gaps 1 and 2
}

}  // namespace
}  // namespace karvelon
