#pragma once
// The About box, in its two uses: the start-up screen shown without a parent while the main
// frame is built, and Help/About.
#include "core/ports/ports.h"

class wxWindow;

namespace karvelon::gui {

class KarvelonAboutDlg;

// Lives while the main frame is built: shows the About box modeless, centred on the screen,
// and waits for its sound to end (Continue cuts it short); the box goes with the object.
class StartUpScreen {
public:
    explicit StartUpScreen(const Ports& ports);
    ~StartUpScreen();
    StartUpScreen(const StartUpScreen&) = delete;
    StartUpScreen& operator=(const StartUpScreen&) = delete;

    KarvelonAboutDlg* Dialog() const { return dialog_; }

private:
    KarvelonAboutDlg* dialog_;
};

// Help/About: the About box, modal over parent, with its sound started once it is up.
void RunAboutBox(wxWindow* parent, const Ports& ports);

}  // namespace karvelon::gui
