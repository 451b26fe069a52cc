#pragma once
// The chart as a printed page: one page, the printable area as its surface, the header with
// the document name and the time, and one band covering the page with text and graphics.
//
// The chart's geometry is in device pixels (1-pixel lines, blocks a few pixels high), made for
// printers of about 300 dpi. On a finer device the page is drawn as a 300 dpi device scaled
// up, so lines and blocks keep a visible size on paper.
#include <functional>
#include <string>

#include "core/analysis/graph_layout.h"
#include "core/analysis/graph_model.h"
#include "platform/print_job.h"

namespace karvelon::gui {

class GraphPrintout final : public platform::PrintContent {
public:
    // model must outlive the printout. colour: the print settings ask for colour.
    GraphPrintout(const GraphModel& model, std::string header, bool colour);

    // Told the page and each band as they start (the printing status window shows them).
    std::function<void(int page)> onPage;
    std::function<void(int band)> onBand;

    int Paginate(wxDC& dc, const wxSize& pageSize) override;
    void PageStarting(int page) override;
    void DrawBand(wxDC& dc, const platform::PrintBand& band) override;

    static constexpr int LaidOutPixelsPerInch = 300;

    // What the page was laid out as (after Paginate), in pixels of PixelsPerInch() each.
    const GraphLayout& Layout() const { return layout_; }
    const GraphSurface& Surface() const { return surface_; }
    int PixelsPerInch() const { return ppi_; }

private:
    const GraphModel& model_;
    GraphSurface surface_;
    GraphLayout layout_;
    void SelectFont(wxDC& dc) const;

    int ppi_ = 0;        // of the laid-out page
    double scale_ = 1;   // device pixels per laid-out pixel
};

}  // namespace karvelon::gui
