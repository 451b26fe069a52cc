#include "gui/analysis/graph_printout.h"

#include <algorithm>
#include <utility>

#include "gui/analysis/graph_painter.h"

namespace karvelon::gui {

GraphPrintout::GraphPrintout(const GraphModel& model, std::string header, bool colour) : model_(model) {
    surface_.Printing = true;
    surface_.ColorDevice = colour;
    surface_.Header = std::move(header);
}

int GraphPrintout::Paginate(wxDC& dc, const wxSize& pageSize) {
    const int devicePpi = std::max(dc.GetPPI().y, 1);
    scale_ = devicePpi > LaidOutPixelsPerInch ? static_cast<double>(devicePpi) / LaidOutPixelsPerInch : 1.0;
    ppi_ = devicePpi > LaidOutPixelsPerInch ? LaidOutPixelsPerInch : devicePpi;
    surface_.Width = static_cast<int>(pageSize.x / scale_);
    surface_.Height = static_cast<int>(pageSize.y / scale_);
    surface_.FontHeight = (8 * ppi_ + 36) / 72;  // 8 points, rounded
    surface_.BlockSize = (15 * ppi_ + 127) / 254;  // 1.5 mm, rounded
    dc.SetUserScale(scale_, scale_);
    SelectFont(dc);
    layout_ = LayoutGraph(model_, surface_, DcTextMeasure(dc));
    dc.SetUserScale(1, 1);
    return 1;
}

// wx sizes fonts as if the device's pixels were the screen's; 8 points on the laid-out page.
void GraphPrintout::SelectFont(wxDC& dc) const {
    wxFont font = GraphFont(surface_.FontHeight);
    const double screen = wxGetDisplayPPI().y;
    font.SetFractionalPointSize(8.0 * (screen > 0 ? ppi_ / screen : 1.0));
    dc.SetFont(font);
}

void GraphPrintout::PageStarting(int page) {
    if (onPage) onPage(page);
}

void GraphPrintout::DrawBand(wxDC& dc, const platform::PrintBand& band) {
    if (onBand) onBand(band.number);
    dc.SetUserScale(scale_, scale_);
    SelectFont(dc);
    PaintGraph(dc, layout_);
    dc.SetUserScale(1, 1);
}

}  // namespace karvelon::gui
