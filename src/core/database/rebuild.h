#pragma once
// The database rebuild: a fresh copy of a database holding only what its chains reach, each
// game's header, analysis block, winning numbers and plays one after another in chain order,
// with new offsets and checksums, put in the database's place.
#include <cstdint>
#include <string>

#include "core/database/game_state.h"
#include "core/ports/ports.h"

namespace karvelon {

inline constexpr const char* RebuildingCaption = "Rebuilding...";
inline constexpr const char* ScratchName = "karvelon";
inline constexpr const char* ScratchExtension = ".~~~";
inline constexpr const char* ScratchCreateFailedText =
    "Rebuild Error 01: Could not create a temporary file for the rebuilding operation. Request canceled.";
inline constexpr const char* RebuildWriteFailedText =
    "Rebuild Error 02: Could not write the rebuilt database. Request canceled. The database has not been "
    "changed.";
inline constexpr const char* RebuildReadFailedText =
    "Rebuild Error 04: Could not read the database. Request canceled. The database has not been changed.";
inline constexpr const char* RebuildNoGameText =
    "Rebuild Error 03: The first game header of the database cannot be read. Request canceled. The database "
    "has not been changed.";
inline constexpr const char* RebuildChainCutText =
    "The chain of games in the database ends at a damaged link. The games before it have been rebuilt; games "
    "after it, if there were any, could not be reached.";
inline constexpr const char* RebuildMemoryText =
    "There is not enough free system memory or resources to complete this operation.";

// Rebuilds the database at path, its chain of games read from the header at firstHeader (0:
// the whole file; Game/Delete passes the second game's offset to drop the first). The copy
// holds what a load shows: headers within the file and clear of each other; records within
// the file, clear of the headers and of their own chain, at most a file's worth. A damaged
// checksum is copied with a fresh one; a block that cannot be the game's is replaced by a new
// table, recomputed when shown. The copy is made beside the database under a name nothing
// has, and renamed over it only when complete; on any failure it is removed, the database
// stays byte for byte and the message has been shown. True when the database was rebuilt
// (an empty file is left alone and counts as rebuilt).
bool RebuildDatabase(const std::string& path, const Ports& ports, std::int32_t firstHeader = 0);

// File/Rebuild: asks for a database, closes the open one (asking first), rebuilds the chosen
// file. No database is open afterwards.
void FileRebuild(GameState& state, const Ports& ports);

}  // namespace karvelon
