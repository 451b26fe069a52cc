#pragma once
// What the main frame does with a key press and with a command picked from the menu: the
// context-help filter first (F1, Shift+F1, Escape in help mode), then accelerator table 20101.
// The window side only turns its key events into a KeyPress and carries out the decision.
#include <functional>

namespace karvelon {

struct KeyPress {
    int functionKey = 0;  // 1..12 for F1..F12, 0 for any other key
    bool escape = false;
    int modifiers = 0;    // KeyModifier bits
};

enum class KeyAction {
    PassOn,         // not ours: the focused window gets the key
    ShowContents,   // F1: the contents of the help book
    EnterHelpMode,  // Shift+F1: the next command picked from the menu shows its topic
    LeaveHelpMode,  // Escape in help mode: back to the arrow cursor
    RunCommand,     // a table key whose command is enabled: run it (help mode stays as it is)
    Swallow,        // a table key whose command is disabled: nothing happens
};

struct KeyDecision {
    KeyAction action = KeyAction::PassOn;
    int command = 0;  // RunCommand and Swallow
};

// Help mode: off at start, on after Shift+F1, off again when a menu command arrives (its topic is
// shown instead of running it) or on Escape.
class ContextHelpMode {
public:
    bool On() const { return on_; }

    // The frame's key hook. Keys of the table are always consumed: the first matching entry
    // decides, so a disabled command never lets its key fall through to another one.
    KeyDecision OnKey(const KeyPress& key, const std::function<bool(int)>& enabled);

    // A command picked from the menu. True when it must show its help topic instead of running;
    // help mode is then over.
    bool TakeMenuCommand();

private:
    bool on_ = false;
};

}  // namespace karvelon
