#pragma once
// Texts that reach the windows from core. They are UTF-8, except where a stored game name is
// part of them: those are Windows-1252 bytes. A text that is not valid UTF-8 is read as
// Windows-1252, so a game name with accents shows instead of vanishing.
#include <string>

#include <wx/string.h>

namespace karvelon::gui {

wxString CoreText(const std::string& text);

}  // namespace karvelon::gui
