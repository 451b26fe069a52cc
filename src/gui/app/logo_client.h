#pragma once
// The client window of the main frame: light grey, with the logo centred, and the parent of the
// game view and of the tool dialogs. The logo is a wpBitmapData shown in this window, which is
// its BitmapWindow: the window paints its grey, then the table's pictures draw themselves; a
// size change places them again.
#include <memory>

#include <wx/bitmap.h>
#include <wx/window.h>

#include "core/media/bitmap_player.h"
#include "core/ports/bitmap_window.h"

class wxDC;

namespace karvelon {
class Resources;
}

namespace karvelon::gui {

class LogoClient final : public wxWindow, public BitmapWindow {
public:
    // logoId: a BMP resource of type 2005. A logo that cannot be loaded leaves the area plain grey.
    LogoClient(wxWindow* parent, const Resources& resources, int logoId);
    ~LogoClient() override;

    // Takes the keyboard focus while it holds no game view, so the frame's key hook sees keys;
    // with a view, the view's controls take it and Tab stays among them.
    bool AcceptsFocus() const override { return GetChildren().empty(); }

    // The decoded logo as a bitmap; invalid when there is none.
    wxBitmap Logo() const;

    // BitmapWindow
    bool Exists() const override { return !IsBeingDeleted(); }
    bool IsVisible() const override { return IsShownOnScreen(); }
    int ClientWidth() const override { return GetClientSize().x; }
    int ClientHeight() const override { return GetClientSize().y; }
    bool DrawBitmap(const DecodedBitmap& bitmap, int x, int y) override;
    bool DrawStretched(const DecodedBitmap& bitmap) override;
    void FillGrey(const MediaRect& area) override;
    void Repaint(const MediaRect& area) override;

private:
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    const wxBitmap& Converted(const DecodedBitmap& bitmap);

    BitmapSubclassTable pictures_;
    std::unique_ptr<wpBitmapData> logo_;
    wxDC* painting_ = nullptr;  // the paint's device context while painting
    const std::uint8_t* convertedFrom_ = nullptr;
    wxBitmap converted_;
};

// The light grey of the frame and its client area.
inline const wxColour& ClientGrey() {
    static const wxColour grey(192, 192, 192);
    return grey;
}

}  // namespace karvelon::gui
