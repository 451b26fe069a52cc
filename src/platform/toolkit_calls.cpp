#include "platform/toolkit_calls.h"

#include <wx/window.h>

namespace karvelon::platform {

void SyncWithDisplay() {
#ifdef __WXGTK__
    using DefaultDisplay = void* (*)();
    using Sync = void (*)(void*);
    static const auto display = ToolkitFunction<DefaultDisplay>("gdk_display_get_default");
    static const auto sync = ToolkitFunction<Sync>("gdk_display_sync");
    if (!display || !sync) return;
    if (void* shown = display()) sync(shown);
#endif
}

void SettleLayout(wxWindow* window) {
#ifdef __WXGTK__
    if (!window || !window->m_widget) return;
    using Toplevel = void* (*)(void*);
    using IsToplevel = int (*)(void*);
    using CheckResize = void (*)(void*);
    static const auto toplevel = ToolkitFunction<Toplevel>("gtk_widget_get_toplevel");
    static const auto isToplevel = ToolkitFunction<IsToplevel>("gtk_widget_is_toplevel");
    static const auto checkResize = ToolkitFunction<CheckResize>("gtk_container_check_resize");
    if (!toplevel || !isToplevel || !checkResize) return;
    // A window not yet in a top-level one has no layout to settle.
    void* top = toplevel(window->m_widget);
    if (top && isToplevel(top)) checkResize(top);
#endif
}

void RealizeHidden(wxWindow* topLevel) {
#ifdef __WXGTK__
    if (!topLevel || !topLevel->m_widget) return;
    using Realize = void (*)(void*);
    static const auto realize = ToolkitFunction<Realize>("gtk_widget_realize");
    if (realize) realize(topLevel->m_widget);
#endif
}

}  // namespace karvelon::platform
