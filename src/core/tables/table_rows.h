#pragma once
// The rows of a statistics table, kept in memory and sparsely.
//
// A table over N drawings (the range, oldest first, drawing index 0 to N - 1) has a key size K
// (1 to MaxKeySize bytes): every key and every drawing's slot is K signed bytes. A row exists
// only for a key that some drawing hit; it holds the key, its five statistics and one DrawSlot
// per drawing that hit it. A drawing without a DrawSlot in a row is "no hit" (all bytes -1).
//
// A slot byte of 0 or more is a mark: a 1-based position in the drawing (picks first, then the
// bonus numbers), or 0 where no position applies. -1 is no mark. Bytes at and beyond K are -1.
// A key's bytes end at its first negative byte (or after K bytes): the key 5, 17, -1 shows 5-17.
//
// Rows are stored in key order (the Numerical order); RowOrder is the display order, indices
// into Rows, rebuilt by a re-sort. Nothing here is shared with other tables or written to disk.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace karvelon {

// The widest key: the decade spread of a game on 0..99 (10 decades); pairs and triads use
// P <= 8 bytes.
constexpr int MaxKeySize = 10;

using TableBytes = std::array<std::int8_t, MaxKeySize>;

// The bytes of one key or slot with nothing in them.
constexpr TableBytes NoTableBytes() {
    TableBytes bytes{};
    for (auto& byte : bytes) byte = -1;
    return bytes;
}

// What drawing `Drawing` left in a row: its marks, the first K bytes of Marks (-1 where none).
struct DrawSlot {
    std::int32_t Drawing = 0;
    TableBytes Marks = NoTableBytes();
};

struct TableRow {
    TableBytes Key = NoTableBytes();
    double CurAge = 0.0;   // drawings after the row's last hit (0: the newest drawing hit it)
    double AvgAge = 0.0;   // mean gap between hits, the first gap counted from the range's start
    double MedAge = 0.0;   // one more than the gap at place count / 2 of the sorted gaps; 0 with one hit
    double CurFreq = 0.0;  // hits counted in the range (a hit whose marks did not fit still counts)
    double AvgFreq = 0.0;  // mean of the rounded CurFreq of all rows; the same in every row
    // One entry per drawing that hit the row, sorted by Drawing ascending, no two alike.
    std::vector<DrawSlot> Hits;

    // The marks drawing d left in this row, or null when d did not hit it. Binary search.
    const TableBytes* SlotMarks(std::int32_t drawing) const;

    // Records one hit of drawing d (d at or after every drawing already recorded): CurFreq + 1,
    // and the marks go into d's slot from its first free byte when all of them fit within the
    // first keySize bytes; when they do not all fit, none is written (the slot keeps what it
    // had). Returns whether the marks were written.
    bool AddHit(std::int32_t drawing, const std::int8_t* marks, int count, int keySize);
};

struct TableRows {
    std::vector<TableRow> Rows;     // the rows with hits, in key order
    std::int32_t DrawCount = 0;     // N, the drawings of the range; slots run 0 to N - 1
    int KeySize = 0;                // K; 0 while nothing was built
    std::vector<std::int32_t> RowOrder;  // display order: RowOrder[t] indexes Rows

    std::int32_t RowCount() const { return static_cast<std::int32_t>(Rows.size()); }
    // The row shown at display place t (0 <= t < RowCount()).
    const TableRow& Shown(std::int32_t t) const { return Rows[static_cast<std::size_t>(RowOrder[static_cast<std::size_t>(t)])]; }
};

// The key as the grid and the printout show it: the bytes joined by "-", up to the first
// negative byte or keySize bytes ("5-17").
std::string KeyText(const TableBytes& key, int keySize);

// A slot as the screen shows it: each mark's digits run together, up to the first negative byte
// ("13" for the marks 1 and 3); "" for no hit.
std::string SlotText(const TableBytes& marks, int keySize);

// The same as the printout shows it: every non-negative byte of the first keySize, run together
// (negative bytes are skipped, not ended at).
std::string SlotPrintText(const TableBytes& marks, int keySize);

}  // namespace karvelon
