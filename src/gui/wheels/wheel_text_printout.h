#pragma once
// The wheel editor's text as printed pages: a framed heading "Custom Wheel - Page n - <time>"
// two lines high, then the chosen lines one line height apart from three lines down, and a line
// along the page's bottom edge. Courier New, 10 points.
#include <functional>
#include <string>
#include <vector>

#include "platform/print_job.h"

namespace karvelon::gui {

class WheelTextPrintout final : public platform::PrintContent {
public:
    // lines: UTF-8, 1-based in the print range; stamp: the time in ctime's form.
    WheelTextPrintout(std::vector<std::string> lines, std::string stamp);

    // The lines from range.from to range.to (1-based) are printed; all of them until told.
    void RangeChosen(const platform::PrintRange& range) override;

    std::function<void(int page)> onPage;

    int Paginate(wxDC& dc, const wxSize& pageSize) override;
    void PageStarting(int page) override;
    void DrawBand(wxDC& dc, const platform::PrintBand& band) override;

    int LinesPerPage() const { return linesPerPage_; }

private:
    void SelectFont(wxDC& dc) const;

    std::vector<std::string> lines_;
    std::string stamp_;
    int first_ = 1;
    int last_;
    wxSize page_;
    int lineHeight_ = 1;
    int linesPerPage_ = 1;
};

// The lines of a text as the printout takes them: split at LF; a final line end starts no line.
std::vector<std::string> PrintedLines(const std::string& text);

}  // namespace karvelon::gui
