// The View menu's handlers.
#include "gui/app/karvelon_app.h"

#include "core/app/command_ids.h"
#include "core/database/game_state.h"
#include "gui/view/game_view_commands.h"

namespace karvelon::gui {

namespace c = commands;

void KarvelonApp::RegisterViewCommands(CommandMap& map) {
    map[c::ViewHistoricalData] = [this] { CmViewHistoricalData(); };
    map[c::ViewNumericalAnalysis] = [this] { CmViewNumericalAnalysis(); };
    map[c::ViewPlayHistory] = [this] { CmViewPlayHistory(); };
    map[c::ViewYourPlays] = [this] { CmViewYourPlays(); };
    map[c::ViewNumberWheel] = [this] { CmViewNumberWheel(); };
    map[c::ViewSelfTest] = [this] { CmViewSelfTest(); };
    map[c::ViewVectorAnalysis] = [this] { CmViewVectorAnalysis(); };
}

void KarvelonApp::CmViewHistoricalData() {
    if (GameViewCommands* view = View()) view->ShowHistoryGraph();
}
void KarvelonApp::CmViewNumericalAnalysis() {
    if (GameViewCommands* view = View()) view->ShowAnalysisGraph();
}
// Switches only when the other list is shown.
void KarvelonApp::CmViewPlayHistory() {
    GameViewCommands* view = View();
    if (view && state_->ShowingHistory == 0) view->SwitchList();
}
void KarvelonApp::CmViewYourPlays() {
    GameViewCommands* view = View();
    if (view && state_->ShowingHistory == 1) view->SwitchList();
}
void KarvelonApp::CmViewNumberWheel() {}     // the Number Wheel is not built yet
void KarvelonApp::CmViewSelfTest() {}        // Self Test is not built yet
void KarvelonApp::CmViewVectorAnalysis() {}  // Vector Analysis is not built yet

}  // namespace karvelon::gui
