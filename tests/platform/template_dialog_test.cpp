// Template dialogs: dialog units from the template's font, ids, endings and control kinds.
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <vector>

#include "gui_support/gui_test.h"
#include "platform/fonts.h"
#include "platform/template_dialog.h"

namespace karvelon::platform {
namespace {

using karvelon::testing::ModalScript;

// A question box laid out the way the program's dialogs are.
DialogTemplate QuestionTemplate(std::uint32_t style = DialogCaption | DialogModalFrame) {
    DialogTemplate t;
    t.id = 25990;
    t.caption = "Question";
    t.style = style;
    t.cx = 189;
    t.cy = 124;
    t.controls = {
        {21001, ControlKind::Text, "Keep the numbers you have entered?", 44, 16, 126, 49, ControlTextCentre},
        {-1, ControlKind::Frame, "", 10, 9, 169, 63},
        {-1, ControlKind::Shade, "", 0, 83, 189, 2},
        {21002, ControlKind::Edit, "12", 50, 50, 30, 12},
        {6, ControlKind::Button, "&Yes", 20, 92, 37, 25, ControlDefault},
        {7, ControlKind::Button, "&No", 76, 92, 37, 25},
        {2, ControlKind::Button, "Cancel", 132, 92, 37, 25},
        {21010, ControlKind::Button, "&Help", 130, 50, 40, 14},
    };
    return t;
}

// The base units measured independently of the dialog code.
void MeasureBaseUnits(const wxFont& font, int& baseX, int& baseY) {
    wxBitmap scratch(1, 1);
    wxMemoryDC dc(scratch);
    dc.SetFont(font);
    wxCoord width = 0, height = 0;
    dc.GetTextExtent("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", &width, &height);
    baseX = (width / 26 + 1) / 2;
    baseY = dc.GetCharHeight();
}

TEST(TemplateDialog, PlacesControlsWhereTheirDialogUnitsGiveForTheTemplateFont) {
    const DialogTemplate t = QuestionTemplate();
    TemplateDialog dialog(nullptr, t);

    FontRequest request;
    request.face = "Liberation Sans";
    request.pointSize = 8;
    int baseX = 0, baseY = 0;
    MeasureBaseUnits(MakeFont(request), baseX, baseY);
    ASSERT_GT(baseX, 3);
    ASSERT_GT(baseY, 8);
    EXPECT_EQ(dialog.Content().Units().baseX, baseX);
    EXPECT_EQ(dialog.Content().Units().baseY, baseY);

    // Rounded to the nearest pixel: x * baseX / 4, y * baseY / 8.
    auto px = [&](int units) { return (units * baseX + 2) / 4; };
    auto py = [&](int units) { return (units * baseY + 4) / 8; };
    wxWindow* no = dialog.Control(7);
    ASSERT_NE(no, nullptr);
    EXPECT_EQ(no->GetPosition(), wxPoint(px(76), py(92)));
    EXPECT_EQ(no->GetSize(), wxSize(px(37), py(25)));
    EXPECT_EQ(dialog.GetClientSize(), wxSize(px(189), py(124)));
    ASSERT_NE(dialog.Control<wxStaticText>(21001), nullptr);
    EXPECT_EQ(dialog.Control(21001)->GetPosition(), wxPoint(px(44), py(16)));
    EXPECT_EQ(dialog.Control<wxTextCtrl>(21002)->GetValue(), "12");
    EXPECT_EQ(dialog.TemplateId(), 25990);
}

TEST(TemplateDialog, EscapeEndsItWith2AndAButtonWithItsOwnId) {
    struct Case {
        const char* what;
        std::function<void(wxDialog&)> act;
        int ending;
    };
    const Case cases[] = {
        {"Escape", [](wxDialog&) { karvelon::testing::PressKey(WXK_ESCAPE); }, 2},
        {"Enter presses the default button", [](wxDialog&) { karvelon::testing::PressKey(WXK_RETURN); }, 6},
        {"No", [](wxDialog& d) { karvelon::testing::ClickOn(d.FindWindow(7)); }, 7},
        {"Cancel", [](wxDialog& d) { karvelon::testing::ClickOn(d.FindWindow(2)); }, 2},
        {"any other button", [](wxDialog& d) { karvelon::testing::ClickOn(d.FindWindow(21010)); }, 21010},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TemplateDialog dialog(nullptr, QuestionTemplate());
        ModalScript script;
        script.Act(c.act, ModalScript::Match::Template(25990));
        EXPECT_EQ(dialog.RunModal(), c.ending);
    }
}

TEST(TemplateDialog, CloseButtonGives2OnlyWithASystemMenu) {
    TemplateDialog withMenu(nullptr, QuestionTemplate(DialogCaption | DialogModalFrame | DialogSystemMenu));
    EXPECT_TRUE(withMenu.HasFlag(wxCLOSE_BOX));
    ModalScript script;
    script.Act([](wxDialog& d) { d.Close(); }, ModalScript::Match::Template(25990));
    EXPECT_EQ(withMenu.RunModal(), 2);

    TemplateDialog without(nullptr, QuestionTemplate());
    EXPECT_FALSE(without.HasFlag(wxCLOSE_BOX));
    EXPECT_FALSE(without.HasFlag(wxSYSTEM_MENU));
    bool stayedOpen = false;
    script.Act([&](wxDialog& d) {
        d.Close();
        karvelon::testing::Settle();
        stayedOpen = d.IsModal();
        d.EndModal(1);
    }, ModalScript::Match::Template(25990));
    EXPECT_EQ(without.RunModal(), 1);
    EXPECT_TRUE(stayedOpen);
}

TEST(TemplateDialog, AHandledCommandDoesNotEndTheDialog) {
    TemplateDialog dialog(nullptr, QuestionTemplate());
    int helpPresses = 0;
    dialog.Bind(wxEVT_BUTTON, [&](wxCommandEvent&) { ++helpPresses; }, 21010);
    ModalScript script;
    script.Act([](wxDialog& d) {
        karvelon::testing::ClickOn(d.FindWindow(21010));
        karvelon::testing::ClickOn(d.FindWindow(21010));
        EXPECT_TRUE(d.IsModal());
        karvelon::testing::ClickOn(d.FindWindow(6));
    }, ModalScript::Match::Template(25990));
    EXPECT_EQ(dialog.RunModal(), 6);
    EXPECT_EQ(helpPresses, 2);
}

TEST(TemplateDialog, ModelessDialogIsCentredOnItsParentAndHidesWhenEnded) {
    auto* owner = new wxFrame(nullptr, wxID_ANY, "Owner");
    karvelon::testing::ShowForTest(owner, wxSize(800, 600), wxPoint(100, 50));
    DialogTemplate t = QuestionTemplate();
    auto* dialog = new TemplateDialog(owner, t);
    dialog->ShowModeless();
    karvelon::testing::Settle();
    const wxRect outer = owner->GetScreenRect(), own = dialog->GetScreenRect();
    EXPECT_EQ(own.x, outer.x + (outer.width - own.width) / 2);
    EXPECT_EQ(own.y, outer.y + (outer.height - own.height) / 2);

    dialog->SendCommand(7);
    EXPECT_FALSE(dialog->IsShown());
    EXPECT_EQ(dialog->EndedWith(), 7);
    dialog->Destroy();
    owner->Destroy();
}

TEST(TemplateDialog, ManualCheckBoxesAndRadioButtonsLeaveTheirStateToTheCode) {
    DialogTemplate t;
    t.id = 25991;
    t.cx = 160;
    t.cy = 60;
    t.controls = {
        {21001, ControlKind::ManualCheckBox, "Manual", 4, 4, 70, 10},
        {21002, ControlKind::CheckBox, "Auto", 80, 4, 70, 10},
        {21003, ControlKind::ManualRadioButton, "Radio", 4, 20, 70, 10},
    };
    auto* dialog = new TemplateDialog(nullptr, t);
    int clicks = 0;
    dialog->Bind(wxEVT_CHECKBOX, [&](wxCommandEvent& e) { clicks += e.GetId() == 21001; });
    dialog->Bind(wxEVT_RADIOBUTTON, [&](wxCommandEvent& e) { clicks += e.GetId() == 21003; });
    karvelon::testing::ShowForTest(dialog);

    karvelon::testing::ClickOn(dialog->FindWindow(21001));
    karvelon::testing::ClickOn(dialog->FindWindow(21002));
    karvelon::testing::ClickOn(dialog->FindWindow(21003));
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(dialog->Control<wxCheckBox>(21001)->GetValue());
    EXPECT_TRUE(dialog->Control<wxCheckBox>(21002)->GetValue());
    EXPECT_FALSE(dialog->Control<wxRadioButton>(21003)->GetValue());

    dialog->Control<wxCheckBox>(21001)->SetValue(true);
    dialog->Control<wxRadioButton>(21003)->SetValue(true);
    karvelon::testing::ClickOn(dialog->FindWindow(21001));
    karvelon::testing::ClickOn(dialog->FindWindow(21003));
    EXPECT_TRUE(dialog->Control<wxCheckBox>(21001)->GetValue());
    EXPECT_TRUE(dialog->Control<wxRadioButton>(21003)->GetValue());
    dialog->Destroy();
}

TEST(TemplateDialog, RegisteredKindsBuildTheirControlsAndOthersGetAPlaceholder) {
    RegisterControlKind("TestGauge", [](wxWindow* parent, const ControlTemplate& item, const wxRect& rect) {
        return new wxButton(parent, item.id, "gauge", rect.GetPosition(), rect.GetSize());
    });
    DialogTemplate t;
    t.id = 25992;
    t.cx = 100;
    t.cy = 40;
    t.controls = {
        {21001, ControlKind::Custom, "", 4, 4, 80, 10, 0, "TestGauge"},
        {21002, ControlKind::Custom, "", 4, 20, 80, 10, 0, "NobodyRegisteredThis"},
    };
    TemplateDialog dialog(nullptr, t);
    ASSERT_NE(dialog.Control<wxButton>(21001), nullptr);
    EXPECT_EQ(dialog.Control(21001)->GetPosition(), dialog.Content().PixelRect(t.controls[0]).GetPosition());
    ASSERT_NE(dialog.Control(21002), nullptr);
    EXPECT_EQ(dialog.Content().Placeholders(), std::vector<int>{21002});
}

// Dark columns of an image area: where text was drawn.
std::vector<int> InkColumns(const wxImage& picture, const wxRect& area) {
    std::vector<int> columns;
    for (int x = area.x; x < area.GetRight(); ++x)
        for (int y = area.y; y < area.GetBottom(); ++y)
            if (picture.GetRed(x, y) < 100 && picture.GetGreen(x, y) < 100) {
                columns.push_back(x - area.x);
                break;
            }
    return columns;
}

TEST(TemplateDialog, ANumberFieldOfTheLayoutsSizeShowsBothDigits) {
    // 16 x 12 units, about 24 x 20 pixels: the theme's own padding would leave room for one digit.
    DialogTemplate t;
    t.id = 25994;
    t.cx = 60;
    t.cy = 20;
    t.controls = {{21002, ControlKind::Edit, "88", 4, 4, 16, 12}};
    auto* dialog = new TemplateDialog(nullptr, t);
    karvelon::testing::ShowForTest(dialog);
    auto* field = dialog->Control<wxTextCtrl>(21002);
    field->SetSelection(0, 0);  // no selection highlight over the digits
    dialog->SetFocus();
    karvelon::testing::Settle();
    const wxImage picture = karvelon::testing::GrabWindow(field);
    const wxSize size = field->GetSize();
    const std::vector<int> ink = InkColumns(picture, wxRect(2, 3, size.x - 4, size.y - 6));
    karvelon::testing::SaveScreenshot(dialog, "platform/number_field");
    ASSERT_FALSE(ink.empty());
    // Two digits side by side: ink starts near the left edge and reaches past the first digit.
    const int digit = dialog->Content().Units().baseX;
    EXPECT_LE(ink.front(), 4);
    EXPECT_GE(ink.back() - ink.front(), digit + 2);
    dialog->Destroy();
}

// Static texts break at spaces before the word that would pass their width; a word wider than
// the whole width keeps a line of its own, and lines of the text's own are kept.
TEST(TemplateDialog, WordsWrapBeforeTheWordThatWouldPassTheWidth) {
    const auto tenPerLetter = [](const wxString& line) { return static_cast<int>(line.length()) * 10; };
    const struct {
        const char* text;
        int width;
        const char* wrapped;
    } cases[] = {
        {"one two three", 200, "one two three"}, {"one two three", 70, "one two\nthree"},
        {"one two three", 69, "one\ntwo\nthree"}, {"unbreakable", 30, "unbreakable"},
        {"a b\nc d e", 30, "a b\nc d\ne"},       {"a b\n", 10, "a\nb\n"},
        {"", 10, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WrapWords(c.text, c.width, tenPerLetter), c.wrapped) << c.text << " in " << c.width;

    // A text of a dialog wraps as it draws itself: each line fits, and no line could take the
    // next line's first word.
    TemplateDialog dialog(nullptr, QuestionTemplate());
    auto* text = dialog.Control<wxStaticText>(21001);
    ASSERT_NE(text, nullptr);
    text->SetLabel("Keep the numbers you have entered for this game before you choose another one?");
    const wxArrayString lines = wxSplit(text->wxStaticText::GetLabel(), '\n', '\0');
    ASSERT_GT(lines.size(), 1u);
    EXPECT_EQ(wxJoin(lines, ' ', '\0'), text->GetLabel());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_LE(text->GetTextExtent(lines[i]).x, text->GetSize().x) << lines[i];
        if (i + 1 < lines.size())
            EXPECT_GT(text->GetTextExtent(lines[i] + ' ' + lines[i + 1].BeforeFirst(' ')).x, text->GetSize().x)
                << lines[i];
    }
}

// A template's static texts answer the toolkit's own default look, as a plain static text of
// the same dialog does, and follow colours of their own and a change of theme.
TEST(TemplateDialog, StaticTextsAnswerTheToolkitsDefaultLook) {
    TemplateDialog dialog(nullptr, QuestionTemplate());
    auto* plain = new wxStaticText(&dialog, wxID_ANY, "plain");
    auto* text = dialog.Control<wxStaticText>(21001);
    ASSERT_NE(text, nullptr);
    const wxColour foreground = plain->GetForegroundColour();
    const wxColour background = plain->GetBackgroundColour();
    EXPECT_EQ(text->GetForegroundColour(), foreground);
    EXPECT_EQ(text->GetBackgroundColour(), background);
    EXPECT_EQ(text->GetFont(), TemplateFont(QuestionTemplate()));  // the template's, not the theme's

    // A theme change while the text has a colour of its own, then the colour taken away.
    text->SetForegroundColour(*wxRED);
    wxSysColourChangedEvent themeChanged;
    text->ProcessWindowEvent(themeChanged);
    EXPECT_EQ(text->GetForegroundColour(), *wxRED);
    EXPECT_EQ(text->GetBackgroundColour(), background);
    text->SetForegroundColour(wxNullColour);
    EXPECT_EQ(text->GetForegroundColour(), foreground);
}

// The dialog keeps its default look rather than have the toolkit style it at every paint: what
// it keeps is the look a plain dialog is given, shown or not, and again after a theme change.
TEST(TemplateDialog, ItKeepsTheToolkitsDefaultLookOfADialog) {
    wxDialog plain(nullptr, wxID_ANY, "Plain");
    TemplateDialog dialog(nullptr, QuestionTemplate());
    const auto expectSameLook = [&](const char* when) {
        const wxVisualAttributes own = dialog.GetDefaultAttributes(), toolkit = plain.GetDefaultAttributes();
        EXPECT_EQ(own.font, toolkit.font) << when;
        EXPECT_EQ(own.colFg, toolkit.colFg) << when;
        EXPECT_EQ(own.colBg, toolkit.colBg) << when;
    };
    expectSameLook("built");
    dialog.ShowModeless();
    plain.Show();
    testing::Settle();
    expectSameLook("shown");
    wxSysColourChangedEvent themeChanged;
    dialog.ProcessWindowEvent(themeChanged);
    expectSameLook("after a theme change");
}

TEST(TemplateDialog, Screenshot) {
    auto* dialog = new TemplateDialog(nullptr, QuestionTemplate());
    karvelon::testing::ShowForTest(dialog, wxDefaultSize, wxPoint(40, 40));
    const std::string path = karvelon::testing::SaveScreenshot(dialog, "platform/template_dialog");
    EXPECT_FALSE(path.empty());
    // The frame is drawn by the dialog itself, in black.
    const wxImage picture = karvelon::testing::GrabWindow(dialog);
    const wxRect frame = dialog->Content().PixelRect(QuestionTemplate().controls[1]);
    EXPECT_EQ(karvelon::testing::PixelAt(picture, frame.x, frame.y + frame.height / 2), *wxBLACK);
    dialog->Destroy();
}

}  // namespace
}  // namespace karvelon::platform
