#include "gui/common/mh_spin.h"

#include "platform/template_dialog.h"

namespace karvelon::gui {

MhSpin::MhSpin(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : wxSpinCtrl(parent, id, wxEmptyString, pos, size, wxSP_ARROW_KEYS, 0, 99, 0) {}

void SetSpinSetting(wxWindow& dialog, int id, int value, int minimum, int maximum) {
    if (auto* control = dynamic_cast<wxSpinCtrl*>(dialog.FindWindow(id))) {
        control->SetRange(minimum, maximum);
        control->SetValue(value);
    }
}

void RegisterMhSpinControl() {
    platform::RegisterControlKind(
        MhSpin::KindName, [](wxWindow* parent, const platform::ControlTemplate& item, const wxRect& rect) -> wxWindow* {
            return new MhSpin(parent, item.id, rect.GetPosition(), rect.GetSize());
        });
}

}  // namespace karvelon::gui
