// The prompter port on the dialogs: which dialog core's calls show, over which window, and what
// they answer.
#include "gui/common/dialog_prompter.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/msgdlg.h>
#include <wx/stattext.h>

#include "gui/common/message_window.h"
#include "gui/common/save_game_dlg.h"
#include "gui_support/gui_test.h"

namespace karvelon::gui {
namespace {

using testing::ModalScript;

// Calls the prompter as core would and lets a script answer the real dialogs that it shows. The
// script's steps are used up in order, one for each dialog, so they are queued before the blocking
// calls and in the same sequence as those calls. Afterwards seen() gives the title and message of
// each dialog in the order of showing. Most checks compare these or the returned answers, and the
// last test compares parent windows instead.
TEST(DialogPrompter, MessageShowsTheMessageWindow) {
    DialogOwner owner;
    DialogPrompter prompter(owner);
    std::string shown;
    ModalScript script;
    script.Act([&](wxDialog& d) {
        shown = dynamic_cast<wxStaticText*>(d.FindWindow(MessageWindow::TextId))->GetLabelText().utf8_string();
        testing::PressKey(WXK_RETURN);
    }, ModalScript::Match::Template(MessageWindow::TemplateId));
    // Answers the second message; the step above was used up by the first.
    script.Answer(1, ModalScript::Match::Template(MessageWindow::TemplateId));
    prompter.Message("Karvelon...", "You have matched 2 picks in 1 play.");
    prompter.Message("", "Empty caption");
    EXPECT_EQ(shown, "You have matched 2 picks in 1 play.");
    EXPECT_EQ(script.seen()[0].title, "Karvelon...");
    // An empty caption is replaced by the default one.
    EXPECT_EQ(script.seen()[1].title, "Karvelon...");
}

TEST(DialogPrompter, QuestionAnswersYesNoOrCancelWithTheCaption) {
    DialogOwner owner;
    DialogPrompter prompter(owner);
    const ModalScript::Match question = ModalScript::Match::Template(SaveGameDlg::TemplateId);
    ModalScript script;
    // The dialog's results 6, 7 and 2 must come back as yes, no and cancel, in the order of the
    // three questions.
    script.Answer(6, question).Answer(7, question).Answer(2, question);
    EXPECT_EQ(prompter.Question("Data Analysis...", "Use the new range?"), AnswerYes);
    EXPECT_EQ(prompter.Question("", "Keep trying?"), AnswerNo);
    EXPECT_EQ(prompter.Question("Self Test", "Take the settings?"), AnswerCancel);
    EXPECT_EQ(script.seen()[0].title, "Data Analysis...");
    // A question keeps an empty caption empty, where a message would fill in the default.
    EXPECT_EQ(script.seen()[1].title, "");
}

TEST(DialogPrompter, GameNamesStoredAsWindows1252ShowInTheCaption) {
    DialogOwner owner;
    DialogPrompter prompter(owner);
    ModalScript script;
    script.Answer(2, ModalScript::Match::Template(SaveGameDlg::TemplateId));
    // The single byte E9 is é in Windows-1252 and must arrive as the UTF-8 pair C3 A9. The literal
    // is split because b, e and c are hex digits and would otherwise be read as part of the
    // escape.
    prompter.Question("Loto Qu\xE9" "bec", "Save?");
    EXPECT_EQ(script.seen()[0].title, "Loto Qu\xC3\xA9" "bec");
}

TEST(DialogPrompter, MessageBoxMapsButtonsToAnswers) {
    DialogOwner owner;
    DialogPrompter prompter(owner);
    ModalScript script;
    const auto box = ModalScript::Match::MessageBox();
    // Five answers for the five calls below, in the same order.
    script.Answer(wxID_OK, box).Answer(wxID_YES, box).Answer(wxID_NO, box).Answer(wxID_CANCEL, box).Answer(wxID_OK, box);
    EXPECT_EQ(prompter.MessageBox("Karvelon", "Done.", BoxButtons::Ok, BoxIcon::Information), AnswerOk);
    EXPECT_EQ(prompter.MessageBox("Wheels", "Replace it?", BoxButtons::YesNoCancel, BoxIcon::Question), AnswerYes);
    EXPECT_EQ(prompter.MessageBox("Wheels", "Replace it?", BoxButtons::YesNo, BoxIcon::Question), AnswerNo);
    EXPECT_EQ(prompter.MessageBox("Print", "Printer busy.", BoxButtons::RetryCancel, BoxIcon::Warning), AnswerCancel);
    // The box answers with OK here too, and the button set turns it into a retry: wxID_OK means
    // AnswerOk for one button and AnswerRetry for RetryCancel.
    EXPECT_EQ(prompter.MessageBox("Print", "Printer busy.", BoxButtons::RetryCancel, BoxIcon::Warning), AnswerRetry);
    EXPECT_EQ(script.seen()[0].message, "Done.");
    EXPECT_EQ(script.seen()[0].title, "Karvelon");
}

TEST(DialogPrompter, ShowsOverTheInnermostModalDialogElseTheNamedWindow) {
    auto* view = new wxFrame(nullptr, wxID_ANY, "game view");
    testing::ShowForTest(view, wxSize(400, 300));
    DialogOwner owner(view);
    DialogPrompter prompter(owner);
    wxWindow* parentOfMessage = nullptr;
    wxWindow* parentOfInner = nullptr;
    wxWindow* outerDialog = nullptr;
    ModalScript script;
    // This step and the next match the same template, so their order decides: the first serves the
    // prompter's message, the second the window opened directly.
    script.Act([&](wxDialog& d) {
        parentOfMessage = d.GetParent();
        testing::PressKey(WXK_RETURN);
    }, ModalScript::Match::Template(MessageWindow::TemplateId));
    // A question asked while another dialog runs goes over that dialog.
    script.Act([&](wxDialog& d) {
        outerDialog = &d;
        // Blocks inside the outer dialog's step until the third step presses Escape, so the outer
        // dialog is still modal when the question looks for its parent.
        prompter.Question("", "inner");
        d.EndModal(1);
    }, ModalScript::Match::Template(MessageWindow::TemplateId));
    script.Act([&](wxDialog& d) {
        parentOfInner = d.GetParent();
        testing::PressKey(WXK_ESCAPE);
    }, ModalScript::Match::Template(SaveGameDlg::TemplateId));
    prompter.Message("", "over the view");
    {
        // Opened without the prompter, which therefore has to find the running dialog by itself
        // and not from its own calls.
        MessageWindow outer("outer", view);
        outer.RunModal();
    }
    EXPECT_EQ(parentOfMessage, view);
    // Without this, two null pointers would pass the next comparison.
    EXPECT_NE(outerDialog, nullptr);
    // The outer dialog is gone by now; only the addresses are compared.
    EXPECT_EQ(parentOfInner, outerDialog);
    view->Destroy();
}

}  // namespace
}  // namespace karvelon::gui
