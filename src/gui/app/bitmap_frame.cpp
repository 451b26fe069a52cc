#include "gui/app/bitmap_frame.h"

#include <vector>

#include <wx/menu.h>

#include "core/app/command_ids.h"
#include "core/app/main_accelerators_20101.h"
#include "core/app/main_menu_20101.h"
#include "gui/app/logo_client.h"

namespace karvelon::gui {

namespace {

// The menu ids lie in two ranges: Exit, and 26301 to 26427.
constexpr int kFirstCommand = commands::FileNew;
constexpr int kLastCommand = commands::HelpAbout;

wxMenuBar* BuildMenuBar() {
    auto* bar = new wxMenuBar;
    std::vector<std::pair<wxMenu*, wxString>> open;  // the popups being filled, innermost last
    for (const MenuEntry& entry : Menu20101()) {
        const wxString text = wxString::FromUTF8(entry.text.data(), entry.text.size());
        switch (entry.kind) {
            case MenuEntryKind::Popup:
                open.emplace_back(new wxMenu, text);
                break;
            case MenuEntryKind::EndPopup: {
                auto [menu, title] = open.back();
                open.pop_back();
                if (open.empty()) {
                    bar->Append(menu, title);
                } else {
                    open.back().first->AppendSubMenu(menu, title);
                }
                break;
            }
            case MenuEntryKind::Separator:
                open.back().first->AppendSeparator();
                break;
            case MenuEntryKind::Item: {
                wxMenuItem* item = open.back().first->Append(entry.id, text, wxEmptyString,
                                                             entry.checkable ? wxITEM_CHECK : wxITEM_NORMAL);
                if (entry.grayed) item->Enable(false);
                break;
            }
        }
    }
    return bar;
}

}  // namespace

BitmapFrame::BitmapFrame(FrameOwner& owner, const wxString& title, int logoId, const Resources& resources)
    : WithKeptLook(nullptr, wxID_ANY, title, wxDefaultPosition, wxSize(800, 600), wxDEFAULT_FRAME_STYLE | wxCLIP_CHILDREN),
      owner_(owner),
      logoId_(logoId) {
    SetBackgroundColour(ClientGrey());
    SetMenuBar(BuildMenuBar());
    client_ = new LogoClient(this, resources, logoId);

    Bind(wxEVT_CHAR_HOOK, &BitmapFrame::OnCharHook, this);
    Bind(wxEVT_MENU, &BitmapFrame::OnMenu, this, kFirstCommand, kLastCommand);
    Bind(wxEVT_MENU, &BitmapFrame::OnMenu, this, commands::Exit);
    Bind(wxEVT_UPDATE_UI, &BitmapFrame::OnUpdateUi, this, kFirstCommand, kLastCommand);
    Bind(wxEVT_UPDATE_UI, &BitmapFrame::OnUpdateUi, this, commands::Exit);
    Bind(wxEVT_CLOSE_WINDOW, &BitmapFrame::OnClose, this);
    Bind(wxEVT_ACTIVATE, &BitmapFrame::OnActivate, this);
}

wxWindow* BitmapFrame::Client() const { return client_; }

void BitmapFrame::SetCheck(int commandId, bool checked) {
    if (wxMenuItem* item = GetMenuBar() ? GetMenuBar()->FindItem(commandId) : nullptr) {
        if (item->IsCheckable()) item->Check(checked);
    }
}

KeyPress BitmapFrame::KeyPressOf(const wxKeyEvent& event) {
    KeyPress key;
    const int code = event.GetKeyCode();
    if (code >= WXK_F1 && code <= WXK_F12) key.functionKey = code - WXK_F1 + 1;
    key.escape = code == WXK_ESCAPE;
    if (event.ShiftDown()) key.modifiers |= KeyShift;
    if (event.RawControlDown()) key.modifiers |= KeyCtrl;
    if (event.AltDown()) key.modifiers |= KeyAlt;
    return key;
}

// Runs before the focused window and before the toolkit's menu keys: a key of the table never
// reaches the toolkit, so its own bindings of the menu labels' keys never fire.
void BitmapFrame::OnCharHook(wxKeyEvent& event) {
    if (!owner_.OnFrameKey(KeyPressOf(event))) event.Skip();
}

void BitmapFrame::OnMenu(wxCommandEvent& event) { owner_.OnMenuCommand(event.GetId()); }

void BitmapFrame::OnUpdateUi(wxUpdateUIEvent& event) { event.Enable(owner_.IsCommandEnabled(event.GetId())); }

void BitmapFrame::OnClose(wxCloseEvent& event) {
    if (event.CanVeto() && owner_.PutOffClose()) {
        event.Veto();
        return;
    }
    if (!owner_.CanCloseFrame()) {
        if (event.CanVeto()) {
            event.Veto();
            return;
        }
    }
    owner_.OnFrameClosing();
    Hide();
    Destroy();
}

// With nothing focused, GTK would hand a key straight to the menu's accelerators; keep the
// focus inside the frame so the key hook always sees it first.
void BitmapFrame::OnActivate(wxActivateEvent& event) {
    if (event.GetActive() && client_ && !FindFocus()) client_->SetFocus();
    event.Skip();
}

}  // namespace karvelon::gui
