#pragma once
// Which table each Tables menu command opens.
#include <optional>

#include "core/tables/table_build.h"

namespace karvelon {

// The kind of the table command `commandId`; none for a command that opens no table.
std::optional<TableKind> TableKindForCommand(int commandId);

}  // namespace karvelon
