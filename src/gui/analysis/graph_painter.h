#pragma once
// Draws a laid-out chart onto a device context, shape by shape, pixel-exact: fills and
// horizontal or vertical lines as pixel rectangles, slanted lines with a 1-pixel pen.
#include <wx/dc.h>
#include <wx/font.h>

#include "core/analysis/graph_layout.h"

namespace karvelon::gui {

// The chart's label font: "Arial" (as the platform maps it), light, pixelHeight high.
wxFont GraphFont(int pixelHeight);

// Measures text on dc in the font selected there.
class DcTextMeasure final : public GraphTextMeasure {
public:
    explicit DcTextMeasure(wxDC& dc) : dc_(dc) {}
    GraphTextSize Measure(const std::string& text) const override;

private:
    wxDC& dc_;
};

// Draws every shape of layout onto dc in order; the label font must be selected on dc.
void PaintGraph(wxDC& dc, const GraphLayout& layout);

}  // namespace karvelon::gui
