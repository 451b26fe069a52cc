// Every printing command picked from the running program's menu, on the program's own printer
// choice: GTK's own print dialog answered with "Print to File", the PDF read back, and the
// program still there afterwards.
#include <filesystem>
#include <regex>
#include <string>

#include <wx/textctrl.h>

#include "gui/common/progress_window.h"
#include "gui/wheels/custom_wheel_edit.h"
#include "platform/print_job.h"
#include "gui_support/gtk_print_dialogs.h"
#include "gui_support/pdf_output.h"
#include "program_fixture.h"

namespace karvelon::testing {
namespace {

namespace c = commands;

const GameSpec Lotto{"Lotto 6/49", 1, 49, 6, 1, false, 300, 40};

// The record lines of a printed list ("mm/dd/yyyy nn-nn-nn-nn-nn-nn-nn").
int RecordLines(const std::string& pdf) {
    const std::string text = Shell("pdftotext -raw '" + pdf + "' -");
    static const std::regex line(R"(\d\d/\d\d/\d{4} \d\d(-\d\d){6})");
    return static_cast<int>(std::distance(std::sregex_iterator(text.begin(), text.end(), line), std::sregex_iterator()));
}

class PrintCommands : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        WriteDatabase(PathOf("lotto649.kvd"), {Lotto});
        StartProgram();
        Open(PathOf("lotto649.kvd"));
    }

    // The program is alive with its game, and only its frame is open (the next progress window
    // waits hidden).
    void ExpectProgramAsBefore() {
        ASSERT_NE(app.Frame(), nullptr);
        EXPECT_NE(app.State().CurrentView, nullptr);
        EXPECT_EQ(app.State().HistoryCount, Lotto.drawings);
        EXPECT_EQ(app.State().PlaysCount, Lotto.plays);
        const auto* progress = dynamic_cast<const gui::ProgressWindowPort*>(app.ports().progress);
        ASSERT_NE(progress, nullptr);
        for (wxWindow* window : wxTopLevelWindows)
            EXPECT_TRUE(window == app.Frame() || wxPendingDelete.Member(window) ||
                        (progress->IsAhead(window) && !window->IsShown()))
                << "left open: " << window->GetLabel().utf8_string();
    }
};

TEST_F(PrintCommands, EachListAndTheGraphPrintToAFileThroughGtksDialog) {
    struct Case {
        const char* name;
        int command;
        bool plays;       // picked while the plays are shown
        int recordLines;  // -1: not a record list
    } const cases[] = {
        {"print_history", c::FilePrintHistory, false, Lotto.drawings},
        {"print_plays", c::FilePrintPlays, true, Lotto.plays},
        {"print_graph", c::FilePrintGraph, false, -1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        if (k.plays != (app.State().ShowingHistory == 0)) app.OnMenuCommand(k.plays ? c::ViewYourPlays : c::ViewPlayHistory);
        Settle();
        const std::string pdf = PathOf(std::string(k.name) + ".pdf");
        PrintToFileSettings(app.PrintData().GetPrintData(), pdf);
        GtkPrintDialogs gtk(GtkPrintDialogs::Answer::PrintToFile, pdf);
        ASSERT_TRUE(gtk.Ready());
        app.OnMenuCommand(k.command);
        Settle();
        EXPECT_EQ(gtk.Answered(), 1);
        ASSERT_TRUE(std::filesystem::exists(pdf));
        EXPECT_GE(PageCount(pdf), 1);
        if (k.recordLines >= 0) {
            EXPECT_EQ(RecordLines(pdf), k.recordLines);
        }
        EXPECT_NE(Shell("pdftotext '" + pdf + "' -").find("Lotto 6/49"), std::string::npos);
        ExpectProgramAsBefore();
    }
}

// Printer Setup keeps the printer chosen in GTK's dialog, "Print to File" and its file included,
// for the next printout, and prints nothing itself; Cancel keeps the choice as it was.
TEST_F(PrintCommands, PrinterSetupKeepsTheChosenPrinterForTheNextPrintout) {
    app.PrintData() = platform::OnePagePrintSettings();
    const std::string pdf = PathOf("chosen.pdf");
    for (const auto answer : {GtkPrintDialogs::Answer::PrintToFile, GtkPrintDialogs::Answer::Cancel}) {
        GtkPrintDialogs gtk(answer, pdf);
        app.OnMenuCommand(c::FilePrinterSetup);
        Settle();
        EXPECT_EQ(gtk.Answered(), 1);
        EXPECT_EQ(app.PrintData().GetPrintData().GetPrinterName(), "Print to File");
        EXPECT_FALSE(std::filesystem::exists(pdf));
        ExpectProgramAsBefore();
    }
    {
        GtkPrintDialogs gtk(GtkPrintDialogs::Answer::PrintToFile, pdf);
        app.OnMenuCommand(c::FilePrintHistory);
        Settle();
        EXPECT_EQ(gtk.Answered(), 1);
    }
    ASSERT_TRUE(std::filesystem::exists(pdf));
    EXPECT_EQ(RecordLines(pdf), Lotto.drawings);
    ExpectProgramAsBefore();
}

// The wheel editor's Print, in the editor opened by Wheels/New.
TEST_F(PrintCommands, WheelEditorPrintsItsTextToAFile) {
    const std::string pdf = PathOf("wheel.pdf");
    PrintToFileSettings(app.PrintData().GetPrintData(), pdf);
    GtkPrintDialogs gtk(GtkPrintDialogs::Answer::PrintToFile, pdf);
    ModalScript script;
    script.Act(
        [](wxDialog& d) {
            auto* text = dynamic_cast<wxTextCtrl*>(d.FindWindow(gui::CustomWheelEdit::TextId));
            ASSERT_NE(text, nullptr);
            text->ChangeValue("printed wheel text\nsecond line\n");
            ClickOn(d.FindWindow(gui::CustomWheelEdit::PrintId));
            ClickOn(d.FindWindow(2));
        },
        ModalScript::Match::Template(gui::CustomWheelEdit::TemplateId));
    script.Pass();  // GTK's print dialog, answered by the timer
    app.OnMenuCommand(c::WheelsNew);
    Settle();
    EXPECT_EQ(gtk.Answered(), 1);
    ASSERT_TRUE(std::filesystem::exists(pdf));
    const std::string text = Shell("pdftotext -layout '" + pdf + "' -");
    EXPECT_NE(text.find("printed wheel text"), std::string::npos) << text;
    EXPECT_NE(text.find("second line"), std::string::npos) << text;
    ExpectProgramAsBefore();
}

}  // namespace
}  // namespace karvelon::testing
