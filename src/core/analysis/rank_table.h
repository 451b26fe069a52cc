#pragma once
// A game's analysis table: one Confidence Index vector per pick row and method set, the view
// settings that belong to the analysis, and the saved record selections of the two lists.
// Stored right behind the game header as a 316-byte head followed by its cells.
#include <cstdint>
#include <vector>

#include "core/database/byte_stream.h"

namespace karvelon {

// Method flags; a MethodSet (0..15) is any combination of them.
enum AnalysisMethod : int { Aging = 1, Delta = 2, Frequency = 4, Trend = 8 };
using MethodSet = int;

class RankTable {
public:
    static constexpr int MethodSets = 16;
    static constexpr int MaxRows = 8;        // picks plus bonus numbers
    static constexpr int MaxValues = 100;    // numbers 0..99
    static constexpr int HeadSize = 316;     // stored head, cells follow
    static constexpr std::uint16_t AllViews = 0xFFFF;

    // A new table: Changed 1, NeedsRecalc 0, ViewMask 0xFFFF, selections (0, 0), cells 0.
    // rows 1..8, values 1..100; outside those the table has no cells.
    RankTable(int rows, int values);
    // Reads a block at the stream's position. Cells is empty when the head or the cells were
    // short or the stored cell count cannot be a table's; the read is then a failure.
    explicit RankTable(ByteStream& stream);

    bool HasCells() const { return !Cells.empty(); }

    // A block read from a file must fit its game header: values, rows, cell count and every
    // offset of rows 0..Rows as a new table of that game would have them.
    bool ConsistentWith(int firstNumber, int lastNumber, int picks, int bonusPicks) const;

    // Writes head and cells at the stream's position; the stored Changed word is always 0.
    // Changed is cleared only when everything was written, so a failed save leaves it set.
    bool Write(ByteStream& stream);

    // The cell of number for row and method set; 0 for anything outside the table.
    std::uint16_t Cell(int row, int methodSet, int number, int firstNumber) const;

    // Index of a vector's first cell, or -1 when row/set are outside the table.
    int VectorStart(int row, int methodSet) const;

    // Stored size of this table's block.
    std::size_t BlockSize() const { return HeadSize + 2u * CellCount; }

    std::uint16_t Changed = 1;
    std::uint16_t NeedsRecalc = 0;
    std::uint16_t ViewMask = AllViews;
    std::int16_t Values = 0;
    std::int16_t Rows = 0;
    std::uint16_t CellCount = 0;
    std::uint16_t Offsets[MaxRows + 1][MethodSets] = {};
    struct Range {
        std::int32_t first = 0, last = 0;
        bool operator==(const Range&) const = default;
    };
    Range HistorySelection, PlaysSelection;
    std::vector<std::uint16_t> Cells;

};

}  // namespace karvelon
