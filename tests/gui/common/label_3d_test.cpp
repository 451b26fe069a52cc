// 3-D labels under real mouse and key input: toggles, push panels, headings, disabled labels,
// a press let go outside, Space, the focus frame, and how they look raised and sunken.
#include "gui/common/label_3d.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/uiaction.h>

#include "gui/common/common_controls.h"
#include "gui_support/gui_test.h"
#include "platform/template_dialog.h"

namespace karvelon::gui {
namespace {

using platform::ControlKind;

// Puts six labels on a panel, works them with simulated mouse and keys, and compares their state,
// their click events and their pixels on screen. The template creates them all alike, and SetUp
// then gives each its own behaviour or look through its fields. Press and Release split a click in
// two so that a test can look at a label while the button is held. The panel gathers the ids of
// clicked labels in clicks, which starts empty for each test because the fixture is new.
enum : int { ToggleId = 301, PushId = 302, HeadingId = 303, DisabledId = 304, SunkenId = 305, LeftTopId = 306 };

// All items name the class "Label3D", so that class has to be registered before a panel is made
// from this template.
platform::DialogTemplate PanelTemplate() {
    platform::DialogTemplate t;
    t.id = 25990;
    t.style = platform::DialogChild;
    t.cx = 220, t.cy = 90;
    t.controls = {
        {HeadingId, ControlKind::Custom, "Methods", 10, 6, 200, 16, 0, "Label3D"},
        {ToggleId, ControlKind::Custom, "Aging", 10, 28, 60, 20, 0, "Label3D"},
        {SunkenId, ControlKind::Custom, "Delta", 80, 28, 60, 20, 0, "Label3D"},
        {PushId, ControlKind::Custom, "Trend", 150, 28, 60, 20, 0, "Label3D"},
        {DisabledId, ControlKind::Custom, "Pick 6", 10, 56, 60, 20, 0, "Label3D"},
        {LeftTopId, ControlKind::Custom, "Mon", 80, 56, 60, 28, 0, "Label3D"},
    };
    return t;
}

// Screen pixels may differ by a step of rounding from the colour drawn.
::testing::AssertionResult Near(const wxColour& shown, const wxColour& drawn) {
    // Allows 2 steps in each channel: 0x7F is 127, so 125 to 129 pass as Grey, while Face at 192
    // is far from both Grey and White.
    auto close = [](int a, int b) { return a - b <= 2 && b - a <= 2; };
    if (close(shown.Red(), drawn.Red()) && close(shown.Green(), drawn.Green()) && close(shown.Blue(), drawn.Blue()))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << shown.GetAsString(wxC2S_CSS_SYNTAX) << " is not "
                                         << drawn.GetAsString(wxC2S_CSS_SYNTAX);
}

// A raised label has a White edge at the top left and a Grey one at the bottom right; a sunken
// label has them the other way round.
const wxColour White(255, 255, 255), Grey(0x7F, 0x7F, 0x7F), Face(192, 192, 192);

class Label3DTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Comes before the panel, whose template asks for the label class by name.
        RegisterCommonControls();
        frame = new wxFrame(nullptr, wxID_ANY, "labels");
        panel = new platform::TemplatePanel(frame, PanelTemplate());
        panel->SetBackgroundColour(wxColour(192, 192, 192));
        // Clicks are recorded in order, so tests can check how many there were as well as which
        // label sent them.
        panel->Bind(EVT_LABEL3D_CLICKED, [this](wxCommandEvent& event) { clicks.push_back(event.GetId()); });
        // ToggleId keeps the defaults: clickable, latching, enabled and raised. Every other label
        // differs from it in one respect.
        Label(HeadingId)->Clickable = false;
        Label(PushId)->Latching = false;
        Label(DisabledId)->Disable();
        Label(SunkenId)->Raised = false;
        // Setting the field does not redraw the label by itself, so the kept picture is renewed
        // here, as it is after the alignment below.
        Label(SunkenId)->Redraw();
        Label(LeftTopId)->Align = AlignLeft | AlignTop;
        Label(LeftTopId)->Redraw();
        testing::ShowForTest(frame, panel->GetSize() + wxSize(20, 20));
    }
    // The panel and its labels are children of the frame and go with it.
    void TearDown() override { frame->Destroy(); }

    Label3D* Label(int id) const { return panel->Control<Label3D>(id); }
    // In screen coordinates, which the mouse simulator works in.
    wxPoint Centre(int id) const { return Label(id)->GetScreenRect().GetPosition() + Label(id)->GetSize() / 2; }

    // Leaves the button held down, so every Press needs a Release. Events are settled after each
    // half, because the label must see the pointer arrive before the button goes down.
    void Press(int id) {
        sim.MouseMove(Centre(id));
        testing::Settle();
        sim.MouseDown();
        testing::Settle();
    }
    // Moves first and lets go there, so the release can fall outside the label that was pressed.
    void Release(wxPoint where) {
        sim.MouseMove(where);
        testing::Settle();
        sim.MouseUp();
        testing::Settle();
    }

    wxFrame* frame = nullptr;
    platform::TemplatePanel* panel = nullptr;
    std::vector<int> clicks;
    wxUIActionSimulator sim;
};

TEST_F(Label3DTest, TemplateItemsBecomeLabelsWithTheirCaptions) {
    ASSERT_NE(Label(ToggleId), nullptr);
    EXPECT_EQ(Label(ToggleId)->GetLabel(), "Aging");
    EXPECT_TRUE(Label(ToggleId)->Created);
}

TEST_F(Label3DTest, ALatchingLabelClickedThreeTimesEndsSunken) {
    // From raised, the clicks give sunken, raised, sunken. An even number would end where it began
    // and could not be told from no change at all.
    for (int i = 0; i < 3; ++i) testing::ClickOn(Label(ToggleId));
    EXPECT_FALSE(Label(ToggleId)->Raised);
    EXPECT_EQ(clicks, (std::vector<int>{ToggleId, ToggleId, ToggleId}));
}

TEST_F(Label3DTest, APushLabelIsSunkenWhileHeldAndRisesOnRelease) {
    Press(PushId);
    EXPECT_FALSE(Label(PushId)->Raised);
    // Taken before the release, since the label rises again as soon as the button is up.
    const wxImage held = testing::GrabWindow(Label(PushId));
    EXPECT_TRUE(Near(testing::PixelAt(held, 0, 0), Grey)) << "sunken edge on screen";
    Release(Centre(PushId));
    EXPECT_TRUE(Label(PushId)->Raised);
    EXPECT_EQ(clicks, std::vector<int>{PushId});
}

TEST_F(Label3DTest, AHeadingKeepsItsLookButTellsItsOwner) {
    testing::ClickOn(Label(HeadingId));
    // Clickable set to false stops the change of look but not the event.
    EXPECT_TRUE(Label(HeadingId)->Raised);
    EXPECT_EQ(clicks, std::vector<int>{HeadingId});
}

TEST_F(Label3DTest, ADisabledLabelDoesNotChangeOrClick) {
    testing::ClickOn(Label(DisabledId));
    EXPECT_TRUE(Label(DisabledId)->Raised);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(Label3DTest, APressLetGoOutsideIsUndoneWithoutAClick) {
    // Both kinds are tried, as a latching label and a push label take different ways back to
    // raised.
    for (int id : {ToggleId, PushId}) {
        SCOPED_TRACE(id);
        Press(id);
        EXPECT_FALSE(Label(id)->Raised);
        // 40 pixels beyond the frame's corner, which is outside every label.
        Release(frame->GetScreenRect().GetBottomRight() + wxPoint(40, 40));
        EXPECT_TRUE(Label(id)->Raised);
        // The abandoned press must leave no latch behind that a later click would start from.
        EXPECT_FALSE(Label(id)->LatchDown);
        // The field alone would not show that the label was painted again, so the screen is read
        // as well.
        const wxImage shown = testing::GrabWindow(Label(id));
        EXPECT_TRUE(Near(testing::PixelAt(shown, 0, 0), White)) << "repainted raised";
    }
    EXPECT_TRUE(clicks.empty());
}

TEST_F(Label3DTest, SpaceIsAClickAndFocusDrawsTheFrame) {
    testing::FocusOn(Label(ToggleId));
    EXPECT_TRUE(Label(ToggleId)->Focused);
    testing::PressKey(WXK_SPACE);
    EXPECT_FALSE(Label(ToggleId)->Raised);
    EXPECT_EQ(clicks, std::vector<int>{ToggleId});
    const wxImage focused = testing::GrabWindow(Label(ToggleId));
    int framePixels = 0;
    // Runs along row 2, just inside the edges, and leaves out two columns at each side so that the
    // dark edge pixels are not counted.
    for (int x = 2; x < focused.GetWidth() - 2; ++x)
        if (testing::PixelAt(focused, x, 2).Red() < 160) ++framePixels;  // dots, darker than the face
    // The frame is dotted, so only part of the row is dark. On a label 100 pixels wide, more than
    // 25 dark pixels are needed.
    EXPECT_GT(framePixels, focused.GetWidth() / 4) << "dotted focus frame";
    testing::SaveScreenshot(frame, "label_3d_focused");

    testing::FocusOn(Label(SunkenId));
    // Moving the focus has to clear the old label's flag as well as set the new one's.
    EXPECT_FALSE(Label(ToggleId)->Focused);
    EXPECT_TRUE(Label(SunkenId)->Focused);
}

TEST_F(Label3DTest, PanelShowsRaisedAndSunkenLabels) {
    testing::Settle();
    const std::string path = testing::SaveScreenshot(frame, "label_3d_panel");
    EXPECT_FALSE(path.empty());
    const wxImage raised = testing::GrabWindow(Label(ToggleId));
    const wxImage sunken = testing::GrabWindow(Label(SunkenId));
    const int w = raised.GetWidth(), h = raised.GetHeight();
    EXPECT_TRUE(Near(testing::PixelAt(raised, 0, 0), White));
    EXPECT_TRUE(Near(testing::PixelAt(raised, w - 1, h - 1), Grey));
    EXPECT_TRUE(Near(testing::PixelAt(sunken, 0, 0), Grey));
    EXPECT_TRUE(Near(testing::PixelAt(sunken, w - 1, h - 1), White));
    // Halfway along and two rows down lies inside the edge and above the caption, so the plain
    // face shows there.
    EXPECT_TRUE(Near(testing::PixelAt(raised, w / 2, 2), Face)) << "light grey face";
    testing::SaveBitmap(Label(LeftTopId)->Kept(), "label_3d_left_top");
}

// The first dark (caption) pixel of an image: its column and its row, found separately.
wxPoint FirstInk(const wxImage& image) {
    // Starts at the image's size, so an image without ink gives a point outside it and not a false
    // position.
    wxPoint ink(image.GetWidth(), image.GetHeight());
    // The outermost pixels are left out because they belong to the label's edge.
    for (int y = 1; y < image.GetHeight() - 1; ++y)
        for (int x = 1; x < image.GetWidth() - 1; ++x)
            if (image.GetRed(x, y) < 100) {
                ink.x = std::min(ink.x, x);
                ink.y = std::min(ink.y, y);
            }
    return ink;
}

TEST_F(Label3DTest, CaptionAlignedLeftTopSitsTwoPixelsFromTheEdges) {
    Label3D* label = Label(LeftTopId);
    const wxBitmap kept = label->Kept();
    // Where the same caption's ink starts when its text cell is drawn at 1, 1.
    platform::FontRequest request = label->Font;
    // The same height rule as for the label, otherwise the ink of the two captions would start at
    // different offsets.
    request.pixelHeight = LabelFontHeight(kept.GetHeight());
    wxBitmap plain(kept.GetSize(), 24);
    {
        // The device context has to end before the bitmap is converted, hence the inner block.
        wxMemoryDC dc(plain);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        dc.SetFont(platform::MakeFont(request));
        dc.SetTextForeground(*wxBLACK);
        dc.DrawText(label->GetLabel(), 1, 1);
    }
    // Takes off the drawing position, leaving the gap between the text cell and its first ink. Ink
    // at 3, 5 gives a gap of 2, 4, and the label's ink must then start at 4, 6.
    const wxPoint cellInk = FirstInk(plain.ConvertToImage()) - wxPoint(1, 1);
    const wxPoint ink = FirstInk(kept.ConvertToImage());
    EXPECT_EQ(ink.x, 2 + cellInk.x);
    EXPECT_EQ(ink.y, 2 + cellInk.y);
}

}  // namespace
}  // namespace karvelon::gui
