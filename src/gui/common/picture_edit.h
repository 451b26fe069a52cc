#pragma once
// The date field: an edit field of a dialog that takes the picture "##/##/####" (digits where
// '#' stands, the slashes typed as they are; nothing is filled in). At most as many characters
// as the picture has. See field_validator.h for when it checks.
#include <string>

#include "core/controls/picture_validator.h"
#include "gui/common/field_validator.h"

class wxWindow;
class wxTextCtrl;

namespace karvelon::gui {

class PictureValidator final : public FieldValidator {
public:
    explicit PictureValidator(std::string picture) : picture_(std::move(picture)) {}
    wxObject* Clone() const override { return new PictureValidator(*this); }

protected:
    bool AcceptsTyping(const std::string& text) const override { return PictureAcceptsTyping(picture_, text); }
    bool AcceptsText(const std::string& text) const override { return PictureAcceptsText(picture_, text); }
    std::string ErrorText() const override { return PictureErrorText(picture_); }

private:
    std::string picture_;
};

class PictureEdit {
public:
    // Attaches to the edit field with id in dialog (nothing happens when there is none).
    PictureEdit(wxWindow* dialog, int id, std::string picture = std::string(DatePicture));
    wxTextCtrl* Edit() const { return edit_; }

private:
    wxTextCtrl* edit_;
};

}  // namespace karvelon::gui
