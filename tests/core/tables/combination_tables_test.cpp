/*
 * Checks how pair, triad, sum and odd/even tables turn drawings into rows. The key index is first
 * compared with a plain nested count; the table tests then build a table from a few drawings and
 * read rows back by their key text. A pair's or triad's slot for a drawing spells the positions
 * that hit it, counted from 1. SlotOf gives "absent" for a key without a row, but an empty text
 * when the row exists and that drawing did not hit it.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/tables/combination_tables.h"
#include "table_test_support.h"

namespace karvelon {
namespace {

using testing::BuildOver;
using testing::RowWithKey;
using testing::SlotOf;
using testing::TableDrawings;
using testing::TableGame;

// The arguments are the lowest number, the highest number, the picks, the bonus picks and whether
// a number may repeat within a play.
const Options Lotto649 = TableGame(1, 49, 6, 0, false);
const Options Pick3 = TableGame(0, 9, 3, 0, true);

TEST(CombinationIndex, FollowsTheEnumerationOrderOfEveryKey) {
    for (bool repeat : {false, true}) {
        for (int picks : {3, 8}) {
            // Eight picks become six plus two bonus numbers, so the index is also checked for a
            // game with a bonus.
            const Options game = TableGame(1, 12, picks > 6 ? 6 : picks, picks > 6 ? picks - 6 : 0, repeat);
            std::int64_t pairs = 0;
            // Without repeats b starts above a, so 12 numbers give 66 keys; with repeats 1-2 and
            // 2-1 are separate keys and there are 144. The running count is the expected index
            // and, after the loops, the expected total.
            for (int a = 1; a <= 12; ++a)
                for (int b = repeat ? 1 : a + 1; b <= 12; ++b) ASSERT_EQ(PairIndex(game, a, b), pairs++) << a << "-" << b;
            EXPECT_EQ(PairKeyCount(game), pairs);
            std::int64_t triads = 0;
            for (int a = 1; a <= 12; ++a)
                for (int b = repeat ? 1 : a + 1; b <= 12; ++b)
                    for (int c = repeat ? 1 : b + 1; c <= 12; ++c)
                        ASSERT_EQ(TriadIndex(game, a, b, c), triads++) << a << "-" << b << "-" << c;
            EXPECT_EQ(TriadKeyCount(game), triads);
        }
    }
}

struct HitCase {
    const char* name;
    TableKind kind;
    Options game;
    std::vector<std::vector<int>> drawings;
    std::vector<std::pair<std::string, std::string>> slots;  // key and its slot in drawing 0
    std::size_t rows;                                        // rows in the table
};

void PrintTo(const HitCase& c, std::ostream* os) { *os << c.name; }

class CombinationHits : public ::testing::TestWithParam<HitCase> {};

TEST_P(CombinationHits, HitTheirRowsOnly) {
    const HitCase& c = GetParam();
    const TableDrawings drawings(c.game, c.drawings);
    const TableRows table = BuildOver(c.kind, c.game, drawings);
    for (const auto& [key, slot] : c.slots) EXPECT_EQ(SlotOf(table, key, 0), slot) << key;
    EXPECT_EQ(table.Rows.size(), c.rows);
}

// In a repeat game only neighbouring positions pair up: 1-2-1 gives 1-2 and 2-1, but positions 1
// and 3 give no 1-1. Otherwise all positions combine, six numbers giving 15 pairs or 20 triads.
// Keys are sorted while marks stay in position order, so 2-1-3 hits 1-2-3 with "123". A bonus
// equal to the 7 at position 2 adds a second hit, so 3-7 gets 12 and then 17. A bad number leaves
// five good ones and 10 pairs, but it voids the whole sum.
INSTANTIATE_TEST_SUITE_P(
    Cases, CombinationHits,
    ::testing::Values(
        HitCase{"RepeatPairsAdjacentInDrawnOrder", PairsTableKind(), Pick3, {{1, 2, 1}}, {{"1-2", "12"}, {"2-1", "23"}, {"1-1", "absent"}}, 2},
        HitCase{"RepeatPairsOfThreeAlikeDropTheSecondMarks", PairsTableKind(), Pick3, {{4, 4, 4}}, {{"4-4", "12"}}, 1},
        HitCase{"OncePerPlayPairs", PairsTableKind(), Lotto649, {{3, 7, 10, 20, 30, 40}}, {{"3-7", "12"}, {"7-40", "26"}}, 15},
        HitCase{"OncePerPlayTriads", TriadsTableKind(), Lotto649, {{3, 7, 10, 20, 30, 47}}, {{"3-7-10", "123"}, {"10-30-47", "356"}}, 20},
        HitCase{"TriadsOfOneKey", TriadsTableKind(), TableGame(1, 3, 3, 0, false), {{2, 1, 3}, {1, 2, 3}}, {{"1-2-3", "123"}}, 1},
        HitCase{"SumOfNineNineNine", SumTableKind(), Pick3, {{9, 9, 9}}, {{"0-2-7", "0"}}, 1},
        HitCase{"OddEven", OddEvenTableKind(), Lotto649, {{1, 2, 3, 4, 5, 6}}, {{"3-3", "0"}}, 1},
        HitCase{"BonusEqualToAPickPairs", PairsTableKind(), TableGame(1, 49, 6, 1, false), {{3, 7, 10, 20, 30, 40, 7}},
                {{"7-7", "absent"}, {"3-7", "1217"}, {"6-7", "absent"}, {"7-8", "absent"}, {"7-10", "2337"}}, 15},
        HitCase{"BonusEqualToAPickTriads", TriadsTableKind(), TableGame(1, 49, 6, 1, false), {{3, 7, 10, 20, 30, 40, 7}},
                {{"3-7-10", "123137"}, {"3-7-7", "absent"}, {"7-7-10", "absent"}}, 20},
        HitCase{"BadNumberSkipsItsCombinations", PairsTableKind(), Lotto649, {{3, 7, 10, 20, 30, 120}},
                {{"3-7", "12"}}, 10},
        HitCase{"BadNumberSkipsTheSum", SumTableKind(), Lotto649, {{3, 7, 10, 20, 30, -1}}, {}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Triads, Lotto649HasItsLastKeyAtTheEnd) {
    // 49 * 48 * 47 / 6 = 18424 keys, and indexes start at 0.
    EXPECT_EQ(TriadKeyCount(Lotto649), 18424);
    EXPECT_EQ(TriadIndex(Lotto649, 47, 48, 49), 18423);
    EXPECT_EQ(PairKeyCount(Lotto649), 1176);
}

TEST(Triads, EqualNumbersNeverReachANeighbouringRow) {
    // the bonus repeats 7: the triads holding 7 twice hit nothing; every row hit is a real triad
    const Options game = TableGame(1, 49, 6, 1, false);
    const TableDrawings drawings(game, {{3, 7, 10, 20, 30, 40, 7}});
    const TableRows table = BuildOver(TriadsTableKind(), game, drawings);
    // Seven positions give 35 triads. The 5 that hold both sevens are dropped, and the other 30
    // fall on 20 rows.
    for (const auto& row : table.Rows) {
        EXPECT_LT(row.Key[0], row.Key[1]);
        EXPECT_LT(row.Key[1], row.Key[2]);
    }
    // 3-7-10 is hit twice (picks 1, 2, 3 and with the bonus 1, 3, 7): one slot, CurFreq 2
    EXPECT_DOUBLE_EQ(RowWithKey(table, "3-7-10")->CurFreq, 2);
}

TEST(Pairs, ThreeAlikeInARepeatGameCountTwiceWithTheFirstMarks) {
    const TableDrawings drawings(Pick3, {{4, 4, 4}, {1, 2, 3}});
    const TableRows table = BuildOver(PairsTableKind(), Pick3, drawings);
    EXPECT_EQ(SlotOf(table, "4-4", 0), "12");
    EXPECT_EQ(SlotOf(table, "4-4", 1), "");
    // Both hits come from the first drawing, from positions 1-2 and 2-3; only the first pair's
    // marks are kept.
    EXPECT_DOUBLE_EQ(RowWithKey(table, "4-4")->CurFreq, 2);
}

TEST(Sums, KeysRunFromTheLowestToTheHighestSum) {
    // The lowest sum is 1 + ... + 6 = 21 and the highest 44 + ... + 49 = 279. A bonus adds a
    // seventh distinct number, and a repeat game may use one number throughout, so three nines
    // give 27.
    EXPECT_EQ(SumsOf(Lotto649).lo, 21);
    EXPECT_EQ(SumsOf(Lotto649).hi, 279);
    EXPECT_EQ(SumsOf(TableGame(1, 49, 6, 1, false)).lo, 28);
    EXPECT_EQ(SumsOf(TableGame(1, 49, 6, 1, false)).hi, 322);
    EXPECT_EQ(SumsOf(Pick3).lo, 0);
    EXPECT_EQ(SumsOf(Pick3).hi, 27);
    const TableDrawings drawings(Lotto649, {{1, 2, 3, 4, 5, 6}, {44, 45, 46, 47, 48, 49}, {10, 20, 30, 40, 2, 3}});
    const TableRows table = BuildOver(SumTableKind(), Lotto649, drawings);
    // The sums are 21, 279 and 105. Rows come in key order, not drawing order, and a key is the
    // sum's three digits.
    ASSERT_EQ(table.Rows.size(), 3u);
    EXPECT_EQ(KeyText(table.Rows[0].Key, 3), "0-2-1");
    EXPECT_EQ(KeyText(table.Rows[1].Key, 3), "1-0-5");
    EXPECT_EQ(KeyText(table.Rows[2].Key, 3), "2-7-9");
}

TEST(Sums, ASumOutsideTheKeysHitsNothing) {
    // a once-per-play drawing holding 1 twice sums below the lowest key
    const TableDrawings drawings(Lotto649, {{1, 1, 2, 3, 4, 5}});
    EXPECT_TRUE(BuildOver(SumTableKind(), Lotto649, drawings).Rows.empty());
}

}  // namespace
}  // namespace karvelon
