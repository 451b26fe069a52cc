// The Yes/No/Cancel question: answers, Escape, caption and the text read when it is set up.
#include "gui/common/save_game_dlg.h"

#include <gtest/gtest.h>
#include <wx/stattext.h>

#include "gui_support/gui_test.h"

namespace karvelon::gui {
namespace {

using testing::ModalScript;

const ModalScript::Match Question = ModalScript::Match::Template(SaveGameDlg::TemplateId);

std::string ShownText(wxDialog& d) {
    return dynamic_cast<wxStaticText*>(d.FindWindow(SaveGameDlg::TextId))->GetLabelText().utf8_string();
}

TEST(SaveGameDlg, AnswersWithTheButtonsIds) {
    struct Case {
        const char* what;
        std::function<void(wxDialog&)> act;
        int answer;
    };
    const Case cases[] = {
        {"Yes", [](wxDialog& d) { testing::ClickOn(d.FindWindow(6)); }, 6},
        {"No", [](wxDialog& d) { testing::ClickOn(d.FindWindow(7)); }, 7},
        {"Cancel", [](wxDialog& d) { testing::ClickOn(d.FindWindow(2)); }, 2},
        {"Escape is Cancel", [](wxDialog&) { testing::PressKey(WXK_ESCAPE); }, 2},
        {"Enter is Yes", [](wxDialog&) { testing::PressKey(WXK_RETURN); }, 6},
    };
    const std::string text = "Do you want to delete this game?";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SaveGameDlg question(&text, nullptr);
        ModalScript script;
        script.Act(c.act, Question);
        EXPECT_EQ(question.RunModal(), c.answer);
    }
}

TEST(SaveGameDlg, CaptionIsEmptyUnlessTheCallerSetsOne) {
    const std::string text = "Keep trying?";
    ModalScript script;
    script.Answer(2, Question).Answer(2, Question);
    {
        SaveGameDlg question(&text, nullptr);
        question.RunModal();
    }
    {
        SaveGameDlg question(&text, nullptr);
        question.SetTitle("Delete Game...");
        question.RunModal();
    }
    ASSERT_EQ(script.seen().size(), 2u);
    EXPECT_EQ(script.seen()[0].title, "");
    EXPECT_EQ(script.seen()[1].title, "Delete Game...");
}

TEST(SaveGameDlg, ReadsTheCallersTextWhenSetUp) {
    std::string text = "first text";
    SaveGameDlg question(&text, nullptr);
    text = "The game has changed. Click <Yes> to save the game, <No> to not save it or <Cancel> to return to the game.";
    std::string shown;
    ModalScript script;
    script.Act([&](wxDialog& d) {
        shown = ShownText(d);
        testing::SaveScreenshot(&d, "save_game_dlg");
        testing::PressKey(WXK_ESCAPE);
    }, Question);
    question.SetTitle("Lotto 6/49");
    question.RunModal();
    EXPECT_EQ(shown, text);
}

TEST(SaveGameDlg, NoTextLeavesTheItemEmpty) {
    SaveGameDlg question(nullptr, nullptr);
    std::string shown = "unset";
    ModalScript script;
    script.Act([&](wxDialog& d) {
        shown = ShownText(d);
        testing::PressKey(WXK_ESCAPE);
    }, Question);
    EXPECT_EQ(question.RunModal(), 2);
    EXPECT_EQ(shown, "");
}

}  // namespace
}  // namespace karvelon::gui
