#pragma once
// The string table: the framework's own texts that the program shows, by their numeric ids.
// (Kept under tables/: a top-level resources/strings.h would shadow the C library's <strings.h>.)
#include <string_view>

namespace karvelon::resources {

struct StringEntry {
    int id;
    std::string_view text;
};

// The validators' messages: a date that does not fill its picture (argument: the picture) and a
// number outside its range (arguments: minimum and maximum, as long).
inline constexpr int StringPictureMismatch = 32520;
inline constexpr int StringNotInRange = 32522;

inline constexpr StringEntry kStringTable[] = {
    {StringPictureMismatch, "Input does not conform to picture:\n\"%s\""},
    {StringNotInRange, "Value is not in the range %ld to %ld."},
};

// The text of a string id; empty when the table has none.
constexpr std::string_view LoadString(int id) {
    for (const StringEntry& entry : kStringTable) {
        if (entry.id == id) return entry.text;
    }
    return {};
}

}  // namespace karvelon::resources
