#pragma once
// Where every part of a chart goes on a surface of a given size: the plot rectangle, cell
// sizes, titles, labels, frame, ticks, grid, and the lines or blocks of the series. A renderer
// draws the shapes in order and decides nothing itself.
#include <ctime>
#include <string>
#include <vector>

#include "core/analysis/graph_model.h"

namespace karvelon {

struct GraphSurface {
    int Width = 0, Height = 0;  // pixels; the window, or the printer page
    bool Printing = false;      // the page: larger top margin, longer ticks, a header
    bool ColorDevice = true;    // false: series, stems and grid in black
    int FontHeight = 11;        // pixel height of the 8-point label font on this surface
    std::string Header;         // printed above the plot when Printing (see GraphPrintHeader)
    // Side of a Bar style block in pixels on paper, where the screen's few pixels would be a
    // speck (0: the screen's sizes). On paper the stems are drawn black, not white.
    int BlockSize = 0;
};

struct GraphTextSize {
    int width = 0, height = 0;
};

// Text extents in the label font of the surface being laid out.
class GraphTextMeasure {
public:
    virtual ~GraphTextMeasure() = default;
    virtual GraphTextSize Measure(const std::string& text) const = 0;
};

struct GraphPoint {
    int x = 0, y = 0;
};

struct GraphShape {
    enum class Kind {
        Fill,      // [x0, x1) x [y0, y1) in colour
        Line,      // from (x0, y0) to (x1, y1), the last pixel left out, 1 pixel wide
        Polyline,  // through points, each segment as Line
        Text,      // text with its top left at (x0, y0); downward: turned to run down the page
    };
    // What the shape is part of, so a test can pick shapes out.
    enum class Part { Background, Edge, Title, Header, Label, Frame, Tick, Grid, Series, Cross, Stem, Block };

    Kind kind = Kind::Line;
    Part part = Part::Frame;
    GraphColour colour = 0;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    std::vector<GraphPoint> points;
    std::string text;
    bool downward = false;
    int series = 0;  // 1..8 for series shapes
    int position = -1;  // x position of series, cross, stem and block shapes
};

struct GraphLayout {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    int XCell = 1, YCell = 1;
    int CharWidth = 0;
    std::vector<GraphShape> shapes;  // in drawing order
};

constexpr GraphColour GraphBlack = GraphRgb(0, 0, 0);
constexpr GraphColour GraphWhite = GraphRgb(255, 255, 255);
constexpr GraphColour GraphGrey = GraphRgb(127, 127, 127);
constexpr GraphColour GraphGround = GraphRgb(192, 192, 192);

// Lays the model out on the surface. Counts below 1 count as 1, so an unset graph still lays out.
GraphLayout LayoutGraph(const GraphModel& model, const GraphSurface& surface, const GraphTextMeasure& measure);

// y of a value: Bottom - 1 - ((value - YOrigin) x YCell) / YStep, in 32 bits, truncated toward 0.
int GraphValueY(const GraphLayout& layout, const GraphModel& model, int value);
// x of a position: Left + XCell x position + 1.
int GraphPositionX(const GraphLayout& layout, int position);

// The printed header: "<document> - <time as ctime gives it, without the newline>".
std::string GraphPrintHeader(const std::string& documentName, const std::tm& localTime);

}  // namespace karvelon
