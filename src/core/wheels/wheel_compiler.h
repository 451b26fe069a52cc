#pragma once
// The custom wheel language: its compiler (text in, record or the first error out) and its
// writer (record in, text out). Compiling the writer's text unchanged gives the record back.
//
// The language is read line by line. Leading spaces are skipped; blank lines and lines
// starting with "//" are ignored anywhere. Keywords match as case-blind prefixes (so a line
// "PicksAll" sets Picks). BeginDescription/EndDescription, BeginItems/EndItems and
// BeginTemplate/EndTemplate open and close three blocks; outside them the parameters Name,
// Picks, PoolSize, Guaranty, RequiredHits and Tickets are set, all before the first item or
// template line. An item line "A = Pick 1" puts item A into the group of its first digit (0
// the general pool, 1-8 the pick lists); a template line "ABC" names the items of one ticket.
#include <string>
#include <string_view>

#include "core/wheels/wheel_record.h"

namespace karvelon {

inline constexpr char WheelCompilerCaption[] = "Wheel Compiler";

struct WheelCompileResult {
    bool Ok() const { return error.empty(); }

    std::string error;  // the first error, shown under WheelCompilerCaption
    WheelRecord record;  // when Ok; BodyLength set
};

// Compiles text (Windows-1252 bytes, lines ending LF, CR LF or CR). stored is the head of the
// wheel being edited (a parameter the text leaves out keeps its value), or null for a new one.
WheelCompileResult CompileWheel(std::string_view text, const WheelData* stored = nullptr);

// The same for the editor's UTF-8 text. A character Windows-1252 cannot hold is refused,
// named in the message.
WheelCompileResult CompileWheelText(std::string_view utf8, const WheelData* stored = nullptr);

// The text of a wheel as the editor shows it (Windows-1252, lines ending CR LF): a new wheel's
// text when record is null.
std::string WheelSourceText(const WheelRecord* record);

// The editor's caption: "View <name>", "Edit <name>" or, with no record, "New Wheel" (UTF-8).
std::string WheelEditorCaption(const WheelRecord* record, bool readOnly);

// When keyword is a case-blind prefix of text, sets rest to what follows it and gives true.
bool MatchKeyword(std::string_view text, std::string_view keyword, std::string_view& rest);

}  // namespace karvelon
