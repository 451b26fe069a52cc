#pragma once
// A 3-D label: an owner-drawn button drawn as a raised or sunken panel with a centred caption.
// Dialogs use it for headings (not clickable), for toggles that stay down or up (latching), and
// for push panels that sink only while held (not latching).
//
// Owners read and write the public fields directly and call Redraw() afterwards. A click
// (mouse released over the label, or Space) reaches the owner as EVT_LABEL3D_CLICKED with the
// control id, also from a heading; a disabled label sends nothing. It is not a wxEVT_BUTTON,
// so a dialog that does not handle it is not ended by it. How presses change the label:
// core/controls/label_latch.h.
#include <wx/colour.h>
#include <wx/event.h>

#include "core/controls/label_latch.h"
#include "core/controls/label_layout.h"
#include "platform/fonts.h"
#include "platform/kept_bitmap_control.h"

namespace karvelon::gui {

wxDECLARE_EVENT(EVT_LABEL3D_CLICKED, wxCommandEvent);

class Label3D : public platform::KeptBitmapControl {
public:
    Label3D(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size);

    wxColour TextColor{0, 0, 0};
    wxColour BackColor{192, 192, 192};
    int Align = DefaultLabelAlign;  // LabelAlign bits
    bool Created = false;           // nothing is painted before
    bool Raised = true;
    bool Clickable = true;
    bool Focused = false;           // follows the keyboard focus
    bool Latching = true;
    bool LatchDown = false;
    platform::FontRequest Font;     // "Arial", weight 500; the height follows the label's

    // Paints the label now (once created).
    void Redraw();

    // The caption; setting it repaints.
    void SetLabel(const wxString& caption) override;
    wxString GetLabel() const override { return caption_; }

    bool AcceptsFocus() const override { return IsShown() && IsEnabled(); }

private:
    void DrawKept(wxDC& dc, const wxSize& size) override;
    void Apply(LabelInput input);

    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnKeyUp(wxKeyEvent& event);
    void OnFocus(wxFocusEvent& event);

    wxString caption_;
    bool pressed_ = false;
    LatchState beforePress_;
};

// Makes "Label3D" items of dialog templates into 3-D labels (the item's text is the caption).
void RegisterLabel3DControl();

}  // namespace karvelon::gui
