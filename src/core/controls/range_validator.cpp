#include "core/controls/range_validator.h"

#include <limits>

namespace karvelon {

namespace {

bool TakesCharacter(const NumberRange& range, char c) {
    if (c >= '0' && c <= '9') return true;
    if (c == '+') return true;
    return c == '-' && range.min < 0;
}

}  // namespace

bool RangeAcceptsTyping(const NumberRange& range, std::string_view text) {
    for (char c : text)
        if (!TakesCharacter(range, c)) return false;
    return true;
}

bool RangeAcceptsText(const NumberRange& range, std::string_view text) {
    if (!RangeAcceptsTyping(range, text)) return false;
    const std::int64_t value = LeadingNumber(text);
    return value >= range.min && value <= range.max;
}

std::int64_t LeadingNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    constexpr std::int64_t limit = std::numeric_limits<std::int64_t>::max() / 10 - 1;
    std::int64_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        if (value < limit) value = value * 10 + (text[i] - '0');
    }
    return negative ? -value : value;
}

std::string RangeErrorText(const NumberRange& range) {
    return "Value is not in the range " + std::to_string(range.min) + " to " + std::to_string(range.max) + ".";
}

}  // namespace karvelon
