// The one-button message window: answers, Escape, its fixed caption and long texts shown whole.
#include "gui/common/message_window.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/stattext.h>

#include "gui_support/gui_test.h"

namespace karvelon::gui {
namespace {

using testing::ModalScript;

// The import's notice for a record with numbers outside the game's range.
const std::string SuspiciousNotice =
    "The current record contains suspicious data - an invalid date or one or more invalid numbers. "
    "You can make changes if you like in the editor. Then can click <Ok> to keep the record (with or "
    "without changes) or click <Cancel> and the record will not be imported.";

// Enter and a click on the button both give 1. Escape gives 2 although the window has a single
// button, so callers can tell the two ways out apart.
TEST(MessageWindow, OkAndEscapeEndIt) {
    struct Case {
        const char* what;
        std::function<void(wxDialog&)> act;
        int result;
    };
    const Case cases[] = {
        {"OK clicked", [](wxDialog& d) { testing::ClickOn(d.FindWindow(1)); }, 1},
        {"Enter", [](wxDialog&) { testing::PressKey(WXK_RETURN); }, 1},
        {"Escape", [](wxDialog&) { testing::PressKey(WXK_ESCAPE); }, 2},
    };
    // A window is made for each case, since the one before has already ended.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MessageWindow window("You have matched 3 picks in 1 play.", nullptr);
        ModalScript script;
        script.Act(c.act, ModalScript::Match::Template(MessageWindow::TemplateId));
        EXPECT_EQ(window.RunModal(), c.result);
    }
}

TEST(MessageWindow, KeepsItsOwnCaptionAndCopyOfTheText) {
    std::string text = "This is not a valid play date. Please enter a valid play date.";
    MessageWindow window(text, nullptr);
    // Changed before the window is shown, so a window that only referred to the string would show
    // the new words.
    text = "changed afterwards";
    std::string shown;
    ModalScript script;
    script.Act([&](wxDialog& d) {
        shown = dynamic_cast<wxStaticText*>(d.FindWindow(MessageWindow::TextId))->GetLabelText().utf8_string();
        testing::PressKey(WXK_RETURN);
    }, ModalScript::Match::Template(MessageWindow::TemplateId));
    window.RunModal();
    EXPECT_EQ(shown, "This is not a valid play date. Please enter a valid play date.");
    // The constructor is given no caption, so this one comes from the window itself.
    EXPECT_EQ(script.seen().back().title, "Karvelon...");
}

// Every line of the wrapped text must lie inside the text item, and the item inside the dialog
// above the OK button.
void ExpectShownWhole(wxDialog& dialog, const std::string& text) {
    auto* item = dynamic_cast<wxStaticText*>(dialog.FindWindow(MessageWindow::TextId));
    // A failed assertion leaves only this function. The calling step goes on and still presses a
    // key, so the dialog closes and the test does not hang.
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetLabelText().utf8_string(), text);
    // The qualified call reads the label as wxStaticText holds it, with the line breaks from
    // wrapping. GetLabelText above must give the text without them.
    const wxString wrapped = item->wxStaticText::GetLabel();
    wxClientDC dc(item);
    // A new device context has its own font, and measuring with that would give the wrong height.
    dc.SetFont(item->GetFont());
    const wxSize needed = dc.GetMultiLineTextExtent(wrapped);
    // More than two breaks means at least four lines, so the height check below really tests a
    // tall text.
    EXPECT_GT(wrapped.Freq('\n'), 2u) << "long text should wrap";
    EXPECT_LE(needed.y, item->GetSize().y) << "wrapped text is taller than its item";
    // Each line is measured by itself so that a failure names the line that is too wide. The null
    // escape character keeps wxSplit from treating backslashes in the text specially.
    for (const wxString& line : wxSplit(wrapped, '\n', '\0'))
        EXPECT_LE(item->GetTextExtent(line).x, item->GetSize().x) << line;
    wxWindow* ok = dialog.FindWindow(1);
    ASSERT_NE(ok, nullptr);
    // From top to bottom the text, the button and the dialog's lower edge must follow each other
    // without overlap.
    EXPECT_LE(item->GetRect().GetBottom(), ok->GetRect().GetTop());
    EXPECT_LE(ok->GetRect().GetBottom(), dialog.GetClientSize().y);
}

TEST(MessageWindow, ShowsTheImportNoticeWhole) {
    // Guards the test data: the notice must stay longer than 255 characters for this test to cover
    // texts of that length.
    ASSERT_GT(SuspiciousNotice.size(), 255u);
    MessageWindow window(SuspiciousNotice, nullptr);
    ModalScript script;
    script.Act([&](wxDialog& d) {
        ExpectShownWhole(d, SuspiciousNotice);
        testing::SaveScreenshot(&d, "message_window_import_notice");
        testing::PressKey(WXK_RETURN);
    }, ModalScript::Match::Template(MessageWindow::TemplateId));
    window.RunModal();
}

TEST(MessageWindow, GrowsForATextTooLongForItsBox) {
    std::string text;
    // Twelve sentences of 41 or 42 characters make 495, well beyond the length the first notice is
    // required to have.
    for (int i = 0; i < 12; ++i) text += "Sentence number " + std::to_string(i + 1) + " of a very long notice. ";
    // Removes the space after the last sentence, leaving 494 characters that end in a full stop.
    text.pop_back();
    MessageWindow window(text, nullptr);
    ModalScript script;
    script.Act([&](wxDialog& d) {
        ExpectShownWhole(d, text);
        testing::SaveScreenshot(&d, "message_window_grown");
        testing::PressKey(WXK_ESCAPE);
    }, ModalScript::Match::Template(MessageWindow::TemplateId));
    EXPECT_EQ(window.RunModal(), 2);
}

// Has no expectations of its own; it produces a picture of a short message to be looked at.
TEST(MessageWindow, ShortMessageLooksRight) {
    MessageWindow window("You have matched 3 picks in 1 play.", nullptr);
    ModalScript script;
    script.Act([&](wxDialog& d) {
        testing::SaveScreenshot(&d, "message_window");
        testing::PressKey(WXK_RETURN);
    }, ModalScript::Match::Template(MessageWindow::TemplateId));
    window.RunModal();
}

}  // namespace
}  // namespace karvelon::gui
