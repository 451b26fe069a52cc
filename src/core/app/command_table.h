#pragma once
// Every command of the main menu with the rule that enables it. The enabler and the menu walk
// tests read this table; the window side routes each id to a handler of the application.
#include <cstdint>
#include <span>
#include <string_view>

namespace karvelon {

struct GameState;

// When a command may be chosen (each rule is evaluated afresh from the program state).
enum class EnableRule {
    Always,          // always
    View,            // a game view exists
    History,         // the winning-numbers list has a record, whichever list is shown
    Plays,           // the play list has a record
    File,            // a database file is open
    MissingDates,    // winning numbers exist and they are the list shown
    Over20Drawings,  // more than 20 winning-numbers records
    Pick,            // a game with at least n picks
    Bonus,           // a game with at least n bonus numbers
    Combination,     // a game with drawings and picks + bonus numbers >= n
    Repeat,          // as Combination, and numbers may repeat within a drawing
    RepeatGame,      // a game with drawings whose numbers may repeat
    SingleUseGame,   // a game with drawings whose numbers may not repeat
};

struct CommandEntry {
    int id;
    std::string_view path;  // where the command sits in the menu, e.g. "Edit/Insert"
    EnableRule rule;
    int n = 0;              // the n of Pick, Bonus, Combination and Repeat
};

// The commands in menu order (Help/Index included; it is always enabled).
std::span<const CommandEntry> CommandTable();

// The entry of a command id, or null for an id that is not a menu command.
const CommandEntry* FindCommand(int id);

// The program state the rules read, taken in one piece so the rules stay a pure function.
struct CommandContext {
    bool view = false;            // CurrentView is set
    bool historyHead = false;     // HistoryHead is set
    bool playsHead = false;       // PlaysHead is set
    bool databaseOpen = false;    // DatabaseFile is open
    int showingHistory = 1;
    std::int32_t historyCount = 0;
    bool game = false;            // CurrentGame is set; the next three describe it
    int picks = 0;
    int bonusPicks = 0;
    bool repeatForEachPick = false;
    bool busy = false;            // a long operation is letting waiting messages through
};

// Reads the state the rules need from the program state.
CommandContext CommandContextOf(const GameState& state, bool busy);

// True when the command may be chosen now. An id that is not a menu command is disabled, and
// while busy every command is disabled so none runs in the middle of another.
bool CommandEnabled(int id, const CommandContext& context);

}  // namespace karvelon
