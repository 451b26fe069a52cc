#include "gui/app/karvelon_app.h"

#include <wx/frame.h>

namespace karvelon::gui {

bool KarvelonApp::OnInit() {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Karvelon: <No Game>");
    frame->SetBackgroundColour(wxColour(192, 192, 192));
    frame->Show();
    return true;
}

}  // namespace karvelon::gui
