// The Wheels menu's handlers (the wheels are not built yet).
#include "gui/app/karvelon_app.h"

#include "core/app/command_ids.h"

namespace karvelon::gui {

namespace c = commands;

void KarvelonApp::RegisterWheelsCommands(CommandMap& map) {
    map[c::WheelsNew] = [this] { CmWheelsNew(); };
    map[c::WheelsEdit] = [this] { CmWheelsEdit(); };
    map[c::WheelsDelete] = [this] { CmWheelsDelete(); };
    map[c::WheelsView] = [this] { CmWheelsView(); };
}

void KarvelonApp::CmWheelsNew() {}
void KarvelonApp::CmWheelsEdit() {}
void KarvelonApp::CmWheelsDelete() {}
void KarvelonApp::CmWheelsView() {}

}  // namespace karvelon::gui
