#include "gui/common/grid_paint.h"

#include <algorithm>

#include "platform/fonts.h"

namespace karvelon::gui::grid {

const wxColour kLightGrey(192, 192, 192);
const wxColour kDarkGrey(127, 127, 127);
const wxColour kWhite(255, 255, 255);
const wxColour kBlack(0, 0, 0);

void Fill(wxDC& dc, int x0, int y0, int x1, int y1, const wxColour& colour) {
    if (x1 < x0 || y1 < y0) return;
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(colour));
    dc.DrawRectangle(x0, y0, x1 - x0 + 1, y1 - y0 + 1);
}

void DottedVertical(wxDC& dc, int x, int y0, int y1, const wxColour& colour) {
    for (int y = y0; y <= y1; y += 2) Fill(dc, x, y, x, y, colour);
}

void DottedHorizontal(wxDC& dc, int x0, int x1, int y, const wxColour& colour) {
    for (int x = x0; x <= x1; x += 2) Fill(dc, x, y, x, y, colour);
}

void DottedBox(wxDC& dc, int x0, int y0, int x1, int y1, const wxColour& colour) {
    DottedHorizontal(dc, x0, x1, y0, colour);
    DottedHorizontal(dc, x0, x1, y1, colour);
    DottedVertical(dc, x0, y0, y1, colour);
    DottedVertical(dc, x1, y0, y1, colour);
}

void Panel(wxDC& dc, int x0, int y0, int x1, int y1, bool sunken) {
    const wxColour& light = sunken ? kDarkGrey : kWhite;
    const wxColour& shadow = sunken ? kWhite : kDarkGrey;
    Fill(dc, x0, y0, x1, y0, light);
    Fill(dc, x0, y0, x0, y1, light);
    Fill(dc, x0, y1, x1, y1, shadow);
    Fill(dc, x1, y0, x1, y1, shadow);
}

void FramedPanel(wxDC& dc, int right, int bottom) {
    Fill(dc, 0, 0, right, 0, kBlack);
    Fill(dc, 0, bottom, right, bottom, kBlack);
    Fill(dc, 0, 0, 0, bottom, kBlack);
    Fill(dc, right, 0, right, bottom, kBlack);
    Panel(dc, 1, 1, right - 1, bottom - 1);
}

void CentredText(wxDC& dc, const wxString& text, int left, int right, int y) {
    const wxSize extent = platform::TextExtent(dc, text);
    platform::DrawText(dc, text, left + (right - left - extent.x) / 2, y);
}

void CentredTexts::UseFont(wxDC& dc, const wxFont& font) {
    dc.SetFont(font);
    const wxString description = font.GetNativeFontInfoDesc();
    if (description == font_) return;
    font_ = description;
    widths_.clear();
}

void CentredTexts::Draw(wxDC& dc, const char* text, int left, int right, int y) {
    const wxString shown(text);
    auto found = widths_.find(text);
    if (found == widths_.end()) {
        if (widths_.size() >= 4096) widths_.clear();  // record numbers and dates scrolled through
        found = widths_.emplace(text, platform::TextExtent(dc, shown).x).first;
    }
    platform::DrawText(dc, shown, left + (right - left - found->second) / 2, y);
}

wxFont BoldArial(int pixelHeight) {
    platform::FontRequest request;
    request.face = "Arial";
    request.weight = 700;
    request.pixelHeight = std::max(1, pixelHeight);
    return platform::MakeFont(request);
}

}  // namespace karvelon::gui::grid
