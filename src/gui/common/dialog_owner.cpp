#include "gui/common/dialog_owner.h"

#include <wx/dialog.h>
#include <wx/toplevel.h>

namespace karvelon::gui {

wxWindow* DialogOwner::Parent() const {
    // Top-level windows are listed in the order they were made: the last running modal one is
    // the innermost.
    wxWindow* innermost = nullptr;
    for (wxWindow* window : wxTopLevelWindows) {
        auto* dialog = dynamic_cast<wxDialog*>(window);
        if (dialog && dialog->IsModal() && dialog->IsShown() && !dialog->IsBeingDeleted()) innermost = dialog;
    }
    return innermost ? innermost : fallback_;
}

}  // namespace karvelon::gui
