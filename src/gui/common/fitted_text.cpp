#include "gui/common/fitted_text.h"

#include <algorithm>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/tokenzr.h>

#include "gui/common/core_text.h"
#include "platform/template_dialog.h"

namespace karvelon::gui {

namespace {

// Lines the text takes when words wrap at width pixels (a word wider than the line stands
// alone on its line), as the dialog's static text wraps them.
int WrappedLineCount(wxDC& dc, const wxString& text, int width) {
    int lines = 0;
    wxStringTokenizer paragraphs(text, "\n", wxTOKEN_RET_EMPTY_ALL);
    while (paragraphs.HasMoreTokens()) {
        const wxString paragraph = paragraphs.GetNextToken();
        ++lines;
        wxString line;
        wxStringTokenizer words(paragraph, " ", wxTOKEN_STRTOK);
        while (words.HasMoreTokens()) {
            const wxString word = words.GetNextToken();
            const wxString candidate = line.empty() ? word : line + " " + word;
            if (!line.empty() && dc.GetTextExtent(candidate).x > width) {
                ++lines;
                line = word;
            } else {
                line = candidate;
            }
        }
    }
    return lines;
}

}  // namespace

platform::DialogTemplate FitTextInTemplate(const platform::DialogTemplate& base, int textId,
                                           const std::string& text) {
    const auto item = std::find_if(base.controls.begin(), base.controls.end(),
                                   [&](const platform::ControlTemplate& c) { return c.id == textId; });
    if (item == base.controls.end() || text.empty()) return base;

    const wxFont font = platform::TemplateFont(base);
    const platform::DialogUnits units = platform::DialogUnits::ForFont(font);
    wxBitmap scratch(1, 1);
    wxMemoryDC dc(scratch);
    dc.SetFont(font);
    // Two pixels narrower than the item, so a line the toolkit may just fit counts as wrapped.
    const int width = units.ToPixelsX(item->cx) - 2;
    const int lineHeight = dc.GetFontMetrics().height;
    const int needed = WrappedLineCount(dc, CoreText(text), width) * lineHeight;
    const int room = units.ToPixelsY(item->cy);
    if (needed <= room || units.baseY <= 0) return base;

    const int extra = ((needed - room) * 8 + units.baseY - 1) / units.baseY;  // in dialog units
    const int top = item->y, bottom = item->y + item->cy;
    platform::DialogTemplate fitted = base;
    for (platform::ControlTemplate& c : fitted.controls) {
        if (c.y >= bottom) {
            c.y += extra;  // below the text
        } else if (c.y <= top && c.y + c.cy >= bottom) {
            c.cy += extra;  // the text itself, or a frame around it
        }
    }
    fitted.cy += extra;
    return fitted;
}

}  // namespace karvelon::gui
