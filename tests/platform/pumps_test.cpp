// The pumps: UI-only holds user input back, the full pump lets it through, no yield nests.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include "gui_support/gui_test.h"
#include "platform/pumps.h"

namespace karvelon::platform {
namespace {

using namespace karvelon::testing;

struct PumpWindow {
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "Pump");
    wxButton* button = new wxButton(frame, wxID_ANY, "Press", wxPoint(10, 10), wxSize(120, 40));
    wxWindow* canvas = new wxWindow(frame, wxID_ANY, wxPoint(10, 60), wxSize(100, 50));
    int presses = 0;
    int paints = 0;

    PumpWindow() {
        button->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ++presses; });
        canvas->Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
            wxPaintDC dc(canvas);
            ++paints;
        });
        ShowForTest(frame, wxSize(300, 200));
    }
    ~PumpWindow() { frame->Destroy(); }
};

// Pumps kind a number of times with short pauses, so that input sent to the X server has
// arrived and would have been handled by a pump that lets it through.
void PumpFor(EventPump& pump, PumpKind kind) {
    for (int i = 0; i < 20; ++i) {
        pump.LetThrough(kind);
        wxMilliSleep(10);
    }
}

TEST(Pumps, UiOnlyHoldsAQueuedClickBackButLetsRepaintsThrough) {
    PumpWindow window;
    EventPump pump;
    wxUIActionSimulator input;
    const wxRect area = window.button->GetScreenRect();
    input.MouseMove(area.GetPosition() + wxPoint(area.width / 2, area.height / 2));
    Settle();

    // From here on nothing but the pump under test runs the event loop.
    input.MouseClick();
    window.paints = 0;
    window.canvas->Refresh();
    PumpFor(pump, PumpKind::UiOnly);
    EXPECT_EQ(window.presses, 0) << "a click ran during the UI-only pump";
    EXPECT_GT(window.paints, 0) << "the UI-only pump held a repaint back";

    PumpFor(pump, PumpKind::All);
    EXPECT_EQ(window.presses, 1) << "the held-back click was lost";
}

TEST(Pumps, AQueuedKeyRunsOnlyOnceTheOperationLetsEverythingThrough) {
    PumpWindow window;
    EventPump pump;
    int keys = 0;
    window.button->Bind(wxEVT_KEY_DOWN, [&](wxKeyEvent& e) {
        keys += e.GetKeyCode() == 'A';
        e.Skip();
    });
    FocusOn(window.button);
    wxUIActionSimulator().Char('a');
    PumpFor(pump, PumpKind::UiOnly);
    EXPECT_EQ(keys, 0);
    PumpFor(pump, PumpKind::All);
    EXPECT_EQ(keys, 1);
}

TEST(Pumps, APumpCalledInsideAYieldReturnsAtOnce) {
    EventPump pump;
    bool secondRan = false;
    bool secondRanInsideFirst = false;
    bool sawYielding = false;
    wxTheApp->CallAfter([&] {
        sawYielding = PumpYielding();
        pump.LetThrough(PumpKind::All);  // must not run the second call from in here
        secondRanInsideFirst = secondRan;
    });
    wxTheApp->CallAfter([&] { secondRan = true; });
    pump.LetThrough(PumpKind::All);
    Settle();
    EXPECT_TRUE(sawYielding);
    EXPECT_TRUE(secondRan);
    EXPECT_FALSE(secondRanInsideFirst);
    EXPECT_FALSE(PumpYielding());
}

TEST(Pumps, BusyScopeDisablesTheOtherWindowsOnlyWhileItLasts) {
    PumpWindow window;
    auto* search = new wxFrame(nullptr, wxID_ANY, "Search");
    auto* stop = new wxButton(search, wxID_ANY, "Stop");
    ShowForTest(search, wxSize(200, 100), wxPoint(400, 40));
    {
        BusyScope busy(stop);
        EXPECT_FALSE(window.frame->IsEnabled());
        EXPECT_TRUE(search->IsEnabled());
        EXPECT_TRUE(stop->IsEnabled());
    }
    EXPECT_TRUE(window.frame->IsEnabled());
    search->Destroy();
}

}  // namespace
}  // namespace karvelon::platform
