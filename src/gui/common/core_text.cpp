#include "gui/common/core_text.h"

#include <wx/strconv.h>

namespace karvelon::gui {

wxString CoreText(const std::string& text) {
    if (text.empty()) return wxString();
    const wxString utf8 = wxString::FromUTF8(text.data(), text.size());
    if (!utf8.empty()) return utf8;
    return wxString(text.data(), wxCSConv(wxFONTENCODING_CP1252), text.size());
}

}  // namespace karvelon::gui
