#pragma once
// Checks an edit field's text against a picture such as "##/##/####": '#' takes one digit and
// every other character must be typed as it stands (nothing is filled in for the user).
#include <string>
#include <string_view>

namespace karvelon {

enum class PictureMatch {
    Empty,       // nothing typed yet
    Incomplete,  // a correct beginning
    Complete,    // fills the picture
    Error,       // a character that does not fit, or too many
};

PictureMatch MatchPicture(std::string_view picture, std::string_view text);

// While typing: the text so far must be a beginning of the picture.
bool PictureAcceptsTyping(std::string_view picture, std::string_view text);
// On OK: the text must fill the picture.
bool PictureAcceptsText(std::string_view picture, std::string_view text);

// "Input does not conform to picture:\n\"<picture>\"".
std::string PictureErrorText(std::string_view picture);

// The picture of the date fields.
inline constexpr std::string_view DatePicture = "##/##/####";

}  // namespace karvelon
