/*
 * Checks a table of hit counts that shows seven rows at a time, first its pixel geometry, then its
 * answers to keys, clicks and scrolling, then the text of its rows. Input goes to a
 * LimitTableModel, which changes TopRow and CurrentRow and returns an update that says whether to
 * redraw, where to put the scroll bar and whether to show the focus box. TopRow is the number of
 * rows scrolled away, while CurrentRow counts from 1 over the whole table. Rows turns that state
 * and the chosen page into labels, counts and the current mark.
 */
#include "core/analysis/limit_table_model.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace karvelon {
namespace {

// --- geometry ---------------------------------------------------------------------------------

TEST(LimitTableGeometry, SpareWidthWidensTheLabelColumn) {
    // Sixteen columns share the width less 19: the label column and 15 for method sets. What the
    // division leaves over goes to the label column, so the last column ends exactly at width -
    // 19: for 597, 38 + 15 * 36 = 578.
    struct Case { int width, colWidth, spare; };
    // 597 - 19 = 578 = 16 * 36 + 2; 500 - 19 = 481 = 16 * 30 + 1; 339 - 19 = 320 = 16 * 20.
    const std::vector<Case> cases = {{597, 36, 2}, {500, 30, 1}, {339, 20, 0}};
    for (const Case& c : cases) {
        const LimitTableGeometry g = ComputeLimitTableGeometry(c.width, 150);
        EXPECT_EQ(g.ColWidth, c.colWidth) << c.width;
        EXPECT_EQ(g.ColSpare, c.spare) << c.width;
        EXPECT_EQ(g.LabelRight(), c.colWidth + c.spare) << c.width;
        EXPECT_EQ(g.ColumnLeft(1), g.LabelRight()) << c.width;
        EXPECT_EQ(g.ColumnRight(15), c.width - 19) << c.width;
        EXPECT_EQ(g.ImageWidth, c.width - 18) << c.width;
    }
}

TEST(LimitTableGeometry, SpareHeightGoesOnePixelPerRowFromTheTop) {
    // Nine offsets describe eight rows, the last being the bottom edge. For 148 the four spare
    // pixels make the first four rows 19 high and the others 18, so the fifth row starts at 76 and
    // the sixth at 94.
    struct Case { int height; std::vector<int> tops; };
    const std::vector<Case> cases = {
        {160, {0, 20, 40, 60, 80, 100, 120, 140, 160}},  // no spare
        {148, {0, 19, 38, 57, 76, 94, 112, 130, 148}},   // 148 = 8 * 18 + 4
        {151, {0, 19, 38, 57, 76, 95, 114, 133, 151}},   // 151 = 8 * 18 + 7
    };
    for (const Case& c : cases) {
        const LimitTableGeometry g = ComputeLimitTableGeometry(400, c.height);
        EXPECT_EQ(g.RowHeight, c.height / 8) << c.height;
        for (int i = 0; i < 9; ++i) EXPECT_EQ(g.RowTop[i], c.tops[i]) << c.height << " row " << i;
        EXPECT_EQ(g.ImageHeight, c.height + 1);
    }
}

// --- the state table --------------------------------------------------------------------------

struct Step {
    // One line of the table: the state before the input, the input, and the state and update
    // expected after it.
    const char* name;
    int p;
    std::int32_t top, current;
    std::function<LimitTableUpdate(LimitTableModel&)> input;
    std::int32_t wantTop, wantCurrent;
    std::optional<std::int32_t> wantScroll;  // nullopt: the scroll bar is left alone
    bool redraw;
};

LimitTableUpdate Key(LimitTableModel& m, LimitTableKey key, bool ctrl = false) {
    return m.KeyDown(key, ctrl);
}

TEST(LimitTableModel, StateTable) {
    using K = LimitTableKey;
    using S = LimitTableScroll;
    const LimitTableGeometry g = ComputeLimitTableGeometry(597, 148);  // rh 18
    // With P 8 there are nine hit rows, 8 down to 0, and seven fit the view, so the top row goes
    // up to 2. Home and End mark the first and seventh row in view, top + 1 and top + 7; with Ctrl
    // they go to row 1 or row P + 1. A click at 74 is row 74 / 18 = 4, counted from the heading as
    // row 0 and added to the top row.
    const std::vector<Step> steps = {
        {"P6 thumb to 1 scrolls a row", 6, 0, 1, [](auto& m) { return m.Scroll(S::Thumb, 1); }, 1, 1, 1, true},
        {"P6 Up at the top", 6, 0, 3, [](auto& m) { return Key(m, K::Up); }, 0, 3, std::nullopt, false},
        {"P6 Down at the bottom", 6, 0, 3, [](auto& m) { return Key(m, K::Down); }, 0, 3, std::nullopt, false},
        {"P6 Home", 6, 0, 3, [](auto& m) { return Key(m, K::Home); }, 0, 1, 0, true},
        {"P6 End", 6, 0, 3, [](auto& m) { return Key(m, K::End); }, 0, 7, 0, true},
        {"P6 click on row 4", 6, 0, 1, [&](auto& m) { return m.Click(4 * 18 + 2, g); }, 0, 4, std::nullopt, true},
        {"P8 Page Down", 8, 0, 1, [](auto& m) { return Key(m, K::PageDown); }, 2, 9, 2, true},
        {"P8 Page Down at the bottom", 8, 2, 4, [](auto& m) { return Key(m, K::PageDown); }, 2, 4, std::nullopt, false},
        {"P8 Page Up", 8, 2, 5, [](auto& m) { return Key(m, K::PageUp); }, 0, 1, 0, true},
        {"P8 Page Up at the top", 8, 0, 5, [](auto& m) { return Key(m, K::PageUp); }, 0, 5, std::nullopt, false},
        {"P8 Ctrl+End", 8, 0, 1, [](auto& m) { return Key(m, K::End, true); }, 2, 9, 2, true},
        {"P8 End without Ctrl", 8, 1, 1, [](auto& m) { return Key(m, K::End); }, 1, 8, 1, true},
        {"P8 End on row P - 5", 8, 0, 3, [](auto& m) { return Key(m, K::End); }, 0, 3, std::nullopt, false},
        {"P8 Ctrl+Home", 8, 2, 5, [](auto& m) { return Key(m, K::Home, true); }, 0, 1, 0, true},
        {"P8 Home without Ctrl", 8, 2, 5, [](auto& m) { return Key(m, K::Home); }, 2, 3, 2, true},
        {"P8 Up inside the view", 8, 2, 5, [](auto& m) { return Key(m, K::Up); }, 2, 4, 2, true},
        {"P8 Up scrolls", 8, 2, 3, [](auto& m) { return Key(m, K::Up); }, 1, 2, 1, true},
        {"P8 Down scrolls", 8, 0, 7, [](auto& m) { return Key(m, K::Down); }, 1, 8, 1, true},
        {"P8 other key", 8, 1, 3, [](auto& m) { return Key(m, K::Other); }, 1, 3, std::nullopt, false},
        {"P8 line down", 8, 0, 1, [](auto& m) { return m.Scroll(S::LineDown, 0); }, 1, 1, 1, true},
        {"P8 line down at the bottom", 8, 2, 1, [](auto& m) { return m.Scroll(S::LineDown, 0); }, 2, 1, std::nullopt, false},
        {"P8 line up at the top", 8, 0, 1, [](auto& m) { return m.Scroll(S::LineUp, 0); }, 0, 1, std::nullopt, false},
        {"P8 page down", 8, 0, 1, [](auto& m) { return m.Scroll(S::PageDown, 0); }, 2, 1, 2, true},
        {"P8 page up", 8, 2, 1, [](auto& m) { return m.Scroll(S::PageUp, 0); }, 0, 1, 0, true},
        {"P8 end of scrolling", 8, 1, 1, [](auto& m) { return m.Scroll(S::EndScroll, 0); }, 1, 1, 1, false},
        {"P8 thumb from 8 on", 8, 0, 1, [](auto& m) { return m.Scroll(S::Thumb, 9); }, 2, 1, 2, true},
        {"P3 End marks no row", 3, 0, 1, [](auto& m) { return Key(m, K::End); }, 0, 7, 0, true},
        {"P3 Ctrl+End clamps the top", 3, 0, 1, [](auto& m) { return Key(m, K::End, true); }, 0, 4, 0, true},
        {"P8 click on the heading", 8, 1, 5, [&](auto& m) { return m.Click(3, g); }, 1, 1, std::nullopt, true},
    };
    for (const Step& s : steps) {
        // A new model for each step keeps one input from affecting the next. TopRow and CurrentRow
        // are set directly, so a state need not be reached through other inputs.
        LimitTableModel m;
        m.SetMaxHits(s.p);
        m.TopRow = s.top;
        m.CurrentRow = s.current;
        const LimitTableUpdate update = s.input(m);
        EXPECT_EQ(m.TopRow, s.wantTop) << s.name;
        EXPECT_EQ(m.CurrentRow, s.wantCurrent) << s.name;
        // The scroll position and the redraw flag are independent: a click redraws and leaves the
        // bar alone, while the end of scrolling sets the bar and does not redraw.
        EXPECT_EQ(update.ScrollPos, s.wantScroll) << s.name;
        EXPECT_EQ(update.Redraw, s.redraw) << s.name;
    }
}

TEST(LimitTableModel, ScrollRangeAndPositionClamps) {
    LimitTableModel m;
    m.SetMaxHits(6);
    EXPECT_EQ(m.ScrollMax(), 1);
    m.SetMaxHits(8);
    EXPECT_EQ(m.ScrollMax(), 2);
    EXPECT_EQ(m.ScrollPosFor(-3), 0);
    // With P 8 the position is held between 0 and 9, which is wider than the scroll range of 2. A
    // thumb request of 9 in the state table still ends at top row 2.
    EXPECT_EQ(m.ScrollPosFor(12), 9);
    m.SetMaxHits(20);  // beyond the grid's nine hit rows
    EXPECT_EQ(m.MaxHits(), 8);
}

TEST(LimitTableModel, ScrollRequestsDrawTheBoxWithoutTheFocus) {
    LimitTableModel m;
    m.SetMaxHits(8);
    // A scroll request asks for the box in its update, while a key press does not, so the caller
    // must pass that wish on to Rows.
    EXPECT_TRUE(m.Scroll(LimitTableScroll::LineDown, 0).ShowFocusBox);
    EXPECT_FALSE(m.KeyDown(LimitTableKey::Home, true).ShowFocusBox);
    // Row 3 with one row scrolled away is the second in view, index 3 - 1 - 1 = 1. Its box needs
    // either the argument or the focus.
    m.CurrentRow = 3;
    m.TopRow = 1;
    EXPECT_FALSE(m.Rows()[1].CurrentBox);
    EXPECT_TRUE(m.Rows(true)[1].CurrentBox);
    m.Focused = true;
    EXPECT_TRUE(m.Rows()[1].CurrentBox);
}

// --- rows -------------------------------------------------------------------------------------

std::vector<std::string> Labels(const LimitTableModel& m) {
    std::vector<std::string> labels;
    for (const LimitTableRow& row : m.Rows()) labels.push_back(row.Label);
    return labels;
}

TEST(LimitTableModel, RowsRunFromPHitsDownAndLeaveRowsBelowZeroEmpty) {
    LimitTableModel m;
    m.SetMaxHits(6);
    // A row's label is P less the top row less its index in the view. After scrolling by one, the
    // last row would be 6 - 1 - 6 = -1 and is left empty.
    EXPECT_EQ(Labels(m), (std::vector<std::string>{"6", "5", "4", "3", "2", "1", "0"}));
    m.Scroll(LimitTableScroll::Thumb, 1);
    EXPECT_EQ(Labels(m), (std::vector<std::string>{"5", "4", "3", "2", "1", "0", ""}));
    m.SetMaxHits(3);
    // The view keeps seven rows even for P 3, where hits 3 to 0 fill four of them and three stay
    // empty.
    m.TopRow = 0;
    EXPECT_EQ(Labels(m), (std::vector<std::string>{"3", "2", "1", "0", "", "", ""}));
}

TEST(LimitTableModel, CountsOfTheChosenPageWithZerosBlank) {
    LimitTableModel m;
    m.SetMaxHits(8);
    // The arguments are page, hit count, method set and count. Hit count 8 is the first row in
    // view and 7 the second.
    m.SetCell(0, 8, 1, 12);
    m.SetCell(1, 8, 1, 345);
    // The largest 32-bit count in the last column shows that the text is not shortened.
    m.SetCell(2, 7, 15, 2147483647);
    m.SetCell(1, 8, 0, 99);    // column 0 is never shown
    m.SetCell(3, 8, 1, 5);     // no such page
    m.SetCell(0, 9, 1, 5);     // no such hit count
    m.SetCell(0, 8, 16, 5);    // no such method set
    auto rows = m.Rows();
    EXPECT_EQ(rows[0].Counts[1], "12");
    EXPECT_EQ(rows[0].Counts[2], "");
    EXPECT_EQ(rows[0].Counts[0], "");
    m.SetPage(1);
    rows = m.Rows();
    EXPECT_EQ(rows[0].Counts[1], "345");
    m.SetPage(2);
    EXPECT_EQ(m.Rows()[1].Counts[15], "2147483647");
    // A page that does not exist is ignored and the chosen page stays, so the checks that follow
    // still read page 2.
    m.SetPage(5);
    EXPECT_EQ(m.CurrentPage(), 2);
    m.ClearCells();
    for (const LimitTableRow& row : m.Rows())
        for (const std::string& text : row.Counts) EXPECT_EQ(text, "");
}

TEST(LimitTableModel, ClickOnAControlWithoutRowsMarksNoRow) {
    LimitTableModel m;
    m.SetMaxHits(6);
    // The focus is needed for this test to mean anything, since without it no row would show a box
    // whatever the click did.
    m.Focused = true;
    const LimitTableGeometry tiny = ComputeLimitTableGeometry(300, 7);
    // A height of 7 over eight rows gives a row height of 0, which a click must not divide by. It
    // still asks for a redraw and takes the mark off the visible rows.
    ASSERT_EQ(tiny.RowHeight, 0);
    EXPECT_TRUE(m.Click(5, tiny).Redraw);
    for (const LimitTableRow& row : m.Rows()) EXPECT_FALSE(row.CurrentBox);
}

}  // namespace
}  // namespace karvelon
