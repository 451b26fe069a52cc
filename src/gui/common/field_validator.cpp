#include "gui/common/field_validator.h"

#include <wx/textctrl.h>
#include <wx/utils.h>

#include "gui/common/dialog_prompter.h"

namespace karvelon::gui {

FieldValidator::FieldValidator() { Bind(wxEVT_CHAR, &FieldValidator::OnChar, this); }

FieldValidator::FieldValidator(const FieldValidator& other) : wxValidator() {
    Copy(other);
    Bind(wxEVT_CHAR, &FieldValidator::OnChar, this);
}

wxTextCtrl* FieldValidator::Edit() const { return dynamic_cast<wxTextCtrl*>(GetWindow()); }

bool FieldValidator::Validate(wxWindow* parent) {
    wxTextCtrl* edit = Edit();
    if (edit == nullptr || !edit->IsEnabled()) return true;
    if (AcceptsText(edit->GetValue().utf8_string())) return true;
    ShowMessageBox(parent, "", ErrorText(), BoxButtons::Ok, BoxIcon::Warning);
    edit->SetFocus();
    edit->SelectAll();
    return false;
}

void FieldValidator::OnChar(wxKeyEvent& event) {
    wxTextCtrl* edit = Edit();
    const wxChar key = event.GetUnicodeKey();
    // Editing and navigation keys, and shortcuts, pass; only typed characters are checked.
    if (edit == nullptr || key == WXK_NONE || key < WXK_SPACE || key == WXK_DELETE ||
        (event.GetModifiers() & (wxMOD_CONTROL | wxMOD_ALT)) != 0) {
        event.Skip();
        return;
    }
    long from = 0, to = 0;
    edit->GetSelection(&from, &to);
    wxString text = edit->GetValue();
    text.replace(static_cast<size_t>(from), static_cast<size_t>(to - from), wxString(key));
    if (AcceptsTyping(text.utf8_string())) {
        event.Skip();
    } else {
        wxBell();
    }
}

}  // namespace karvelon::gui
