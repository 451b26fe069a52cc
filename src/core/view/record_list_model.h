#pragma once
// The record list of the game view without its window: the pixel layout of the 26 rows and 13
// column units, the scroll bar formulas, and the cursor, selection and scrolling state that the
// keys, the mouse and the scroll bar change. The window (gui/view/data_table) feeds events in and
// draws what the state says; every function here takes the shown list's record count, because
// the list can change between any two events.
#include <array>
#include <cstdint>

#include "core/ports/record_list.h"

namespace karvelon {

constexpr int kRecordListDataRows = 25;    // data rows under the header
constexpr int kRecordListScrollStrip = 19; // pixels kept on the right for the scroll bar
constexpr int kRecordListColumnUnits = 13;
constexpr std::int32_t kRecordListScrollRange = 300;  // thumb positions 0..300

// Pixel layout for a control of `width` x `height` pixels (scroll bar strip included).
// Rows: RowHeight = H div 26; the H mod 26 spare pixels go one each to the header and the first
// data rows. Columns: ColumnWidth = (W - 19) div 13; the spare pixels widen the number column.
struct RecordListGeometry {
    int Width = 0, Height = 0;
    int GridWidth = 0;                 // W - 19
    int ImageWidth = 0, ImageHeight = 0;  // the kept image: W - 18 by H + 1
    int RowHeight = 0, RowSpare = 0;
    int ColumnWidth = 0, ColumnSpare = 0;
    // RowTop[0] = 0 is the header's top, RowTop[i + 1] the top of data row i, RowTop[26] = H.
    std::array<int, kRecordListDataRows + 2> RowTop{};

    int DataRowTop(int row) const { return RowTop[row + 1]; }
    int DataRowBottom(int row) const { return RowTop[row + 2]; }  // exclusive
    int DateLeft() const { return 2 * ColumnWidth + ColumnSpare; }
    int DateRight() const { return 5 * ColumnWidth + ColumnSpare; }
    // Number column k: P1..P6 for k 0..5, B1 and B2 for 6 and 7.
    int NumberLeft(int column) const { return (5 + column) * ColumnWidth + ColumnSpare; }
    int NumberRight(int column) const { return NumberLeft(column) + ColumnWidth; }
};

RecordListGeometry ComputeRecordListGeometry(int width, int height);

// The record shown under a point's y: data row i shows record TopRow + i + 1; the header row and
// anything above count as TopRow, anything below the last data row as TopRow + 26.
std::int32_t RecordUnderPoint(const RecordListGeometry& geometry, std::int32_t topRow, int y);

// Thumb position for a top row: row * 300 div (count - 25) when count > 25, else 0; clamped to
// 0..300 (an import leaves the top row at count - 24, one past the last scroll position).
std::int32_t ScrollPosForRow(std::int32_t row, std::int32_t count);
// Top row for a thumb position: pos * (count - 25) div 300 when count > 25, else 0.
std::int32_t ScrollPosToRow(std::int32_t pos, std::int32_t count);

enum class RecordListKey { Down, Up, PageDown, PageUp, Home, End, Space, Other };
enum class RecordListScroll { LineUp, LineDown, PageUp, PageDown, Thumb, EndScroll };

// What the window has to do after an event.
struct RecordListUpdate {
    bool RedrawRows = false;
    bool SetThumb = false;       // put the thumb at ScrollPosForRow(TopRow)
    bool ShowCursorBox = false;  // draw the cursor box for this redraw even without the focus
};

struct RecordListPoint {
    int x = 0, y = 0;
};

// The cursor, selection and scrolling state of one record list, with the operations of its keys,
// mouse and scroll bar. Record numbers are 1-based; -1, -1 is no selection. The stored selection
// is kept within 1..count whenever it is set; a list that shrinks later is clamped when read.
class RecordListModel {
public:
    std::int32_t TopRow = 0;          // zero-based index of the first shown record
    std::int32_t SelectionFirst = -1;
    std::int32_t SelectionLast = -1;
    std::int32_t CursorRow = 1;       // -1 between a button press and the first drag step
    bool Selecting = false;           // left button held, or a key pressed with Shift
    bool Focused = false;             // the cursor box is drawn
    RecordListPoint DragStart;        // last press, release or drag step

    // Stores the range ordered and within 1..count. A bound of 0 or less, an empty list, a range
    // starting past the end, or the whole list (1..count) leaves no selection; an end past the
    // count is lowered to it.
    void SetSelection(std::int32_t first, std::int32_t last, std::int32_t count);
    // The selected range ordered, its end lowered to the count; -1, -1 when there is none (also
    // when the list shrank below its start). The stored bounds do not change.
    RecordRange GetSelection(std::int32_t count) const;
    bool HasSelection(std::int32_t count) const { return GetSelection(count).first != -1; }
    // Whether record n is drawn selected.
    bool IsSelected(std::int32_t record, std::int32_t count) const;

    // The clamp of every drawing: TopRow at most count - 24 (one empty row may show), at least 0.
    void ClampTopRow(std::int32_t count);

    // One key press; auto-repeat arrives as separate presses, so every press is one step.
    RecordListUpdate KeyDown(RecordListKey key, bool shift, bool ctrl, std::int32_t count);
    void KeyUp(bool shiftHeld);

    // One scroll bar event; `position` is the thumb position of Thumb events.
    RecordListUpdate Scroll(RecordListScroll action, std::int32_t position, std::int32_t count);

    RecordListUpdate ButtonDown(RecordListPoint point);
    RecordListUpdate MouseMove(RecordListPoint point, const RecordListGeometry& geometry,
                               std::int32_t count);
    RecordListUpdate ButtonUp(RecordListPoint point, const RecordListGeometry& geometry,
                              std::int32_t count);

private:
    bool SelectionExists() const { return SelectionFirst != -1 && SelectionLast != -1; }
    void ClearSelection() { SelectionFirst = SelectionLast = -1; }
};

}  // namespace karvelon
