#include "platform/fonts.h"

#include <algorithm>
#include <cctype>

#include <wx/fontenum.h>

namespace karvelon::platform {

namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

constexpr const char* kSans = "Liberation Sans";
constexpr const char* kMono = "Liberation Mono";
constexpr const char* kSerif = "Liberation Serif";

}  // namespace

std::string InstalledFace(std::string_view requested) {
    const std::string face = Lower(requested);
    if (face.empty() || face == "arial" || face == "ms sans serif" || face == "helv" ||
        face == "helvetica" || face == "system")
        return kSans;
    if (face == "courier new" || face == "courier") return kMono;
    if (face == "times new roman" || face == "tms rmn") return kSerif;
    return std::string(requested);
}

bool FaceInstalled(std::string_view requested) {
    return wxFontEnumerator::IsValidFacename(wxString::FromUTF8(InstalledFace(requested)));
}

wxFont MakeFont(const FontRequest& request) {
    const std::string face =
        request.face.empty() && request.fixedPitch ? std::string(kMono) : InstalledFace(request.face);
    wxFontInfo info = request.pixelHeight > 0 ? wxFontInfo(wxSize(0, request.pixelHeight))
                                              : wxFontInfo(std::max(1, request.pointSize));
    info.FaceName(wxString::FromUTF8(face))
        .Family(request.fixedPitch ? wxFONTFAMILY_TELETYPE : wxFONTFAMILY_SWISS)
        .Italic(request.italic)
        .Underlined(request.underline);
    wxFont font(info);
    font.SetNumericWeight(std::clamp(request.weight, 1, 1000));
    return font.IsOk() ? font : *wxNORMAL_FONT;
}

}  // namespace karvelon::platform
