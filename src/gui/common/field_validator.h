#pragma once
// The base of the edit fields' validators. Typing is filtered: a character that would make the
// text one the field cannot take is refused (with a beep). On OK the owning dialog calls
// Validate() (wxWindow::Validate): the first field whose whole text fails gets the focus, the
// framework-style message box says why, and the dialog stays open. A disabled field is not
// checked.
#include <string>

#include <wx/validate.h>

class wxTextCtrl;

namespace karvelon::gui {

class FieldValidator : public wxValidator {
public:
    FieldValidator();
    FieldValidator(const FieldValidator& other);

    bool Validate(wxWindow* parent) override;
    bool TransferToWindow() override { return true; }
    bool TransferFromWindow() override { return true; }

protected:
    // The text so far, while typing.
    virtual bool AcceptsTyping(const std::string& text) const = 0;
    // The whole text, on OK.
    virtual bool AcceptsText(const std::string& text) const = 0;
    virtual std::string ErrorText() const = 0;

private:
    void OnChar(wxKeyEvent& event);
    wxTextCtrl* Edit() const;
};

}  // namespace karvelon::gui
