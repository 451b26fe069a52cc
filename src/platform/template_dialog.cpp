#include "platform/template_dialog.h"

#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/display.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/scrolbar.h>
#include <wx/settings.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "core/ports/prompter.h"
#include "platform/compact_controls.h"
#include "platform/fonts.h"

namespace karvelon::platform {

// ---------------------------------------------------------------------------------------------
// Dialog units

namespace {

// Rounded a * b / c for the small positive and negative values of layouts.
int MulDiv(int a, int b, int c) {
    const long long product = static_cast<long long>(a) * b;
    const long long half = c / 2;
    return static_cast<int>(product >= 0 ? (product + half) / c : (product - half) / c);
}

}  // namespace

DialogUnits DialogUnits::ForFont(const wxFont& font) {
    wxBitmap scratch(1, 1);
    wxMemoryDC dc(scratch);
    dc.SetFont(font);
    wxCoord width = 0, height = 0;
    dc.GetTextExtent(kAverageWidthLetters, &width, &height);
    const wxFontMetrics metrics = dc.GetFontMetrics();
    return DialogUnits{(width / 26 + 1) / 2, metrics.height > 0 ? metrics.height : height};
}

int DialogUnits::ToPixelsX(int units) const { return MulDiv(units, baseX, 4); }
int DialogUnits::ToPixelsY(int units) const { return MulDiv(units, baseY, 8); }

wxRect DialogUnits::ToPixels(int x, int y, int cx, int cy) const {
    return wxRect(ToPixelsX(x), ToPixelsY(y), ToPixelsX(cx), ToPixelsY(cy));
}

wxFont TemplateFont(const DialogTemplate& dialog) {
    FontRequest request;
    request.face = dialog.fontFace;
    request.pointSize = dialog.fontPointSize;
    return MakeFont(request);
}

wxString WrapWords(const wxString& text, int width, const std::function<int(const wxString&)>& widthOf) {
    wxString wrapped;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find('\n', start);
        const wxString line = text.substr(start, end == wxString::npos ? wxString::npos : end - start);
        if (line.find(' ') == wxString::npos || widthOf(line) <= width) {
            wrapped += line;  // one word, or fits whole
        } else {
            wxString current;
            std::size_t wordStart = 0;
            for (bool first = true;; first = false) {
                const std::size_t space = line.find(' ', wordStart);
                const wxString word =
                    line.substr(wordStart, space == wxString::npos ? wxString::npos : space - wordStart);
                if (first) {
                    current = word;
                } else if (wxString longer = current + ' ' + word; widthOf(longer) > width) {
                    wrapped += current + '\n';
                    current = word;
                } else {
                    current = std::move(longer);
                }
                if (space == wxString::npos) break;
                wordStart = space + 1;
            }
            wrapped += current;
        }
        if (end == wxString::npos) break;
        wrapped += '\n';
        start = end + 1;
    }
    return wrapped;
}

// ---------------------------------------------------------------------------------------------
// Registry of control kinds

// The default look of a host's static texts that have none of their own.
struct TextDefaults {
    std::optional<wxVisualAttributes> look;
};

namespace {

std::map<std::string, ControlFactory>& Registry() {
    static std::map<std::string, ControlFactory> registry;
    return registry;
}

// Static text that wraps its words to its width, as a dialog's static text does, whenever its
// text changes. GetLabel gives the text as set.
class TemplateText final : public wxStaticText {
public:
    TemplateText(wxWindow* parent, wxWindowID id, const wxString& text, const wxRect& rect, long style,
                 std::shared_ptr<TextDefaults> siblings)
        : siblings_(std::move(siblings)) {
        // Created here rather than by the base's constructor: making it asks for its default
        // look, and only then is the kept one below what answers.
        Create(parent, id, wxString(), rect.GetPosition(), rect.GetSize(), style | wxST_NO_AUTORESIZE);
        SetLabel(text);
        Bind(wxEVT_SYS_COLOUR_CHANGED, [this](wxSysColourChangedEvent& event) {
            defaults_.reset();
            if (siblings_) siblings_->look.reset();
            event.Skip();
        });
    }
    void SetLabel(const wxString& label) override {
        text_ = label;
        wxStaticText::SetLabel(Wrapped(label));
    }
    wxString GetLabel() const override { return text_; }

    // The toolkit works out a text's default look by styling its widget afresh, and a text
    // asks for it several times while it is made and measured. For a text with no font or
    // colours of its own that is the theme's look, the same for every text of its parent: it is
    // kept until the theme or the parent changes (the text's own font or colours never enter it).
    wxVisualAttributes GetDefaultAttributes() const override {
        if (defaults_) return *defaults_;
        const bool plain = !m_hasFont && !m_hasFgCol && !m_hasBgCol;
        if (plain && siblings_ && siblings_->look) return *(defaults_ = siblings_->look);
        const wxVisualAttributes attributes = wxStaticText::GetDefaultAttributes();
        // Before the text is in its parent its widget is not styled as it will be.
        if (plain && GetParent() && GetParent()->GetChildren().Find(const_cast<TemplateText*>(this))) {
            defaults_ = attributes;
            if (siblings_) siblings_->look = attributes;
        }
        return attributes;
    }
    bool Reparent(wxWindowBase* parent) override {
        defaults_.reset();
        siblings_.reset();  // they stay with the old parent
        return wxStaticText::Reparent(parent);
    }

private:
    wxString Wrapped(const wxString& label) {
        const int width = GetSize().x;
        // An empty text has nothing to wrap (and measuring it costs as much as a word).
        if (width <= 0 || label.empty()) return label;
        // Measured as the text draws itself, which the toolkit measures anyway to lay it out.
        return WrapWords(label, width, [this](const wxString& line) { return GetTextExtent(line).x; });
    }
    wxString text_;
    std::shared_ptr<TextDefaults> siblings_;
    mutable std::optional<wxVisualAttributes> defaults_;
};

// A check box or radio button that reports its click but does not change its own state: the
// code decides (SetValue). The click still reaches the dialog as wxEVT_CHECKBOX /
// wxEVT_RADIOBUTTON with the control's id.
class ManualCheckBox final : public wxCheckBox {
public:
    ManualCheckBox(wxWindow* parent, wxWindowID id, const wxString& text, const wxRect& rect)
        : wxCheckBox(parent, id, text, rect.GetPosition(), rect.GetSize()) {
        Bind(wxEVT_CHECKBOX, [this](wxCommandEvent& event) {
            SetValue(!GetValue());  // undo the toolkit's toggle; SetValue sends no event
            event.Skip();
        });
    }
};

// GTK cannot turn a radio button off by itself: each manual radio button shares a group with a
// hidden partner of its own, which is switched on instead.
class ManualRadioButton final : public wxRadioButton {
public:
    static ManualRadioButton* Create(wxWindow* parent, wxWindowID id, const wxString& text,
                                     const wxRect& rect) {
        auto* partner = new wxRadioButton(parent, wxID_ANY, wxString(), rect.GetPosition(),
                                          wxSize(0, 0), wxRB_GROUP);
        partner->Hide();
        partner->SetValue(true);
        return new ManualRadioButton(parent, id, text, rect, partner);
    }
    void SetValue(bool on) override {
        on_ = on;
        if (on) wxRadioButton::SetValue(true);
        else partner_->SetValue(true);
    }

private:
    ManualRadioButton(wxWindow* parent, wxWindowID id, const wxString& text, const wxRect& rect,
                      wxRadioButton* partner)
        : wxRadioButton(parent, id, text, rect.GetPosition(), rect.GetSize()), partner_(partner) {
        Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent& event) {
            SetValue(on_);  // undo the toolkit's change; sends no event
            event.Skip();
        });
    }
    wxRadioButton* partner_;
    bool on_ = false;
};

// A blank stand-in for an item whose kind nobody registered.
// GTK's multiple selection lets a plain click replace the selection; the list of the templates
// toggles the clicked item instead, whatever the modifiers, and keeps the others. Each press
// arrives as a button down; the third of a quick run comes twice (the toolkit's triple click
// shares the press's time) and counts once, and the double click is only swallowed, so GTK
// neither toggles again nor activates the row.
void ToggleItemsOnClick(wxListBox* list) {
    auto lastPress = std::make_shared<long>(-1);
    list->Bind(wxEVT_LEFT_DOWN, [list, lastPress](wxMouseEvent& event) {
        const int n = list->HitTest(event.GetPosition());
        if (n == wxNOT_FOUND || !list->IsEnabled()) {
            event.Skip();
            return;
        }
        if (std::exchange(*lastPress, event.GetTimestamp()) == event.GetTimestamp()) return;
        list->SetFocus();
        const bool select = !list->IsSelected(n);
        if (select) list->SetSelection(n);
        else list->Deselect(n);
        wxCommandEvent changed(wxEVT_LISTBOX, list->GetId());
        changed.SetEventObject(list);
        changed.SetInt(n);
        changed.SetExtraLong(select);
        list->ProcessWindowEvent(changed);
    });
    list->Bind(wxEVT_LEFT_DCLICK, [list](wxMouseEvent& event) {
        if (list->HitTest(event.GetPosition()) == wxNOT_FOUND) event.Skip();
    });
}

wxWindow* Placeholder(wxWindow* parent, const ControlTemplate& item, const wxRect& rect) {
    return new wxWindow(parent, item.id, rect.GetPosition(), rect.GetSize());
}

long CommonStyle(const ControlTemplate& item) {
    long style = 0;
    if (item.style & ControlBorder) style |= wxBORDER_SIMPLE;
    return style;
}

wxString Label(const ControlTemplate& item) {
    wxString text = wxString::FromUTF8(item.text);
    if (item.style & ControlNoPrefix) text.Replace("&", "&&");
    return text;
}

}  // namespace

void RegisterControlKind(const std::string& className, ControlFactory factory) {
    Registry()[className] = std::move(factory);
}

bool ControlKindRegistered(const std::string& className) { return Registry().count(className) > 0; }

// ---------------------------------------------------------------------------------------------
// Template content

TemplateContent::TemplateContent(wxWindow* host, const DialogTemplate& dialog)
    : host_(host), font_(TemplateFont(dialog)), units_(DialogUnits::ForFont(font_)),
      textDefaults_(std::make_shared<TextDefaults>()) {
    host_->SetFont(font_);
    UseCompactControls(host_);
    const wxRect client = units_.ToPixels(0, 0, dialog.cx, dialog.cy);
    clientSize_ = client.GetSize();
    bool firstRadio = true;
    for (const ControlTemplate& item : dialog.controls) Build(item, firstRadio);
}

wxRect TemplateContent::PixelRect(const ControlTemplate& item) const {
    return units_.ToPixels(item.x, item.y, item.cx, item.cy);
}

void TemplateContent::Build(const ControlTemplate& item, bool& firstRadioOfGroup) {
    const wxRect rect = PixelRect(item);
    const wxWindowID id = item.id;
    const long common = CommonStyle(item);
    const bool isRadio = item.kind == ControlKind::RadioButton;
    wxWindow* control = nullptr;

    switch (item.kind) {
    case ControlKind::Frame:
    case ControlKind::Shade:
        decorations_.push_back(item);
        return;
    case ControlKind::Text: {
        long style = common;
        if (item.style & ControlTextCentre) style |= wxALIGN_CENTRE_HORIZONTAL;
        else if (item.style & ControlTextRight) style |= wxALIGN_RIGHT;
        else style |= wxALIGN_LEFT;
        control = new TemplateText(host_, id, Label(item), rect, style, textDefaults_);
        break;
    }
    case ControlKind::Button: {
        auto* button = new wxButton(host_, id, Label(item), rect.GetPosition(), rect.GetSize(), common);
        if ((item.style & ControlDefault) && !defaultButton_) {
            button->SetDefault();
            defaultButton_ = button;
        }
        control = button;
        break;
    }
    case ControlKind::CheckBox:
        control = new wxCheckBox(host_, id, Label(item), rect.GetPosition(), rect.GetSize(), common);
        break;
    case ControlKind::RadioButton: {
        const bool startsGroup = firstRadioOfGroup || (item.style & ControlGroup);
        control = new wxRadioButton(host_, id, Label(item), rect.GetPosition(), rect.GetSize(),
                                    common | (startsGroup ? wxRB_GROUP : 0));
        break;
    }
    case ControlKind::ManualCheckBox:
        control = new ManualCheckBox(host_, id, Label(item), rect);
        break;
    case ControlKind::ManualRadioButton:
        control = ManualRadioButton::Create(host_, id, Label(item), rect);
        break;
    case ControlKind::GroupBox:
        control = new wxStaticBox(host_, id, Label(item), rect.GetPosition(), rect.GetSize(), common);
        break;
    case ControlKind::Edit: {
        long style = common ? common : static_cast<long>(wxBORDER_DEFAULT);
        if (item.style & ControlReadOnly) style |= wxTE_READONLY;
        if (item.style & ControlMultiline) style |= wxTE_MULTILINE;
        if (item.style & ControlPassword) style |= wxTE_PASSWORD;
        if (item.style & ControlTextCentre) style |= wxTE_CENTRE;
        else if (item.style & ControlTextRight) style |= wxTE_RIGHT;
        control = new wxTextCtrl(host_, id, wxString::FromUTF8(item.text), rect.GetPosition(),
                                 rect.GetSize(), style);
        break;
    }
    case ControlKind::ListBox: {
        long style = common ? common : static_cast<long>(wxBORDER_SIMPLE);
        if (item.style & ControlSorted) style |= wxLB_SORT;
        style |= (item.style & ControlMultipleSelection) ? wxLB_MULTIPLE : wxLB_SINGLE;
        auto* list = new wxListBox(host_, id, rect.GetPosition(), rect.GetSize(), 0, nullptr, style);
        if (item.style & ControlMultipleSelection) ToggleItemsOnClick(list);
        control = list;
        break;
    }
    case ControlKind::ComboBox: {
        // The template's height includes the dropped list; the closed box takes one line.
        long style = common;
        if (item.style & ControlSorted) style |= wxCB_SORT;
        control = new wxChoice(host_, id, rect.GetPosition(), wxSize(rect.width, -1), 0, nullptr, style);
        break;
    }
    case ControlKind::ScrollBar:
        control = new wxScrollBar(host_, id, rect.GetPosition(), rect.GetSize(),
                                  (item.style & ControlVertical) ? wxSB_VERTICAL : wxSB_HORIZONTAL);
        break;
    case ControlKind::Picture:
    case ControlKind::Custom: {
        const std::string name = item.kind == ControlKind::Picture ? "Picture" : item.className;
        const auto found = Registry().find(name);
        if (found != Registry().end()) control = found->second(host_, item, rect);
        if (!control) {
            control = Placeholder(host_, item, rect);
            placeholders_.push_back(item.id);
        }
        break;
    }
    }

    firstRadioOfGroup = !isRadio;
    if (!control) return;
    if (item.style & ControlHidden) control->Hide();
    if (item.style & ControlDisabled) control->Disable();
    // A control at the template's edge may end a pixel or two beyond it once its position and
    // size are rounded apart (or its template reaches past the edge): the client area holds it.
    if (!(item.style & ControlHidden)) {
        const wxRect placed = control->GetRect();
        clientSize_.x = std::max(clientSize_.x, placed.GetRight() + 1);
        clientSize_.y = std::max(clientSize_.y, placed.GetBottom() + 1);
    }
}

void TemplateContent::PaintDecorations(wxDC& dc) const {
    const wxColour grey(128, 128, 128), white(255, 255, 255), black(0, 0, 0);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    for (const ControlTemplate& item : decorations_) {
        if (item.style & ControlHidden) continue;
        const wxRect rect = PixelRect(item);
        if (item.kind == ControlKind::Frame) {
            const wxColour colour = (item.style & ControlFrameGrey)    ? grey
                                    : (item.style & ControlFrameWhite) ? white
                                                                       : black;
            dc.SetPen(wxPen(colour));
            dc.DrawRectangle(rect);
            continue;
        }
        // Shade: a recessed (or raised) 3-D line along the narrow side, or a box.
        const wxColour& upperLeft = (item.style & ControlRaised) ? white : grey;
        const wxColour& lowerRight = (item.style & ControlRaised) ? grey : white;
        const int right = rect.GetRight(), bottom = rect.GetBottom();
        if (rect.height <= 3 && rect.width > rect.height) {
            dc.SetPen(wxPen(upperLeft));
            dc.DrawLine(rect.x, rect.y, right + 1, rect.y);
            dc.SetPen(wxPen(lowerRight));
            dc.DrawLine(rect.x, rect.y + 1, right + 1, rect.y + 1);
        } else if (rect.width <= 3 && rect.height > rect.width) {
            dc.SetPen(wxPen(upperLeft));
            dc.DrawLine(rect.x, rect.y, rect.x, bottom + 1);
            dc.SetPen(wxPen(lowerRight));
            dc.DrawLine(rect.x + 1, rect.y, rect.x + 1, bottom + 1);
        } else {
            dc.SetPen(wxPen(upperLeft));
            dc.DrawLine(rect.x, bottom, rect.x, rect.y);
            dc.DrawLine(rect.x, rect.y, right, rect.y);
            dc.SetPen(wxPen(lowerRight));
            dc.DrawLine(right, rect.y, right, bottom);
            dc.DrawLine(right, bottom, rect.x - 1, bottom);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// TemplateDialog

namespace {

long DialogWindowStyle(const DialogTemplate& dialog) {
    long style = 0;
    if (dialog.style & DialogCaption) style |= wxCAPTION;
    if (dialog.style & DialogSystemMenu) style |= wxSYSTEM_MENU | wxCLOSE_BOX;
    if (dialog.style & DialogBorder) style |= wxBORDER_SIMPLE;
    if (!(dialog.style & (DialogCaption | DialogModalFrame | DialogBorder))) style |= wxBORDER_NONE;
    return style;
}

}  // namespace

wxBEGIN_EVENT_TABLE(TemplateDialog, wxDialog)
    EVT_BUTTON(wxID_ANY, TemplateDialog::OnAnyButton)
    EVT_CHAR_HOOK(TemplateDialog::OnCharHook)
    EVT_CLOSE(TemplateDialog::OnClose)
    EVT_PAINT(TemplateDialog::OnPaint)
wxEND_EVENT_TABLE()

TemplateDialog::TemplateDialog(wxWindow* parent, const DialogTemplate& dialog)
    : WithKeptLook(parent, dialog.id, wxString::FromUTF8(dialog.caption), wxDefaultPosition, wxDefaultSize,
                   DialogWindowStyle(dialog)),
      hasSystemMenu_((dialog.style & DialogSystemMenu) != 0),
      content_(this, dialog) {
    SetEscapeId(2);
    SetAffirmativeId(1);
    SetClientSize(content_.ClientSize());
    CentreOnOwner();
}

void TemplateDialog::CentreOnOwner() {
    const wxSize own = GetSize();
    wxRect area;
    if (wxWindow* parent = GetParent()) {
        area = parent->GetScreenRect();
    } else {
        const int display = wxDisplay::GetFromWindow(this);
        area = wxDisplay(display == wxNOT_FOUND ? 0u : static_cast<unsigned>(display)).GetGeometry();
    }
    // Integer division truncates toward zero, as the placement always did.
    const int dx = (area.width - own.x) / 2;
    const int dy = (area.height - own.y) / 2;
    const wxPoint place(area.x + dx, area.y + dy);
    // Without a window manager GTK ignores a position given at creation and wx skips a move
    // to where it believes the window is: move away first.
    Move(place + wxPoint(1, 0));
    Move(place);
}

int TemplateDialog::RunModal() {
    CentreOnOwner();
    return ShowModal();
}

void TemplateDialog::ShowModeless() {
    CentreOnOwner();
    Show();
}

void TemplateDialog::EndDialog(int id) {
    if (IsModal()) {
        EndModal(id);
    } else {
        SetReturnCode(id);
        Hide();
    }
}

void TemplateDialog::SendCommand(int id) {
    wxCommandEvent command(wxEVT_BUTTON, id);
    wxWindow* source = FindWindow(id);
    command.SetEventObject(source && source != this ? source : this);
    ProcessWindowEvent(command);
}

void TemplateDialog::OnAnyButton(wxCommandEvent& event) {
    // Reached only when no handler of the derived dialog took the command.
    EndDialog(event.GetId());
}

void TemplateDialog::OnCharHook(wxKeyEvent& event) {
    const int key = event.GetKeyCode();
    if (event.GetModifiers() != wxMOD_NONE) {
        event.Skip();
        return;
    }
    if (key == WXK_ESCAPE) {
        SendCommand(AnswerCancel);
        return;
    }
    if (key == WXK_RETURN || key == WXK_NUMPAD_ENTER) {
        wxWindow* focus = FindFocus();
        auto* text = dynamic_cast<wxTextCtrl*>(focus);
        if (dynamic_cast<wxButton*>(focus) || (text && text->IsMultiLine())) {
            event.Skip();  // the button presses itself; a multi-line field takes the line break
            return;
        }
        wxWindow* button = content_.DefaultButton();
        SendCommand(button && button->IsEnabled() ? button->GetId() : AnswerOk);
        return;
    }
    event.Skip();
}

void TemplateDialog::OnClose(wxCloseEvent& event) {
    // Without a system menu there is no close button: nothing closes the window but its code.
    if (!hasSystemMenu_ && event.CanVeto()) {
        event.Veto();
        return;
    }
    if (!event.CanVeto()) {
        EndDialog(AnswerCancel);
        return;
    }
    SendCommand(AnswerCancel);
}

void TemplateDialog::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    content_.PaintDecorations(dc);
}

// ---------------------------------------------------------------------------------------------
// TemplatePanel

namespace detail {

CreatedPanel::CreatedPanel(wxWindow* parent, wxWindowID id, long style, bool hidden) {
    if (hidden) Hide();  // before Create: the window is made hidden
    Create(parent, id, wxDefaultPosition, wxDefaultSize, style);
}

}  // namespace detail

TemplatePanel::TemplatePanel(wxWindow* parent, const DialogTemplate& dialog, Start start)
    : CreatedPanel(parent, dialog.id, (dialog.style & DialogBorder) ? wxBORDER_SIMPLE : wxBORDER_NONE,
                   start == Start::Hidden),
      content_(this, dialog) {
    const DialogUnits& units = content_.Units();
    SetClientSize(content_.ClientSize());
    Move(units.ToPixelsX(dialog.x), units.ToPixelsY(dialog.y));
    Bind(wxEVT_PAINT, &TemplatePanel::OnPaint, this);
}

void TemplatePanel::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    content_.PaintDecorations(dc);
}

}  // namespace karvelon::platform
