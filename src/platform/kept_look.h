#pragma once
// A top-level window whose default look (font and colours) is worked out once per theme.
#include <optional>
#include <utility>

#include <wx/event.h>
#include <wx/window.h>

namespace karvelon::platform {

// The toolkit works a top-level window's default look out by styling its window afresh, and
// every paint of the window asks for it (its paint DC takes the window's font and colours).
// The look depends on the theme alone: it is kept until the theme changes.
template <class Window>
class WithKeptLook : public Window {
public:
    template <class... Args>
    explicit WithKeptLook(Args&&... args) : Window(std::forward<Args>(args)...) {
        this->Bind(wxEVT_SYS_COLOUR_CHANGED, [this](wxSysColourChangedEvent& event) {
            look_.reset();
            event.Skip();
        });
    }

    wxVisualAttributes GetDefaultAttributes() const override {
        if (!look_) look_ = Window::GetDefaultAttributes();
        return *look_;
    }

private:
    mutable std::optional<wxVisualAttributes> look_;
};

}  // namespace karvelon::platform
