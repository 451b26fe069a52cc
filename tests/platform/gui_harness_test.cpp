// The harness itself: screenshots show what is on screen now, and scripted modal answers arrive.
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/file.h>
#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/frame.h>
#include <wx/msgdlg.h>
#include <wx/panel.h>

#include "gui_support/gui_test.h"

namespace karvelon::testing {
namespace {

wxFrame* ColouredFrame(const wxColour& ground, wxPanel** panelOut) {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Harness");
    auto* panel = new wxPanel(frame);
    panel->SetBackgroundColour(ground);
    auto* red = new wxPanel(panel, wxID_ANY, wxPoint(20, 30), wxSize(40, 20));
    red->SetBackgroundColour(*wxRED);
    *panelOut = panel;
    return frame;
}

TEST(GuiHarness, ScreenshotShowsWhatIsOnScreenNow) {
    // Two windows shown one after the other at the same place: the second picture must not
    // be the first (a cached read-back would be).
    const wxColour grounds[] = {wxColour(192, 192, 192), wxColour(0, 0, 255)};
    for (const wxColour& ground : grounds) {
        wxPanel* panel = nullptr;
        wxFrame* frame = ColouredFrame(ground, &panel);
        ShowForTest(frame, wxSize(300, 200));
        const wxImage picture = GrabWindow(panel);
        ASSERT_TRUE(picture.IsOk());
        EXPECT_EQ(picture.GetSize(), panel->GetClientSize());
        EXPECT_EQ(PixelAt(picture, 5, 5), ground);
        EXPECT_EQ(PixelAt(picture, 25, 35), *wxRED);
        EXPECT_EQ(PixelAt(picture, 65, 35), ground);
        EXPECT_FALSE(SaveScreenshot(frame, "platform/harness_frame").empty());
        frame->Destroy();
        Settle();
    }
}

TEST(GuiHarness, QueuedAnswersReachMessageBoxesAndFileChoosersInOrder) {
    const std::string existing = OutputPath("platform/harness_existing");
    wxFile(wxString::FromUTF8(existing), wxFile::write).Write("x", 1);
    const std::string fresh = OutputPath("platform/harness_fresh");
    if (wxFileExists(wxString::FromUTF8(fresh))) wxRemoveFile(wxString::FromUTF8(fresh));

    ModalScript script;
    script.Answer(wxID_NO, ModalScript::Match::MessageBox()).AnswerFile(existing).AnswerFile(fresh).CancelFile();

    EXPECT_EQ(wxMessageBox("Save?", "Karvelon", wxYES_NO), wxNO);
    wxFileDialog open(nullptr, "Open", "", "", "Karvelon Data (*.kvd)|*.kvd", wxFD_OPEN);
    ASSERT_EQ(open.ShowModal(), wxID_OK);
    EXPECT_EQ(open.GetPath().utf8_string(), existing);
    wxFileDialog save(nullptr, "Save", "", "", "Karvelon Data (*.kvd)|*.kvd", wxFD_SAVE);
    ASSERT_EQ(save.ShowModal(), wxID_OK);
    EXPECT_EQ(save.GetPath().utf8_string(), fresh);
    wxFileDialog again(nullptr, "Save", "", "", "Karvelon Data (*.kvd)|*.kvd", wxFD_SAVE);
    EXPECT_EQ(again.ShowModal(), wxID_CANCEL);

    ASSERT_EQ(script.seen().size(), 4u);
    EXPECT_EQ(script.seen()[0].message, "Save?");
    EXPECT_EQ(script.Pending(), 0u);
}

TEST(GuiHarness, AnActionRunsInsideTheShownDialogAndRealKeysReachIt) {
    wxDialog dialog(nullptr, 25999, "Keys", wxPoint(100, 100), wxDefaultSize);
    new wxButton(&dialog, wxID_OK, "OK", wxPoint(10, 10));
    new wxButton(&dialog, wxID_CANCEL, "Cancel", wxPoint(100, 10));
    dialog.SetBackgroundColour(wxColour(0, 128, 0));
    dialog.SetClientSize(200, 80);
    wxColour seenGround;
    ModalScript script;
    script.Act([&](wxDialog& shown) {
        const wxImage picture = GrabWindow(&shown);
        seenGround = PixelAt(picture, 5, 70);
        SaveScreenshot(&shown, "platform/harness_dialog");
        PressKey(WXK_ESCAPE);
    }, ModalScript::Match::Template(25999));
    EXPECT_EQ(dialog.ShowModal(), wxID_CANCEL);
    EXPECT_EQ(seenGround, wxColour(0, 128, 0));
}

}  // namespace
}  // namespace karvelon::testing
