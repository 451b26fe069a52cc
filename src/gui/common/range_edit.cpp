#include "gui/common/range_edit.h"

#include <wx/textctrl.h>

namespace karvelon::gui {

RangeEdit::RangeEdit(wxWindow* dialog, int id, std::int32_t minimum, std::int32_t maximum)
    : edit_(dialog ? dynamic_cast<wxTextCtrl*>(dialog->FindWindow(id)) : nullptr) {
    if (edit_ == nullptr) return;
    edit_->SetMaxLength(MaxCharacters);
    edit_->SetValidator(RangeValidator(NumberRange{minimum, maximum}));
}

}  // namespace karvelon::gui
