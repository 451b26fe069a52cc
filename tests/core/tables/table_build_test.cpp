/*
 * Checks how BuildTable turns the hits of a scan into rows with ages and frequencies, how SortRows
 * orders them, and how the range of drawings to analyse is chosen. The build tests hand it a
 * made-up TableKind whose scan ignores what the drawings contain, so only their number matters. A
 * scan first gives Keys the number of rows a hit may index, then announces a drawing with Scanning
 * before reporting its hits. Expected values are worked out by hand or by a plain loop over the
 * same hits. The range tests need no build and set up a GameState with ten records and a fake
 * view.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <new>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/storage/game_state.h"
#include "core/storage/records.h"
#include "core/tables/table_build.h"
#include "support/fake_game_windows.h"
#include "support/fake_ports.h"
#include "support/record_lists.h"
#include "table_test_support.h"

namespace karvelon {
namespace {

// A kind whose row r (key r) is hit by the drawings listed for it, with the mark 1.
TableKind HitsKind(std::vector<std::vector<int>> hitsPerRow, int keySize = 1) {
    // The lambdas capture by copy because the returned kind outlives this function's parameters.
    return {"Test", 77, [keySize](const Options&) { return keySize; },
            [hitsPerRow](TableBuild& build) {
                build.Keys(static_cast<std::int64_t>(hitsPerRow.size()));
                for (std::int32_t i = 0; i < build.DrawCount(); ++i) {
                    build.Scanning(i);
                    for (std::size_t r = 0; r < hitsPerRow.size(); ++r)
                        for (int d : hitsPerRow[r])
                            if (d == i) {
                                TableBytes key = NoTableBytes();
                                // The row number doubles as the one-byte key, so a list of rows
                                // must stay below 128 entries to fit the signed byte.
                                key[0] = static_cast<std::int8_t>(r);
                                build.Hit(static_cast<std::int64_t>(r), key, i, {1});
                            }
                }
            }};
}

// Builds a table over n default-constructed drawings. An index in hitsPerRow that is n or more
// never matches a scanned drawing and so gives no hit.
TableRows BuildHits(std::vector<std::vector<int>> hitsPerRow, int n, const Ports& ports = Ports{}) {
    const Options game = testing::TableGame(1, 9, 1, 0, false);
    std::vector<Data> data(static_cast<std::size_t>(n));
    std::vector<const Data*> drawings;
    // The pointers stay valid because data already has its full size and lives until BuildTable
    // has returned.
    for (const auto& d : data) drawings.push_back(&d);
    return BuildTable(HitsKind(std::move(hitsPerRow)), game, drawings, ports);
}

// One row's hits among n drawings and the ages they must give. A gap is the distance from the
// previous hit, with the first one counted from -1. Hits 2 and 5 of 8 have gaps 3 and 3: curAge is
// 8 - 1 - 5 = 2, avgAge is (3 + 3) / 2 = 3, and medAge is 3 + 1 = 4.
struct AgingCase {
    const char* name;
    int n;
    std::vector<int> hits;
    double curAge, avgAge, medAge;
};

// GoogleTest finds this by argument-dependent lookup and prints the case by name in a failure, so
// it has to stay in the same namespace as the type.
void PrintTo(const AgingCase& c, std::ostream* os) { *os << c.name; }

class Aging : public ::testing::TestWithParam<AgingCase> {};

TEST_P(Aging, GivesTheRowsAgesFromItsGaps) {
    const AgingCase& c = GetParam();
    const TableRows table = BuildHits({c.hits}, c.n);
    // Asserted rather than expected, since Rows[0] below would be out of bounds in an empty table.
    ASSERT_EQ(table.Rows.size(), 1u);
    const TableRow& row = table.Rows[0];
    EXPECT_DOUBLE_EQ(row.CurAge, c.curAge);
    EXPECT_DOUBLE_EQ(row.AvgAge, c.avgAge);
    EXPECT_DOUBLE_EQ(row.MedAge, c.medAge);
    EXPECT_DOUBLE_EQ(row.CurFreq, static_cast<double>(c.hits.size()));
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits or underscores. A row with a single hit has a medAge of 0, because half of one gap rounds
// down to none.
INSTANTIATE_TEST_SUITE_P(
    Rows, Aging,
    ::testing::Values(AgingCase{"OneDrawing", 1, {0}, 0, 1, 0}, AgingCase{"OnlyTheNewest", 6, {5}, 0, 6, 0},
                      AgingCase{"EveryDrawingOfFour", 4, {0, 1, 2, 3}, 0, 1, 2},
                      AgingCase{"DrawingsTwoAndFiveOfEight", 8, {2, 5}, 2, 3, 4},
                      AgingCase{"UnevenGaps", 10, {0, 1, 7}, 2, 8.0 / 3, 2},
                      // five gaps of 1 and five of 2: the fifth smallest is a 1, the sixth a 2
                      AgingCase{"ManyShortGapsOfTwoLengths", 16, {0, 2, 3, 5, 6, 8, 9, 11, 12, 14}, 1, 1.5, 2},
                      // gaps 10, 9, 8, 11: long gaps close together, the second smallest is 9
                      AgingCase{"LongGapsOfNearLengths", 40, {9, 18, 26, 37}, 2, 9.5, 10},
                      // gaps 1, 20, 21, 22, 23: the second smallest is the least of the long ones
                      AgingCase{"OneShortGapAndLongOnes", 90, {0, 20, 41, 63, 86}, 3, 17.4, 21}),
    [](const auto& info) { return std::string(info.param.name); });

// Rows hit at rates from nearly every drawing to a few times in the whole range: the middle age
// is one more than the gap at place count / 2 of the row's gaps sorted, whether the gaps are
// short and of few lengths or long and all different.
TEST(TableBuild, TheMiddleAgeIsTheSortedGapAtHalfTheCountAtAnyRate) {
    constexpr int n = 5000;
    // Over 5000 drawings these rates give about 4500, 1500, 250, 25 and 4 hits a row.
    const double rates[] = {0.9, 0.3, 0.05, 0.005, 0.0008};
    std::vector<std::vector<int>> hitsPerRow;
    std::uint32_t seed = 2027;
    // A linear congruential generator with a fixed seed, so each run tests the same hits. The low
    // eight bits are dropped because they repeat with short periods, and the unsigned
    // multiplication wraps by definition.
    const auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 8; };
    for (const double rate : rates)
        for (int copy = 0; copy < 3; ++copy) {
            std::vector<int> hits;
            for (int d = 0; d < n; ++d)
                if (static_cast<double>(next() % 100000) < rate * 100000.0) hits.push_back(d);
            // A row without hits would be absent from the table, which would break the size check
            // and shift the later rows away from their index in hitsPerRow.
            if (hits.empty()) hits.push_back(static_cast<int>(next() % n));
            hitsPerRow.push_back(hits);
        }
    const TableRows table = BuildHits(hitsPerRow, n);
    ASSERT_EQ(table.Rows.size(), hitsPerRow.size());
    for (std::size_t r = 0; r < hitsPerRow.size(); ++r) {
        std::vector<int> gaps;
        int previous = -1;
        // exchange returns the previous hit and stores the current one in a single step. Hits 0,
        // 1, 7 give gaps 1, 1, 6.
        for (const int d : hitsPerRow[r]) gaps.push_back(d - std::exchange(previous, d));
        std::sort(gaps.begin(), gaps.end());
        const std::size_t half = gaps.size() / 2;
        // The place is counted from one, hence half - 1. With gaps 1, 1, 6 half is 1, so the
        // smallest gap, 1, gives a middle age of 2.
        const double want = half == 0 ? 0.0 : gaps[half - 1] + 1.0;
        EXPECT_DOUBLE_EQ(table.Rows[r].MedAge, want) << "row " << r << " with " << gaps.size() << " hits";
    }
}

// A long scan: each drawing hits a few of `keys` rows chosen at random, some twice, with marks
// that sometimes overflow the slot. The rows must be what adding each row's hits in scan
// order gives, though the build passes them to the rows in batches along the way, over few
// rows or many, and come in key order though first hit in another.
TEST(TableBuild, ALongScanGivesEveryRowItsHitsInScanOrder) {
    struct Case {
        const char* name;
        std::int64_t keys;
        int drawings, hitsPerDrawing;
    };
    // The first two cases make at least 180000 hits each, spread over 40 rows or over 200000, so
    // that rows get either thousands of hits or about one. The third is the same scan kept small.
    const Case cases[] = {{"few rows", 40, 30000, 6}, {"many rows", 200000, 30000, 6}, {"short", 40, 50, 6}};
    for (const Case& c : cases) {
        struct Hit {
            std::int64_t row;
            std::int32_t drawing;
            std::vector<std::int8_t> marks;
        };
        std::vector<Hit> hits;
        std::uint32_t seed = 12345;
        const auto next = [&seed] { return seed = seed * 1103515245u + 12345u, seed >> 8; };
        for (std::int32_t d = 0; d < c.drawings; ++d)
            for (int h = 0; h < c.hitsPerDrawing; ++h) {
                const auto row = static_cast<std::int64_t>(next() % static_cast<std::uint32_t>(c.keys));
                // One or two marks from 1 to 8. A slot holds three, so a hit of two and a repeat
                // of one just fill it, and a further hit on that row in the same drawing
                // overflows.
                std::vector<std::int8_t> marks(1 + next() % 2);
                for (auto& m : marks) m = static_cast<std::int8_t>(1 + next() % 8);
                hits.push_back({row, d, marks});
                if (next() % 4 == 0) hits.push_back({row, d, {7}});  // the same row again
            }
        // Splits the row number into base-100 digits, lowest first, each small enough for a signed
        // byte: row 12345 becomes 45, 23, 1. Comparing these bytes from the front would put row
        // 100 (0, 1, 0) before row 1 (1, 0, 0), so the order expected below is that of the row
        // index given to Hit.
        const auto keyOf = [](std::int64_t row) {
            TableBytes key = NoTableBytes();
            key[0] = static_cast<std::int8_t>(row % 100);
            key[1] = static_cast<std::int8_t>(row / 100 % 100);
            key[2] = static_cast<std::int8_t>(row / 10000);
            return key;
        };
        const TableKind kind{"Test", 77, [](const Options&) { return 3; },
                             [&](TableBuild& build) {
                                 build.Keys(c.keys);
                                 std::size_t at = 0;
                                 for (std::int32_t d = 0; d < build.DrawCount(); ++d) {
                                     build.Scanning(d);
                                     // The hits were generated drawing by drawing, so one cursor
                                     // moving forward finds those of drawing d without searching.
                                     for (; at < hits.size() && hits[at].drawing == d; ++at)
                                         build.Hit(hits[at].row, keyOf(hits[at].row), d, hits[at].marks.data(),
                                                   static_cast<int>(hits[at].marks.size()));
                                 }
                             }};
        // The reference result: each hit goes straight to its row through AddHit, in scan order
        // and without batches. The map keeps the rows sorted by index, which is the order the
        // table must have.
        std::map<std::int64_t, TableRow> expected;
        for (const Hit& hit : hits) {
            TableRow& row = expected[hit.row];
            row.Key = keyOf(hit.row);
            // The slot size 3 must equal the key size the kind returns, or the two sides would
            // overflow at different hits.
            row.AddHit(hit.drawing, hit.marks.data(), static_cast<int>(hit.marks.size()), 3);
        }
        const Options game = testing::TableGame(1, 9, 1, 0, false);
        std::vector<Data> data(static_cast<std::size_t>(c.drawings));
        std::vector<const Data*> drawings;
        for (const auto& d : data) drawings.push_back(&d);
        const TableRows table = BuildTable(kind, game, drawings, Ports{});

        ASSERT_EQ(table.Rows.size(), expected.size()) << c.name;
        std::size_t r = 0;
        for (const auto& [index, want] : expected) {
            const TableRow& got = table.Rows[r++];
            ASSERT_EQ(got.Key, want.Key) << c.name << " row " << index;
            ASSERT_DOUBLE_EQ(got.CurFreq, want.CurFreq) << c.name << " row " << index;
            // The sizes must agree before the loop below indexes both lists, so a mismatch ends
            // the test here.
            ASSERT_EQ(got.Hits.size(), want.Hits.size()) << c.name << " row " << index;
            for (std::size_t h = 0; h < want.Hits.size(); ++h) {
                ASSERT_EQ(got.Hits[h].Drawing, want.Hits[h].Drawing) << c.name << " row " << index;
                ASSERT_EQ(got.Hits[h].Marks, want.Hits[h].Marks) << c.name << " row " << index;
            }
        }
    }
}

// The rows hold 1, 2 and 4 hits, so the mean is 7 / 3. The unhit key 1 is not counted in it; with
// four rows it would be 7 / 4.
TEST(TableBuild, AvgFreqIsTheMeanCountInEveryRowAndUnhitKeysAreAbsent) {
    const TableRows table = BuildHits({{0}, {}, {1, 2}, {0, 1, 2, 3}}, 4);
    ASSERT_EQ(table.Rows.size(), 3u);
    EXPECT_EQ(KeyText(table.Rows[0].Key, 1), "0");
    EXPECT_EQ(KeyText(table.Rows[1].Key, 1), "2");
    EXPECT_EQ(KeyText(table.Rows[2].Key, 1), "3");
    for (const auto& row : table.Rows) EXPECT_DOUBLE_EQ(row.AvgFreq, 7.0 / 3.0);
    // RowOrder holds positions in Rows, not keys: position 1 is the row with key 2.
    EXPECT_EQ(table.RowOrder, (std::vector<std::int32_t>{0, 1, 2}));
    EXPECT_EQ(table.DrawCount, 4);
}

TEST(TableBuild, AFullSlotDropsTheWholeHitsMarksButCountsIt) {
    TableRow row;
    const std::int8_t first[] = {1, 2};
    const std::int8_t second[] = {2, 3};
    EXPECT_TRUE(row.AddHit(4, first, 2, 3));
    // Two marks are in the slot and two more would make four, over the limit of three. One would
    // still fit, but a hit's marks are kept or dropped together.
    EXPECT_FALSE(row.AddHit(4, second, 2, 3));
    EXPECT_DOUBLE_EQ(row.CurFreq, 2.0);
    ASSERT_NE(row.SlotMarks(4), nullptr);
    EXPECT_EQ(SlotText(*row.SlotMarks(4), 3), "12");
    EXPECT_EQ(row.SlotMarks(5), nullptr);  // nothing spilled into the next drawing
    EXPECT_EQ(row.Hits.size(), 1u);
}

// A long scan hits its rows in scrambled order, and each drawing hits one row twice around a
// hit of another, so the two marks of a slot can lie far apart in the scan: every row still comes
// in key order with its hits in drawing order and both marks in their slot.
TEST(TableBuild, ALongScanKeepsEveryRowsHitsInOrderWithTheirMarksTogether) {
    constexpr int keys = 5000, n = 40000;
    // 7919 shares no factor with 5000, so any 5000 drawings in a row visit every key once for a
    // given salt. Over 40000 drawings each row gets 8 hits from salt 0 and 8 from salt 1, and the
    // two rows of one drawing always differ.
    auto rowOf = [](int d, int salt) { return static_cast<int>((static_cast<long long>(d) * 7919 + salt) % keys); };
    const TableKind kind{"Test", 77, [](const Options&) { return 2; }, [&](TableBuild& build) {
                             build.Keys(keys);
                             for (std::int32_t d = 0; d < build.DrawCount(); ++d) {
                                 build.Scanning(d);
                                 const int a = rowOf(d, 0), b = rowOf(d, 1);
                                 TableBytes ka = NoTableBytes(), kb = NoTableBytes();
                                 // The high part comes first here, so key bytes and row index sort
                                 // alike: row 1234 has the key 12, 34.
                                 ka[0] = static_cast<std::int8_t>(a / 100), ka[1] = static_cast<std::int8_t>(a % 100);
                                 kb[0] = static_cast<std::int8_t>(b / 100), kb[1] = static_cast<std::int8_t>(b % 100);
                                 build.Hit(a, ka, d, {1});
                                 build.Hit(b, kb, d, {3});
                                 // Marks 1 and 2 exactly fill the slot of two. They must be joined
                                 // in that order although the hit of row b comes between them.
                                 build.Hit(a, ka, d, {2});
                             }
                         }};
    const Options game = testing::TableGame(1, 9, 1, 0, false);
    std::vector<Data> data(n);
    std::vector<const Data*> drawings;
    for (const auto& d : data) drawings.push_back(&d);
    const TableRows table = BuildTable(kind, game, drawings, Ports{});

    std::vector<std::vector<std::pair<int, std::string>>> expected(keys);
    for (int d = 0; d < n; ++d) {
        // Drawings are added in rising order, so a row's entries from both salts are already
        // sorted by drawing.
        expected[static_cast<std::size_t>(rowOf(d, 0))].emplace_back(d, "12");
        expected[static_cast<std::size_t>(rowOf(d, 1))].emplace_back(d, "3");
    }
    ASSERT_EQ(table.Rows.size(), static_cast<std::size_t>(keys));
    for (int r = 0; r < keys; ++r) {
        const TableRow& row = table.Rows[static_cast<std::size_t>(r)];
        // Each key was hit, so row r of the table must be key r with none skipped.
        ASSERT_EQ(row.Key[0] * 100 + row.Key[1], r);
        const auto& want = expected[static_cast<std::size_t>(r)];
        ASSERT_EQ(row.Hits.size(), want.size()) << "row " << r;
        for (std::size_t h = 0; h < want.size(); ++h) {
            ASSERT_EQ(row.Hits[h].Drawing, want[h].first) << "row " << r;
            ASSERT_EQ(SlotText(row.Hits[h].Marks, 2), want[h].second) << "row " << r << " drawing " << want[h].first;
        }
    }
}

TEST(TableBuild, HotToColdOrdersByTheStatisticWithTiesInKeyOrder) {
    // rows 0..4: hits giving CurFreq 1, 3, 1, 3, 2 and CurAge 3, 0, 0, 1, 0 over 6 drawings
    TableRows table = BuildHits({{2}, {0, 3, 5}, {5}, {1, 2, 4}, {4, 5}}, 6);
    ASSERT_EQ(table.Rows.size(), 5u);
    // Hot means the highest frequency here but the lowest age in the two sorts below.
    SortRows(table, SortOrder::HotToCold, SortStatistic::CurFrequency, nullptr);
    EXPECT_EQ(table.RowOrder, (std::vector<std::int32_t>{1, 3, 4, 0, 2}));
    SortRows(table, SortOrder::HotToCold, SortStatistic::CurAge, nullptr);
    EXPECT_EQ(table.RowOrder, (std::vector<std::int32_t>{1, 2, 4, 3, 0}));
    // The order left by the previous sort must not matter. Rows 0 and 2 tie at 0, and a stable
    // sort of the order 1, 2, 4, 3, 0 would leave 2 before 0, while key order puts 0 first.
    SortRows(table, SortOrder::HotToCold, SortStatistic::MedAge, nullptr);
    // MedAge, one more than the smallest of these gaps: 0 (one hit), 2 (1, 3, 2), 0, 2 (2, 1, 2), 2 (5, 1)
    EXPECT_EQ(table.RowOrder, (std::vector<std::int32_t>{0, 2, 1, 3, 4}));
    // Numerical order gives the key order back whatever statistic is passed.
    SortRows(table, SortOrder::Numerical, SortStatistic::MedAge, nullptr);
    EXPECT_EQ(table.RowOrder, (std::vector<std::int32_t>{0, 1, 2, 3, 4}));
}

TEST(TableBuild, ShowsItsStagesInOrder) {
    testing::FakePorts fakes;
    // The returned table is ignored; only what the build reported to the progress window counts.
    BuildHits({{0}}, 3, fakes.ports());
    EXPECT_EQ(fakes.progress.captions, (std::vector<std::string>{"Initializing Analysis", "Initializing Analysis",
                                                                 "Scanning Database", "Calculating Aging",
                                                                 "Recording Frequencies"}));
    EXPECT_FALSE(fakes.progress.open);
}

TEST(TableBuild, RunningOutOfMemorySaysSoAndLeavesAnEmptyTable) {
    testing::FakePorts fakes;
    GameState state;
    state.HistoryCount = 12;
    const Options game = testing::TableGame(1, 9, 1, 0, false);
    Data d;
    const std::vector<const Data*> drawings{&d};
    const TableKind failing{"Test", 1, [](const Options&) { return 1; },
                            [](TableBuild& build) {
                                build.Keys(1);
                                // Thrown after Keys, so the build has already begun. BuildTable
                                // must catch it, drop what it had and report a KeySize of 0
                                // although the kind gives 1.
                                throw std::bad_alloc();
                            }};
    const TableRows table = BuildTable(failing, game, drawings, fakes.ports());
    EXPECT_TRUE(table.Rows.empty());
    EXPECT_TRUE(table.RowOrder.empty());
    EXPECT_EQ(table.KeySize, 0);
    ASSERT_EQ(fakes.prompter.boxes.size(), 1u);
    EXPECT_EQ(fakes.prompter.boxes[0].caption, "Table Error");
    EXPECT_EQ(fakes.prompter.boxes[0].text, "Not enough memory for analysis.");
    // The progress window must be closed on the failing path too.
    EXPECT_FALSE(fakes.progress.open);
    EXPECT_EQ(state.HistoryCount, 12);
}

// The row lists a hit in drawing 0, but with no drawings nothing is scanned and even the key size
// stays 0.
TEST(TableBuild, NoDrawingsBuildNothing) {
    const TableRows table = BuildHits({{0}}, 0);
    EXPECT_TRUE(table.Rows.empty());
    EXPECT_EQ(table.KeySize, 0);
}

// One choice of range. Bounds are record numbers counted from 1, with both ends included, so {3,
// 6} covers four records.
struct RangeCase {
    const char* name;
    bool showingHistory;
    std::optional<RecordRange> selection;  // the record list's
    RankTable::Range stored;               // the game's HistorySelection
    TableRange expected;
};

void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.name; }

class Range : public ::testing::TestWithParam<RangeCase> {};

TEST_P(Range, IsChosenAndMadeSane) {
    const RangeCase& c = GetParam();
    testing::CallLog log;
    // Declared before state, so the view is destroyed after the state that points to it.
    testing::FakeGameView view(log);
    GameState state;
    state.GameList = state.CurrentGame = new OptionsList(nullptr, nullptr);
    state.CurrentGame->FirstNumber = 1;
    state.CurrentGame->LastNumber = 9;
    state.CurrentGame->Picks = 1;
    state.CurrentGame->BonusPicks = 0;
    state.CurrentGame->Ranks = std::make_unique<RankTable>(1, 9);
    state.CurrentGame->Ranks->HistorySelection = c.stored;
    // Record k gets the pick (k - 1) % 9 + 1, which stays within the game's 1 to 9: records 1 to 9
    // get their own number and record 10 gets 1 again.
    for (int i = 0; i < 10; ++i) testing::AppendRecord(state, false)->Pick[0] = static_cast<std::int8_t>(i % 9 + 1);
    state.ShowingHistory = c.showingHistory ? 1 : 0;
    state.CurrentView = &view;
    view.list.selection = c.selection;

    const TableRange range = ChooseTableRange(state);
    EXPECT_EQ(range.first, c.expected.first);
    EXPECT_EQ(range.last, c.expected.last);
    const auto drawings = RangeDrawings(state, range);
    ASSERT_EQ(static_cast<std::int32_t>(drawings.size()), range.Count());
    // The pick tells which record came first: for a range starting at 4 it must be 4.
    EXPECT_EQ(drawings.front()->Pick[0], (range.first - 1) % 9 + 1);
    // Choosing the range and collecting its drawings must leave the history itself unchanged.
    EXPECT_EQ(state.HistoryCount, 10);
}

// With the history showing, the list's selection is the range and the stored one is ignored.
// Otherwise the selection only decides whether the stored range is used, so {1, 2} selected and
// {4, 8} stored give {4, 8}. No selection, or a stored range of zeros or minus ones, means all ten
// records. Reversed ends are swapped, and a last record of 40 is cut to 10.
INSTANTIATE_TEST_SUITE_P(
    Cases, Range,
    ::testing::Values(RangeCase{"NumbersWithSelection", true, RecordRange{3, 6}, {1, 10}, {3, 6}},
                      RangeCase{"NumbersWithoutSelection", true, std::nullopt, {3, 6}, {1, 10}},
                      RangeCase{"PlaysWithSelection", false, RecordRange{1, 2}, {4, 8}, {4, 8}},
                      RangeCase{"PlaysWithoutSelection", false, std::nullopt, {4, 8}, {1, 10}},
                      RangeCase{"StoredZeroZero", false, RecordRange{1, 2}, {0, 0}, {1, 10}},
                      RangeCase{"StoredMinusOne", false, RecordRange{1, 2}, {-1, -1}, {1, 10}},
                      RangeCase{"FirstAboveLast", true, RecordRange{7, 2}, {1, 10}, {2, 7}},
                      RangeCase{"LastBeyondTheList", true, RecordRange{5, 40}, {1, 10}, {5, 10}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace karvelon
