#pragma once
// The game windows the database and game commands open: the game definition dialog and the
// game chooser, and the main frame, which makes the game view and carries the caption.
#include <string>

namespace karvelon {

class Options;
class GameViewPort;
struct GameState;

class GameDialogs {
public:
    virtual ~GameDialogs() = default;
    // The game definition dialog for a new game. True on OK, with definition filled in.
    [[nodiscard]] virtual bool DefineNewGame(Options& definition) = 0;
    // The same dialog on a copy of definition, where only the name and the play days can be
    // changed. True on OK, with definition replaced by the edited copy; untouched on Cancel.
    [[nodiscard]] virtual bool EditGame(Options& definition) = 0;
    // The game viewer: definition read-only, with the odds of one play written and spoken.
    virtual void ViewGame(const Options& definition) = 0;
    // The game chooser over state.GameList: the chosen game's index (0 for the first), or -1
    // when none was chosen. With no game it answers -1, with one game 0, without showing.
    [[nodiscard]] virtual int ChooseGame(const GameState& state) = 0;
};

class MainFramePort {
public:
    virtual ~MainFramePort() = default;
    // Makes the game view of state.CurrentGame and captions the frame "Karvelon: <name>";
    // null when the view cannot be made. The caller stores it in state.CurrentView.
    virtual GameViewPort* CreateGameView(GameState& state) = 0;
    // Deletes a view made by CreateGameView.
    virtual void DestroyGameView(GameViewPort* view) = 0;
    virtual void SetCaption(const std::string& caption) = 0;
};

}  // namespace karvelon
