// The print job, printed into PDF files and read back with poppler's tools (pdfinfo, pdftotext,
// pdftoppm). The native printer is never reached.
#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <dlfcn.h>

#include <gtest/gtest.h>
#include <wx/dc.h>
#include <wx/image.h>
#include <wx/gtk/print.h>
#include <wx/timer.h>

#include "gui_support/gui_test.h"
#include "gui_support/pdf_output.h"
#include "gui_support/modal_script.h"
#include "platform/print_job.h"

namespace karvelon::platform {
namespace {

using testing::PageCount;
using testing::PdfPageText;
using testing::PdfPath;
using testing::PrintToFileSettings;
using testing::Shell;

// The text of one page (layout order).
std::string PageText(const std::string& pdf, int page) { return PdfPageText(pdf, page, "-layout"); }

using karvelon::testing::OutputPath;

// Page 1 rendered at 72 pixels per inch (one pixel per point), saved beside the PDF as PNG.
wxImage Render(const std::string& pdf) {
    const std::string prefix = pdf.substr(0, pdf.size() - 4);
    Shell("pdftoppm -r 72 -png -f 1 -l 1 -singlefile '" + pdf + "' '" + prefix + "'");
    return wxImage(wxString::FromUTF8(prefix + ".png"), wxBITMAP_TYPE_PNG);
}

// A document of a given number of pages that says on each which page it is, and notes what it
// was asked for.
class TestDocument : public PrintContent {
public:
    explicit TestDocument(int pages) : pages_(pages) {}

    int Paginate(wxDC& dc, const wxSize& pageSize) override {
        pageSize_ = pageSize;
        ppi_ = dc.GetPPI().y;
        return pages_;
    }
    void PageStarting(int page) override { started.push_back(page); }
    void DrawBand(wxDC& dc, const PrintBand& band) override {
        bands.push_back(band);
        dc.SetFont(DeviceFont(dc, wxFontInfo(10).Family(wxFONTFAMILY_TELETYPE), 10));
        dc.SetTextForeground(*wxBLACK);
        dc.DrawText(wxString::Format("Karvelon test page %d", band.page), 0, 0);
        dc.DrawText("01/02/1994 01-02-03-04-05-06", 0, dc.GetCharHeight() * 2);
    }

    std::vector<int> started;
    std::vector<PrintBand> bands;
    wxSize pageSize_;
    int ppi_ = 0;

private:
    int pages_;
};

// Fills the whole printable area in every band, each band in its own colour.
class ColouredBands final : public TestDocument {
public:
    ColouredBands() : TestDocument(1) {}
    void DrawBand(wxDC& dc, const PrintBand& band) override {
        bands.push_back(band);
        static const wxColour colours[] = {*wxRED, *wxGREEN, *wxBLUE};
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(colours[(band.number - 1) % 3]));
        dc.DrawRectangle(wxPoint(0, 0), pageSize_);
    }
};

wxPrintDialogData FreshSettings() {
    wxPrintDialogData settings;
    settings.GetPrintData().SetPaperId(wxPAPER_A4);
    return settings;
}

TEST(PrintJob, PrintsEveryPageIntoAPdfWithItsText) {
    wxPrintDialogData settings = FreshSettings();
    PrintJob job(settings, "Karvelon test");
    TestDocument document(3);
    const std::string pdf = PdfPath("print_pages");
    std::remove(pdf.c_str());

    ASSERT_TRUE(job.PrintToPdf(pdf, document));

    ASSERT_EQ(PageCount(pdf), 3);
    for (int page = 1; page <= 3; ++page) {
        const std::string text = PageText(pdf, page);
        EXPECT_NE(text.find("Karvelon test page " + std::to_string(page)), std::string::npos) << text;
        EXPECT_NE(text.find("01/02/1994 01-02-03-04-05-06"), std::string::npos) << text;
    }
    EXPECT_EQ(document.started, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(document.bands.size(), 3u);  // one band per page, covering the page
    for (const PrintBand& band : document.bands) {
        EXPECT_EQ(band.number, 1);
        EXPECT_EQ(band.area, wxRect(document.pageSize_));
    }
    // A4 less a quarter inch on each side.
    EXPECT_NEAR(document.pageSize_.x, (210.0 / 25.4 - 0.5) * document.ppi_, 2);
    EXPECT_NEAR(document.pageSize_.y, (297.0 / 25.4 - 0.5) * document.ppi_, 2);
}

TEST(PrintJob, DrawsAtTheTopLeftOfThePrintableArea) {
    wxPrintDialogData settings = FreshSettings();
    PrintJob job(settings, "Karvelon test");
    ColouredBands document;  // one band: the printable area all red
    const std::string pdf = PdfPath("print_printable_area");
    ASSERT_TRUE(job.PrintToPdf(pdf, document));

    const wxImage page = Render(pdf);
    ASSERT_TRUE(page.IsOk());
    const int margin = 18;  // a quarter inch at 72 pixels per inch
    const int right = page.GetWidth() - 1, bottom = page.GetHeight() - 1;
    EXPECT_EQ(karvelon::testing::PixelAt(page, margin - 3, margin - 3), *wxWHITE);
    EXPECT_EQ(karvelon::testing::PixelAt(page, margin + 2, margin + 2), *wxRED);
    EXPECT_EQ(karvelon::testing::PixelAt(page, right - margin - 2, bottom - margin - 2), *wxRED);
    EXPECT_EQ(karvelon::testing::PixelAt(page, right - margin + 3, bottom - margin + 3), *wxWHITE);
}

TEST(PrintJob, BandsCutThePageIntoStripsEachClippedToItsOwn) {
    wxPrintDialogData settings = FreshSettings();
    PrintJob job(settings, "Karvelon test");
    job.SetBandsPerPage(3);
    ColouredBands document;  // every band paints the whole page in its colour
    const std::string pdf = PdfPath("print_bands");
    ASSERT_TRUE(job.PrintToPdf(pdf, document));

    ASSERT_EQ(document.bands.size(), 3u);
    int top = 0;
    for (int i = 0; i < 3; ++i) {
        const PrintBand& band = document.bands[i];
        EXPECT_EQ(band.page, 1);
        EXPECT_EQ(band.number, i + 1);
        EXPECT_EQ(band.area.x, 0);
        EXPECT_EQ(band.area.width, document.pageSize_.x);
        EXPECT_EQ(band.area.y, top);
        top += band.area.height;
    }
    EXPECT_EQ(top, document.pageSize_.y);

    // Clipped, each band's paint stays in its strip: red, green, blue from the top.
    const wxImage page = Render(pdf);
    ASSERT_TRUE(page.IsOk());
    const int margin = 18, height = page.GetHeight() - 2 * margin, x = page.GetWidth() / 2;
    EXPECT_EQ(karvelon::testing::PixelAt(page, x, margin + height / 6), *wxRED);
    EXPECT_EQ(karvelon::testing::PixelAt(page, x, margin + height / 2), *wxGREEN);
    EXPECT_EQ(karvelon::testing::PixelAt(page, x, margin + height * 5 / 6), *wxBLUE);
}

TEST(PrintJob, AnEmptyDocumentPrintsOneBlankPage) {
    wxPrintDialogData settings = FreshSettings();
    PrintJob job(settings, "Karvelon test");
    TestDocument document(0);
    const std::string pdf = PdfPath("print_empty");
    ASSERT_TRUE(job.PrintToPdf(pdf, document));
    EXPECT_EQ(PageCount(pdf), 1);
    EXPECT_TRUE(document.bands.empty());
    EXPECT_TRUE(document.started.empty());
    EXPECT_EQ(PageText(pdf, 1).find_first_not_of(" \n\f"), std::string::npos);
}

TEST(PrintJob, FailsWhenThePdfCannotBeWritten) {
    wxPrintDialogData settings = FreshSettings();
    PrintJob job(settings, "Karvelon test");
    TestDocument document(1);
    EXPECT_FALSE(job.PrintToPdf(std::string(KARVELON_TEST_OUTPUT) + "/no-such-folder/x.pdf", document));
}

// A device font of 10 points measures 10 points on the printer, in the device context and in the
// printed file.
class MeasuredText final : public TestDocument {
public:
    MeasuredText() : TestDocument(1) {}
    int Paginate(wxDC& dc, const wxSize& pageSize) override {
        dc.SetFont(DeviceFont(dc, wxFontInfo(10).Family(wxFONTFAMILY_TELETYPE), 10));
        extent = dc.GetTextExtent("0123456789");
        return TestDocument::Paginate(dc, pageSize);
    }
    wxSize extent;
};

TEST(PrintJob, DeviceFontsHaveTheirPointSizeOnThePrinter) {
    wxPrintDialogData settings = FreshSettings();
    PrintJob job(settings, "Karvelon test");
    MeasuredText document;
    const std::string pdf = PdfPath("print_font_size");
    ASSERT_TRUE(job.PrintToPdf(pdf, document));

    // Ten fixed-pitch digits of 10 points are 60 points wide (0.6 em each); a line is 10 to 14 high.
    const double points = 72.0 / document.ppi_;
    EXPECT_NEAR(document.extent.x * points, 60.0, 3.0);
    EXPECT_GE(document.extent.y * points, 10.0);
    EXPECT_LE(document.extent.y * points, 14.0);

    // pdftotext's word boxes are in points.
    const std::string boxes = Shell("pdftotext -bbox '" + pdf + "' -");
    const auto word = boxes.find(">01/02/1994<");
    ASSERT_NE(word, std::string::npos) << boxes;
    const auto line = boxes.rfind("<word", word);
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    ASSERT_EQ(std::sscanf(boxes.c_str() + line, "<word xMin=\"%lf\" yMin=\"%lf\" xMax=\"%lf\" yMax=\"%lf\"", &xMin,
                          &yMin, &xMax, &yMax),
              4);
    EXPECT_NEAR(xMax - xMin, 60.0, 3.0);  // ten characters
}

TEST(PrintJob, ScriptedPrintDialogGivesTheRangeInTheCallersUnits) {
    const struct {
        const char* what;
        PrintRange proposed;
        int answer;
        bool chosen;
        int from, to;
    } cases[] = {
        {"records 5 to 7 of 100", {1, 100, 5, 7, true}, wxID_OK, true, 5, 7},
        {"a range beyond the list is kept inside it", {1, 100, -4, 500, true}, wxID_OK, true, 1, 100},
        {"no choice prints everything", {1, 40, 3, 4, false}, wxID_OK, true, 1, 40},
        {"cancelled", {1, 100, 5, 7, true}, wxID_CANCEL, false, 5, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        wxPrintDialogData settings = FreshSettings();
        PrintJob job(settings, "Karvelon test");
        PrintRange range = c.proposed;
        karvelon::testing::ModalScript script;
        script.Answer(c.answer);
        EXPECT_EQ(job.ChooseRange(nullptr, range), c.chosen);
        if (c.chosen) {
            EXPECT_EQ(range.from, c.from);
            EXPECT_EQ(range.to, c.to);
        }
    }
}

// The few GTK calls the test needs to press OK in GTK's own print dialog.
struct GtkDialogCalls {
    struct List {
        void* data;
        List* next;
        List* prev;
    };
    List* (*toplevels)() = reinterpret_cast<List* (*)()>(dlsym(RTLD_DEFAULT, "gtk_window_list_toplevels"));
    void (*freeList)(List*) = reinterpret_cast<void (*)(List*)>(dlsym(RTLD_DEFAULT, "g_list_free"));
    unsigned long (*dialogType)() = reinterpret_cast<unsigned long (*)()>(dlsym(RTLD_DEFAULT, "gtk_dialog_get_type"));
    int (*isA)(void*, unsigned long) =
        reinterpret_cast<int (*)(void*, unsigned long)>(dlsym(RTLD_DEFAULT, "g_type_check_instance_is_a"));
    int (*mapped)(void*) = reinterpret_cast<int (*)(void*)>(dlsym(RTLD_DEFAULT, "gtk_widget_get_mapped"));
    void (*respond)(void*, int) = reinterpret_cast<void (*)(void*, int)>(dlsym(RTLD_DEFAULT, "gtk_dialog_response"));

    bool Ready() const { return toplevels && freeList && dialogType && isA && mapped && respond; }

    // The GTK dialog on screen, or null.
    void* ShownDialog() const {
        void* found = nullptr;
        List* all = toplevels();
        for (List* item = all; item; item = item->next)
            if (isA(item->data, dialogType()) && mapped(item->data)) found = item->data;
        freeList(all);
        return found;
    }
};

TEST(PrintJob, RealPrintDialogGivesBackTheRangeAsTyped) {
    GtkDialogCalls gtk;
    ASSERT_TRUE(gtk.Ready());
    wxPrintDialogData settings = FreshSettings();
    PrintJob job(settings, "Karvelon test");
    PrintRange range{1, 100, 5, 7, true};

    // Once GTK's dialog is up, look at it and press OK: the range stays as proposed.
    bool pressed = false;
    wxTimer timer;
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (pressed) return;
        if (void* dialog = gtk.ShownDialog()) {
            pressed = true;
            karvelon::testing::GrabScreen(wxRect(0, 0, 1280, 1024))
                .SaveFile(wxString::FromUTF8(OutputPath("print_dialog")), wxBITMAP_TYPE_PNG);
            gtk.respond(dialog, -5);  // GTK_RESPONSE_OK
        }
    });
    timer.Start(200);
    EXPECT_TRUE(job.ChooseRange(nullptr, range));
    timer.Stop();
    EXPECT_TRUE(pressed);
    EXPECT_EQ(range.from, 5);
    EXPECT_EQ(range.to, 7);
}

// Presses a button of the GTK dialog on screen once it is up, saving a screenshot first.
class DialogPresser {
public:
    DialogPresser(int response, const std::string& screenshot) {
        timer_.Bind(wxEVT_TIMER, [this, response, screenshot](wxTimerEvent&) {
            if (pressed) return;
            if (void* dialog = gtk_.ShownDialog()) {
                pressed = true;
                karvelon::testing::GrabScreen(wxRect(0, 0, 1280, 1024))
                    .SaveFile(wxString::FromUTF8(OutputPath(screenshot)), wxBITMAP_TYPE_PNG);
                gtk_.respond(dialog, response);
            }
        });
        timer_.Start(200);
    }
    bool pressed = false;

private:
    GtkDialogCalls gtk_;
    wxTimer timer_;
};

// The dialog and the printing are one job: Print in GTK's real dialog, with its file printer
// chosen, writes the page into the PDF, and the settings keep that choice.
TEST(PrintJob, RealPrintDialogPrintsToTheChosenFile) {
    ASSERT_TRUE(GtkDialogCalls().Ready());
    wxPrintDialogData settings = FreshSettings();
    const std::string pdf = PdfPath("print_dialog_to_file");
    std::remove(pdf.c_str());
    PrintToFileSettings(settings.GetPrintData(), pdf);
    PrintJob job(settings, "Karvelon test");
    std::string printerWhenStarting;
    struct Watch final : TestDocument {
        Watch(PrintJob& job, std::string& name) : TestDocument(1), job_(job), name_(name) {}
        void PageStarting(int page) override {
            name_ = job_.PrinterName();
            TestDocument::PageStarting(page);
        }
        PrintJob& job_;
        std::string& name_;
    } watched(job, printerWhenStarting);

    DialogPresser press(-5, "print_dialog_to_file");  // GTK_RESPONSE_OK: Print
    EXPECT_EQ(job.Print(nullptr, watched), PrintJob::Outcome::Printed);
    EXPECT_TRUE(press.pressed);
    ASSERT_EQ(PageCount(pdf), 1);
    EXPECT_NE(PageText(pdf, 1).find("Karvelon test page 1"), std::string::npos);
    EXPECT_EQ(watched.started, std::vector<int>{1});
    EXPECT_EQ(printerWhenStarting, "Print to File");
    EXPECT_EQ(job.PrinterName(), "Print to File");
}

// Numbered lines, a given number to a page; it lays out the lines of the range it holds.
class LinesDocument final : public PrintContent {
public:
    LinesDocument(const PrintRange& range, int perPage) : range_(range), perPage_(perPage) {}

    int Paginate(wxDC&, const wxSize&) override {
        laidOut = {range_.from, range_.to};
        const int lines = range_.to - range_.from + 1;
        return (lines + perPage_ - 1) / perPage_;
    }
    void RangeChosen(const PrintRange& range) override { told = {range.from, range.to}; }
    void DrawBand(wxDC& dc, const PrintBand& band) override {
        dc.SetFont(DeviceFont(dc, wxFontInfo(10).Family(wxFONTFAMILY_TELETYPE), 10));
        dc.SetTextForeground(*wxBLACK);
        const int first = range_.from + (band.page - 1) * perPage_;
        for (int line = first; line <= std::min(range_.to, first + perPage_ - 1); ++line)
            dc.DrawText(wxString::Format("line %03d", line), 0, (line - first) * dc.GetCharHeight());
    }

    std::pair<int, int> laidOut{0, 0};
    std::pair<int, int> told{0, 0};

private:
    const PrintRange& range_;
    int perPage_;
};

// The numbered lines in a PDF, in order.
std::vector<int> LinesIn(const std::string& pdf) {
    std::vector<int> lines;
    const std::string text = Shell("pdftotext '" + pdf + "' -");
    for (auto at = text.find("line "); at != std::string::npos; at = text.find("line ", at + 1))
        lines.push_back(std::stoi(text.substr(at + 5, 3)));
    return lines;
}

std::vector<int> Numbers(int from, int to) {
    std::vector<int> numbers;
    for (int n = from; n <= to; ++n) numbers.push_back(n);
    return numbers;
}

// Print in GTK's real dialog with its file printer and From/To in lines: exactly those lines are
// in the file, on as many pages as they fill, however far GTK's page range points past them.
TEST(PrintJob, RealPrintDialogPrintsTheChosenRangeToTheFile) {
    ASSERT_TRUE(GtkDialogCalls().Ready());
    const struct {
        const char* what;
        PrintRange offered;
        int from, to, pages;
    } cases[] = {
        {"three lines far down the list", {1, 100, 45, 47, true}, 45, 47, 1},
        {"lines over three pages", {1, 100, 10, 95, true}, 10, 95, 3},
        {"a To below the From is raised to it", {1, 100, 50, 20, true}, 50, 50, 1},
        {"no choice prints every line", {1, 60, 5, 6, false}, 1, 60, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        wxPrintDialogData settings = FreshSettings();
        const std::string pdf = PdfPath("print_dialog_range");
        std::remove(pdf.c_str());
        PrintToFileSettings(settings.GetPrintData(), pdf);
        PrintJob job(settings, "Karvelon test");
        PrintRange range = c.offered;
        LinesDocument document(range, 40);

        DialogPresser press(-5, "print_dialog_range");  // GTK_RESPONSE_OK: Print
        EXPECT_EQ(job.Print(nullptr, document, range), PrintJob::Outcome::Printed);
        EXPECT_TRUE(press.pressed);
        EXPECT_EQ(range.from, c.from);
        EXPECT_EQ(range.to, c.to);
        EXPECT_EQ(document.laidOut, std::make_pair(c.from, c.to));
        EXPECT_EQ(document.told, std::make_pair(c.from, c.to));
        EXPECT_EQ(PageCount(pdf), c.pages);
        EXPECT_EQ(LinesIn(pdf), Numbers(c.from, c.to));
    }
}

TEST(PrintJob, PdfWithARangeIsToldTheRangeKeptInside) {
    wxPrintDialogData settings = FreshSettings();
    PrintJob job(settings, "Karvelon test");
    const std::string pdf = PdfPath("pdf_range");
    const PrintRange range{1, 30, 25, 90, true};
    PrintRange laidOut = range;
    LinesDocument document(laidOut, 40);
    struct Keep final : PrintContent {
        Keep(LinesDocument& inner, PrintRange& into) : inner_(inner), into_(into) {}
        void RangeChosen(const PrintRange& range) override {
            into_ = range;
            inner_.RangeChosen(range);
        }
        int Paginate(wxDC& dc, const wxSize& size) override { return inner_.Paginate(dc, size); }
        void DrawBand(wxDC& dc, const PrintBand& band) override { inner_.DrawBand(dc, band); }
        LinesDocument& inner_;
        PrintRange& into_;
    } keep(document, laidOut);
    ASSERT_TRUE(job.PrintToPdf(pdf, keep, range));
    EXPECT_EQ(document.told, std::make_pair(25, 30));
    EXPECT_EQ(LinesIn(pdf), Numbers(25, 30));
}

TEST(PrintJob, RealPrintDialogCancelledPrintsNothing) {
    ASSERT_TRUE(GtkDialogCalls().Ready());
    wxPrintDialogData settings = FreshSettings();
    const std::string pdf = PdfPath("print_dialog_cancelled");
    std::remove(pdf.c_str());
    PrintToFileSettings(settings.GetPrintData(), pdf);
    PrintJob job(settings, "Karvelon test");
    TestDocument document(1);

    DialogPresser press(-6, "print_dialog_cancelled");  // GTK_RESPONSE_CANCEL
    EXPECT_EQ(job.Print(nullptr, document), PrintJob::Outcome::Cancelled);
    EXPECT_TRUE(press.pressed);
    EXPECT_TRUE(document.started.empty());
    EXPECT_EQ(PageCount(pdf), -1);
}

}  // namespace
}  // namespace karvelon::platform
