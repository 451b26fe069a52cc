#include "core/controls/record_range_selection.h"

#include <algorithm>

#include "core/controls/range_validator.h"

namespace karvelon {

std::optional<RecordRange> TypedRecordRange(std::int64_t start, std::int64_t end, std::int32_t count) {
    if (count <= 0) return std::nullopt;
    if (start <= 0) start = 1;
    if (end < start) end = start;
    start = std::min<std::int64_t>(start, count);
    end = std::min<std::int64_t>(end, count);
    if (start == 1 && end == count) return std::nullopt;
    return RecordRange{static_cast<int>(start), static_cast<int>(end)};
}

namespace {

std::string_view FirstLine(std::string_view text) {
    const auto end = text.find_first_of("\r\n");
    return end == std::string_view::npos ? text : text.substr(0, end);
}

}  // namespace

std::optional<RecordRange> TypedRecordRange(std::string_view startText, std::string_view endText,
                                            std::int32_t count) {
    return TypedRecordRange(LeadingNumber(FirstLine(startText)), LeadingNumber(FirstLine(endText)), count);
}

}  // namespace karvelon
