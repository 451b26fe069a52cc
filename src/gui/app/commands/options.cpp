// The Options menu's handlers.
#include "gui/app/karvelon_app.h"

#include "core/app/command_ids.h"
#include "gui/view/game_view_commands.h"

namespace karvelon::gui {

namespace c = commands;

void KarvelonApp::RegisterOptionsCommands(CommandMap& map) {
    map[c::OptionsAging] = [this] { CmOptionsAging(); };
    map[c::OptionsDelta] = [this] { CmOptionsDelta(); };
    map[c::OptionsFrequency] = [this] { CmOptionsFrequency(); };
    map[c::OptionsTrend] = [this] { CmOptionsTrend(); };
    for (int option = 0; option <= c::OptionsBonus2 - c::OptionsPick1; ++option) {
        map[c::OptionsPick1 + option] = [this, option] { CmOptionsPick(option); };
    }
}

void KarvelonApp::CmOptionsAging() {
    if (GameViewCommands* view = View()) view->ToggleAging();
}
void KarvelonApp::CmOptionsDelta() {
    if (GameViewCommands* view = View()) view->ToggleDelta();
}
void KarvelonApp::CmOptionsFrequency() {
    if (GameViewCommands* view = View()) view->ToggleFrequency();
}
void KarvelonApp::CmOptionsTrend() {
    if (GameViewCommands* view = View()) view->ToggleTrend();
}
void KarvelonApp::CmOptionsPick(int option) {
    if (GameViewCommands* view = View()) view->TogglePickOption(option);
}

}  // namespace karvelon::gui
