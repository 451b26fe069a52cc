#pragma once
// The toolkit's own functions, for the few things wx does not offer. They are found at run
// time: the toolkit's headers are not a build dependency, and its libraries come with wx's.
#include <dlfcn.h>

class wxWindow;

namespace karvelon::platform {

// Null when the running toolkit has no function of that name.
template <typename Function>
Function ToolkitFunction(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_DEFAULT, name));
}

// Returns once the display has handled every request sent so far: the events they cause (the
// exposures under a window just hidden) are then waiting for the next pass of messages, not
// arriving after it.
void SyncWithDisplay();

// Gives the windows moved or resized since the toolkit's last layout their places at once,
// rather than at its next frame, so that a paint asked for now paints them where they are.
void SettleLayout(wxWindow* window);

// Makes a top-level window's resources on the display (its window there, its style worked out)
// without showing it, so that showing it later only maps it.
void RealizeHidden(wxWindow* topLevel);

}  // namespace karvelon::platform
