#pragma once
// Message dialogs show their whole text however long it is: the text item keeps its width and,
// when the wrapped text needs more lines than it has room for, grows downwards; what lies below
// it moves down, frames around it grow with it, and so does the dialog.
#include <string>

#include "platform/dialog_template.h"

namespace karvelon::gui {

// The template with item textId made tall enough for text in the template's font.
platform::DialogTemplate FitTextInTemplate(const platform::DialogTemplate& base, int textId,
                                           const std::string& text);

}  // namespace karvelon::gui
