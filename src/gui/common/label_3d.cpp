#include "gui/common/label_3d.h"

#include <wx/dc.h>

#include "gui/common/grid_paint.h"
#include "platform/fonts.h"
#include "platform/template_dialog.h"

namespace karvelon::gui {

wxDEFINE_EVENT(EVT_LABEL3D_CLICKED, wxCommandEvent);

Label3D::Label3D(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                 const wxSize& size)
    : KeptBitmapControl(parent, id, pos, size), caption_(caption) {
    Font.face = "Arial";
    Font.weight = 500;
    Bind(wxEVT_LEFT_DOWN, &Label3D::OnLeftDown, this);
    Bind(wxEVT_LEFT_DCLICK, &Label3D::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &Label3D::OnLeftUp, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &Label3D::OnCaptureLost, this);
    Bind(wxEVT_KEY_DOWN, &Label3D::OnKeyDown, this);
    Bind(wxEVT_KEY_UP, &Label3D::OnKeyUp, this);
    Bind(wxEVT_SET_FOCUS, &Label3D::OnFocus, this);
    Bind(wxEVT_KILL_FOCUS, &Label3D::OnFocus, this);
    Created = true;
}

void Label3D::Redraw() {
    if (Created) Invalidate();
}

void Label3D::SetLabel(const wxString& caption) {
    caption_ = caption;
    Redraw();
}

void Label3D::Apply(LabelInput input) {
    LabelPress label;
    label.state = LatchState{Raised, LatchDown};
    label.pressed = pressed_;
    label.beforePress = beforePress_;
    const LatchStep step = ApplyLabelInput(label, LatchMode{IsEnabled(), Clickable, Latching}, input);
    Raised = step.next.state.raised;
    LatchDown = step.next.state.latchDown;
    pressed_ = step.next.pressed;
    beforePress_ = step.next.beforePress;
    if (step.repaint) Redraw();
    if (step.click) {
        wxCommandEvent click(EVT_LABEL3D_CLICKED, GetId());
        click.SetEventObject(this);
        ProcessWindowEvent(click);
    }
}

void Label3D::OnLeftDown(wxMouseEvent&) {
    if (!IsEnabled()) return;
    SetFocus();
    if (!HasCapture()) CaptureMouse();
    Apply(LabelInput::Press);
}

void Label3D::OnLeftUp(wxMouseEvent& event) {
    if (HasCapture()) ReleaseMouse();
    Apply(GetClientRect().Contains(event.GetPosition()) ? LabelInput::Release : LabelInput::ReleaseOutside);
}

void Label3D::OnCaptureLost(wxMouseCaptureLostEvent&) { Apply(LabelInput::ReleaseOutside); }

void Label3D::OnKeyDown(wxKeyEvent& event) {
    if (event.GetKeyCode() == WXK_SPACE && event.GetModifiers() == wxMOD_NONE) {
        Apply(LabelInput::Press);
        return;
    }
    event.Skip();
}

void Label3D::OnKeyUp(wxKeyEvent& event) {
    if (event.GetKeyCode() == WXK_SPACE) {
        Apply(LabelInput::Release);
        return;
    }
    event.Skip();
}

void Label3D::OnFocus(wxFocusEvent& event) {
    const bool focused = event.GetEventType() == wxEVT_SET_FOCUS;
    if (!focused && pressed_) Apply(LabelInput::ReleaseOutside);  // a Space press left behind
    if (Focused != focused) {
        Focused = focused;
        Redraw();
    }
    event.Skip();
}

void Label3D::DrawKept(wxDC& dc, const wxSize& size) {
    const int w = size.x, h = size.y;
    const wxColour white(255, 255, 255), grey(0x7F, 0x7F, 0x7F);

    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(BackColor));
    dc.DrawRectangle(0, 0, w, h);

    // Top and left edges, then bottom and right: light from the top left when raised. Whole
    // pixels, filled: stroked lines cost more than the rest of the label.
    grid::Fill(dc, 0, 0, w - 1, 0, Raised ? white : grey);
    grid::Fill(dc, 0, 0, 0, h - 1, Raised ? white : grey);
    grid::Fill(dc, 0, h - 1, w - 1, h - 1, Raised ? grey : white);
    grid::Fill(dc, w - 1, 0, w - 1, h - 1, Raised ? grey : white);

    platform::FontRequest request = Font;
    request.pixelHeight = std::max(1, LabelFontHeight(h));
    dc.SetFont(platform::MakeFont(request));
    const wxSize extent = platform::TextExtent(dc, caption_);
    const CaptionPosition at = LabelCaptionPosition(w, h, extent.x, extent.y, Align);
    dc.SetTextForeground(TextColor);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetClippingRegion(0, 0, w, h);
    platform::DrawText(dc, caption_, at.x, at.y);
    dc.DestroyClippingRegion();

    if (Focused) {
        dc.SetPen(wxPen(grey, 1, wxPENSTYLE_DOT));
        dc.DrawLine(2, 2, w - 3, 2);
        dc.DrawLine(w - 3, 2, w - 3, h - 3);
        dc.DrawLine(w - 3, h - 3, 2, h - 3);
        dc.DrawLine(2, h - 3, 2, 2);
    }
}

void RegisterLabel3DControl() {
    platform::RegisterControlKind(
        "Label3D", [](wxWindow* parent, const platform::ControlTemplate& item, const wxRect& rect) -> wxWindow* {
            return new Label3D(parent, item.id, wxString::FromUTF8(item.text), rect.GetPosition(), rect.GetSize());
        });
}

}  // namespace karvelon::gui
