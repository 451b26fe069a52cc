#include "platform/scroll_bars.h"

#include <wx/window.h>

namespace karvelon::platform {

void RepaintThumbLater(wxWindow* bar) {
    if (bar == nullptr) return;
    // The call is queued on the bar itself: a destroyed bar takes it with it.
    bar->CallAfter([bar] { bar->Refresh(); });
}

}  // namespace karvelon::platform
