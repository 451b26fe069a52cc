#pragma once
// Which window a notice, question or progress window that core asks for is shown over: the
// innermost modal dialog that is running (the dialog that asks), else the window the
// application names (the game view while one exists), else none.
class wxWindow;

namespace karvelon::gui {

class DialogOwner {
public:
    explicit DialogOwner(wxWindow* fallback = nullptr) : fallback_(fallback) {}
    // The application names the game view when it creates one and clears it when the view goes.
    void SetFallback(wxWindow* window) { fallback_ = window; }
    wxWindow* Fallback() const { return fallback_; }
    // The parent for the next window.
    wxWindow* Parent() const;

private:
    wxWindow* fallback_;
};

}  // namespace karvelon::gui
