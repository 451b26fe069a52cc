#pragma once
// The open and save file dialogs.
#include <optional>
#include <string>

namespace karvelon {

struct FileRequest {
    std::string title;
    std::string filter;            // "Description|*.ext;*.EXT|..."
    std::string defaultExtension;  // without the dot; added to a name that has none
    std::string initialFolder;     // where the dialog starts; empty: the toolkit's choice
    std::string initialName;       // proposed in the name field
    bool mustExist = false;        // open: the file must exist
    bool confirmOverwrite = false; // save: ask before replacing
};

class FileChooser {
public:
    virtual ~FileChooser() = default;
    // The chosen path, or nothing when the user cancelled.
    [[nodiscard]] virtual std::optional<std::string> Open(const FileRequest& request) = 0;
    [[nodiscard]] virtual std::optional<std::string> Save(const FileRequest& request) = 0;
};

}  // namespace karvelon
