#pragma once
// The About box, in its two uses: the start-up screen shown without a parent while the main
// frame is built, and Help/About. Not built yet: both do nothing for now.
#include "core/ports/ports.h"

class wxWindow;

namespace karvelon::gui {

// Lives while the main frame is built; shows the About box modeless meanwhile.
class StartUpScreen {
public:
    explicit StartUpScreen(const Ports& ports) { (void)ports; }
    StartUpScreen(const StartUpScreen&) = delete;
    StartUpScreen& operator=(const StartUpScreen&) = delete;
};

// Help/About: the About box, modal over parent.
inline void RunAboutBox(wxWindow* parent, const Ports& ports) {
    (void)parent;
    (void)ports;
}

}  // namespace karvelon::gui
