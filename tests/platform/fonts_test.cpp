// Face mapping: the faces the layouts ask for come out as installed metric-compatible faces.
#include <cstdio>
#include <cstdlib>
#include <string>

#include <sys/wait.h>

#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include "gui_support/gui_test.h"
#include "platform/fonts.h"

namespace karvelon::platform {
namespace {

TEST(Fonts, RequestedFacesMapToInstalledOnes) {
    const struct {
        const char* requested;
        const char* installed;
    } cases[] = {
        {"Arial", "Liberation Sans"},         {"MS Sans Serif", "Liberation Sans"},
        {"ms sans serif", "Liberation Sans"}, {"", "Liberation Sans"},
        {"Courier New", "Liberation Mono"},   {"Times New Roman", "Liberation Serif"},
        {"Liberation Sans", "Liberation Sans"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(InstalledFace(c.requested), c.installed) << c.requested;
        EXPECT_TRUE(FaceInstalled(c.requested)) << c.requested;
    }
}

TEST(Fonts, MadeFontsHaveTheMappedFaceSizeAndPitch) {
    FontRequest arial;
    arial.face = "Arial";
    arial.pixelHeight = 20;
    arial.weight = 700;
    const wxFont bold = MakeFont(arial);
    EXPECT_EQ(bold.GetFaceName(), "Liberation Sans");
    EXPECT_EQ(bold.GetPixelSize().y, 20);
    EXPECT_EQ(bold.GetWeight(), wxFONTWEIGHT_BOLD);

    FontRequest fixed;
    fixed.fixedPitch = true;
    fixed.pointSize = 10;
    const wxFont mono = MakeFont(fixed);
    EXPECT_EQ(mono.GetFaceName(), "Liberation Mono");
    EXPECT_TRUE(mono.IsFixedWidth());
    EXPECT_EQ(mono.GetPointSize(), 10);
}

TEST(Fonts, AFontMadeAgainIsTheSameAndChangingOneLeavesTheOthers) {
    FontRequest request;
    request.face = "Arial";
    request.pixelHeight = 13;
    wxFont first = MakeFont(request);
    first.SetUnderlined(true);
    first.SetPixelSize(wxSize(0, 30));
    const wxFont again = MakeFont(request);
    EXPECT_FALSE(again.GetUnderlined());
    EXPECT_EQ(again.GetPixelSize().y, 13);

    request.italic = true;  // any field of the request makes another font
    EXPECT_EQ(MakeFont(request).GetStyle(), wxFONTSTYLE_ITALIC);
    request.italic = false;
    request.weight = 700;
    EXPECT_EQ(MakeFont(request).GetWeight(), wxFONTWEIGHT_BOLD);
}

// Extents are remembered per font and text on the DCs owner-drawn controls draw on: each must
// still be what the DC itself measures, whichever font was measured before, and a font changed
// after it was measured is another font.
TEST(Fonts, RememberedTextExtentsAreTheDcsOwnForEachFontAndScale) {
    wxBitmap bitmap(200, 60, 24);
    wxMemoryDC dc(bitmap);
    FontRequest request;
    request.face = "Arial";
    request.pixelHeight = 13;
    const wxFont small = MakeFont(request);
    request.pixelHeight = 26;
    const wxFont large = MakeFont(request);
    wxFont changed = small;
    changed.SetWeight(wxFONTWEIGHT_BOLD);
    const wxString texts[] = {"7", "49", "Numerical Analysis", "WWW", ""};
    for (int pass = 0; pass < 2; ++pass) {
        for (const wxFont* font : {&small, &large, static_cast<const wxFont*>(&changed)}) {
            dc.SetFont(*font);
            for (const wxString& text : texts)
                EXPECT_EQ(TextExtent(dc, text), dc.GetTextExtent(text)) << text << " pass " << pass;
        }
    }
    dc.SetFont(small);
    const wxSize smallWide = TextExtent(dc, "Numerical Analysis");
    dc.SetFont(large);
    EXPECT_GT(TextExtent(dc, "Numerical Analysis").x, smallWide.x);
    dc.SetFont(changed);
    EXPECT_GT(TextExtent(dc, "Numerical Analysis").x, smallWide.x) << "bold is wider than the font it was changed from";

    dc.SetFont(small);
    dc.SetUserScale(0.5, 0.5);
    EXPECT_EQ(TextExtent(dc, "Numerical Analysis"), dc.GetTextExtent("Numerical Analysis"));
    EXPECT_NE(TextExtent(dc, "Numerical Analysis"), smallWide) << "a scaled DC measures on its own";
    dc.SetUserScale(1, 1);
    dc.SelectObject(wxNullBitmap);
}

// Text drawn by the DC's graphics context straight: the same pixels as the DC's own drawing.
TEST(Fonts, TextDrawnStraightIsTheDcsOwnDrawing) {
    FontRequest request;
    request.face = "Arial";
    request.pixelHeight = 15;
    const auto draw = [&](bool straight, wxBrushStyle background) {
        wxBitmap bitmap(160, 30, 24);
        {
            wxMemoryDC dc(bitmap);
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            dc.SetFont(MakeFont(request));
            dc.SetTextForeground(wxColour(200, 0, 0));
            dc.SetTextBackground(wxColour(0, 0, 200));
            dc.SetBackgroundMode(background);
            if (straight) DrawText(dc, "Loading 6/49", 5, 4);
            else dc.DrawText("Loading 6/49", 5, 4);
        }
        return bitmap.ConvertToImage();
    };
    for (const wxBrushStyle background : {wxBRUSHSTYLE_TRANSPARENT, wxBRUSHSTYLE_SOLID}) {
        const wxImage own = draw(false, background), straight = draw(true, background);
        ASSERT_EQ(own.GetSize(), straight.GetSize());
        int differing = 0, red = 0;
        for (int y = 0; y < own.GetHeight(); ++y)
            for (int x = 0; x < own.GetWidth(); ++x) {
                if (testing::PixelAt(own, x, y) != testing::PixelAt(straight, x, y)) ++differing;
                if (straight.GetRed(x, y) > 150 && straight.GetGreen(x, y) < 80) ++red;
            }
        EXPECT_EQ(differing, 0) << "background " << background;
        EXPECT_GT(red, 20) << "the text was drawn";
    }
}

// The font system reads its configuration on a thread while the toolkit loads its settings:
// nothing may change the environment or the locale meanwhile, nor may anything it started still
// read the environment once it has returned (a read racing a change crashed the program about
// one start in twenty-five). Each start is a fresh process, as only the first counts.
TEST(Fonts, StartingTheFontSystemLeavesNoThreadReadingTheEnvironment) {
    for (int start = 0; start < 3; ++start) {
        const int status = std::system(("'" + std::string(KARVELON_FONT_START_PROBE) + "'").c_str());
        ASSERT_TRUE(WIFEXITED(status)) << "start " << start << " ended by a signal";
        EXPECT_NE(WEXITSTATUS(status), 1) << "start " << start << ": another thread read the environment after";
        EXPECT_NE(WEXITSTATUS(status), 3) << "start " << start << ": the environment or locale changed during";
        EXPECT_EQ(WEXITSTATUS(status), 0) << "start " << start;
    }
}

// Loading the first dialog's font beside the toolkit's settings only fills the font caches
// ahead: every text measures as it does when the font system starts without it, in a DC and in
// a window, in the first font and in others.
TEST(Fonts, TheFontLoadedAtTheStartMeasuresAsTheToolkitsOwn) {
    const auto measures = [](const std::string& how) {
        std::string out;
        FILE* probe = popen(("'" + std::string(KARVELON_FONT_START_PROBE) + "' measure " + how).c_str(), "r");
        if (!probe) return out;
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, probe)) out += buffer;
        EXPECT_EQ(pclose(probe), 0) << how;
        return out;
    };
    const std::string plain = measures("plain"), loaded = measures("loaded");
    EXPECT_NE(plain.find("MS Sans Serif 8: units"), std::string::npos) << plain;
    EXPECT_EQ(loaded, plain);
}

}  // namespace
}  // namespace karvelon::platform
