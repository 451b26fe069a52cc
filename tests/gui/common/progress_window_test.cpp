// The progress window: the gauge from 0 to 100, drawn while the operation runs (through the
// UI-only pump, without going back to the event loop), placement, and the Progress port.
#include "gui/common/progress_window.h"

#include <cstring>
#include <vector>

#include <gtest/gtest.h>
#include <wx/display.h>
#include <wx/frame.h>

#include "gui/common/gauge_bar.h"
#include "gui_support/gui_test.h"
#include "platform/pumps.h"

namespace karvelon::gui {
namespace {

// The real pump, counting how often the window asks for it.
class CountingPump final : public Pump {
public:
    int uiOnly = 0;
    int all = 0;
    void LetThrough(PumpKind kind) override {
        (kind == PumpKind::UiOnly ? uiOnly : all)++;
        real.LetThrough(kind);
    }
    bool Quitting() const override { return false; }
    platform::EventPump real;
};

const wxColour Filled(0, 0, 128);
const wxColour Empty(255, 255, 255);

// How much of the gauge shows filled on screen, in percent of its width.
int FilledOnScreen(GaugeBar* gauge) {
    const wxImage shot = testing::GrabWindow(gauge);
    if (!shot.IsOk() || shot.GetWidth() == 0) return -1;
    const int y = shot.GetHeight() / 2;
    int filled = 0;
    for (int x = 0; x < shot.GetWidth(); ++x)
        if (testing::PixelAt(shot, x, y) == Filled) ++filled;
    return filled * 100 / shot.GetWidth();
}

// Lets waiting UI events through as a running operation does, until the gauge shows want.
bool ShowsOnScreen(GaugeBar* gauge, int want, Pump& pump) {
    for (int i = 0; i < 200; ++i) {
        const int shown = FilledOnScreen(gauge);
        if (shown >= want - 1 && shown <= want + 1) return true;
        pump.LetThrough(PumpKind::UiOnly);
        wxMilliSleep(5);
    }
    return false;
}

TEST(ProgressWindow, GaugeFillsFromEmptyToFullWhileTheOperationRuns) {
    CountingPump pump;
    auto* window = new ProgressWindow(0, nullptr, &pump);
    window->SetTitle("Performing Analysis...");
    window->Create();
    ASSERT_NE(window->Gauge(), nullptr);
    EXPECT_TRUE(window->Gauge()->IsShown());
    EXPECT_GE(pump.uiOnly, 1) << "drawn when shown";
    EXPECT_TRUE(ShowsOnScreen(window->Gauge(), 0, pump));
    testing::SaveScreenshot(window, "progress_window_empty");

    // The operation goes on in this handler: nothing returns to the event loop in between.
    for (int done = 0; done <= 50; ++done) window->SetPercent(done * 100 / 100);
    EXPECT_TRUE(ShowsOnScreen(window->Gauge(), 50, pump)) << FilledOnScreen(window->Gauge());
    window->SetPercent(100);
    EXPECT_TRUE(ShowsOnScreen(window->Gauge(), 100, pump)) << FilledOnScreen(window->Gauge());
    testing::SaveScreenshot(window, "progress_window_full");
    EXPECT_EQ(pump.all, 0) << "never lets user input through";
    window->Delete();
}

TEST(ProgressWindow, KeepsThePercentWithin0To100AndRedrawsOnlyOnChange) {
    CountingPump pump;
    auto* window = new ProgressWindow(0, nullptr, &pump);
    window->Create();
    struct Step { int set; int percent; bool pumps; };
    const Step steps[] = {{0, 0, false}, {-20, 0, false}, {7, 7, true}, {7, 7, false},
                          {250, 100, true}, {100, 100, false}, {99, 99, true}};
    for (const Step& s : steps) {
        const int before = pump.uiOnly;
        window->SetPercent(s.set);
        EXPECT_EQ(window->Percent(), s.percent) << "set " << s.set;
        EXPECT_EQ(window->Gauge()->Value(), s.percent) << "set " << s.set;
        EXPECT_EQ(pump.uiOnly > before, s.pumps) << "set " << s.set;
    }
    // Reporting every one of a million items costs at most a hundred redraws.
    const int before = pump.uiOnly;
    for (int item = 0; item < 1000000; ++item) window->SetPercent(static_cast<int>(item * 100LL / 1000000));
    EXPECT_LE(pump.uiOnly - before, 101);
    window->Delete();
}

TEST(ProgressWindow, ANewCaptionKeepsTheGaugeValue) {
    CountingPump pump;
    auto* window = new ProgressWindow(0, nullptr, &pump);
    window->SetTitle("Initializing Analysis");
    window->Create();
    window->SetPercent(40);
    window->SetTitle("Performing Analysis...");
    EXPECT_EQ(window->GetTitle(), "Performing Analysis...");
    EXPECT_EQ(window->Gauge()->Value(), 40);
    window->Delete();
}

TEST(ProgressWindow, EscapeDoesNotCloseIt) {
    CountingPump pump;
    auto* window = new ProgressWindow(0, nullptr, &pump);
    window->Create();
    testing::FocusOn(window);
    testing::PressKey(WXK_ESCAPE);
    testing::PressKey(WXK_RETURN);
    EXPECT_TRUE(window->IsShown());
    window->Delete();
}

TEST(ProgressWindow, CentredOverItsParentOrTheScreen) {
    CountingPump pump;
    auto* window = new ProgressWindow(0, nullptr, &pump);
    window->Create();
    testing::Settle();
    const wxRect screen = wxDisplay(0u).GetGeometry();
    const wxRect own = window->GetScreenRect();
    EXPECT_NEAR(own.x + own.width / 2, screen.width / 2, 1);
    EXPECT_NEAR(own.y + own.height / 2, screen.height / 2, 1);
    window->Delete();

    auto* view = new wxFrame(nullptr, wxID_ANY, "view");
    testing::ShowForTest(view, wxSize(600, 400), wxPoint(100, 80));
    auto* over = new ProgressWindow(0, view, &pump);
    over->Create();
    testing::Settle();
    const wxRect parent = view->GetScreenRect();
    const wxRect placed = over->GetScreenRect();
    EXPECT_NEAR(placed.x + placed.width / 2, parent.x + parent.width / 2, 1);
    EXPECT_NEAR(placed.y + placed.height / 2, parent.y + parent.height / 2, 1);
    over->Delete();
    view->Destroy();
}

TEST(ProgressWindowPort, OpensOneWindowPerOperationAndNestedOperationsShareIt) {
    CountingPump pump;
    DialogOwner owner;
    ProgressWindowPort progress(owner, &pump);
    progress.SetPercent(30);  // no window: nothing happens
    progress.Close();
    EXPECT_EQ(progress.Window(), nullptr);

    progress.Open("Scanning Database");
    ProgressWindow* window = progress.Window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->IsShown());
    EXPECT_EQ(window->GetTitle(), "Scanning Database");
    progress.SetPercent(30);
    EXPECT_EQ(window->Percent(), 30);
    progress.SetCaption("Rebuilding...");
    EXPECT_EQ(window->GetTitle(), "Rebuilding...");
    EXPECT_EQ(window->Percent(), 30);

    progress.Open("Performing Analysis...");
    EXPECT_EQ(progress.Window(), window);
    progress.Close();
    EXPECT_EQ(progress.Window(), window) << "the outer operation still runs";
    const int before = pump.uiOnly;
    progress.Close();
    EXPECT_EQ(progress.Window(), nullptr);
    EXPECT_GT(pump.uiOnly, before) << "lets the windows under it repaint";
    testing::Settle();
}

TEST(ProgressWindowPort, ForgetsAWindowItsParentTookAlong) {
    CountingPump pump;
    auto* view = new wxFrame(nullptr, wxID_ANY, "view");
    testing::ShowForTest(view, wxSize(400, 300));
    DialogOwner owner(view);
    ProgressWindowPort progress(owner, &pump);
    progress.Open("Sorting Data");
    ASSERT_NE(progress.Window(), nullptr);
    EXPECT_EQ(progress.Window()->GetParent(), view);
    delete view;  // destroys its child windows at once
    EXPECT_EQ(progress.Window(), nullptr);
    progress.SetPercent(50);
    progress.Close();
}

// The progress windows that exist and are not on their way out.
std::vector<ProgressWindow*> ProgressWindows() {
    std::vector<ProgressWindow*> found;
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* progress = dynamic_cast<ProgressWindow*>(window); progress && !wxPendingDelete.Member(window))
            found.push_back(progress);
    return found;
}

TEST(ProgressWindowPort, AWindowBuiltAheadWaitsHiddenAndIsTheNextOperationOverItsWindow) {
    CountingPump pump;
    auto* view = new wxFrame(nullptr, wxID_ANY, "view");
    testing::ShowForTest(view, wxSize(600, 400), wxPoint(100, 80));
    testing::FocusOn(view);
    DialogOwner owner(view);
    ProgressWindowPort progress(owner, &pump);

    // Made once, hidden, without the focus.
    progress.PrepareAhead(view);
    testing::Settle();
    ASSERT_EQ(ProgressWindows().size(), 1u);
    ProgressWindow* ahead = ProgressWindows().front();
    EXPECT_TRUE(progress.IsAhead(ahead));
    EXPECT_FALSE(ahead->IsShown());
    EXPECT_EQ(ahead->GetParent(), view);
    EXPECT_EQ(wxGetTopLevelParent(wxWindow::FindFocus()), view);
    progress.PrepareAhead(view);
    EXPECT_EQ(ProgressWindows(), std::vector<ProgressWindow*>{ahead}) << "one is ready: none is made";

    // The next operation over the view shows it, as a window made then would be.
    progress.Open("Sorting Data");
    EXPECT_EQ(progress.Window(), ahead);
    EXPECT_FALSE(progress.IsAhead(ahead));
    EXPECT_TRUE(ahead->IsShown());
    EXPECT_EQ(ahead->GetTitle(), "Sorting Data");
    EXPECT_EQ(ahead->Percent(), 0);
    testing::Settle();
    const wxRect parent = view->GetScreenRect();
    const wxRect placed = ahead->GetScreenRect();
    EXPECT_NEAR(placed.x + placed.width / 2, parent.x + parent.width / 2, 1);
    EXPECT_NEAR(placed.y + placed.height / 2, parent.y + parent.height / 2, 1);
    progress.SetPercent(40);
    ASSERT_TRUE(ShowsOnScreen(ahead->Gauge(), 40, pump));
    const wxImage fromAhead = testing::GrabWindow(ahead);
    progress.Close();
    testing::Settle();
    EXPECT_TRUE(ProgressWindows().empty());

    progress.Open("Sorting Data");
    ProgressWindow* made = progress.Window();
    ASSERT_NE(made, nullptr);
    progress.SetPercent(40);
    ASSERT_TRUE(ShowsOnScreen(made->Gauge(), 40, pump));
    const wxImage madeThen = testing::GrabWindow(made);
    ASSERT_EQ(fromAhead.GetSize(), madeThen.GetSize());
    EXPECT_EQ(std::memcmp(fromAhead.GetData(), madeThen.GetData(), madeThen.GetWidth() * madeThen.GetHeight() * 3), 0)
        << "the window built ahead looks as one made for the operation";
    progress.Close();
    testing::Settle();

    // One ready over another window is left for its own operations.
    auto* other = new wxFrame(nullptr, wxID_ANY, "other");
    testing::ShowForTest(other, wxSize(300, 200), wxPoint(760, 80));
    progress.PrepareAhead(other);
    ProgressWindow* overOther = nullptr;
    for (ProgressWindow* window : ProgressWindows())
        if (progress.IsAhead(window)) overOther = window;
    ASSERT_NE(overOther, nullptr);
    EXPECT_EQ(overOther->GetParent(), other);
    progress.Open("Scanning Database");
    EXPECT_NE(progress.Window(), overOther);
    EXPECT_EQ(progress.Window()->GetParent(), view);
    EXPECT_TRUE(progress.IsAhead(overOther));
    EXPECT_FALSE(overOther->IsShown());
    progress.Close();

    // Its window takes it along.
    delete other;
    EXPECT_TRUE(ProgressWindows().empty());
    progress.PrepareAhead(view);
    delete view;
    EXPECT_TRUE(ProgressWindows().empty());
    testing::Settle();
}

}  // namespace
}  // namespace karvelon::gui
