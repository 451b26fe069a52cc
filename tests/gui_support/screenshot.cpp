// PNG screenshots. Neither a GTK 3 window DC nor wxScreenDC reads back what is on screen
// reliably (wxScreenDC returned a stale picture under Xvfb), so the picture comes from the X root
// window through XGetImage on a connection of our own, or from a control's own kept bitmap.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <bit>

#include <wx/filename.h>
#include <wx/toplevel.h>

#include "gui_support/gui_test.h"

namespace karvelon::testing {

namespace {

// One channel of a pixel, given the channel's mask in the image.
unsigned char Channel(unsigned long pixel, unsigned long mask) {
    if (mask == 0) return 0;
    const int shift = std::countr_zero(mask);
    const unsigned long value = (pixel & mask) >> shift;
    const unsigned long top = mask >> shift;
    return static_cast<unsigned char>(top == 255 ? value : value * 255 / top);
}

}  // namespace

wxImage GrabScreen(const wxRect& screenRect) {
    if (screenRect.IsEmpty()) return wxImage();
    Display* display = XOpenDisplay(nullptr);
    if (!display) return wxImage();
    // Clip to the screen: XGetImage fails on a rectangle that leaves the root window.
    const wxRect screen(0, 0, DisplayWidth(display, DefaultScreen(display)),
                        DisplayHeight(display, DefaultScreen(display)));
    const wxRect area = screenRect.Intersect(screen);
    wxImage picture;
    if (!area.IsEmpty()) {
        XImage* shot = XGetImage(display, DefaultRootWindow(display), area.x, area.y,
                                 static_cast<unsigned>(area.width), static_cast<unsigned>(area.height),
                                 AllPlanes, ZPixmap);
        if (shot) {
            picture.Create(area.width, area.height);
            for (int y = 0; y < area.height; ++y) {
                for (int x = 0; x < area.width; ++x) {
                    const unsigned long pixel = XGetPixel(shot, x, y);
                    picture.SetRGB(x, y, Channel(pixel, shot->red_mask), Channel(pixel, shot->green_mask),
                                   Channel(pixel, shot->blue_mask));
                }
            }
            XDestroyImage(shot);
        }
    }
    XCloseDisplay(display);
    return picture;
}

wxImage GrabWindow(wxWindow* window) {
    if (window->IsTopLevel()) return GrabScreen(window->GetScreenRect());
    const wxPoint origin = window->ClientToScreen(wxPoint(0, 0));
    return GrabScreen(wxRect(origin, window->GetClientSize()));
}

std::string OutputPath(const std::string& name) {
    wxFileName path(wxString(KARVELON_TEST_OUTPUT) + "/" + wxString::FromUTF8(name) + ".png");
    wxFileName::Mkdir(path.GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    return path.GetFullPath().utf8_string();
}

std::string SaveScreenshot(wxWindow* window, const std::string& name) {
    Settle();
    const wxImage picture = GrabWindow(window);
    const std::string path = OutputPath(name);
    return picture.IsOk() && picture.SaveFile(wxString::FromUTF8(path), wxBITMAP_TYPE_PNG) ? path
                                                                                            : std::string();
}

std::string SaveBitmap(const wxBitmap& bitmap, const std::string& name) {
    if (!bitmap.IsOk()) return {};
    const std::string path = OutputPath(name);
    return bitmap.ConvertToImage().SaveFile(wxString::FromUTF8(path), wxBITMAP_TYPE_PNG) ? path
                                                                                          : std::string();
}

wxColour PixelAt(const wxImage& image, int x, int y) {
    if (!image.IsOk() || x < 0 || y < 0 || x >= image.GetWidth() || y >= image.GetHeight())
        return wxNullColour;
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

DrawnSpan DrawnThumb(wxWindow* scrollBar, bool vertical) {
    Settle();
    const wxImage shot = GrabWindow(scrollBar);
    DrawnSpan span;
    if (!shot.IsOk()) return span;
    const int length = vertical ? shot.GetHeight() : shot.GetWidth();
    for (int i = 0; i < length; ++i) {
        const int x = vertical ? shot.GetWidth() / 2 : i;
        const int y = vertical ? i : shot.GetHeight() / 2;
        const int grey = (shot.GetRed(x, y) + shot.GetGreen(x, y) + shot.GetBlue(x, y)) / 3;
        if (grey >= 160) continue;  // the trough (Adwaita draws it about 206 grey, the thumb 128)
        if (span.first < 0) span.first = i;
        span.last = i;
    }
    return span;
}

}  // namespace karvelon::testing
