#include "core/tables/table_kinds.h"

#include "core/app/command_ids.h"
#include "core/tables/combination_tables.h"
#include "core/tables/number_tables.h"
#include "core/tables/pattern_tables.h"

namespace karvelon {

std::optional<TableKind> TableKindForCommand(int commandId) {
    using namespace commands;
    switch (commandId) {
        case TablesNumberHistory: return HistoryTableKind();
        case TablesAssociates: return AssociateTableKind();
        case TablesPairs: return PairsTableKind();
        case TablesTriads: return TriadsTableKind();
        case TablesOddAndEven: return OddEvenTableKind();
        case TablesSums: return SumTableKind();
        case TablesDoubles: return DoublesTableKind();
        case TablesTriples: return TriplesTableKind();
        case TablesQuads: return QuadsTableKind();
        case TablesDuplications: return DuplicateTableKind();
        case TablesPartitions: return PartitionTableKind();
        case TablesOnesDuplicates: return OnesTableKind();
        case TablesTensDuplicates: return TensTableKind();
        default: return std::nullopt;
    }
}

}  // namespace karvelon
