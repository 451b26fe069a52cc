#pragma once
// The Prompter port on the program's dialogs: notices in the message window, questions in the
// Yes/No/Cancel dialog, and the framework-style message box, each over the window the
// DialogOwner names.
#include <string>

#include "core/ports/prompter.h"
#include "gui/common/dialog_owner.h"

class wxWindow;

namespace karvelon::gui {

// The framework-style message box over parent: an empty caption gives the program's name.
// Returns the Answer of the button pressed (Escape gives the box's cancelling answer).
int ShowMessageBox(wxWindow* parent, const std::string& caption, const std::string& text,
                   BoxButtons buttons, BoxIcon icon);

class DialogPrompter final : public Prompter {
public:
    explicit DialogPrompter(const DialogOwner& owner) : owner_(owner) {}

    // An empty caption keeps the message window's own, "Karvelon...".
    void Message(const std::string& caption, const std::string& text) override;
    // An empty caption leaves the caption bar empty.
    int Question(const std::string& caption, const std::string& text) override;
    int MessageBox(const std::string& caption, const std::string& text, BoxButtons buttons,
                   BoxIcon icon) override;

private:
    const DialogOwner& owner_;
};

}  // namespace karvelon::gui
