#pragma once
// The control kinds of the common windows for dialog templates: "Label3D" (label_3d.h),
// "Gauge" (gauge_bar.h), "MhSpin" (mh_spin.h) and, unless another one is registered, the "Picture" kind: picture item
// n shows bitmap resource n + 1000, centred in the item. Call once before building dialogs
// that use them (the common dialogs call it themselves); calling again does no harm.
#include "platform/dialog_template.h"

namespace karvelon::gui {

void RegisterCommonControls();

// The template, after RegisterCommonControls().
inline const platform::DialogTemplate& UsingCommonControls(const platform::DialogTemplate& dialog) {
    RegisterCommonControls();
    return dialog;
}

}  // namespace karvelon::gui
