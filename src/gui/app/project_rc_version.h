#pragma once
// The program's own version information (resources/tables/version.h), as the About box asks it.
#include <string>

#include "tables/version.h"

namespace karvelon::gui {

class ProjectRCVersion {
public:
    // Each gives true and the value's text (UTF-8) when the table has the value.
    bool ProductName(std::string& value) const { return Query("ProductName", value); }
    bool ProductVersion(std::string& value) const { return Query("ProductVersion", value); }
    bool LegalCopyright(std::string& value) const { return Query("LegalCopyright", value); }
    bool SpecialBuild(std::string& value) const { return Query("SpecialBuild", value); }

private:
    static bool Query(std::string_view key, std::string& value) {
        const std::string_view found = resources::VersionString(key);
        if (found.empty()) return false;
        value.assign(found);
        return true;
    }
};

}  // namespace karvelon::gui
