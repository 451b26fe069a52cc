#include "platform/fonts.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <system_error>
#include <thread>
#include <tuple>
#include <unordered_map>

#include <wx/dcmemory.h>
#include <wx/graphics.h>
#include <wx/fontenum.h>
#include <wx/fontutil.h>

#include "platform/toolkit_calls.h"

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

namespace {

// The text library's calls that load a font ahead, found at run time.
struct FontCalls {
    using Make = void* (*)();
    using Unref = void (*)(void*);
    using Surface = void* (*)(int, int, int);
    using Create = void* (*)(void*);
    using Update = void (*)(void*, void*);
    using SetDescription = void (*)(void*, const void*);
    using SetText = void (*)(void*, const char*, int);
    using PixelSize = void (*)(void*, int*, int*);
    using Families = void (*)(void*, void***, int*);
    using Free = void (*)(void*);
    using SetDefault = void (*)(void*);
    using CopyDescription = void* (*)(const void*);
    Make newMap = ToolkitFunction<Make>("pango_cairo_font_map_new");
    Unref unref = ToolkitFunction<Unref>("g_object_unref");
    Surface imageSurface = ToolkitFunction<Surface>("cairo_image_surface_create");
    Create cairo = ToolkitFunction<Create>("cairo_create");
    Unref destroyCairo = ToolkitFunction<Unref>("cairo_destroy");
    Unref destroySurface = ToolkitFunction<Unref>("cairo_surface_destroy");
    Create context = ToolkitFunction<Create>("pango_font_map_create_context");
    Update update = ToolkitFunction<Update>("pango_cairo_update_context");
    Create layout = ToolkitFunction<Create>("pango_layout_new");
    SetDescription describe = ToolkitFunction<SetDescription>("pango_layout_set_font_description");
    SetText text = ToolkitFunction<SetText>("pango_layout_set_text");
    PixelSize size = ToolkitFunction<PixelSize>("pango_layout_get_pixel_size");
    Families families = ToolkitFunction<Families>("pango_font_map_list_families");
    Free freeMemory = ToolkitFunction<Free>("g_free");
    Free freeDescription = ToolkitFunction<Free>("pango_font_description_free");
    SetDefault setDefault = ToolkitFunction<SetDefault>("pango_cairo_font_map_set_default");
    CopyDescription copy = ToolkitFunction<CopyDescription>("pango_font_description_copy");
    bool Complete() const {
        return newMap && unref && imageSurface && cairo && destroyCairo && destroySurface && context && update &&
               layout && describe && text && size && families && freeMemory && freeDescription && setDefault && copy;
    }
};

// A new font map with the families listed and `description` (if any) loaded and measured as a
// memory DC measures it: in a context of a cairo image surface.
void* LoadedFontMap(const FontCalls& calls, const void* description) {
    void* map = calls.newMap();
    if (!map) return nullptr;
    void** families = nullptr;
    int count = 0;
    calls.families(map, &families, &count);
    calls.freeMemory(families);
    if (description) {
        void* surface = calls.imageSurface(0, 1, 1);
        void* cr = calls.cairo(surface);
        void* context = calls.context(map);
        calls.update(cr, context);
        void* layout = calls.layout(context);
        calls.describe(layout, description);
        calls.text(layout, kAverageWidthLetters, -1);  // as the dialog units measure it
        int width = 0, height = 0;
        calls.size(layout, &width, &height);
        calls.unref(layout);
        calls.unref(context);
        calls.destroyCairo(cr);
        calls.destroySurface(surface);
    }
    return map;
}

}  // namespace

void StartFontSystem(const wxFont& first) {
#ifdef __WXGTK__
    // The toolkit's headers are not a build dependency; its libraries are loaded with it. The
    // configuration is read on a thread while this one loads the toolkit's settings and theme,
    // which change neither the environment nor the locale; it is read before this returns, so
    // the text library's own reading thread has nothing left to do. The font map made there is
    // this thread's from then on; nothing else has used it (font maps are not thread-safe).
    using ReadConfiguration = int (*)();
    using Settings = void* (*)();
    using DefaultFontMap = void* (*)();
    const auto read = ToolkitFunction<ReadConfiguration>("FcInit");
    static const FontCalls calls;
    const bool loading = calls.Complete();
    void* description = loading && first.IsOk() ? calls.copy(first.GetNativeFontInfo()->description) : nullptr;
    void* loaded = nullptr;
    std::thread reading;
    if (read) {
        try {
            reading = std::thread([read, loading, description, &loaded] {
                (void)read();
                if (loading) loaded = LoadedFontMap(calls, description);
            });
        } catch (const std::system_error&) {
            (void)read();
        }
    }
    if (auto settings = ToolkitFunction<Settings>("gtk_settings_get_default")) (void)settings();
    if (reading.joinable()) reading.join();
    if (description) calls.freeDescription(description);
    if (loaded) {
        calls.setDefault(loaded);
        calls.unref(loaded);
    } else if (auto get = ToolkitFunction<DefaultFontMap>("pango_cairo_font_map_get_default")) {
        (void)get();
    }
#endif
}

bool FaceInstalled(std::string_view requested) {
    return wxFontEnumerator::IsValidFacename(wxString::FromUTF8(InstalledFace(requested)));
}

namespace {

wxFont BuildFont(const FontRequest& request) {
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

}  // namespace

wxFont MakeFont(const FontRequest& request) {
    // Every drawing of an owner-drawn control asks for its fonts again, and building one (the
    // toolkit's font lookup at a pixel size) costs more than drawing a row of text. The fonts
    // are shared copies: changing one a caller got unshares it.
    using Key = std::tuple<std::string, int, int, int, bool, bool, bool>;
    static std::map<Key, wxFont> made;
    Key key{request.face, request.pointSize, request.pixelHeight, request.weight, request.italic, request.underline,
            request.fixedPitch};
    if (const auto found = made.find(key); found != made.end()) return found->second;
    if (made.size() >= 256) made.clear();  // sizes follow windows: keep the set small
    wxFont font = BuildFont(request);
    made.emplace(std::move(key), font);
    return font;
}

wxSize TextExtent(wxDC& dc, const wxString& text) {
    double xScale = 1, yScale = 1;
    dc.GetUserScale(&xScale, &yScale);
    double xLogical = 1, yLogical = 1;
    dc.GetLogicalScale(&xLogical, &yLogical);
    const wxFont& font = dc.GetFont();
    if (!dynamic_cast<wxMemoryDC*>(&dc) || xScale != 1 || yScale != 1 || xLogical != 1 || yLogical != 1 ||
        !font.IsOk())
        return dc.GetTextExtent(text);
    // Fonts are told apart by their shared data, which each entry keeps alive with a copy of
    // the font, so no other font can come to share its address.
    struct Measured {
        wxFont font;
        std::unordered_map<std::wstring, wxSize> extents;
    };
    static std::unordered_map<const wxObjectRefData*, Measured> fonts;
    auto found = fonts.find(font.GetRefData());
    if (found == fonts.end()) {
        if (fonts.size() >= 64) fonts.clear();  // fonts follow window sizes: keep the set small
        found = fonts.emplace(font.GetRefData(), Measured{font, {}}).first;
    }
    auto& extents = found->second.extents;
    const std::wstring key = text.ToStdWstring();
    if (const auto known = extents.find(key); known != extents.end()) return known->second;
    if (extents.size() >= 4096) extents.clear();  // dates and record numbers scrolled through
    const wxSize extent = dc.GetTextExtent(text);
    extents.emplace(key, extent);
    return extent;
}

void DrawText(wxDC& dc, const wxString& text, int x, int y) {
    wxGraphicsContext* context = dc.GetGraphicsContext();
    if (!context || dc.GetBackgroundMode() != wxBRUSHSTYLE_TRANSPARENT || dc.GetLogicalFunction() != wxCOPY ||
        text.find('\n') != wxString::npos) {
        dc.DrawText(text, x, y);
        return;
    }
    if (!text.empty()) context->DrawText(text, x, y);
}

}  // namespace karvelon::platform
