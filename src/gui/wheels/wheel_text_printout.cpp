#include "gui/wheels/wheel_text_printout.h"

#include <algorithm>
#include <utility>

#include <wx/dc.h>

#include "platform/fonts.h"

namespace karvelon::gui {

std::vector<std::string> PrintedLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(at, end - at);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        at = end + 1;
    }
    return lines;
}

WheelTextPrintout::WheelTextPrintout(std::vector<std::string> lines, std::string stamp)
    : lines_(std::move(lines)), stamp_(std::move(stamp)), last_(static_cast<int>(lines_.size())) {}

void WheelTextPrintout::RangeChosen(const platform::PrintRange& range) {
    const int count = static_cast<int>(lines_.size());
    first_ = std::clamp(range.from, 1, std::max(count, 1));
    last_ = std::clamp(range.to, first_ - 1, count);
}

void WheelTextPrintout::SelectFont(wxDC& dc) const {
    const wxFont font = platform::MakeFont({.face = "Courier New", .pointSize = 10, .weight = 300, .fixedPitch = true});
    dc.SetFont(platform::DeviceFont(dc, font, 10));
}

int WheelTextPrintout::Paginate(wxDC& dc, const wxSize& pageSize) {
    page_ = pageSize;
    SelectFont(dc);
    lineHeight_ = std::max(dc.GetCharHeight(), 1);
    // Lines go from three lines down to where the next would pass the page's height.
    linesPerPage_ = std::max((pageSize.y - 3 * lineHeight_) / lineHeight_, 1);
    const int count = last_ - first_ + 1;
    return count <= 0 ? 1 : (count + linesPerPage_ - 1) / linesPerPage_;
}

void WheelTextPrintout::PageStarting(int page) {
    if (onPage) onPage(page);
}

void WheelTextPrintout::DrawBand(wxDC& dc, const platform::PrintBand& band) {
    SelectFont(dc);
    dc.SetTextForeground(*wxBLACK);
    dc.SetPen(wxPen(*wxBLACK, std::max(lineHeight_ / 16, 1)));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(0, 0, page_.x, 2 * lineHeight_);
    const wxString heading = wxString::Format("Custom Wheel - Page %d - %s", band.page, wxString::FromUTF8(stamp_));
    const wxSize extent = dc.GetTextExtent(heading);
    dc.DrawText(heading, (page_.x - extent.x) / 2, lineHeight_ / 2);
    const int start = first_ + (band.page - 1) * linesPerPage_;
    for (int i = 0; i < linesPerPage_ && start + i <= last_; ++i)
        dc.DrawText(wxString::FromUTF8(lines_[start + i - 1]), 0, (3 + i) * lineHeight_);
    dc.DrawLine(0, page_.y - 1, page_.x, page_.y - 1);
}

}  // namespace karvelon::gui
