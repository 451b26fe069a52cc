#include "gui/common/picture_edit.h"

#include <wx/textctrl.h>

namespace karvelon::gui {

PictureEdit::PictureEdit(wxWindow* dialog, int id, std::string picture)
    : edit_(dialog ? dynamic_cast<wxTextCtrl*>(dialog->FindWindow(id)) : nullptr) {
    if (edit_ == nullptr) return;
    edit_->SetMaxLength(static_cast<unsigned long>(picture.size()));
    edit_->SetValidator(PictureValidator(std::move(picture)));
}

}  // namespace karvelon::gui
