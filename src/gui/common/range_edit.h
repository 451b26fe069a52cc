#pragma once
// A number field: an edit field of a dialog that takes at most two characters, digits and '+'
// (and '-' when the range goes below 0), and on OK a number from minimum to maximum; empty
// counts as 0. See field_validator.h for when it checks.
#include <string>

#include "core/controls/range_validator.h"
#include "gui/common/field_validator.h"

class wxWindow;
class wxTextCtrl;

namespace karvelon::gui {

class RangeValidator final : public FieldValidator {
public:
    explicit RangeValidator(NumberRange range) : range_(range) {}
    wxObject* Clone() const override { return new RangeValidator(*this); }

protected:
    bool AcceptsTyping(const std::string& text) const override { return RangeAcceptsTyping(range_, text); }
    bool AcceptsText(const std::string& text) const override { return RangeAcceptsText(range_, text); }
    std::string ErrorText() const override { return RangeErrorText(range_); }

private:
    NumberRange range_;
};

class RangeEdit {
public:
    static constexpr int MaxCharacters = 2;

    // Attaches to the edit field with id in dialog (nothing happens when there is none).
    RangeEdit(wxWindow* dialog, int id, std::int32_t minimum, std::int32_t maximum);
    wxTextCtrl* Edit() const { return edit_; }

private:
    wxTextCtrl* edit_;
};

}  // namespace karvelon::gui
