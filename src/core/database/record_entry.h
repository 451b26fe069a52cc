#pragma once
// Typing in and correcting one drawing or play through the record editor, with the date a new
// record is offered and the check that a date is one of the game's play dates.
#include <cstdint>
#include <string>

#include "core/database/game_state.h"
#include "core/ports/ports.h"

namespace karvelon {

class Data;

// The years a packed date can hold.
constexpr int FirstStorableYear = 1980;
constexpr int LastStorableYear = 2107;

// The refusal of a date that is not a play date of the game.
inline constexpr const char* NotAPlayDateText = "This is not a valid play date. Please enter a valid play date.";

// The record editor's caption.
inline constexpr const char* RecordEditorCaption = "Edit Numbers";

// True when dayNumber is a play day of a game with these play days and its year can be stored.
bool IsStorablePlayDate(std::int32_t dayNumber, std::uint16_t playDays);

// The day offered for a new record. With no winning numbers yet: the latest play day on or
// before today; otherwise the first play day after the latest drawing. It looks at most a week
// ahead (or back); a game without a play day gets the day it started from. Uses
// state.CurrentGame and ports.clock.
std::int32_t DefaultDrawDate(const GameState& state, const Clock& clock);

// Runs the record editor on the record's numbers and date (as the current game has them) until
// it is cancelled or ends with a storable play date, which a refusal message asks for. On OK the
// date and the game's picks and bonus numbers are stored (an empty number text is 0); other
// positions keep their values. Returns true when stored, false when cancelled (the record is
// then unchanged). Does not mark, insert or count the record.
// Needs state.CurrentGame and ports.editor (none: as if cancelled); ports.prompter shows the
// refusal.
bool EditDataRecord(const GameState& state, const Ports& ports, Data& record);

// The same for a new record: empty number texts and the date of DefaultDrawDate.
bool EnterNewDataRecord(const GameState& state, const Ports& ports, Data& record);

// The same, with the editor opening on the given texts instead of the record's own values: an
// import shows what its file held, which a record's bytes cannot always carry.
bool EditDataRecordTexts(const GameState& state, const Ports& ports, Data& record, EditRecordBuffer texts);

}  // namespace karvelon
