#pragma once
// The analysis of a window of drawings kept up to date as the window grows at its end or slides
// on by one, so Self Test need not collect and scan every window anew. It keeps what
// RankTable::Compute derives from its sequence (each column's occurrences and sorted gaps, the
// pairs and triples of consecutive numbers) and fills a table's cells exactly as Compute over
// the same window would.
#include <cstdint>
#include <vector>

#include "core/analysis/drawing_snapshot.h"

namespace karvelon {

class Progress;
class RankTable;

class WindowAnalysis {
public:
    // history must outlive this; numbers outside firstNumber .. firstNumber + values - 1 take
    // part in no count, as in Compute.
    WindowAnalysis(const DrawingSnapshot& history, int firstNumber, int values);

    // The window of size drawings from 0-based first; size at least 2 and within the history.
    // False (and no window) otherwise.
    bool Reset(std::int32_t first, std::int32_t size);
    // The window takes in the drawing after its end.
    void Grow();
    // The window drops its first drawing and takes in the drawing after its end.
    void Slide();

    std::int32_t First() const { return first_; }
    std::int32_t Size() const { return size_; }

    // Sets every cell of table (rows = the history's positions, values as given) from the
    // window; gauge, when given, goes up to 100 row by row.
    void Fill(RankTable& table, Progress* gauge);

private:
    struct Column {
        std::vector<std::int32_t> occurrences;           // per number
        std::vector<std::int32_t> firstAt, lastAt;       // absolute drawing index
        std::vector<std::vector<std::int32_t>> gaps;     // sorted ascending, per number
    };
    int IndexOf(std::int32_t number) const {
        const std::int32_t index = number - firstNumber_;
        return index >= 0 && index < values_ ? index : -1;
    }
    void Add(std::int32_t drawing);     // the window's new last drawing
    void Remove(std::int32_t drawing);  // the window's old first drawing
    void CountPair(std::int32_t a, std::int32_t b, int by);
    void CountTriple(std::int32_t a, std::int32_t b, std::int32_t c, int by);
    void CountSeams(int by);  // the pairs and triples across two neighbouring columns

    const DrawingSnapshot& history_;
    int firstNumber_, values_, positions_;
    std::int32_t first_ = 0, size_ = 0;
    std::vector<Column> columns_;
    std::vector<std::vector<std::int32_t>> nextSame_;  // per column: next drawing with its number
    std::vector<std::int32_t> pairs_;    // [a][b] over values x values
    std::vector<std::int32_t> triples_;  // [b - a][c - b], both shifted by values - 1
    std::vector<std::int32_t> work_;
};

}  // namespace karvelon
