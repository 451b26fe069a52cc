#include "gui/analysis/graph_printout.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>

#include <wx/image.h>

#include "gui_support/gui_test.h"

namespace karvelon::gui {
namespace {

using testing::PixelAt;

GraphModel KnownBars() {
    GraphModel model;
    model.SetStyle(GraphStyle::Bar);
    model.SetXTitle("Lottery Number");
    model.SetYTitle("Confidence Index");
    model.SetSeriesCount(2);
    model.SetDimensions(10, 20);
    model.SetOrigin(1, 0);
    model.SetSteps(1, 5);
    for (int i = 0; i < 10; ++i) {
        model.SetValue(i, 1, 10 * i);
        model.SetValue(i, 2, 95 - 10 * i);
    }
    return model;
}

// Renders page 1 of a PDF at ppi and loads it.
wxImage RenderPdf(const std::string& pdf, int ppi) {
    const std::string base = pdf.substr(0, pdf.size() - 4);
    const std::string command = "pdftoppm -r " + std::to_string(ppi) + " -aa no -aaVector no -png -singlefile '" +
                                pdf + "' '" + base + "'";
    if (std::system(command.c_str()) != 0) return wxImage();
    return wxImage(base + ".png", wxBITMAP_TYPE_PNG);
}

// True when the colour is near enough to the wanted one (the PDF renderer may round).
bool Near(const wxColour& got, const wxColour& want) {
    return std::abs(got.Red() - want.Red()) < 40 && std::abs(got.Green() - want.Green()) < 40 &&
           std::abs(got.Blue() - want.Blue()) < 40;
}

TEST(GraphPrintoutTest, PageToFileShowsFrameAndBars) {
    const GraphModel model = KnownBars();
    wxPrintDialogData settings;
    settings.GetPrintData().SetColour(true);
    platform::PrintJob job(settings, "Lotto 6/49");
    GraphPrintout page(model, "Lotto 6/49 - Tue Jun  4 09:05:03 2024", true);
    std::vector<int> bands;
    page.onBand = [&](int band) { bands.push_back(band); };
    std::string pdf = testing::OutputPath("graph_page");
    pdf.replace(pdf.size() - 4, 4, ".pdf");
    std::filesystem::remove(pdf);
    ASSERT_TRUE(job.PrintToPdf(pdf, page));
    EXPECT_EQ(bands, std::vector<int>{1});

    const int ppi = page.PixelsPerInch();
    ASSERT_GT(ppi, 0);
    const wxImage image = RenderPdf(pdf, ppi);
    ASSERT_TRUE(image.IsOk());
    testing::SaveBitmap(wxBitmap(image.Scale(image.GetWidth() / 4, image.GetHeight() / 4, wxIMAGE_QUALITY_HIGH)),
                        "graph_page_small");
    const GraphLayout& layout = page.Layout();
    const int margin = static_cast<int>(ppi * 0.25 + 0.5);
    auto at = [&](int x, int y) { return PixelAt(image, margin + x, margin + y); };

    // The frame: all four sides.
    const int midX = (layout.Left + layout.Right) / 2, midY = (layout.Top + layout.Bottom) / 2;
    EXPECT_TRUE(Near(at(midX, layout.Bottom), *wxBLACK));
    EXPECT_TRUE(Near(at(midX, layout.Top), *wxBLACK));
    EXPECT_TRUE(Near(at(layout.Left, midY), *wxBLACK));
    EXPECT_TRUE(Near(at(layout.Right, midY), *wxBLACK));
    EXPECT_TRUE(Near(at(midX, layout.Bottom + 2), *wxWHITE));  // no ground on paper

    // The blocks of both series at their values, about 1.5 mm on a side so they show on paper:
    // the colour reaches 0.6 mm from the point in every direction.
    const int reach = ppi * 6 / 254;
    EXPECT_GE(page.Surface().BlockSize * 254 / ppi, 14);
    for (int i = 1; i < 10; ++i) {  // position 0's block is cut by the frame's left side
        const int x = GraphPositionX(layout, i);
        for (const auto& [value, colour] : {std::pair{10 * i, wxColour(255, 0, 0)}, std::pair{95 - 10 * i, wxColour(0, 255, 0)}}) {
            const int y = GraphValueY(layout, model, value);
            for (const auto& [dx, dy] : {std::pair{0, 0}, std::pair{-reach, 0}, std::pair{reach, 0}, std::pair{0, -reach},
                                         std::pair{0, reach}})
                EXPECT_TRUE(Near(at(x + dx, y + dy), colour)) << "position " << i << " value " << value << " at " << dx << "," << dy;
        }
        // The stem, below both blocks, is drawn black on paper (white would only erase the grid).
        const int lowest = std::max(GraphValueY(layout, model, 10 * i), GraphValueY(layout, model, 95 - 10 * i));
        const int below = lowest + page.Surface().BlockSize;
        if (below < layout.Bottom - 2) {
            EXPECT_TRUE(Near(at(x, (below + layout.Bottom) / 2), *wxBLACK)) << "stem " << i;
        }
    }
    std::printf("page %dx%d at %d pixels per inch\n", page.Surface().Width, page.Surface().Height, ppi);
}

}  // namespace
}  // namespace karvelon::gui
