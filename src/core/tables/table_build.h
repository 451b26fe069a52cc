#pragma once
// The scheme every statistics table is built by: a kind (caption, help topic, key size and
// builder), the range of drawings it runs over, the scan that records hits, the ages and
// frequencies of every row, and the display orders.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "core/tables/table_rows.h"

namespace karvelon {

class Data;
class Options;
class Progress;
struct GameState;
struct Ports;

// The drawings a table runs over: 1-based positions first..last in the winning-number list.
struct TableRange {
    std::int32_t first = 0;
    std::int32_t last = 0;
    std::int32_t Count() const { return last >= first && first > 0 ? last - first + 1 : 0; }
};

// The range of a table opened now. With a selection in the record list, or while the winning
// numbers are shown, it is the list's selection (winning numbers) or the game's stored
// HistorySelection (plays); otherwise the whole list. A first below 1 or beyond HistoryCount
// becomes 1, a last below 1 or beyond it becomes HistoryCount, and first and last are swapped
// when first is above last, so (0, 0) and (-1, -1) mean the whole list. Empty with no drawings.
TableRange ChooseTableRange(const GameState& state);

// The drawings of the range, oldest first (fewer when the list ends early).
std::vector<const Data*> RangeDrawings(const GameState& state, TableRange range);

// Collects the rows of one build. A builder first announces its key count, then scans the
// drawings in order, recording each hit by the key's row index (its place in the table's key
// order, 0 to keys - 1); a row is made at its first hit.
class TableBuild {
public:
    TableBuild(const Options& game, std::span<const Data* const> drawings, int keySize, Progress* progress);

    const Options& Game() const { return game_; }
    std::span<const Data* const> Drawings() const { return drawings_; }
    std::int32_t DrawCount() const { return static_cast<std::int32_t>(drawings_.size()); }
    int KeySize() const { return keySize_; }

    // The number of keys of the table; row indexes must stay below it. Shows the key stage.
    void Keys(std::int64_t count);
    // Shows the scan stage and its gauge for drawing i (call once per drawing, in order).
    void Scanning(std::int32_t drawing);
    // One hit of drawing `drawing` on the row at `index` with key `key` (see TableRow::AddHit).
    void Hit(std::int64_t index, const TableBytes& key, std::int32_t drawing, std::initializer_list<std::int8_t> marks);
    void Hit(std::int64_t index, const TableBytes& key, std::int32_t drawing, const std::int8_t* marks, int count);

    // The rows made, in key order.
    std::vector<TableRow> TakeRows();

private:
    // A hit as the scan met it. Hits wait in a buffer the size of a cache and go to their rows
    // a buffer at a time, grouped by row: a table of many keys is hit all over, and adding each
    // hit to its row at once would touch the rows at random, while a buffer of the whole scan
    // would outgrow the caches over a long history.
    struct PendingHit {
        std::int32_t row;      // place in rows_; its rank in key order once the scan is done
        std::int32_t drawing;
        std::int8_t marks[8];
        std::int8_t count;
    };

    const Options& game_;
    std::span<const Data* const> drawings_;
    int keySize_;
    Progress* progress_;
    int shownPercent_ = -1;
    static constexpr std::size_t PendingLimit = std::size_t{1} << 15;
    // A table of this many keys or fewer keeps the ends of all its rows in the caches: its hits
    // go to their rows at once, without waiting in the buffer.
    static constexpr std::int64_t DirectKeyLimit = 1024;
    bool direct_ = false;
    // Adds the pending hits to their rows, in scan order within each row.
    void TakePending();

    std::vector<std::int32_t> rowOf_;  // per key index: place in rows_, or -1 while not hit
    std::vector<TableRow> rows_;       // in the order first hit
    std::vector<PendingHit> hits_;     // pending, in scan order
    std::vector<PendingHit> grouped_;  // scratch of TakePending
    std::vector<std::int32_t> start_;  // scratch of TakePending
};

using TableBuilder = std::function<void(TableBuild&)>;

struct TableKind {
    std::string Caption;  // the dialog's title, also in the printout's header
    int HelpContext = 0;
    std::function<int(const Options&)> KeySize;
    TableBuilder Build;
};

// Builds the table of `kind` over the drawings (oldest first), then its ages, frequencies and
// the Numerical order. No drawings: an empty table with K = 0. When memory runs out, the build
// ends with "Not enough memory for analysis." (caption "Table Error") and an empty table.
// The gauge and its captions go to ports.progress, the message to ports.prompter.
TableRows BuildTable(const TableKind& kind, const Options& game, std::span<const Data* const> drawings,
                     const Ports& ports);

// Sets CurAge, AvgAge, MedAge and AvgFreq of every row from its hits, and drops a row without a
// marked slot. Gaps: the first is counted from the range's start (a first hit in drawing i is a
// gap of i + 1), later ones between two hit drawings. AvgFreq is the mean over the rows of
// CurFreq rounded half up. progress may be null.
void CalculateAging(TableRows& table, Progress* progress);

enum class SortOrder { Numerical, HotToCold };
enum class SortStatistic { CurFrequency, CurAge, AvgAge, MedAge };

// The display order: key order, or by the statistic (CurFrequency highest first, the ages
// lowest first), ties in key order. Throws std::bad_alloc when it cannot get memory; the
// table's order is then unchanged.
void SortRows(TableRows& table, SortOrder order, SortStatistic statistic, Progress* progress);

// The numbers at the drawing's positions (picks, then bonus numbers): P of them.
int DrawingNumbers(const Data& drawing, const Options& game, int (&numbers)[8]);

}  // namespace karvelon
