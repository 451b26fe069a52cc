#pragma once
// The GameDialogs port on the game dialogs: the game definition dialog in its new and edit
// forms (new_game.h), the game viewer (game_options.h) and the game chooser
// (game_selection.h), each modal over the main frame.
#include "core/ports/game_dialogs.h"

class wxWindow;

namespace karvelon {
class Pump;
class Speech;
}  // namespace karvelon
namespace karvelon::platform {
class Help;
}

namespace karvelon::gui {

class GameDialogWindows final : public GameDialogs {
public:
    // help opens the dialogs' help topics, speech says the viewer's odds, pump lets the viewer
    // paint first; each may be null.
    explicit GameDialogWindows(platform::Help* help = nullptr, Speech* speech = nullptr, Pump* pump = nullptr)
        : help_(help), speech_(speech), pump_(pump) {}

    // The parent of the dialogs; without one, the application's top window (the main frame).
    void SetParent(wxWindow* parent) { parent_ = parent; }
    void SetSpeech(Speech* speech) { speech_ = speech; }

    bool DefineNewGame(Options& definition) override;
    bool EditGame(Options& definition) override;
    void ViewGame(const Options& definition) override;
    int ChooseGame(const GameState& state) override;

private:
    wxWindow* Parent() const;

    platform::Help* help_;
    Speech* speech_;
    Pump* pump_;
    wxWindow* parent_ = nullptr;
};

}  // namespace karvelon::gui
