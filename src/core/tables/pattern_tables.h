#pragma once
// The tables keyed by the shape of a drawing: Ones and Tens Place Duplicates and Duplicate
// Number Patterns (count patterns), and Partitions (decade spreads). A drawing hits exactly one
// row, with the mark 0; a drawing with a number outside the game is skipped.
#include <vector>

#include "core/tables/table_build.h"

namespace karvelon {

// The count patterns of P numbers in key order: c1..cP with c1 + 2 c2 + ... + P cP = P, c1
// from P down, then c2 from P / 2 down, and so on.
std::vector<TableBytes> CountPatterns(int p);
// The decade spreads of P numbers over `decades` decades in key order: d0 from P down, then d1
// from what is left down, and so on; their sum is P.
std::vector<TableBytes> DecadeSpreads(int p, int decades);
// Decades of the game: last / 10 + 1.
int DecadeCount(const Options& game);

enum class CountPlace { Ones, Tens, Number };
void BuildCountPatternTable(TableBuild& build, CountPlace place);
void BuildPartitionTable(TableBuild& build);

TableKind OnesTableKind();
TableKind TensTableKind();
TableKind DuplicateTableKind();
TableKind PartitionTableKind();

}  // namespace karvelon
