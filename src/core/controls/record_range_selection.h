#pragma once
// The record range that Edit/Select makes of the two typed record numbers.
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/ports/record_list.h"

namespace karvelon {

// Start below 1 becomes 1, an end before the start becomes the start, and both are kept within
// 1..count, so the range only ever names records that exist. Nothing (no selection) when the
// list is empty or the range is the whole list.
std::optional<RecordRange> TypedRecordRange(std::int64_t start, std::int64_t end, std::int32_t count);

// The same from the fields' texts: each is read as the number its first line starts with
// (0 when it starts with none).
std::optional<RecordRange> TypedRecordRange(std::string_view startText, std::string_view endText,
                                            std::int32_t count);

// Digits a record number field takes: enough for any list count.
inline constexpr int RecordNumberDigits = 10;

}  // namespace karvelon
