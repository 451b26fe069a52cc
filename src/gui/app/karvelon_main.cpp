// The program's entry point: the application object does the rest.
#include <wx/app.h>

#include "gui/app/karvelon_app.h"

wxIMPLEMENT_APP(karvelon::gui::KarvelonApp);
