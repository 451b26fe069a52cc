#pragma once
// The program's version information: one string table in US English, Windows Latin-1
// (translation 0x040904E4), as the About box reads it.
#include <cstdint>
#include <string_view>

namespace karvelon::resources {

struct VersionValue {
    std::string_view key;
    std::string_view value;
};

// The language (high word) and code page (low word) of the table, read as one 32-bit value.
inline constexpr std::uint32_t kVersionTranslation = 0x040904E4;

// There is no "SpecialBuild" value.
inline constexpr VersionValue kVersionStrings[] = {
    {"CompanyName", "The Karvelon developers"},
    {"FileDescription", "Karvelon lottery number analysis"},
    {"FileVersion", "1.22"},
    {"InternalName", "karvelon"},
    {"LegalCopyright", "Copyright \u00A9 2026 The Karvelon developers. All rights reserved."},
    {"OriginalFilename", "karvelon"},
    {"ProductName", "Karvelon"},
    {"ProductVersion", "1.22"},
};

// The value of a key; empty when the table has none.
constexpr std::string_view VersionString(std::string_view key) {
    for (const VersionValue& entry : kVersionStrings) {
        if (entry.key == key) return entry.value;
    }
    return {};
}

}  // namespace karvelon::resources
