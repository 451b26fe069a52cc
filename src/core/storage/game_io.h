#pragma once
// The game view's database work: reading the current game's records into the two lists,
// writing every change back, and the question before a changed game is closed. The view
// only calls these; they reach the view through state.CurrentView.
//
// Texts are 8-bit Windows-1252 like the game names they carry; windows convert them.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/ports/ports.h"
#include "core/storage/byte_stream.h"
#include "core/storage/game_state.h"
#include "core/text/messages.h"

namespace karvelon {

inline constexpr const char* NewGameReason = "This is a new game and has not yet been saved.";
inline constexpr const char* ChangedGameReason = "The data in this game has been changed.";
inline constexpr const char* SaveQuestionFormat =
    "%s Click <Yes> to save the game, <No> to not save it or <Cancel> to return to the game.";
inline constexpr const char* DamagedRecordFormat =
    "Record #%ld has failed a CRC test and is corrupt. You should quit this game without saving and "
    "rebuild your database.";
// A chain that ends before the count its header stores ("%s": "winning numbers" or "plays",
// then the records found and the count expected).
inline constexpr const char* ShortChainFormat =
    "The %s of this game end after %ld of the %ld records its header counts: the records after the last one "
    "found cannot be reached. You should quit this game without saving and rebuild your database "
    "(File/Rebuild).";
inline constexpr const char* LoadMemoryText =
    "Can not complete loading operation. There is not enough memory to load this game. You will need to "
    "close another program or make more memory available.";
inline constexpr const char* FileCreateFailedText =
    "File create failed. Karvelon was not able to save your game. Returning to program.";
inline constexpr const char* SaveFailedText =
    "Karvelon was not able to write your game to the database file. Your changes are still in memory: "
    "make room on the disk and save again, or use Save As to save them to another file.";
// Added when the failed save had already changed the file.
inline constexpr const char* SaveIncompleteText =
    "Part of them reached the database file, which stays incomplete until a save succeeds.";

// Menu items that carry the check marks of the shown positions.
inline constexpr int PickMenuItem = 26365;   // + pick index 0..5
inline constexpr int BonusMenuItem = 26371;  // + bonus index 0..1

// The database file dialogs: filter with both cases of the extension; a chosen name without
// an extension gets ".kvd".
inline constexpr const char* DatabaseFilter = "Karvelon Data (*.kvd)|*.kvd;*.KVD";
inline constexpr const char* SaveAsTitle = "Save Karvelon Database As...";
FileRequest DatabaseOpenRequest(const std::string& title);
FileRequest DatabaseSaveRequest(const std::string& title);
std::string WithDatabaseExtension(const std::string& path);

// Empties both lists and reads the current game's two record chains from the open database
// under the progress window, then restores the list's top row and selection, refreshes the
// graph and sets the menu's pick check marks. Requires state.CurrentGame.
// A damaged record is reported by its number and kept; a chain ends at -1, or at an offset
// whose record cannot be read, lies outside the file or over what was read already. A chain
// that ends at -1 before the count the header stores is reported with both numbers.
void LoadGame(GameState& state, const Ports& ports);
// The same from the given database bytes (null: no file, as a never-saved game).
void LoadGame(GameState& state, const Ports& ports, ByteStream* database);

// When the load checks a run of records on other threads: in a file of at least
// ParallelFileBytes, for a run of at least ParallelRunRecords (smaller ones cost more to hand
// over than to check). A file of that size is also read ahead on a thread of its own. Tests
// lower both to load small files that way.
namespace load_tuning {
inline std::int64_t ParallelFileBytes = std::int64_t{4} << 20;
inline std::size_t ParallelRunRecords = 1024;
// A game of at least AsideRecords saved records, loaded in a program with a pump (windows that
// go on), is read on a thread beside the program's one (ReadAside). Tests lower it.
inline std::int64_t AsideRecords = 100000;
}  // namespace load_tuning

// The most records one chain of a file of fileSize bytes can hold; a chain that goes on past
// it runs in a circle. The load and the rebuild end a chain there.
std::int64_t MostChainRecords(std::int64_t fileSize);

// Writes every new and changed header, analysis block and record of the game list and the
// current game's lists, relinking the chains, then flushes the file to the disk. New records
// go in first, then the saved records whose links changed, the headers last, so a save cut
// short anywhere keeps every record saved before. With a reason the user is asked
// first. Without an open database a file name is asked for and the file created.
// Returns 1 when the caller may go on (saved, or the user answered No), 0 when the user
// cancelled or the save failed; a failed save says so and leaves every unsaved flag set.
int SaveGame(GameState& state, const Ports& ports, const std::string& reason = {});

// The close test of the game view: true when the game may go (nothing changed, saved, or the
// user answered No), false when the user cancelled or the save failed. Changes to the plays
// count as well as changes to the winning numbers.
bool CanClose(GameState& state, const Ports& ports);

// The writing part of SaveGame on the given stream (no question, no file dialog): header
// update, the writes in their order, the flush to the disk. On failure the message has been shown.
[[nodiscard]] bool WriteGameChanges(GameState& state, const Ports& ports, ByteStream& stream);

}  // namespace karvelon
