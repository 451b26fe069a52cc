/*
 * Checks the record list's layout arithmetic, scroll bar conversions, selection rules and
 * responses to keys, scroll bar and mouse, all without a window. The geometry comes from a width
 * and a height, while the model holds the top row, the cursor and the selected range and is told
 * the record count by its caller. Event tests put a model into a known state, send events, then
 * read its fields and the returned update. Records count from 1 and TopRow is the number of
 * records scrolled off above, so data row i shows record TopRow + i + 1. A drag runs in order:
 * ButtonDown, MouseMove, ButtonUp.
 */
#include "core/view/record_list_model.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace karvelon {
namespace {

// --- geometry ---------------------------------------------------------------------------------

TEST(RecordListGeometry, SparePixelsGoToTheHeaderAndTheFirstRows) {
    // 265 = 26 * 10 + 5: the header and data rows 0 to 3 are one pixel taller.
    const RecordListGeometry g = ComputeRecordListGeometry(153, 265);
    EXPECT_EQ(g.RowHeight, 10);
    EXPECT_EQ(g.RowSpare, 5);
    // Entry 0 belongs to the header, so entry 1 is the top of data row 0: 10 pixels plus one
    // spare.
    EXPECT_EQ(g.RowTop[1], 11);
    // The steps are 11 pixels up to 55 and 10 after it, because 55 is the top of row 4, the first
    // row without a spare pixel.
    const std::vector<int> tops = {11, 22, 33, 44, 55, 65, 75};
    for (int i = 0; i < static_cast<int>(tops.size()); ++i) EXPECT_EQ(g.DataRowTop(i), tops[i]) << i;
    // The last of the 25 data rows has to end exactly at the given height; otherwise the spare
    // pixels were lost or counted twice.
    EXPECT_EQ(g.DataRowBottom(24), 265);
}

TEST(RecordListGeometry, EvenHeightGivesEqualRows) {
    const RecordListGeometry g = ComputeRecordListGeometry(153, 260);
    EXPECT_EQ(g.RowTop[1], 10);
    // With 260 = 26 * 10 nothing is left over, so the bottom of each row minus its top is the
    // plain row height.
    for (int i = 0; i < 25; ++i) EXPECT_EQ(g.DataRowBottom(i) - g.DataRowTop(i), 10) << i;
    EXPECT_EQ(g.DataRowBottom(24), 260);
}

TEST(RecordListGeometry, ColumnUnitsLeaveTheScrollStripAndWidenTheNumberColumn) {
    // 153 - 19 = 134 = 13 * 10 + 4.
    const RecordListGeometry g = ComputeRecordListGeometry(153, 265);
    EXPECT_EQ(g.GridWidth, 134);
    EXPECT_EQ(g.ColumnWidth, 10);
    EXPECT_EQ(g.ColumnSpare, 4);
    // The 13 units split as 2 for the record number, 3 for the date and 8 for the number columns.
    // The first column also takes the 4 spare pixels: 2 * 10 + 4 = 24, and the date ends at 24 +
    // 30 = 54.
    EXPECT_EQ(g.DateLeft(), 24);
    EXPECT_EQ(g.DateRight(), 54);
    EXPECT_EQ(g.NumberLeft(0), 54);
    EXPECT_EQ(g.NumberLeft(6), 114);
    // The right edge of the last number column must meet the grid width: 54 + 8 * 10 = 134.
    EXPECT_EQ(g.NumberRight(7), g.GridWidth);
    // The image is one pixel larger than the grid in each direction: 134 + 1 and 265 + 1.
    EXPECT_EQ(g.ImageWidth, 135);
    EXPECT_EQ(g.ImageHeight, 266);
}

TEST(RecordListGeometry, RecordUnderPoint) {
    const RecordListGeometry g = ComputeRecordListGeometry(153, 265);
    struct Case { int y; std::int32_t record; };
    // With 7 records scrolled off, the header counts as record 7, the one just above the first
    // row, and anything below the grid counts as 7 + 26 = 33. The drag code can therefore tell
    // from the record alone that the pointer has left the rows. The pairs 10/11, 21/22 and 264/265
    // sit on both sides of a row edge.
    const std::vector<Case> cases = {
        {-40, 7}, {0, 7}, {10, 7}, {11, 8}, {21, 8}, {22, 9}, {264, 32}, {265, 33}, {900, 33}};
    for (const Case& c : cases) EXPECT_EQ(RecordUnderPoint(g, 7, c.y), c.record) << "y " << c.y;
}

// --- scroll bar formulas ----------------------------------------------------------------------

TEST(RecordListScrollFormulas, ThumbAndTopRow) {
    // The thumb runs from 0 to 300 and the top row from 0 to count - 25. For 225 records that is
    // 200 rows, so position 150 gives 150 * 200 / 300 = 100, and the next line goes back the same
    // way.
    EXPECT_EQ(ScrollPosToRow(150, 225), 100);
    EXPECT_EQ(ScrollPosForRow(100, 225), 150);
    // 25 records or fewer never scroll.
    EXPECT_EQ(ScrollPosToRow(300, 25), 0);
    EXPECT_EQ(ScrollPosForRow(3, 25), 0);
    EXPECT_EQ(ScrollPosForRow(0, 0), 0);
    // An import leaves the top row at count - 24: the thumb stays at the end of its range.
    EXPECT_EQ(ScrollPosForRow(976, 1000), 300);
    // A top row below zero is held at the start of the range, just as one past the end is held at
    // 300.
    EXPECT_EQ(ScrollPosForRow(-5, 1000), 0);
    EXPECT_EQ(ScrollPosToRow(300, 1000), 975);
}

TEST(RecordListScrollFormulas, LongListsDoNotOverflow) {
    // 300 * (count - 25) is 2,999,992,500, more than a signed 32-bit integer can hold, so the
    // product needs a wider type.
    const std::int32_t count = 10'000'000;
    EXPECT_EQ(ScrollPosForRow(count - 25, count), 300);
    // Division drops the fraction: 4,999,987 * 300 / 9,999,975 is just under 150 and gives 149.
    // Converting a row to a position and back may therefore not return the same row.
    EXPECT_EQ(ScrollPosForRow((count - 25) / 2, count), 149);
    EXPECT_EQ(ScrollPosToRow(300, count), count - 25);
    EXPECT_EQ(ScrollPosToRow(150, count), (count - 25) / 2);
}

// --- selection --------------------------------------------------------------------------------

TEST(RecordListSelection, SetSelectionNormalisesTheRange) {
    struct Case { std::int32_t first, last, count, storedFirst, storedLast; };
    const std::vector<Case> cases = {
        {5, 3, 30, 3, 5},      // ordered
        {2, 40, 30, 2, 30},    // end lowered to the count
        {1, 30, 30, -1, -1},   // the whole list is no selection
        {1, 40, 30, -1, -1},   // ... also when the end is past the count
        {-1, -1, 30, -1, -1},
        {0, 0, 30, -1, -1},    // a stored (0, 0) is no range
        {0, 5, 30, -1, -1},
        {7, -1, 30, -1, -1},
        {3, 7, 0, -1, -1},     // an empty list has no selection
        {40, 50, 30, -1, -1},  // nothing of the range exists
        {30, 30, 30, 30, 30},
        {1, 1, 30, 1, 1},
    };
    for (const Case& c : cases) {
        RecordListModel model;
        // Starting from an old range of 9 to 12 shows that a refused range clears what was stored
        // instead of leaving it in place.
        model.SelectionFirst = 9;
        model.SelectionLast = 12;
        model.SetSelection(c.first, c.last, c.count);
        SCOPED_TRACE(std::to_string(c.first) + "," + std::to_string(c.last) + " of " +
                     std::to_string(c.count));
        EXPECT_EQ(model.SelectionFirst, c.storedFirst);
        EXPECT_EQ(model.SelectionLast, c.storedLast);
        // Reading with the same count must return what was stored, with -1 in both ends meaning no
        // selection.
        const RecordRange got = model.GetSelection(c.count);
        EXPECT_EQ(got.first, c.storedFirst);
        EXPECT_EQ(got.last, c.storedLast);
        EXPECT_EQ(model.HasSelection(c.count), c.storedFirst != -1);
    }
}

TEST(RecordListSelection, ReadingClampsToAListThatShrank) {
    RecordListModel model;
    model.SetSelection(5, 20, 30);
    // The reader lowers the end to the current count, so 5 to 20 reads as 5 to 10 when only 10
    // records are left.
    EXPECT_EQ(model.GetSelection(10).first, 5);
    EXPECT_EQ(model.GetSelection(10).last, 10);
    // With 4 records even the start of the range, record 5, is gone, so nothing is selected.
    EXPECT_FALSE(model.HasSelection(4));
    EXPECT_EQ(model.GetSelection(4).first, -1);
    EXPECT_EQ(model.GetSelection(4).last, -1);
    // Record 11 lies inside the stored range but past the count, and the count decides.
    EXPECT_FALSE(model.IsSelected(11, 10));
    EXPECT_TRUE(model.IsSelected(10, 10));
    // The stored range is left for the list to grow back into.
    EXPECT_EQ(model.SelectionLast, 20);
}

// --- keys -------------------------------------------------------------------------------------

struct KeyCase {
    // The name goes into SCOPED_TRACE, so a failure tells which row of the table it came from.
    const char* name;
    // State before the press. The fields are set directly rather than through SetSelection, so the
    // table can start from exactly the values it lists.
    std::int32_t count, top, cursor, first, last;
    RecordListKey key;
    bool shift, ctrl;
    // Expected value of both RedrawRows and SetThumb. It can be true although nothing moved, as
    // for Down on the last record.
    bool handled;
    // State after the press; an unhandled key has to leave all four values as they were.
    std::int32_t wantTop, wantCursor, wantFirst, wantLast;
};

constexpr auto Down = RecordListKey::Down;
constexpr auto Up = RecordListKey::Up;
constexpr auto PgDn = RecordListKey::PageDown;
constexpr auto PgUp = RecordListKey::PageUp;
constexpr auto Home = RecordListKey::Home;
constexpr auto End = RecordListKey::End;
constexpr auto Space = RecordListKey::Space;

TEST(RecordListKeys, CursorScrollingAndSelection) {
    // The cursor stays within the 25 rows shown, TopRow + 1 to TopRow + 25, and the list scrolls
    // just enough to keep it there. A page is 24 records: from cursor 25, Page Down goes to 49 and
    // the top row becomes 49 - 25 = 24. Down, Page Down and End are unhandled when the top row is
    // count - 24, where the last row is empty; Up, Page Up and Home are unhandled when it is 0.
    // With Shift, the end of the range under the cursor moves along: from 5 to 10, Up at 5 gives 4
    // to 10, but at 10 it gives 5 to 9.
    const std::vector<KeyCase> cases = {
        // name                     count top cur first last key  shift ctrl handled top cur first last
        {"down inside the page",      100, 0, 1, -1, -1, Down, false, false, true, 0, 2, -1, -1},
        {"down off the last row",     100, 0, 25, -1, -1, Down, false, false, true, 1, 26, -1, -1},
        {"down on the last record",   100, 75, 100, -1, -1, Down, false, false, true, 75, 100, -1, -1},
        {"down with an empty row",    100, 76, 80, -1, -1, Down, false, false, false, 76, 80, -1, -1},
        {"down in 24 records",        24, 0, 1, -1, -1, Down, false, false, false, 0, 1, -1, -1},
        {"down in 10 records",        10, 0, 10, -1, -1, Down, false, false, true, 0, 10, -1, -1},
        {"up with the top shown",     100, 0, 10, -1, -1, Up, false, false, false, 0, 10, -1, -1},
        {"up off the first row",      100, 10, 11, -1, -1, Up, false, false, true, 9, 10, -1, -1},
        {"up inside the page",        100, 10, 20, -1, -1, Up, false, false, true, 10, 19, -1, -1},
        {"page down from the top",    100, 0, 1, -1, -1, PgDn, false, false, true, 0, 25, -1, -1},
        {"page down scrolls",         100, 0, 25, -1, -1, PgDn, false, false, true, 24, 49, -1, -1},
        {"page down to the end",      100, 50, 77, -1, -1, PgDn, false, false, true, 75, 100, -1, -1},
        {"page down past the end",    100, 60, 90, -1, -1, PgDn, false, false, true, 75, 100, -1, -1},
        {"page down at the end",      100, 76, 90, -1, -1, PgDn, false, false, false, 76, 90, -1, -1},
        {"page down in 10 records",   10, 0, 3, -1, -1, PgDn, false, false, true, 0, 10, -1, -1},
        {"page up scrolls",           100, 50, 60, -1, -1, PgUp, false, false, true, 35, 36, -1, -1},
        {"page up to the start",      100, 10, 20, -1, -1, PgUp, false, false, true, 0, 1, -1, -1},
        {"page up at the top",        100, 0, 20, -1, -1, PgUp, false, false, false, 0, 20, -1, -1},
        {"home",                      100, 30, 40, -1, -1, Home, false, false, true, 30, 31, -1, -1},
        {"ctrl home",                 100, 30, 40, -1, -1, Home, false, true, true, 0, 1, -1, -1},
        {"home at the top",           100, 0, 9, -1, -1, Home, false, true, false, 0, 9, -1, -1},
        {"end",                       100, 30, 31, -1, -1, End, false, false, true, 30, 55, -1, -1},
        {"ctrl end",                  100, 30, 31, -1, -1, End, false, true, true, 75, 100, -1, -1},
        {"end in 10 records",         10, 0, 1, -1, -1, End, false, false, true, 0, 10, -1, -1},
        {"ctrl end in 10 records",    10, 0, 1, -1, -1, End, false, true, true, 0, 10, -1, -1},
        {"end with an empty row",     100, 76, 80, -1, -1, End, false, true, false, 76, 80, -1, -1},
        {"end in an empty list",      0, 0, 1, -1, -1, End, false, false, true, 0, 1, -1, -1},
        {"page down in an empty list", 0, 0, 1, -1, -1, PgDn, false, false, true, 0, 1, -1, -1},
        {"space selects the cursor",  100, 0, 5, -1, -1, Space, false, false, true, 0, 5, 5, 5},
        {"space clears",              100, 0, 5, 3, 9, Space, false, false, true, 0, 5, -1, -1},
        {"space scrolls to the cursor", 100, 50, 5, -1, -1, Space, false, false, true, 4, 5, 5, 5},
        {"space in an empty list",    0, 0, 1, -1, -1, Space, false, false, true, 0, 1, -1, -1},
        {"shift down extends",        100, 0, 5, 5, 5, Down, true, false, true, 0, 6, 5, 6},
        {"shift up above extends",    100, 3, 5, 5, 10, Up, true, false, true, 3, 4, 4, 10},
        {"shift up inside shrinks",   100, 3, 10, 5, 10, Up, true, false, true, 3, 9, 5, 9},
        {"shift down inside shrinks", 100, 3, 5, 5, 10, Down, true, false, true, 3, 6, 6, 10},
        {"shift page down extends",   100, 0, 5, 5, 5, PgDn, true, false, true, 4, 29, 5, 29},
        {"shift end without a range", 100, 30, 31, -1, -1, End, true, false, true, 30, 55, -1, -1},
        {"down keeps the range",      100, 0, 10, 5, 10, Down, false, false, true, 0, 11, 5, 10},
        {"shift space selects",       100, 0, 7, -1, -1, Space, true, false, true, 0, 7, 7, 7},
        {"cursor past a shrunk list", 10, 0, 40, -1, -1, Down, false, false, true, 0, 10, -1, -1},
        {"other key",                 100, 30, 40, 3, 9, RecordListKey::Other, false, false, false,
         30, 40, 3, 9},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        RecordListModel model;
        model.TopRow = c.top;
        model.CursorRow = c.cursor;
        model.SelectionFirst = c.first;
        model.SelectionLast = c.last;
        const RecordListUpdate update = model.KeyDown(c.key, c.shift, c.ctrl, c.count);
        EXPECT_EQ(update.RedrawRows, c.handled);
        EXPECT_EQ(update.SetThumb, c.handled);
        EXPECT_EQ(model.TopRow, c.wantTop);
        EXPECT_EQ(model.CursorRow, c.wantCursor);
        EXPECT_EQ(model.SelectionFirst, c.wantFirst);
        EXPECT_EQ(model.SelectionLast, c.wantLast);
        // Selecting follows the Shift state of the latest press, even for a key that is otherwise
        // ignored.
        EXPECT_EQ(model.Selecting, c.shift);
    }
}

TEST(RecordListKeys, EveryPressIsOneStep) {
    // Holding a key delivers one press per repeat: five presses move five records.
    RecordListModel model;
    for (int i = 0; i < 5; ++i) model.KeyDown(Down, false, false, 100);
    // A new model starts with the cursor on record 1, so five steps end on record 6.
    EXPECT_EQ(model.CursorRow, 6);
}

TEST(RecordListKeys, ReleasingShiftEndsSelecting) {
    RecordListModel model;
    // The key itself does nothing here; Shift being down is enough to start selecting.
    model.KeyDown(RecordListKey::Other, true, false, 10);
    EXPECT_TRUE(model.Selecting);
    // The argument is whether Shift is still held, so releasing some other key does not end
    // selecting.
    model.KeyUp(true);
    EXPECT_TRUE(model.Selecting);
    model.KeyUp(false);
    EXPECT_FALSE(model.Selecting);
}

TEST(RecordListKeys, WalkingTheWholeListStaysInsideIt) {
    // Page Down to the end and Page Up back: the cursor never leaves 1..count.
    for (std::int32_t count : {0, 1, 23, 24, 25, 26, 49, 50, 51, 1000}) {
        RecordListModel model;
        // Sixty pages of 24 records cover 1440, enough to reach the end of the longest list and
        // keep pressing there.
        for (int i = 0; i < 60; ++i) {
            model.KeyDown(PgDn, true, false, count);
            // Drawing clamps the top row between presses, so the loop does the same.
            model.ClampTopRow(count);
            ASSERT_GE(model.CursorRow, 1) << count;
            // An empty list still keeps its cursor on 1, hence the upper limit of at least 1.
            ASSERT_LE(model.CursorRow, std::max(count, 1)) << count;
        }
        for (int i = 0; i < 60; ++i) {
            model.KeyDown(PgUp, false, false, count);
            ASSERT_GE(model.CursorRow, 1) << count;
            ASSERT_GE(model.TopRow, 0) << count;
        }
    }
}

// --- scroll bar -------------------------------------------------------------------------------

TEST(RecordListScrollBar, Events) {
    struct Case {
        const char* name;
        std::int32_t count, top;
        RecordListScroll action;
        // Only the Thumb cases give a position other than 0.
        std::int32_t position;
        std::int32_t wantTop;
        bool redraw;
    };
    using S = RecordListScroll;
    // A line is one record and a page 24, and scrolling stops at count - 25, which is 75 for 100
    // records. The thumb case repeats the formula above: position 150 of 225 records gives row
    // 100.
    const std::vector<Case> cases = {
        {"line up", 100, 10, S::LineUp, 0, 9, true},
        {"line up at the top", 100, 0, S::LineUp, 0, 0, true},
        {"line down", 100, 10, S::LineDown, 0, 11, true},
        {"line down at the end", 100, 75, S::LineDown, 0, 75, true},
        {"page up", 100, 30, S::PageUp, 0, 6, true},
        {"page up to the top", 100, 10, S::PageUp, 0, 0, true},
        {"page down", 100, 10, S::PageDown, 0, 34, true},
        {"page down to the end", 100, 70, S::PageDown, 0, 75, true},
        {"page down in a short list", 20, 0, S::PageDown, 0, 0, true},
        {"thumb", 225, 0, S::Thumb, 150, 100, true},
        {"thumb in a short list", 25, 0, S::Thumb, 300, 0, true},
        {"end of scrolling", 225, 17, S::EndScroll, 0, 17, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordListModel model;
        model.TopRow = c.top;
        const RecordListUpdate update = model.Scroll(c.action, c.position, c.count);
        EXPECT_EQ(model.TopRow, c.wantTop);
        // Scrolling asks for a redraw even when the top row is already at its limit; only the end
        // of scrolling does not.
        EXPECT_EQ(update.RedrawRows, c.redraw);
        EXPECT_TRUE(update.SetThumb);
        EXPECT_TRUE(update.ShowCursorBox);
    }
}

TEST(RecordListScrollBar, DrawingClampsTheTopRow) {
    struct Case { std::int32_t top, count, want; };
    // The clamp allows count - 24, one more than scrolling reaches, so a single empty row may show
    // below the last record. Short and empty lists give a negative limit, which is raised to 0.
    for (const Case& c : std::vector<Case>{{90, 100, 76}, {76, 100, 76}, {5, 10, 0}, {-3, 100, 0},
                                           {3, 0, 0}}) {
        RecordListModel model;
        model.TopRow = c.top;
        model.ClampTopRow(c.count);
        EXPECT_EQ(model.TopRow, c.want) << c.top << " of " << c.count;
    }
}

// --- mouse ------------------------------------------------------------------------------------

class RecordListMouse : public ::testing::Test {
protected:
    // 26 rows of 10 pixels: data row i spans y = 10 (i + 1) to 10 (i + 2) - 1.
    RecordListGeometry g = ComputeRecordListGeometry(153, 260);
    RecordListModel model;
    // The default of 5 is the middle of a row. Tests pass dy when the distance from the press
    // matters.
    static RecordListPoint InRow(int row, int dy = 5) { return {40, 10 * (row + 1) + dy}; }
};

TEST_F(RecordListMouse, PlainClickMovesTheCursorAndClearsTheSelection) {
    model.SetSelection(3, 8, 100);
    model.ButtonDown(InRow(6));
    EXPECT_FALSE(model.HasSelection(100));
    // The press is not given the geometry, so it cannot know the record; the cursor holds -1 until
    // a move or the release sets it.
    EXPECT_EQ(model.CursorRow, -1);
    EXPECT_TRUE(model.Selecting);
    model.ButtonUp(InRow(6), g, 100);
    EXPECT_FALSE(model.Selecting);
    // Row 6 with nothing scrolled off is record 0 + 6 + 1 = 7.
    EXPECT_EQ(model.CursorRow, 7);
    EXPECT_FALSE(model.HasSelection(100));
}

TEST_F(RecordListMouse, TwoPixelsAreNoDrag) {
    model.ButtonDown(InRow(2, 4));
    // The press was at offset 4, so offsets 6 and 2 are two pixels away in either direction.
    // Offset 7, three pixels away, starts the drag and selects just the record under the pointer.
    EXPECT_FALSE(model.MouseMove(InRow(2, 6), g, 100).RedrawRows);
    EXPECT_FALSE(model.MouseMove(InRow(2, 2), g, 100).RedrawRows);
    EXPECT_FALSE(model.HasSelection(100));
    EXPECT_TRUE(model.MouseMove(InRow(2, 7), g, 100).RedrawRows);
    EXPECT_EQ(model.GetSelection(100).first, 3);
    EXPECT_EQ(model.GetSelection(100).last, 3);
    EXPECT_EQ(model.CursorRow, 3);
}

TEST_F(RecordListMouse, DragDownThenBackShrinksFromTheEnd) {
    model.ButtonDown(InRow(1, 2));
    model.MouseMove(InRow(1, 6), g, 100);  // starts on record 2
    model.MouseMove(InRow(5), g, 100);
    EXPECT_EQ(model.SelectionFirst, 2);
    EXPECT_EQ(model.SelectionLast, 6);
    // Record 4 lies inside 2 to 6. The end moves because the drag was going down; the start stays
    // where the drag began.
    model.MouseMove(InRow(3), g, 100);     // back up inside the range
    EXPECT_EQ(model.SelectionFirst, 2);
    EXPECT_EQ(model.SelectionLast, 4);
    model.ButtonUp(InRow(3), g, 100);
    EXPECT_EQ(model.GetSelection(100).first, 2);
    EXPECT_EQ(model.GetSelection(100).last, 4);
    EXPECT_EQ(model.CursorRow, 4);
}

TEST_F(RecordListMouse, DragUpThenBackShrinksFromTheStart) {
    model.ButtonDown(InRow(8, 2));
    model.MouseMove(InRow(8, 6), g, 100);  // record 9
    model.MouseMove(InRow(3), g, 100);
    EXPECT_EQ(model.SelectionFirst, 4);
    EXPECT_EQ(model.SelectionLast, 9);
    // Here the drag was going up, so coming back to record 6 moves the start and leaves 9 in
    // place.
    model.MouseMove(InRow(5), g, 100);
    EXPECT_EQ(model.SelectionFirst, 6);
    EXPECT_EQ(model.SelectionLast, 9);
}

TEST_F(RecordListMouse, DragIntoTheHeaderStopsAtRecordOne) {
    model.ButtonDown(InRow(0, 4));
    // In the header with the top row at 0 the record works out as 0, which is raised to 1.
    model.MouseMove({40, 1}, g, 100);  // first step lands in the header with nothing above
    EXPECT_EQ(model.SelectionFirst, 1);
    EXPECT_EQ(model.SelectionLast, 1);
    EXPECT_EQ(model.CursorRow, 1);
}

TEST_F(RecordListMouse, DragIntoTheHeaderScrollsUpToRecordOne) {
    model.TopRow = 2;
    model.ButtonDown(InRow(1, 2));
    model.MouseMove(InRow(1, 6), g, 100);  // record 4
    model.MouseMove(InRow(3), g, 100);     // record 6
    // Only two rows are scrolled off, so four moves also check that the top row stops at 0 and the
    // range at record 1.
    for (int i = 0; i < 4; ++i) model.MouseMove({40, 3}, g, 100);
    EXPECT_EQ(model.TopRow, 0);
    EXPECT_EQ(model.SelectionFirst, 1);
    EXPECT_EQ(model.SelectionLast, 6);
}

TEST_F(RecordListMouse, DragBelowScrollsDownAndExtends) {
    model.ButtonDown(InRow(10, 2));
    model.MouseMove(InRow(10, 6), g, 100);  // record 11
    // y = 260 is the first pixel below the grid. The record there is 0 + 26 = 26, and scrolling by
    // one brings it into the last row.
    model.MouseMove({40, 260}, g, 100);
    EXPECT_EQ(model.TopRow, 1);
    EXPECT_EQ(model.SelectionFirst, 11);
    EXPECT_EQ(model.SelectionLast, 26);
    // The distance below the grid makes no difference: this move also scrolls one row and adds one
    // record.
    model.MouseMove({40, 300}, g, 100);
    EXPECT_EQ(model.TopRow, 2);
    EXPECT_EQ(model.SelectionLast, 27);
}

TEST_F(RecordListMouse, DragBelowTheEndOfTheListDoesNothing) {
    model.TopRow = 5;
    model.ButtonDown(InRow(10, 2));
    model.MouseMove(InRow(10, 6), g, 30);
    EXPECT_FALSE(model.MouseMove({40, 260}, g, 30).RedrawRows);  // record 31 of 30
    EXPECT_EQ(model.TopRow, 5);
    // The range still holds only the record the drag began on, 5 + 10 + 1 = 16.
    EXPECT_EQ(model.SelectionLast, 16);
}

TEST_F(RecordListMouse, MovingWithoutThePressDoesNothing) {
    EXPECT_FALSE(model.MouseMove(InRow(4), g, 100).RedrawRows);
    EXPECT_FALSE(model.HasSelection(100));
}

TEST_F(RecordListMouse, ReleaseKeepsTheCursorOnARecord) {
    struct Case { RecordListPoint at; std::int32_t count, cursor; };
    // Press and release share a point, so each case is a plain click. The records under them, 0,
    // 21 and 4, are brought into 1 to count, or to 1 when the list is empty.
    const std::vector<Case> cases = {
        {{40, 2}, 100, 1},    // the header with nothing above
        {InRow(20), 8, 8},    // below the last record of a short list
        {InRow(3), 0, 1},     // an empty list
    };
    for (const Case& c : cases) {
        RecordListModel fresh;
        fresh.ButtonDown(c.at);
        fresh.ButtonUp(c.at, g, c.count);
        EXPECT_EQ(fresh.CursorRow, c.cursor) << c.at.y << " of " << c.count;
        EXPECT_FALSE(fresh.HasSelection(c.count));
    }
}

TEST_F(RecordListMouse, DraggingAnEmptyListSelectsNothing) {
    model.ButtonDown(InRow(0, 2));
    model.MouseMove(InRow(4), g, 0);
    model.MouseMove({40, 1}, g, 0);
    model.ButtonUp(InRow(4), g, 0);
    // The stored fields are read directly, since GetSelection with a count of 0 could hide a range
    // left behind.
    EXPECT_EQ(model.SelectionFirst, -1);
    EXPECT_EQ(model.SelectionLast, -1);
}

}  // namespace
}  // namespace karvelon
