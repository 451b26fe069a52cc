#include "gui/analysis/graph_painter.h"

#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include "gui_support/gui_test.h"

namespace karvelon::gui {
namespace {

using testing::PixelAt;

GraphModel BarModel() {
    GraphModel model;
    model.SetStyle(GraphStyle::Bar);
    model.SetXTitle("Lottery Number");
    model.SetYTitle("Confidence Index");
    model.SetSeriesCount(2);
    model.SetDimensions(49, 20);
    model.SetOrigin(1, 0);
    model.SetSteps(1, 5);
    for (int i = 0; i < 49; ++i) {
        model.SetValue(i, 1, (i * 37) % 101);
        model.SetValue(i, 2, (i * 53) % 101);
    }
    return model;
}

// Paints onto a fresh bitmap and returns it with the layout used.
wxImage Paint(const GraphModel& model, int width, int height, GraphLayout& layout) {
    wxBitmap bitmap(width + 1, height + 1, 24);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    dc.SetFont(GraphFont(11));
    GraphSurface surface;
    surface.Width = width;
    surface.Height = height;
    layout = LayoutGraph(model, surface, DcTextMeasure(dc));
    PaintGraph(dc, layout);
    dc.SelectObject(wxNullBitmap);
    return bitmap.ConvertToImage();
}

TEST(GraphPainterTest, PixelsLandWhereTheLayoutPutsThem) {
    GraphLayout layout;
    const wxImage image = Paint(BarModel(), 640, 400, layout);
    testing::SaveBitmap(wxBitmap(image), "graph_painter_bars");
    // Ground and raised edge.
    EXPECT_EQ(PixelAt(image, 3, 3), wxColour(192, 192, 192));
    EXPECT_EQ(PixelAt(image, 100, 0), *wxWHITE);
    EXPECT_EQ(PixelAt(image, 0, 100), *wxWHITE);
    EXPECT_EQ(PixelAt(image, 100, 399), wxColour(127, 127, 127));
    // The frame's bottom line, end pixel left out.
    EXPECT_EQ(PixelAt(image, layout.Left + 7, layout.Bottom), *wxBLACK);
    EXPECT_EQ(PixelAt(image, layout.Left, layout.Top + 7), *wxBLACK);
    EXPECT_EQ(PixelAt(image, layout.Left + 7, layout.Bottom + 1), wxColour(192, 192, 192));
    // The 50 grid line, crossed by nothing at this x.
    const int gridY = layout.Bottom - (layout.YCell * 10 + 1);
    EXPECT_EQ(PixelAt(image, layout.Left + 2, gridY), wxColour(127, 127, 127));
    EXPECT_EQ(PixelAt(image, layout.Left + 2, gridY + 1), wxColour(192, 192, 192));
    // Position 10: series 1 holds 67, series 2 holds 25; the stem is white up to 67.
    const int x = GraphPositionX(layout, 10);
    const GraphModel model = BarModel();
    const int y1 = GraphValueY(layout, model, model.Value(10, 1));
    EXPECT_EQ(PixelAt(image, x, y1), wxColour(255, 0, 0));
    EXPECT_EQ(PixelAt(image, x + 1, y1 + 1), wxColour(255, 0, 0));
    const int y2 = GraphValueY(layout, model, model.Value(10, 2));
    EXPECT_EQ(PixelAt(image, x, y2), wxColour(0, 255, 0));
    EXPECT_EQ(PixelAt(image, x, (y1 + y2) / 2), *wxWHITE);
}

// The painter fills runs of rectangles of one colour together: the chart must come out pixel
// for pixel as painted one shape at a time, bars, lines and texts alike.
TEST(GraphPainterTest, RunsPaintTheSamePixelsAsShapeByShape) {
    GraphModel line = BarModel();
    line.SetStyle(GraphStyle::Line);
    for (const GraphModel& model : {BarModel(), line}) {
        GraphLayout layout;
        const wxImage painted = Paint(model, 640, 400, layout);
        wxBitmap bitmap(641, 401, 24);
        {
            wxMemoryDC dc(bitmap);
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            dc.SetFont(GraphFont(11));
            GraphLayout one = layout;
            for (const GraphShape& shape : layout.shapes) {
                one.shapes.assign(1, shape);
                PaintGraph(dc, one);
            }
        }
        const wxImage reference = bitmap.ConvertToImage();
        int differing = 0;
        for (int y = 0; y < painted.GetHeight(); ++y)
            for (int x = 0; x < painted.GetWidth(); ++x)
                if (PixelAt(painted, x, y) != PixelAt(reference, x, y)) ++differing;
        EXPECT_EQ(differing, 0) << (model.Style == GraphStyle::Bar ? "bars" : "lines");
    }
}

}  // namespace
}  // namespace karvelon::gui
