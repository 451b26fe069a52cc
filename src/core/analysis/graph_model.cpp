#include "core/analysis/graph_model.h"

#include <algorithm>

namespace karvelon {

GraphModel::GraphModel()
    : SeriesColor{0,
                  GraphRgb(255, 0, 0),    // red
                  GraphRgb(0, 255, 0),    // green
                  GraphRgb(0, 0, 255),    // blue
                  GraphRgb(128, 0, 128),  // purple
                  GraphRgb(128, 128, 0),  // olive
                  GraphRgb(0, 128, 0),    // dark green
                  GraphRgb(0, 255, 255),  // cyan
                  GraphRgb(255, 255, 0)}  // yellow
{}

void GraphModel::SetXTitle(const std::string& text) { XTitle = text.substr(0, MaxTitle); }

void GraphModel::SetYTitle(const std::string& text) { YTitle = text.substr(0, MaxTitle); }

void GraphModel::MakeArrays() {
    Series.clear();
    if (XCount > 0) Series.assign(static_cast<std::size_t>(SeriesCount) + 1, std::vector<std::int16_t>(XCount, 0));
}

void GraphModel::SetDimensions(int xCount, int yCount) {
    XCount = std::max(xCount, 1);
    YCount = std::max(yCount, 1);
    MakeArrays();
    Clear();
}

void GraphModel::SetSeriesCount(int count) {
    SeriesCount = std::clamp(count, 0, MaxSeries);
    MakeArrays();
    Clear();
}

void GraphModel::Clear() {
    for (std::size_t s = 1; s < Series.size(); ++s) std::fill(Series[s].begin(), Series[s].end(), 0);
}

void GraphModel::SetSeriesColor(int series, GraphColour colour) {
    if (series >= 0 && series <= MaxSeries) SeriesColor[static_cast<std::size_t>(series)] = colour;
}

void GraphModel::SetSteps(int xStep, int yStep) {
    XStep = xStep;
    YStep = yStep;
}

void GraphModel::SetOrigin(int xOrigin, int yOrigin) {
    XOrigin = xOrigin;
    YOrigin = yOrigin;
}

bool GraphModel::SetValue(int x, int series, int value) {
    if (series < 1 || series > SeriesCount || static_cast<std::size_t>(series) >= Series.size()) return false;
    auto& values = Series[static_cast<std::size_t>(series)];
    if (x < 0 || static_cast<std::size_t>(x) >= values.size()) return false;
    values[static_cast<std::size_t>(x)] = static_cast<std::int16_t>(value);
    return true;
}

std::int16_t GraphModel::Value(int x, int series) const {
    if (series < 0 || static_cast<std::size_t>(series) >= Series.size()) return 0;
    const auto& values = Series[static_cast<std::size_t>(series)];
    if (x < 0 || static_cast<std::size_t>(x) >= values.size()) return 0;
    return values[static_cast<std::size_t>(x)];
}

}  // namespace karvelon
