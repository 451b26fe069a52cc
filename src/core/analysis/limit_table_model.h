#pragma once
// The Self Test results grid without its window: the pixel layout of its heading row, seven data
// rows, label column and fifteen method columns; the counts of its three pages; and the top row,
// current row and focus state that its keys, mouse and scroll bar change. The window
// (gui/analysis/limit_table) feeds events in, sets the scroll bar where an update says, and draws
// the rows that LimitTableModel::Rows gives.
//
// P is the game's picks plus bonus numbers, handed in by the owner: the list has P + 1 rows, row k
// (from 1 at the top) showing P + 1 - k hits. Seven rows show at a time.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace karvelon {

constexpr int kLimitTableDataRows = 7;
constexpr int kLimitTableScrollStrip = 19;  // pixels kept on the right for the scroll bar
constexpr int kLimitTableColumns = 16;      // the label column and MethodSet 1..15
constexpr int kLimitTablePages = 3;         // one per ordering
constexpr int kLimitTableMaxHits = 8;       // the most picks plus bonus numbers a game has

// Pixel layout for a control of `width` x `height` pixels (scroll bar strip included).
// Columns: W = width - 19, ColWidth = W / 16, the spare width W - 16 x ColWidth widens the label
// column. Rows: RowHeight = H / 8; the H - 8 x RowHeight spare pixels go one each to the heading
// and the first data rows.
struct LimitTableGeometry {
    int Width = 0, Height = 0;
    int GridWidth = 0;                    // W
    int ImageWidth = 0, ImageHeight = 0;  // the kept image: width - 18 by height + 1
    int RowHeight = 0, RowSpare = 0;
    int ColWidth = 0, ColSpare = 0;
    // RowTop[0] = 0 is the heading's top, RowTop[i + 1] the top of data row i, RowTop[8] = H.
    std::array<int, kLimitTableDataRows + 2> RowTop{};

    int DataRowTop(int row) const { return RowTop[row + 1]; }
    int DataRowBottom(int row) const { return RowTop[row + 2]; }  // exclusive
    int LabelRight() const { return ColWidth + ColSpare; }
    // Method column j (1 to 15).
    int ColumnLeft(int column) const { return ColWidth * column + ColSpare; }
    int ColumnRight(int column) const { return ColumnLeft(column + 1); }
};

LimitTableGeometry ComputeLimitTableGeometry(int width, int height);

enum class LimitTableKey { PageUp, PageDown, End, Home, Up, Down, Other };
enum class LimitTableScroll { LineUp, LineDown, PageUp, PageDown, EndScroll, Thumb };

// What the window has to do after an event.
struct LimitTableUpdate {
    std::optional<std::int32_t> ScrollPos;  // put the scroll bar here
    bool Redraw = false;                    // draw the data rows again
    bool ShowFocusBox = false;              // draw the current row's box for this redraw
};

// The texts of one data row as the grid draws it.
struct LimitTableRow {
    bool CurrentBox = false;           // the dotted box in the label cell
    std::string Label;                 // the number of hits; empty below 0 hits
    std::array<std::string, kLimitTableColumns> Counts;  // [1..15]; zero counts are blank
};

class LimitTableModel {
public:
    using Page = std::array<std::array<std::int32_t, kLimitTableColumns>, kLimitTableMaxHits + 1>;

    std::int32_t TopRow = 0;      // rows scrolled off the top
    std::int32_t CurrentRow = 1;  // from 1 at the top of the whole list
    bool Focused = false;         // the current row's box is drawn

    // P, kept within 0..8; 0 until the owner sets it.
    void SetMaxHits(int picksPlusBonus);
    int MaxHits() const { return p_; }

    void SetPage(int page);  // 0..2; anything else is ignored
    int CurrentPage() const { return page_; }
    void ClearCells();
    // One count; a page, hit count or method set outside the grid is ignored.
    void SetCell(int page, int hits, int methodSet, std::int32_t count);
    std::int32_t Cell(int page, int hits, int methodSet) const;

    // The scroll bar's range is 0 to ScrollMax: P - 6, or 1 while all P + 1 rows fit.
    std::int32_t ScrollMax() const { return p_ < 7 ? 1 : p_ - 6; }
    // The scroll position for a top row: negative as 0, above P + 1 as P + 1.
    std::int32_t ScrollPosFor(std::int32_t top) const;
    // The top row for a thumb position: below 8 as it is, from 8 on P - 6.
    std::int32_t ClampTop(std::int32_t position) const;
    // The clamp of every drawing: top at most P - 4, then at least 0.
    void ClampTopForDraw();

    // The seven data rows of the current page as they are drawn now (after ClampTopForDraw);
    // focusBox draws the current row's box whatever the focus.
    std::array<LimitTableRow, kLimitTableDataRows> Rows(bool focusBox = false) const;

    // Every event that redraws also applies the drawing's clamp, so the state after it is what
    // the grid shows. Key auto-repeat arrives as separate presses: one step each.
    LimitTableUpdate KeyDown(LimitTableKey key, bool ctrl);
    // position: the bar's own position (thumb events, and top or bottom requests).
    LimitTableUpdate Scroll(LimitTableScroll action, std::int32_t position);
    // A release of the left button at y in the control.
    LimitTableUpdate Click(int y, const LimitTableGeometry& geometry);

private:
    LimitTableUpdate Moved(bool showFocusBox);

    int p_ = 0;
    int page_ = 0;
    std::array<Page, kLimitTablePages> cells_{};
};

}  // namespace karvelon
