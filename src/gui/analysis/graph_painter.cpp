#include "gui/analysis/graph_painter.h"

#include <algorithm>
#include <vector>

#include <wx/brush.h>
#include <wx/graphics.h>
#include <wx/pen.h>

#include "platform/fonts.h"

namespace karvelon::gui {
namespace {

wxColour ToColour(GraphColour c) { return wxColour(RedOf(c), GreenOf(c), BlueOf(c)); }

void FillPixels(wxDC& dc, const wxColour& colour, int x0, int y0, int x1, int y1) {
    if (x1 <= x0 || y1 <= y0) return;
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(colour));
    dc.DrawRectangle(x0, y0, x1 - x0, y1 - y0);
}

// A line from (x0, y0) to (x1, y1) without its end pixel, as the chart's geometry counts it.
void Line(wxDC& dc, const wxColour& colour, int x0, int y0, int x1, int y1) {
    if (y0 == y1) {
        if (x0 < x1) FillPixels(dc, colour, x0, y0, x1, y0 + 1);
        else FillPixels(dc, colour, x1 + 1, y0, x0 + 1, y0 + 1);
    } else if (x0 == x1) {
        if (y0 < y1) FillPixels(dc, colour, x0, y0, x0 + 1, y1);
        else FillPixels(dc, colour, x0, y1 + 1, x0 + 1, y0 + 1);
    } else {
        dc.SetPen(wxPen(colour, 1));
        dc.DrawLine(x0, y0, x1, y1);
    }
}

}  // namespace

wxFont GraphFont(int pixelHeight) {
    platform::FontRequest request;
    request.face = "Arial";
    request.pixelHeight = std::max(pixelHeight, 1);
    request.weight = 300;
    return platform::MakeFont(request);
}

GraphTextSize DcTextMeasure::Measure(const std::string& text) const {
    const wxSize extent = platform::TextExtent(dc_, wxString::FromUTF8(text));
    return {extent.x, extent.y};
}

void PaintGraph(wxDC& dc, const GraphLayout& layout) {
    // Crisp pixels: the geometry is in whole pixels and must not be smeared.
    if (wxGraphicsContext* gc = dc.GetGraphicsContext()) gc->SetAntialiasMode(wxANTIALIAS_NONE);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    for (const GraphShape& shape : layout.shapes) {
        const wxColour colour = ToColour(shape.colour);
        switch (shape.kind) {
            case GraphShape::Kind::Fill:
                FillPixels(dc, colour, shape.x0, shape.y0, shape.x1, shape.y1);
                break;
            case GraphShape::Kind::Line:
                Line(dc, colour, shape.x0, shape.y0, shape.x1, shape.y1);
                break;
            case GraphShape::Kind::Polyline:
                for (std::size_t i = 1; i < shape.points.size(); ++i) {
                    const GraphPoint& a = shape.points[i - 1];
                    const GraphPoint& b = shape.points[i];
                    Line(dc, colour, a.x, a.y, b.x, b.y);
                }
                break;
            case GraphShape::Kind::Text:
                dc.SetTextForeground(colour);
                if (shape.downward) dc.DrawRotatedText(wxString::FromUTF8(shape.text), shape.x0, shape.y0, -90);
                else platform::DrawText(dc, wxString::FromUTF8(shape.text), shape.x0, shape.y0);
                break;
        }
    }
}

}  // namespace karvelon::gui
