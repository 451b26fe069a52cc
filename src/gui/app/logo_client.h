#pragma once
// The client window of the main frame: light grey, with the logo centred, and the parent of the
// game view and of the tool dialogs.
#include <wx/bitmap.h>
#include <wx/window.h>

namespace karvelon {
class Resources;
}

namespace karvelon::gui {

class LogoClient final : public wxWindow {
public:
    // logoId: a BMP resource of type 2005. A logo that cannot be loaded leaves the area plain grey.
    LogoClient(wxWindow* parent, const Resources& resources, int logoId);

    // Takes the keyboard focus while it holds no game view, so the frame's key hook sees keys;
    // with a view, the view's controls take it and Tab stays among them.
    bool AcceptsFocus() const override { return GetChildren().empty(); }

    const wxBitmap& Logo() const { return logo_; }

private:
    void OnPaint(wxPaintEvent& event);

    wxBitmap logo_;
};

// The light grey of the frame and its client area.
inline const wxColour& ClientGrey() {
    static const wxColour grey(192, 192, 192);
    return grey;
}

}  // namespace karvelon::gui
