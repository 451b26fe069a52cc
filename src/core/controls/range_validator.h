#pragma once
// Checks a number field against a minimum and maximum. Typing is limited to digits and '+'
// (and '-' when the range reaches below 0); on OK the number the text starts with must lie in
// the range. An empty field counts as 0.
#include <cstdint>
#include <string>
#include <string_view>

namespace karvelon {

struct NumberRange {
    std::int32_t min = 0;
    std::int32_t max = 0;
};

// While typing: every character is one the field takes.
bool RangeAcceptsTyping(const NumberRange& range, std::string_view text);
// On OK: the characters fit and the value lies within min..max.
bool RangeAcceptsText(const NumberRange& range, std::string_view text);

// The number at the start of a text: blanks, an optional sign, then digits; 0 when there is
// none. A value too large for 64 bits stops growing instead of overflowing.
std::int64_t LeadingNumber(std::string_view text);

// "Value is not in the range <min> to <max>."
std::string RangeErrorText(const NumberRange& range);

}  // namespace karvelon
