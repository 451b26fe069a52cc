#include "core/controls/picture_validator.h"

namespace karvelon {

PictureMatch MatchPicture(std::string_view picture, std::string_view text) {
    if (text.empty()) return picture.empty() ? PictureMatch::Complete : PictureMatch::Empty;
    if (text.size() > picture.size()) return PictureMatch::Error;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char want = picture[i];
        const char got = text[i];
        const bool fits = want == '#' ? (got >= '0' && got <= '9') : got == want;
        if (!fits) return PictureMatch::Error;
    }
    return text.size() == picture.size() ? PictureMatch::Complete : PictureMatch::Incomplete;
}

bool PictureAcceptsTyping(std::string_view picture, std::string_view text) {
    return MatchPicture(picture, text) != PictureMatch::Error;
}

bool PictureAcceptsText(std::string_view picture, std::string_view text) {
    return MatchPicture(picture, text) == PictureMatch::Complete;
}

std::string PictureErrorText(std::string_view picture) {
    std::string text = "Input does not conform to picture:\n\"";
    text += picture;
    text += '"';
    return text;
}

}  // namespace karvelon
