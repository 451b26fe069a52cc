#pragma once
// The tables keyed by single numbers: Number History, Associates, Doubles, Triples and Quads.
// Each builder records its hits into a TableBuild (see table_build.h); numbers outside the
// game's first..last index no row.
#include "core/tables/table_build.h"

namespace karvelon {

// K of Number History, Doubles, Triples and Quads: P in a game whose numbers repeat, else 1.
int NumberTableKeySize(const Options& game);

// Row per number n: a hit per occurrence at any position, mark = the position (1-based).
void BuildHistoryTable(TableBuild& build);
// Rows (a, j) per position p of the newest drawing (a its number there) and number j: every
// drawing but the newest that holds a at position q hits (a, j) for each number j at position L
// of the drawing after it, with the marks q + 1 and L + 1. K = 2.
void BuildAssociateTable(TableBuild& build);
// Row per number n: a drawing holding n at least `times` times hits it once, marking every
// position of n (times 2: Doubles, 3: Triples, 4: Quads).
void BuildRepeatTable(TableBuild& build, int times);

TableKind HistoryTableKind();
TableKind AssociateTableKind();
TableKind DoublesTableKind();
TableKind TriplesTableKind();
TableKind QuadsTableKind();

}  // namespace karvelon
