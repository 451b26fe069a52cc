#pragma once
// The printout of a record list: text lines of records in columns, several columns to a page,
// under a header with the game's name, the page number and one time for the whole printout.
//
// Page geometry, all in device pixels, h being the text height:
//   header centred across the page inside 0, 0 .. W - 1, 2h (text at y = h / 2); a rule along
//   the page's bottom edge (y = H - 1);
//   columns C wide from x = (W mod C) / 2, one more while x + 2C < W;
//   lines from y = 3h, every h + 4; a column ends when the next line would start at or below
//   H - h, so every column holds at least one line.
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "core/ports/record_list.h"

namespace karvelon {

class Data;
class Options;
class PlayList;

// "mm/dd/yyyy n1-n2-...", picks then bonus numbers, two digits each.
std::string RecordPrintLine(const Data& record, int picks, int bonusPicks);

// "<name> - Page <page> - <ctime text>"; the name in its stored bytes.
std::string RecordPrintHeader(const std::string& gameName, int page, const std::tm& localTime);

// The width of a column: the letter O's width times (numbers x 3 + 15); at least one pixel.
int RecordColumnWidth(int letterOWidth, int numbers);

struct RecordPageGeometry {
    int width = 0;        // W
    int height = 0;       // H
    int lineHeight = 0;   // h, the text height
    int columnWidth = 1;  // C
    int HeaderTop() const { return lineHeight / 2; }
    int FirstLineY() const { return 3 * lineHeight; }
    int LineStep() const { return lineHeight + 4; }
    int FirstColumnX() const;
    // Lines in one column and columns on one page (each at least 1).
    int LinesPerColumn() const;
    int ColumnsPerPage() const;
};

// One page: its first record (node and number) and how many records it holds.
struct RecordPrintPage {
    const PlayList* first = nullptr;
    int firstNumber = 1;
    int records = 0;
};

// A record range as the print dialog leaves it, kept inside 1..count with the last not below
// the first. count 0 gives 1..0.
RecordRange KeepRecordRange(int from, int to, int count);

// The pages that print records from..to (1-based) of the list at head, in one walk of the
// list. Empty when from lies beyond the list. to past the list's end prints to its end.
std::vector<RecordPrintPage> PaginateRecords(const PlayList* head, int from, int to,
                                             const RecordPageGeometry& geometry);

// A line of a page: where it goes and what it says.
struct RecordPrintLineAt {
    int x = 0;
    int y = 0;
    std::string text;
};
// The page's lines, walking from its first node only.
std::vector<RecordPrintLineAt> RecordPageLines(const RecordPrintPage& page,
                                               const RecordPageGeometry& geometry,
                                               const Options& game);

}  // namespace karvelon
