#pragma once
// The tables keyed by combinations and summaries of a drawing: Pairs, Triads, Sums and
// Odd/Even Counts. A key's row index is its place in the table's key order, computed both ways
// in 64-bit arithmetic, so only the keys that were hit take memory.
#include <cstdint>

#include "core/tables/table_build.h"

namespace karvelon {

bool IsRepeatGame(const Options& game);

// Key counts and row indexes. Repeat games: every ordered pair (a, b) or triple; once-per-play
// games: a < b (< c), in ascending order of a, then b, then c.
std::int64_t PairKeyCount(const Options& game);
std::int64_t PairIndex(const Options& game, int a, int b);
std::int64_t TriadKeyCount(const Options& game);
std::int64_t TriadIndex(const Options& game, int a, int b, int c);

// The lowest and highest sums of a drawing's P numbers (0 and P x last in a repeat game).
struct SumRange {
    int lo = 0;
    int hi = 0;
};
SumRange SumsOf(const Options& game);

// Repeat game: adjacent positions q, q + 1 (q + 2) in drawn order; once-per-play game: every
// choice of positions, numbers sorted ascending, a combination with two equal numbers skipped.
// Marks are the positions (1-based). K = P.
void BuildPairsTable(TableBuild& build);
void BuildTriadsTable(TableBuild& build);
// One row per drawing, mark 0; a drawing with a number outside the game is skipped.
void BuildSumTable(TableBuild& build);      // key: the sum's three digits, K = 3
void BuildOddEvenTable(TableBuild& build);  // key: (odd, even) counts, K = 2

TableKind PairsTableKind();
TableKind TriadsTableKind();
TableKind SumTableKind();
TableKind OddEvenTableKind();

}  // namespace karvelon
