#pragma once
// The table grid without its window: the pixel layout of its two heading rows, fifteen data rows,
// key column and fifteen columns (three aging, two frequency, ten drawings); the first shown row
// and first shown drawing that the keys and both scroll bars move; and the texts of one screen.
// The window (gui/tables/common_table) feeds events in, sets the bars where an update says, and
// draws what TableScreenTexts gives.
//
// Scroll positions are the row and drawing indexes themselves: vertical 0 to rows - 15,
// horizontal 0 to N - 10 (0 when negative).
#include <array>
#include <cstdint>
#include <string>

#include "core/tables/table_rows.h"

namespace karvelon {

constexpr int kTableGridRows = 15;        // data rows shown
constexpr int kTableGridDrawings = 10;    // drawing columns shown
constexpr int kTableGridStats = 5;        // Cur, Avg, Med age; Cur, Avg frequency
constexpr int kTableGridScrollStrip = 19; // pixels kept at the right and the bottom for the bars

// Pixel layout for a control of `width` x `height` pixels (both scroll bar strips included).
// W = width - 19, H = height - 19; RowHeight = H / 17, ColWidth = W / 17. The spare width
// W - 16 x ColWidth widens the key column; the spare height H - 17 x RowHeight the first heading.
struct TableGridGeometry {
    int Width = 0, Height = 0;
    int GridWidth = 0, GridHeight = 0;    // W, H
    int ImageWidth = 0, ImageHeight = 0;  // the kept image: W + 1 by H + 1
    int RowHeight = 0, ColWidth = 0;
    int SpareWidth = 0, SpareHeight = 0;  // X, Y

    int KeyRight() const { return ColWidth + SpareWidth; }
    // Column j, 1 to 15: 1-3 aging, 4-5 frequency, 6-15 the drawings.
    int ColumnLeft(int column) const { return ColWidth * column + SpareWidth; }
    int ColumnRight(int column) const { return ColumnLeft(column + 1); }
    int SecondHeadingTop() const { return RowHeight + SpareHeight; }
    int DataRowTop(int row) const { return SecondHeadingTop() + RowHeight * (row + 1); }
    int DataRowBottom(int row) const { return DataRowTop(row) + RowHeight; }  // exclusive
};

TableGridGeometry ComputeTableGridGeometry(int width, int height);

enum class TableGridKey { PageUp, PageDown, End, Home, Left, Up, Right, Down, Other };
enum class TableGridScroll { LineUp, LineDown, PageUp, PageDown, EndScroll, Thumb };
enum class TableGridBar { Vertical, Horizontal };

// What the window has to do after an event.
struct TableGridUpdate {
    bool SetVertical = false;    // put the vertical bar at TopRow
    bool SetHorizontal = false;  // put the horizontal bar at FirstDrawing
    bool Redraw = false;
};

// The first shown row (an index into the display order) and drawing (0-based). Every operation
// takes the table's row count and N, the drawings of its range.
class TableGridModel {
public:
    std::int32_t TopRow = 0;
    std::int32_t FirstDrawing = 0;

    static std::int32_t VerticalMax(std::int32_t rows);       // rows - 15, at least 0
    static std::int32_t HorizontalMax(std::int32_t drawings);  // N - 10, at least 0

    // A new table: the top row and the newest ten drawings.
    void Reset(std::int32_t drawings);

    // One key press; auto-repeat arrives as separate presses, so every press is one step.
    // A key that changes neither index does nothing.
    TableGridUpdate KeyDown(TableGridKey key, bool ctrl, std::int32_t rows, std::int32_t drawings);
    // One scroll bar event; position is the bar's own position (thumb, track, top, bottom).
    TableGridUpdate Scroll(TableGridBar bar, TableGridScroll action, std::int32_t position,
                           std::int32_t rows, std::int32_t drawings);
};

// The texts of one data row.
struct TableScreenRow {
    std::string Key;
    std::array<std::string, kTableGridStats> Stats;        // blank when not above 0.05
    std::array<std::string, kTableGridDrawings> History;   // a slot's marks, "" for no hit
};

// The texts of one screen: the drawing numbers over the ten drawing columns and the rows from
// the top row (RowsShown of them, fewer than 15 at the end of the table).
struct TableScreenTexts {
    std::array<std::string, kTableGridDrawings> DrawingNumbers;  // 1-based, "" past N
    std::array<TableScreenRow, kTableGridRows> Rows;
    int RowsShown = 0;
};

// A statistic as the screen shows it: "%5.0f" rounded halves away from zero, blank when 0.05 or
// less.
std::string ScreenStatText(double value);

// Fills texts for the screen at topRow and firstDrawing of the table (nothing for an empty or
// unbuilt table). The drawing numbers show whenever the table has rows.
void BuildTableScreenTexts(const TableRows& table, std::int32_t topRow, std::int32_t firstDrawing,
                           TableScreenTexts& texts);

}  // namespace karvelon
