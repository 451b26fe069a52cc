#include "gui/common/limit_spin.h"

#include <algorithm>
#include <cstdlib>

#include <wx/dc.h>

#include "gui/common/grid_paint.h"
#include "platform/fonts.h"
#include "platform/template_dialog.h"

namespace karvelon::gui {

wxDEFINE_EVENT(EVT_LIMIT_SPIN_LOST_FOCUS, wxCommandEvent);

namespace {

const wxColour kFace(192, 192, 192);
const wxColour kShadow(127, 127, 127);
const wxColour kWhite(255, 255, 255);
const wxColour kBlack(0, 0, 0);

constexpr int kFirstRepeatMs = 400;
constexpr int kRepeatMs = 60;

// A one-pixel 3-D edge around the rectangle: raised is white top and left, grey bottom and right.
// Edges and arrows are rows and columns of whole pixels, filled: stroking them as lines costs
// most of a spin's drawing.
void Edge(wxDC& dc, const wxRect& r, bool raised) {
    const wxColour& light = raised ? kWhite : kShadow;
    const wxColour& dark = raised ? kShadow : kWhite;
    grid::Fill(dc, r.GetLeft(), r.GetTop(), r.GetLeft(), r.GetBottom(), light);
    grid::Fill(dc, r.GetLeft(), r.GetTop(), r.GetRight(), r.GetTop(), light);
    grid::Fill(dc, r.GetLeft() + 1, r.GetBottom(), r.GetRight(), r.GetBottom(), dark);
    grid::Fill(dc, r.GetRight(), r.GetTop(), r.GetRight(), r.GetBottom(), dark);
}

// A filled triangle pointing up or down, centred in r.
void Arrow(wxDC& dc, const wxRect& r, bool up) {
    const int half = std::max(1, std::min((r.width - 2) / 2, r.height - 2));
    const int cx = r.x + r.width / 2;
    const int tall = std::max(1, (half + 1) / 2 + 1);
    const int top = r.y + (r.height - tall) / 2;
    for (int i = 0; i < tall; ++i) {
        const int w = up ? i : tall - 1 - i;
        grid::Fill(dc, cx - w, top + i, cx + w, top + i, kBlack);
    }
}

}  // namespace

LimitSpin::LimitSpin(wxWindow* parent, wxWindowID id, int value, const wxPoint& pos, const wxSize& size)
    : KeptBitmapControl(parent, id, pos, size, wxBORDER_NONE),
      value_(std::clamp(value, Lowest, Highest)),
      repeat_(this) {
    // GTK turns the second press of a double click into the double click alone.
    Bind(wxEVT_LEFT_DOWN, &LimitSpin::OnLeftDown, this);
    Bind(wxEVT_LEFT_DCLICK, &LimitSpin::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &LimitSpin::OnLeftUp, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &LimitSpin::OnCaptureLost, this);
    Bind(wxEVT_MOUSEWHEEL, &LimitSpin::OnWheel, this);
    Bind(wxEVT_KEY_DOWN, &LimitSpin::OnKeyDown, this);
    Bind(wxEVT_CHAR, &LimitSpin::OnChar, this);
    Bind(wxEVT_SET_FOCUS, &LimitSpin::OnFocus, this);
    Bind(wxEVT_KILL_FOCUS, &LimitSpin::OnFocus, this);
    Bind(wxEVT_TIMER, &LimitSpin::OnRepeat, this);
}

void LimitSpin::SetValue(int value) {
    const int kept = std::clamp(value, Lowest, Highest);
    if (kept == value_) return;
    value_ = kept;
    Invalidate();
}

void LimitSpin::Step(int steps) {
    FinishTyping();
    SetValue(SteppedSpinValue(value_, steps, Lowest, Highest));
}

void LimitSpin::FinishTyping() {
    if (!typing_.Active()) return;
    if (const std::optional<int> typed = typing_.Finish(Lowest, Highest)) value_ = *typed;
    Invalidate();
}

void LimitSpin::DrawKept(wxDC& dc, const wxSize& size) {
    const int w = size.x, h = size.y;
    const int strip = SpinArrowWidth(w, h);
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(kFace));
    dc.DrawRectangle(0, 0, w, h);

    // The value: a sunken white box, the number right-aligned in it.
    const wxRect box(0, 0, w - strip, h);
    dc.SetBrush(wxBrush(kWhite));
    dc.DrawRectangle(box);
    Edge(dc, box, false);
    platform::FontRequest font;
    font.face = "Arial";
    font.pixelHeight = std::max(1, h - 4);
    dc.SetFont(platform::MakeFont(font));
    const wxString text = typing_.Active() ? wxString(typing_.Text()) : wxString::Format("%d", value_);
    const wxSize extent = platform::TextExtent(dc, text);
    dc.SetTextForeground(kBlack);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetClippingRegion(1, 1, std::max(0, box.width - 2), std::max(0, h - 2));
    platform::DrawText(dc, text, box.width - 2 - extent.x, (h - extent.y) / 2);
    dc.DestroyClippingRegion();
    if (focused_) {
        dc.SetPen(wxPen(kShadow, 1, wxPENSTYLE_DOT));
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.DrawRectangle(1, 1, std::max(0, box.width - 2), std::max(0, h - 2));
    }

    // The arrows: two raised buttons, sunken while held.
    if (strip <= 0) return;
    const wxRect up(w - strip, 0, strip, h / 2);
    const wxRect down(w - strip, h / 2, strip, h - h / 2);
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(kFace));
    dc.DrawRectangle(up);
    dc.DrawRectangle(down);
    Edge(dc, up, held_ != SpinPart::Up);
    Edge(dc, down, held_ != SpinPart::Down);
    Arrow(dc, up, true);
    Arrow(dc, down, false);
}

void LimitSpin::OnLeftDown(wxMouseEvent& event) {
    if (!IsEnabled()) return;
    SetFocus();
    const wxSize size = GetClientSize();
    const SpinPart part = SpinPartAt(size.x, size.y, event.GetX(), event.GetY());
    if (part == SpinPart::Value) return;
    if (!HasCapture()) CaptureMouse();
    held_ = part;
    Step(part == SpinPart::Up ? 1 : -1);
    Invalidate();
    repeat_.StartOnce(kFirstRepeatMs);
}

void LimitSpin::OnRepeat(wxTimerEvent&) {
    if (held_ == SpinPart::Value) return;
    // Only while the pointer is still over the arrow that was pressed.
    const wxPoint at = ScreenToClient(wxGetMousePosition());
    const wxSize size = GetClientSize();
    if (SpinPartAt(size.x, size.y, at.x, at.y) == held_) Step(held_ == SpinPart::Up ? 1 : -1);
    repeat_.StartOnce(kRepeatMs);
}

void LimitSpin::StopRepeat() {
    repeat_.Stop();
    if (held_ == SpinPart::Value) return;
    held_ = SpinPart::Value;
    Invalidate();
}

void LimitSpin::OnLeftUp(wxMouseEvent&) {
    if (HasCapture()) ReleaseMouse();
    StopRepeat();
}

void LimitSpin::OnCaptureLost(wxMouseCaptureLostEvent&) { StopRepeat(); }

void LimitSpin::OnWheel(wxMouseEvent& event) {
    if (!IsEnabled() || event.GetWheelAxis() != wxMOUSE_WHEEL_VERTICAL) return event.Skip();
    Step(event.GetWheelRotation() > 0 ? 1 : -1);
}

wxWindow* LimitSpin::NextSibling(bool forward) const {
    const wxWindowList& siblings = GetParent()->GetChildren();
    const auto self = siblings.Find(const_cast<LimitSpin*>(this));
    if (!self) return nullptr;
    auto node = self;
    for (;;) {
        node = forward ? node->GetNext() : node->GetPrevious();
        if (!node) node = forward ? siblings.GetFirst() : siblings.GetLast();
        if (node == self) return nullptr;
        wxWindow* window = node->GetData();
        if (!window->IsTopLevel() && window->CanAcceptFocusFromKeyboard()) return window;
    }
}

void LimitSpin::OnKeyDown(wxKeyEvent& event) {
    switch (event.GetKeyCode()) {
    case WXK_UP: case WXK_NUMPAD_UP: Step(1); return;
    case WXK_DOWN: case WXK_NUMPAD_DOWN: Step(-1); return;
    case WXK_TAB:
        // The toolkit's own focus chain does not move on from a window of ours: the next (or,
        // with Shift, the previous) control of the parent in tab order.
        if (event.GetModifiers() == wxMOD_NONE || event.GetModifiers() == wxMOD_SHIFT) {
            if (wxWindow* next = NextSibling(!event.ShiftDown())) {
                next->SetFocusFromKbd();
                return;
            }
        }
        event.Skip();
        return;
    case WXK_RETURN: case WXK_NUMPAD_ENTER:
        if (typing_.Active()) {
            FinishTyping();
            return;
        }
        event.Skip();
        return;
    case WXK_ESCAPE:
        if (typing_.Active()) {
            typing_.Cancel();
            Invalidate();
            return;
        }
        event.Skip();
        return;
    case WXK_BACK:
        if (typing_.Backspace()) {
            Invalidate();
            return;
        }
        event.Skip();
        return;
    default: event.Skip();
    }
}

void LimitSpin::OnChar(wxKeyEvent& event) {
    const int code = event.GetUnicodeKey();
    if (!IsEnabled() || event.HasAnyModifiers() || code < '0' || code > '9' || !typing_.Digit(static_cast<char>(code)))
        return event.Skip();
    Invalidate();
}

void LimitSpin::OnFocus(wxFocusEvent& event) {
    const bool focused = event.GetEventType() == wxEVT_SET_FOCUS;
    event.Skip();
    if (focused_ != focused) {
        focused_ = focused;
        Invalidate();
    }
    if (focused) return;
    StopRepeat();
    FinishTyping();
    wxCommandEvent lost(EVT_LIMIT_SPIN_LOST_FOCUS, GetId());
    lost.SetEventObject(this);
    ProcessWindowEvent(lost);
}

void RegisterLimitSpinControl() {
    platform::RegisterControlKind(
        "LimitSpin", [](wxWindow* parent, const platform::ControlTemplate& item, const wxRect& rect) -> wxWindow* {
            return new LimitSpin(parent, item.id, std::atoi(item.text.c_str()), rect.GetPosition(), rect.GetSize());
        });
}

}  // namespace karvelon::gui
