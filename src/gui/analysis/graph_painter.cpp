#include "gui/analysis/graph_painter.h"

#include <algorithm>
#include <vector>

#include <wx/brush.h>
#include <wx/graphics.h>
#include <wx/pen.h>

#include "gui/common/grid_paint.h"
#include "platform/fonts.h"

namespace karvelon::gui {
namespace {

wxColour ToColour(GraphColour c) { return wxColour(RedOf(c), GreenOf(c), BlueOf(c)); }

// The chart's rectangles of whole pixels. Where the DC has a graphics context, a run of them in
// one colour is filled as one path: a chart has some five hundred, mostly in a few colours, and
// each filled on its own costs a brush and a fill of its own. The pixels are the same, as
// nothing is smoothed and the rectangles of a run are filled in the colour they would have had.
class PixelFills {
public:
    explicit PixelFills(wxDC& dc) : dc_(dc), context_(dc.GetGraphicsContext()) {}
    PixelFills(const PixelFills&) = delete;
    PixelFills& operator=(const PixelFills&) = delete;
    ~PixelFills() { Flush(); }

    void Fill(const wxColour& colour, int x0, int y0, int x1, int y1) {
        if (x1 <= x0 || y1 <= y0) return;
        if (!context_) {
            grid::Fill(dc_, x0, y0, x1 - 1, y1 - 1, colour);
            return;
        }
        if (pending_ && colour != colour_) Flush();
        if (!pending_) {
            path_ = context_->CreatePath();
            colour_ = colour;
            pending_ = true;
        }
        path_.AddRectangle(x0, y0, x1 - x0, y1 - y0);
    }

    // Before anything else is drawn over the rectangles so far.
    void Flush() {
        if (!pending_) return;
        pending_ = false;
        context_->SetPen(*wxTRANSPARENT_PEN);
        context_->SetBrush(wxBrush(colour_));
        context_->FillPath(path_, wxWINDING_RULE);
        // What the DC holds it has set on the context too; what is drawn through it next relies on that.
        context_->SetPen(dc_.GetPen());
        context_->SetBrush(dc_.GetBrush());
    }

    // A line from (x0, y0) to (x1, y1) without its end pixel, as the chart's geometry counts it.
    void Line(const wxColour& colour, int x0, int y0, int x1, int y1) {
        if (y0 == y1) {
            if (x0 < x1) Fill(colour, x0, y0, x1, y0 + 1);
            else Fill(colour, x1 + 1, y0, x0 + 1, y0 + 1);
        } else if (x0 == x1) {
            if (y0 < y1) Fill(colour, x0, y0, x0 + 1, y1);
            else Fill(colour, x0, y1 + 1, x0 + 1, y0 + 1);
        } else {
            Flush();
            dc_.SetPen(wxPen(colour, 1));
            dc_.DrawLine(x0, y0, x1, y1);
        }
    }

private:
    wxDC& dc_;
    wxGraphicsContext* context_;
    wxGraphicsPath path_;
    wxColour colour_;
    bool pending_ = false;
};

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
    PixelFills fills(dc);
    for (const GraphShape& shape : layout.shapes) {
        const wxColour colour = ToColour(shape.colour);
        switch (shape.kind) {
            case GraphShape::Kind::Fill:
                fills.Fill(colour, shape.x0, shape.y0, shape.x1, shape.y1);
                break;
            case GraphShape::Kind::Line:
                fills.Line(colour, shape.x0, shape.y0, shape.x1, shape.y1);
                break;
            case GraphShape::Kind::Polyline:
                for (std::size_t i = 1; i < shape.points.size(); ++i) {
                    const GraphPoint& a = shape.points[i - 1];
                    const GraphPoint& b = shape.points[i];
                    fills.Line(colour, a.x, a.y, b.x, b.y);
                }
                break;
            case GraphShape::Kind::Text:
                fills.Flush();
                dc.SetTextForeground(colour);
                if (shape.downward) dc.DrawRotatedText(wxString::FromUTF8(shape.text), shape.x0, shape.y0, -90);
                else platform::DrawText(dc, wxString::FromUTF8(shape.text), shape.x0, shape.y0);
                break;
        }
    }
}

}  // namespace karvelon::gui
