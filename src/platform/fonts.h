#pragma once
// The one place that turns the face names our dialogs and drawings ask for into installed faces.
// The metric-compatible Liberation faces stand in for the faces the layouts were made with, so
// text measures the same and dialog units come out alike.
#include <string>
#include <string_view>

#include <wx/font.h>

class wxDC;

namespace karvelon::platform {

// The installed face for a requested one: "Arial", "MS Sans Serif", "Helv", "Helvetica" and
// "System" give "Liberation Sans"; "Courier New" and "Courier" give "Liberation Mono";
// "Times New Roman" and "Tms Rmn" give "Liberation Serif" (case does not matter). Any other
// name is returned unchanged; an empty name gives "Liberation Sans".
std::string InstalledFace(std::string_view requested);

// A font as the layouts describe one. Exactly one of pointSize and pixelHeight is used:
// pixelHeight (the character height in pixels, as a negative logical-font height gives it)
// when it is above 0, else pointSize.
struct FontRequest {
    std::string face;          // requested face; mapped by InstalledFace
    int pointSize = 8;
    int pixelHeight = 0;
    int weight = 400;          // 100..900; 400 normal, 700 bold
    bool italic = false;
    bool underline = false;
    bool fixedPitch = false;   // with no face: the fixed-pitch face
};

// The letters whose average width is a font's horizontal dialog unit.
inline constexpr const char* kAverageWidthLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

// The wx font for a request (never an invalid font: the face falls back to the toolkit's
// default when not installed).
wxFont MakeFont(const FontRequest& request);

// dc.GetTextExtent(text) in the font selected on dc. On a memory DC at scale 1, where
// owner-drawn controls draw, the extent is remembered per font and text: they measure the same
// captions and numbers at every drawing, and each measuring lays the text out anew. Other DCs
// (a printer's, a scaled one) measure every time.
wxSize TextExtent(wxDC& dc, const wxString& text);

// dc.DrawText(text, x, y) for one line of text on a transparent background, drawn straight by
// dc's graphics context where it has one: the DC's own DrawText measures the text again to
// track what was drawn on, which nothing here asks for, and that doubled the cost of text.
void DrawText(wxDC& dc, const wxString& text, int x, int y);

// True when the face (after mapping) is installed.
bool FaceInstalled(std::string_view requested);

// Starts the toolkit's font system, once the toolkit has started (its start changes the
// environment and the locale). The font configuration is read on a thread while this one loads
// the toolkit's settings, and it is read before this returns: the text library would otherwise
// read it on a thread of its own, which a later change of the environment could crash. The same
// thread lists the installed families and loads `first` as a memory DC measures it, into the
// font map this thread then uses: the first dialog's layout finds its font loaded.
void StartFontSystem(const wxFont& first = wxFont());

}  // namespace karvelon::platform
