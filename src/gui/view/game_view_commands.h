#pragma once
// The game view as the menu commands reach it: the application's handlers pass most commands to
// these operations of the current view. The game view window implements this interface; the
// database commands see the same object as the GameViewPort in GameState::CurrentView.
#include <functional>

#include <wx/cmndata.h>

#include "core/ports/game_view_port.h"

class wxWindow;

namespace karvelon {
struct GameState;
struct Ports;
}

namespace karvelon::gui {

// Import and export formats of ImportData and ExportData.
enum DataFormat : int { FormatAscii = 0, FormatVarnhold = 1, FormatQuellstone = 3 };

class GameViewCommands : public GameViewPort {
public:
    // The view's window, a child of the frame's client area.
    virtual wxWindow* Window() = 0;

    // The close question (asks to save a new or changed game); false when the user cancels or the
    // save cannot be done.
    virtual bool CanClose() = 0;

    // Menu ids the view answers itself while it or one of its controls has the focus
    // (the import and export commands); the application then does not see them.
    virtual bool HandlesCommand(int commandId) const = 0;
    virtual void RunCommand(int commandId) = 0;

    virtual void InsertRecords() = 0;
    virtual void DeleteRecords() = 0;
    virtual void EditRecords() = 0;
    virtual void RecalculateOrRunWheel() = 0;
    virtual void ImportData(int format) = 0;
    virtual void ExportData(int format) = 0;
    virtual void ToggleAging() = 0;
    virtual void ToggleDelta() = 0;
    virtual void ToggleFrequency() = 0;
    virtual void ToggleTrend() = 0;
    // Options/Pick 1 .. Pick 6 are option 0 .. 5, Bonus 1 and Bonus 2 are 6 and 7.
    virtual void TogglePickOption(int option) = 0;
    virtual void ShowHistoryGraph() = 0;
    virtual void ShowAnalysisGraph() = 0;
    virtual void SwitchList() = 0;
    virtual void PrintGraph() = 0;
    virtual void PrintHistory(wxPrintDialogData& printData) = 0;
    virtual void PrintPlays(wxPrintDialogData& printData) = 0;
    // Brings the method boxes and limit spins back in line with the game (after Self Test).
    virtual void SyncControls() = 0;
};

// Makes the game view of state.CurrentGame inside the frame's client area, or returns null when
// it cannot be made. The view is a child window: destroying it (or its parent) deletes it.
using GameViewFactory = std::function<GameViewCommands*(wxWindow* client, GameState& state, const Ports& ports)>;

}  // namespace karvelon::gui
