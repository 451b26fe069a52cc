// The Help menu's handlers.
#include "gui/app/karvelon_app.h"

#include "core/app/command_ids.h"
#include "gui/app/about_box.h"
#include "platform/help.h"

namespace karvelon::gui {

namespace c = commands;

void KarvelonApp::RegisterHelpCommands(CommandMap& map) {
    map[c::HelpContents] = [this] { CmHelpContents(); };
    map[c::HelpIndex] = [this] { CmHelpIndex(); };
    map[c::HelpUsing] = [this] { CmHelpUsing(); };
    map[c::HelpAbout] = [this] { CmHelpAbout(); };
}

// The help engine's answers are not looked at.
void KarvelonApp::CmHelpContents() { help_->ShowContents(frame_); }
void KarvelonApp::CmHelpIndex() { help_->ShowIndex(frame_); }
void KarvelonApp::CmHelpUsing() { help_->ShowHelpOnHelp(frame_); }
void KarvelonApp::CmHelpAbout() { RunAboutBox(frame_, ports_); }

}  // namespace karvelon::gui
