#pragma once
// The open and save file dialogs of the toolkit, as the FileChooser port; and the machine's clock.
#include "core/ports/clock.h"
#include "core/ports/file_chooser.h"

namespace karvelon::gui {

// Dialogs open over the program's main window.
class FileChooserDialogs final : public FileChooser {
public:
    std::optional<std::string> Open(const FileRequest& request) override;
    std::optional<std::string> Save(const FileRequest& request) override;
};

class SystemClock final : public Clock {
public:
    CalendarDate Today() const override;
    std::int64_t Seconds() const override;
};

}  // namespace karvelon::gui
