// Help: the book beside the program, topics by number, and help from inside a modal dialog.
#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/html/helpctrl.h>
#include <wx/html/helpwnd.h>
#include <wx/html/htmlwin.h>
#include <wx/stdpaths.h>

#include "gui_support/gui_test.h"
#include "platform/help.h"
#include "platform/template_dialog.h"

namespace karvelon::platform {
namespace {

using karvelon::testing::ModalScript;

wxString OpenedPage(wxHtmlHelpWindow* window) {
    return window && window->GetHtmlWindow() ? window->GetHtmlWindow()->GetOpenedPage() : wxString();
}

// The help window inside a help dialog or frame.
wxHtmlHelpWindow* HelpWindowIn(wxWindow* top) {
    for (wxWindow* child : top->GetChildren())
        if (auto* help = wxDynamicCast(child, wxHtmlHelpWindow)) return help;
    return nullptr;
}

TEST(Help, TheBookIsTheOneBesideTheProgram) {
    const wxFileName program(wxStandardPaths::Get().GetExecutablePath());
    const wxFileName book(wxString::FromUTF8(Help::BookBesideProgram()));
    EXPECT_EQ(book.GetPath(), program.GetPath());
    EXPECT_EQ(book.GetFullName(), "karvelon.htb");
    Help help;
    EXPECT_TRUE(help.Loaded()) << help.BookPath();
}

TEST(Help, OpensATopicByItsContextNumber) {
    Help help;
    ASSERT_TRUE(help.Loaded());
    EXPECT_TRUE(help.ShowTopic(HelpOnHelpContext, nullptr));
    ASSERT_NE(help.OpenWindow(), nullptr);
    EXPECT_TRUE(OpenedPage(help.OpenWindow()).EndsWith("using_help.html")) << OpenedPage(help.OpenWindow());
    karvelon::testing::Settle();
    karvelon::testing::SaveScreenshot(wxGetTopLevelParent(help.OpenWindow()), "platform/help_topic");

    EXPECT_TRUE(help.ShowContents(nullptr));
    EXPECT_TRUE(OpenedPage(help.OpenWindow()).EndsWith("contents.html")) << OpenedPage(help.OpenWindow());
    help.Close();
}

TEST(Help, ANumberWithoutATopicShowsTheContentsAndSaysSo) {
    Help help;
    EXPECT_FALSE(help.HasTopic(987654));
    EXPECT_FALSE(help.ShowTopic(987654, nullptr));
    ASSERT_NE(help.OpenWindow(), nullptr);
    EXPECT_TRUE(OpenedPage(help.OpenWindow()).EndsWith("contents.html"));
    help.Close();
}

TEST(Help, AMissingBookIsReportedNotShown) {
    Help help(karvelon::testing::OutputPath("platform/no_such_book"));
    EXPECT_FALSE(help.Loaded());
    EXPECT_FALSE(help.ShowContents(nullptr));
    EXPECT_EQ(help.OpenWindow(), nullptr);
}

TEST(Help, FromAModalDialogHelpIsADialogOnTopThatTakesInput) {
    DialogTemplate t;
    t.id = 25993;
    t.cx = 120;
    t.cy = 40;
    t.controls = {{998, ControlKind::Button, "&Help", 40, 10, 40, 14}};
    TemplateDialog dialog(nullptr, t);
    Help help;
    dialog.Bind(wxEVT_BUTTON, [&](wxCommandEvent&) { help.ShowTopic(HelpOnHelpContext, &dialog); }, 998);

    wxString page;
    bool helpWasModal = false;
    ModalScript script;
    script.Act([](wxDialog& d) {
        karvelon::testing::ClickOn(d.FindWindow(998));
        // Back here once the help dialog is closed.
        d.EndModal(1);
    }, ModalScript::Match::Template(25993));
    script.Act([&](wxDialog& shown) {
        helpWasModal = shown.IsModal() && shown.IsEnabled() && shown.GetParent() == &dialog;
        page = OpenedPage(HelpWindowIn(&shown));
        karvelon::testing::SaveScreenshot(&shown, "platform/help_from_dialog");
        shown.Close();
    });
    EXPECT_EQ(dialog.RunModal(), 1);
    EXPECT_TRUE(helpWasModal);
    EXPECT_TRUE(page.EndsWith("using_help.html")) << page;
}

}  // namespace
}  // namespace karvelon::platform
