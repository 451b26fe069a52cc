/*
 * Checks the table screen without a window: the pixel geometry of its grid, the movement of the
 * visible part, and the texts put into the cells. The model keeps only the top row and the first
 * drawing shown. Each input gets the current table size, moves these two within their limits and
 * returns what has to be repainted or set. The text builder takes the same two positions and fills
 * a fixed page of 15 rows and 10 drawings.
 */
#include "core/tables/table_grid_model.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace karvelon {
namespace {

// --- geometry ---------------------------------------------------------------------------------

TEST(TableGridGeometry, SparePixelsWidenTheKeyColumnAndTheFirstHeading) {
    // 591 - 19 = 572 = 17 * 33 + 11: X = 572 - 16 * 33 = 44; 379 - 19 = 360 = 17 * 21 + 3.
    const TableGridGeometry g = ComputeTableGridGeometry(591, 379);
    // The 17 column widths are one for the key, its extra one, five statistics and ten drawings.
    // The 11 pixels left over by the division go to the extra one, so 33 + 11 = 44.
    EXPECT_EQ(g.ColWidth, 33);
    EXPECT_EQ(g.SpareWidth, 44);
    EXPECT_EQ(g.KeyRight(), 77);
    // Column 1 starts where the widened key column ends, and column 15 ends at 77 + 15 * 33 = 572.
    EXPECT_EQ(g.ColumnLeft(1), 77);
    EXPECT_EQ(g.ColumnRight(15), 572);
    EXPECT_EQ(g.RowHeight, 21);
    EXPECT_EQ(g.SpareHeight, 3);
    // The spare 3 pixels lie in the first heading, 21 + 3 = 24. The data rows start one row height
    // lower, and fifteen of them end at 45 + 15 * 21 = 360.
    EXPECT_EQ(g.SecondHeadingTop(), 24);
    EXPECT_EQ(g.DataRowTop(0), 45);
    EXPECT_EQ(g.DataRowBottom(14), 360);
    // The image is one pixel larger than the last edge, so the line drawn there still fits.
    EXPECT_EQ(g.ImageWidth, 573);
    EXPECT_EQ(g.ImageHeight, 361);
}

// --- keys and scrolling -----------------------------------------------------------------------

struct Step {
    const char* name;
    // The first two are the table's size, the other two the position before the input.
    std::int32_t rows, drawings, top, first;
    std::function<TableGridUpdate(TableGridModel&, std::int32_t rows, std::int32_t n)> input;
    std::int32_t wantTop, wantFirst;
    bool redraw;
};

TEST(TableGridModel, KeysAndScrolling) {
    using K = TableGridKey;
    using S = TableGridScroll;
    // The returned function copies the key and the Ctrl state, because it runs after this call has
    // ended.
    const auto key = [](K k, bool ctrl = false) {
        return [=](TableGridModel& m, std::int32_t rows, std::int32_t n) { return m.KeyDown(k, ctrl, rows, n); };
    };
    const auto scroll = [](TableGridBar bar, S s, std::int32_t pos = 0) {
        return [=](TableGridModel& m, std::int32_t rows, std::int32_t n) { return m.Scroll(bar, s, pos, rows, n); };
    };
    const TableGridBar V = TableGridBar::Vertical, H = TableGridBar::Horizontal;
    // The limits are rows - 15 and drawings - 10, so 100 rows and 40 drawings stop at 85 and 30,
    // and a smaller table stays at 0. Home and End move through the drawings, and with Ctrl
    // through the rows. A vertical page is 15 rows, a horizontal one 10 drawings. The thumb
    // position 161685 is the end of 161700 rows and needs more than 16 bits. Redraw is expected
    // only if the position really changed.
    const std::vector<Step> steps = {
        {"Left from 5", 100, 40, 0, 5, key(K::Left), 0, 4, true},
        {"Ctrl+Left from 5", 100, 40, 0, 5, key(K::Left, true), 0, 0, true},
        {"Left at 0", 100, 40, 0, 0, key(K::Left), 0, 0, false},
        {"Right at N - 10", 100, 40, 0, 30, key(K::Right), 0, 30, false},
        {"Ctrl+Right near the end", 100, 40, 0, 25, key(K::Right, true), 0, 30, true},
        {"Home", 100, 40, 7, 30, key(K::Home), 7, 0, true},
        {"End", 100, 40, 7, 3, key(K::End), 7, 30, true},
        {"Ctrl+Home", 100, 40, 7, 3, key(K::Home, true), 0, 3, true},
        {"Ctrl+End", 100, 40, 7, 3, key(K::End, true), 85, 3, true},
        {"Page Down to the end", 100, 40, 80, 3, key(K::PageDown), 85, 3, true},
        {"Page Up", 100, 40, 20, 3, key(K::PageUp), 5, 3, true},
        {"Up", 100, 40, 20, 3, key(K::Up), 19, 3, true},
        {"Down", 100, 40, 20, 3, key(K::Down), 21, 3, true},
        {"Down at the end", 100, 40, 85, 3, key(K::Down), 85, 3, false},
        {"N 5: Home", 100, 5, 0, 0, key(K::Home), 0, 0, false},
        {"N 5: End", 100, 5, 0, 0, key(K::End), 0, 0, false},
        {"N 5: Left", 100, 5, 0, 0, key(K::Left), 0, 0, false},
        {"N 5: Right", 100, 5, 0, 0, key(K::Right), 0, 0, false},
        {"14 rows: Down", 14, 40, 0, 30, key(K::Down), 0, 30, false},
        {"14 rows: Page Down", 14, 40, 0, 30, key(K::PageDown), 0, 30, false},
        {"14 rows: Ctrl+End", 14, 40, 0, 30, key(K::End, true), 0, 30, false},
        {"another key", 100, 40, 3, 3, key(K::Other), 3, 3, false},
        {"line down", 100, 40, 0, 3, scroll(V, S::LineDown), 1, 3, true},
        {"line down at the end", 100, 40, 85, 3, scroll(V, S::LineDown), 85, 3, false},
        {"page down", 100, 40, 80, 3, scroll(V, S::PageDown), 85, 3, true},
        {"page up", 100, 40, 10, 3, scroll(V, S::PageUp), 0, 3, true},
        {"thumb to the end", 161700, 40, 0, 3, scroll(V, S::Thumb, 161685), 161685, 3, true},
        {"thumb past the end", 100, 40, 0, 3, scroll(V, S::Thumb, 500), 85, 3, true},
        {"horizontal page up", 100, 40, 0, 25, scroll(H, S::PageUp), 0, 15, true},
        {"horizontal line down at the end", 100, 40, 0, 30, scroll(H, S::LineDown), 0, 30, false},
        {"horizontal thumb", 100, 10000, 0, 9990, scroll(H, S::Thumb, 4000), 0, 4000, true},
        {"end of scrolling", 100, 40, 4, 3, scroll(V, S::EndScroll), 4, 3, false},
    };
    for (const Step& s : steps) {
        // Each step starts from a fresh model, so the steps do not depend on their order.
        TableGridModel m;
        m.TopRow = s.top;
        m.FirstDrawing = s.first;
        const TableGridUpdate update = s.input(m, s.rows, s.drawings);
        EXPECT_EQ(m.TopRow, s.wantTop) << s.name;
        EXPECT_EQ(m.FirstDrawing, s.wantFirst) << s.name;
        EXPECT_EQ(update.Redraw, s.redraw) << s.name;
    }
}

TEST(TableGridModel, UpdatesSetOnlyTheBarThatMoved) {
    TableGridModel m;
    m.Reset(40);
    // Reset shows the newest drawings: 40 - 10 = 30. With only five drawings it starts at 0.
    EXPECT_EQ(m.FirstDrawing, 30);
    TableGridUpdate u = m.KeyDown(TableGridKey::Left, false, 100, 40);
    EXPECT_TRUE(u.SetHorizontal);
    EXPECT_FALSE(u.SetVertical);
    u = m.KeyDown(TableGridKey::Down, false, 100, 40);
    EXPECT_TRUE(u.SetVertical);
    EXPECT_FALSE(u.SetHorizontal);
    u = m.Scroll(TableGridBar::Horizontal, TableGridScroll::EndScroll, 0, 100, 40);
    // The end of scrolling moves nothing, but the bar is still set again to the model's position.
    EXPECT_TRUE(u.SetHorizontal);
    EXPECT_FALSE(u.Redraw);
    m.Reset(5);
    EXPECT_EQ(m.FirstDrawing, 0);
}

// --- texts ------------------------------------------------------------------------------------

TableBytes Bytes(std::initializer_list<int> values) {
    // Places without a value keep the filler, which ends a text: Bytes({9}) shows as "9" although
    // the key size is 3.
    TableBytes bytes = NoTableBytes();
    int i = 0;
    for (int v : values) bytes[static_cast<std::size_t>(i++)] = static_cast<std::int8_t>(v);
    return bytes;
}

// Three rows of key size 3 over 5 drawings, shown in reverse order.
TableRows SmallTable() {
    TableRows t;
    t.KeySize = 3;
    t.DrawCount = 5;
    TableRow a;
    a.Key = Bytes({5, 17, -1});
    // The figures lie on the edges of the formatting: 0.05 is the largest value shown blank, and
    // 2.5 must round up, where rounding to even would give 2.
    a.CurAge = 0.05;
    a.AvgAge = 2.5;
    a.MedAge = 0.051;
    a.CurFreq = 12345.5;
    a.AvgFreq = 1.4999;
    a.Hits = {{0, Bytes({1, 3})}, {4, Bytes({2})}};
    TableRow b;
    b.Key = Bytes({1, 2, 3});
    // The 4 after the negative byte must not appear in the slot's text.
    b.Hits = {{2, Bytes({0, -1, 4})}};
    TableRow c;
    c.Key = Bytes({9});
    t.Rows = {a, b, c};
    // Screen row 0 is the last stored row, so mixing up screen and storage positions would be
    // noticed.
    t.RowOrder = {2, 1, 0};
    return t;
}

TEST(TableScreenTexts, KeysStatisticsAndSlots) {
    const TableRows t = SmallTable();
    TableScreenTexts texts;
    BuildTableScreenTexts(t, 0, 0, texts);
    ASSERT_EQ(texts.RowsShown, 3);
    // Drawing numbers count from 1 and stop at the fifth drawing; the other five headings stay
    // empty.
    const std::vector<std::string> numbers = {"1", "2", "3", "4", "5", "", "", "", "", ""};
    for (int k = 0; k < 10; ++k) EXPECT_EQ(texts.DrawingNumbers[k], numbers[k]) << k;

    EXPECT_EQ(texts.Rows[0].Key, "9");
    EXPECT_EQ(texts.Rows[1].Key, "1-2-3");
    EXPECT_EQ(texts.Rows[1].History[2], "0");  // the slot ends at its first negative byte
    const TableScreenRow& r = texts.Rows[2];
    EXPECT_EQ(r.Key, "5-17");
    EXPECT_EQ(r.Stats[0], "");       // 0.05 is blank
    EXPECT_EQ(r.Stats[1], "    3");  // 2.5 shows 3
    EXPECT_EQ(r.Stats[2], "    0");  // just above 0.05
    EXPECT_EQ(r.Stats[3], "12346");
    EXPECT_EQ(r.Stats[4], "    1");
    EXPECT_EQ(r.History[0], "13");
    EXPECT_EQ(r.History[1], "");
    EXPECT_EQ(r.History[4], "2");
    for (int k = 5; k < 10; ++k) EXPECT_EQ(r.History[k], "") << k;
}

TEST(TableScreenTexts, ScrolledViewAndEmptyTables) {
    TableRows t = SmallTable();
    TableScreenTexts texts;
    // From top row 2 only one of three rows is left, and column 0 is the drawing with index 3,
    // shown as 4.
    BuildTableScreenTexts(t, 2, 3, texts);
    ASSERT_EQ(texts.RowsShown, 1);
    EXPECT_EQ(texts.Rows[0].Key, "5-17");
    EXPECT_EQ(texts.Rows[0].History[1], "2");  // drawing 4
    EXPECT_EQ(texts.DrawingNumbers[0], "4");
    EXPECT_EQ(texts.DrawingNumbers[2], "");

    TableRows empty;
    empty.KeySize = 3;
    empty.DrawCount = 5;
    // The texts still hold the page built before, so this also shows that old contents are
    // cleared.
    BuildTableScreenTexts(empty, 0, 0, texts);
    EXPECT_EQ(texts.RowsShown, 0);
    EXPECT_EQ(texts.DrawingNumbers[0], "");  // no rows, no drawing numbers
}

}  // namespace
}  // namespace karvelon
