#pragma once
// Drawings and plays brought in from other programs' files and written out as text.
//
// ASCII delimited text, one record a line: month/day/year, then the picks and then the bonus
// numbers, each after a ",": "03/07/1994,04,11,23,35,40,07". Written with at least two digits a
// number, four for the year, and CRLF line ends. Read as decimal integers (blanks before a
// number skipped, fields past the game's count ignored); LF or CRLF ends a line, blank lines and
// a Ctrl-Z at the end of the file are skipped, and a longer line is taken in pieces of 255
// characters.
//
// Varnhold file: a 2-byte head, then records of 3 + picks + bonus bytes: month, day, year - 1900
// (unsigned), the picks, the bonus numbers. The record length follows the current game.
//
// Quellstone file: records of 26 bytes, thirteen little-endian 16-bit words from offset 0:
// word 0 the date as a signed count of days after 31 December 1979, words 1.. the picks and
// then the bonus numbers (low byte each); the rest unused.
//
// Every record read goes into the shown list through InsertRecord, as a typed one does, except
// that the drawings' match reports are gathered and given once, when the import ends. A record
// with a number outside the game's range, too few fields, or a date that is no real date of
// 1980..2107 is shown in the record editor with the texts the file held; Cancel drops it, and a
// question then lets the user stop the whole import there.
#include <cstdint>

#include "core/ports/ports.h"
#include "core/storage/byte_stream.h"
#include "core/storage/game_state.h"

namespace karvelon {

class Options;
class PlayList;

enum class FileFormat { Ascii, Varnhold, Quellstone };

// After an import the record list's top row trails the record count by this many rows.
inline constexpr std::int16_t ImportTailRows = 24;

inline constexpr const char* CouldNotReadSizeText =
    "Karvelon has experienced an error trying to determine the number of records in your input file. "
    "Importing has been canceled.";
inline constexpr const char* InputFileEmptyText = "The input file appears to be empty. Importing has been canceled.";
inline constexpr const char* InvalidSizeFormat = "Record #%d is an invalid size, Karvelon will ignore this entry.";
inline constexpr const char* OutOfMemoryFormat =
    "Ran out of memory on record number %d. Import operation will be terminated.";
inline constexpr const char* SuspiciousRecordText =
    "The current record contains suspicious data - an invalid date or one or more invalid numbers. You can "
    "make changes if you like in the editor. Then can click <Ok> to keep the record (with or without "
    "changes) or click <Cancel> and the record will not be imported.";
// Asked after a suspicious record was cancelled in the editor.
inline constexpr const char* SkipOrStopQuestion =
    "This record has not been imported. Do you want to go on with the import? Click <Yes> to go on with "
    "the next record, or <No> or <Cancel> to stop importing. The records imported so far are kept.";
// The refusal of a pipe, a device or a folder as an import file ("%s": the file).
inline constexpr const char* NotAnOrdinaryFileFormat =
    "Karvelon can import only from an ordinary file, and %s is not one (it is a folder, a device or a pipe). "
    "Please choose another file.";
// The refusal of a pipe as an export file ("%s": the file): opening one for writing waits for
// a reader, and the program would stop until one came.
inline constexpr const char* ExportToPipeFormat =
    "Karvelon can export only to a file, and %s is a pipe. Please choose another file.";
inline constexpr const char* ExportBlockQuestion =
    "You have a block of records selected. Do you want to export the selected block only? Click <Yes> to "
    "export selected block, <No> to export all records or <Cancel> to not perform the export.";
inline constexpr const char* CouldNotWriteText = "Karvelon could not write the file you have selected.";
inline constexpr const char* ExportOntoDatabaseText =
    "The file you have selected is the database that is open now. Please choose another file for the export.";

using RecordReader = void (*)(GameState& state, const Ports& ports, ByteStream& stream, RecordListPort* list);
using RecordWriter = bool (*)(ByteStream& stream, const PlayList* first, std::int32_t count, const Options& game,
                              Progress* progress);

struct FileFormatEntry {
    const char* filter;            // the file dialogs' filter
    const char* defaultExtension;  // without the dot
    const char* importCaption;     // the open dialog's title and the progress caption
    const char* exportCaption;     // null when the format cannot be written
    RecordReader reader;
    RecordWriter writer;           // null when the format cannot be written
};

const FileFormatEntry& FileFormatTable(FileFormat format);

// The readers: the whole stream from its start, each record counted into the shown list (the
// winning numbers while ShowingHistory is 1, else the plays) and inserted; a record outside the
// game's range is offered in the editor first. Imported drawings mark the analysis for
// recalculation. Afterwards the list is scrolled to show its last 24 records. Messages go
// through ports.prompter, the gauge through ports.progress, the editor through ports.editor;
// any of them may be null (no editor: a suspicious record is dropped; no prompter: the import
// goes on after it). Requires state.CurrentGame
// with its table; list may be null. Nothing is written to the stream.
void ImportAscii(GameState& state, const Ports& ports, ByteStream& stream, RecordListPort* list);
void ImportVarnhold(GameState& state, const Ports& ports, ByteStream& stream, RecordListPort* list);
void ImportQuellstone(GameState& state, const Ports& ports, ByteStream& stream, RecordListPort* list);

// Writes count records from first on (fewer when the list ends) as ASCII delimited lines with
// the game's picks and bonus numbers. False as soon as a write fails.
bool ExportAscii(ByteStream& stream, const PlayList* first, std::int32_t count, const Options& game,
                 Progress* progress);

// Game/Import: asks for a file of the format, reads it read-only into the shown list of
// state.CurrentView with its drawing suspended, redraws the list once and refreshes the graph.
// A file that is not an ordinary one is refused before it is opened: opening a pipe waits for
// a writer that may never come.
void ImportData(GameState& state, const Ports& ports, FileFormat format);

// Game/Export: asks for a file and writes the shown list, or its selected block when the user
// says so, into it. The open database's own file is refused.
void ExportData(GameState& state, const Ports& ports, FileFormat format);

}  // namespace karvelon
