#pragma once
// "MhSpin" items of dialog templates: a number field with up and down arrows (the arrow keys
// step it too). It is made with the range 0..99 and the value 0; a dialog sets each spin's
// value and range from its dialog table's spin list with ApplySpinSettings.
#include <wx/spinctrl.h>

namespace karvelon::gui {

class MhSpin : public wxSpinCtrl {
public:
    static constexpr const char* KindName = "MhSpin";

    MhSpin(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size);
};

// Sets the range, then the value, of the dialog's spin id (nothing when it has none).
void SetSpinSetting(wxWindow& dialog, int id, int value, int minimum, int maximum);

// Each entry of a dialog table's spin list ({id, value, minimum, maximum}), as SetSpinSetting.
template <typename SpinList>
void ApplySpinSettings(wxWindow& dialog, const SpinList& spins) {
    for (const auto& spin : spins) SetSpinSetting(dialog, spin.id, spin.value, spin.minimum, spin.maximum);
}

// Makes "MhSpin" items of dialog templates into MhSpin fields.
void RegisterMhSpinControl();

}  // namespace karvelon::gui
