// The Wheels menu's handlers: new, edit, delete and view a custom wheel of the wheel file
// "KARVELON.WHL" in the current directory. Always enabled; no game is needed.
#include "gui/app/karvelon_app.h"

#include "core/app/command_ids.h"
#include "gui/wheels/wheel_commands.h"

namespace karvelon::gui {

namespace c = commands;

namespace {

// The wheel dialogs come up over the main frame.
WheelCommandPorts WheelPorts(KarvelonApp& app) {
    WheelCommandPorts ports;
    ports.parent = app.Frame();
    ports.prompter = app.ports().prompter;
    ports.help = app.HelpBook();
    ports.printSettings = &app.PrintData();
    return ports;
}

}  // namespace

void KarvelonApp::RegisterWheelsCommands(CommandMap& map) {
    map[c::WheelsNew] = [this] { CmWheelsNew(); };
    map[c::WheelsEdit] = [this] { CmWheelsEdit(); };
    map[c::WheelsDelete] = [this] { CmWheelsDelete(); };
    map[c::WheelsView] = [this] { CmWheelsView(); };
}

void KarvelonApp::CmWheelsNew() { WheelsNew(WheelPorts(*this)); }
void KarvelonApp::CmWheelsEdit() { WheelsEdit(WheelPorts(*this), true); }
void KarvelonApp::CmWheelsDelete() { WheelsDelete(WheelPorts(*this)); }
void KarvelonApp::CmWheelsView() { WheelsEdit(WheelPorts(*this), false); }

}  // namespace karvelon::gui
