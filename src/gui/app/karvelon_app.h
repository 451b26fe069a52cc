#pragma once
#include <wx/app.h>

namespace karvelon::gui {

class KarvelonApp : public wxApp {
public:
    bool OnInit() override;
};

}  // namespace karvelon::gui
wxDECLARE_APP(karvelon::gui::KarvelonApp);
