#pragma once
// The record editor dialog, run on a transfer buffer of texts.
#include <array>
#include <string>

namespace karvelon {

// Eight number texts (bonus 1, bonus 2, picks 1 to 6) and the date text "MM/DD/YYYY".
// Strings, so any number read from a record or a file fits; the editor validates.
struct EditRecordBuffer {
    std::array<std::string, 8> numbers;
    std::string date;
};

class RecordEditor {
public:
    virtual ~RecordEditor() = default;
    // Runs the editor with the given caption; true on OK (buffer updated), false on Cancel.
    virtual bool Run(const std::string& caption, EditRecordBuffer& buffer) = 0;
};

}  // namespace karvelon
