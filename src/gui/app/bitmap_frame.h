#pragma once
// The main frame: menu 20101, a light grey client area with the logo centred, the key hook that
// applies accelerator table 20101 before the toolkit sees a key, and the menu's check marks.
// What the commands do is the application's business: the frame asks its owner.
#include <wx/frame.h>

#include "core/app/key_hook.h"
#include "core/ports/game_view_port.h"
#include "platform/kept_look.h"

namespace karvelon {
class Resources;
}

namespace karvelon::gui {

class LogoClient;

// What the frame asks of the application that owns it.
class FrameOwner {
public:
    virtual ~FrameOwner() = default;
    // A key press before any window sees it; true when it was taken.
    virtual bool OnFrameKey(const KeyPress& key) = 0;
    // A command picked from the menu.
    virtual void OnMenuCommand(int commandId) = 0;
    // Whether a menu item may be chosen now (asked each time its popup opens).
    virtual bool IsCommandEnabled(int commandId) = 0;
    // A close asked for while an operation lets messages through (the window manager's close
    // box during a load, say) waits for the operation to end: true when this one was put off.
    virtual bool PutOffClose() = 0;
    // The close test: true when the program may end. Asked once per close attempt.
    virtual bool CanCloseFrame() = 0;
    // The frame is about to be destroyed (the close test has passed).
    virtual void OnFrameClosing() = 0;
};

class BitmapFrame final : public platform::WithKeptLook<wxFrame>, public MenuPort {
public:
    static constexpr int LogoResourceId = 20105;

    BitmapFrame(FrameOwner& owner, const wxString& title, int logoId, const Resources& resources);

    // The client area: parent of the game view and of the tool dialogs.
    wxWindow* Client() const;
    LogoClient* LogoArea() const { return client_; }
    int LogoId() const { return logoId_; }

    void SetCheck(int commandId, bool checked) override;

    // Turns a key event into the key hook's terms (function keys, Escape, modifiers).
    static KeyPress KeyPressOf(const wxKeyEvent& event);

private:
    void OnCharHook(wxKeyEvent& event);
    void OnMenu(wxCommandEvent& event);
    void OnUpdateUi(wxUpdateUIEvent& event);
    void OnClose(wxCloseEvent& event);
    void OnActivate(wxActivateEvent& event);

    FrameOwner& owner_;
    int logoId_;
    LogoClient* client_ = nullptr;
};

}  // namespace karvelon::gui
