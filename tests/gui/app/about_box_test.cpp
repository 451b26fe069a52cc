// The About box: its texts and look, its sound at every opening and silenced by Continue or
// Escape, and the start-up screen that waits for the sound and is gone before the frame shows.
#include "gui/app/karvelon_about_dlg.h"

#include <gtest/gtest.h>
#include <wx/display.h>
#include <wx/frame.h>
#include <wx/stattext.h>

#include "app_fixture.h"
#include "gui/app/about_box.h"
#include "gui/common/label_3d.h"

namespace karvelon::testing {
namespace {

using gui::KarvelonAboutDlg;

const ModalScript::Match About = ModalScript::Match::Template(KarvelonAboutDlg::TemplateId);

std::string Shown(wxWindow& d, int id) {
    return dynamic_cast<wxStaticText*>(d.FindWindow(id))->GetLabelText().utf8_string();
}

struct AboutFixture : ::testing::Test {
    FakePorts fakes;
    platform::ResourceStore resources;
    Ports ports;
    void SetUp() override {
        ports = fakes.ports();
        ports.resources = &resources;
    }
};

TEST_F(AboutFixture, HelpAboutShowsTheVersionCentredOnTheFrameAndPlaysEachTime) {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Frame");
    ShowForTest(frame, wxSize(1000, 700), wxPoint(100, 60));
    const auto sound = resources.Load(ResourceWave, 2318);
    ASSERT_TRUE(sound);

    ModalScript script;
    script.Act([&](wxDialog& d) {
        EXPECT_EQ(d.GetTitle(), "About Karvelon");
        EXPECT_EQ(Shown(d, KarvelonAboutDlg::VersionId), "Karvelon 1.22");
        EXPECT_EQ(Shown(d, KarvelonAboutDlg::CopyrightId),
                  "Copyright \xC2\xA9 2026 The Karvelon developers. All rights reserved.");
        auto* special = dynamic_cast<wxStaticText*>(d.FindWindow(KarvelonAboutDlg::SpecialBuildId));
        ASSERT_NE(special, nullptr);
        EXPECT_FALSE(special->IsShown());
        EXPECT_EQ(special->GetLabelText(), "");
        auto* banner = dynamic_cast<gui::Label3D*>(d.FindWindow(KarvelonAboutDlg::BannerId));
        ASSERT_NE(banner, nullptr);
        EXPECT_FALSE(banner->IsEnabled());
        EXPECT_EQ(banner->TextColor, wxColour(255, 0, 0));
        EXPECT_EQ(banner->BackColor, wxColour(255, 255, 0));
        // Centred on the frame's outer rectangle.
        const wxRect box = d.GetScreenRect();
        const wxRect outer = frame->GetScreenRect();
        EXPECT_NEAR(box.x + box.width / 2, outer.x + outer.width / 2, 2);
        EXPECT_NEAR(box.y + box.height / 2, outer.y + outer.height / 2, 2);
        // The sound started once the box was up.
        EXPECT_TRUE(WaitUntil([&] { return !fakes.sound.played.empty(); }));
        EXPECT_EQ(fakes.sound.played.back(), *sound);
        EXPECT_TRUE(fakes.log.Contains("sound.play.async"));
        SaveScreenshot(&d, "app/about_box");
        ClickOn(d.FindWindow(1));
    }, About);
    fakes.sound.busyChecksPerPlay = 1000;
    gui::RunAboutBox(frame, ports);
    EXPECT_EQ(script.seen().back().result, 1);
    EXPECT_EQ(fakes.log.calls.back(), "sound.stop");  // Continue silences it at once
    EXPECT_EQ(fakes.sound.busyChecks, 0);

    // Again, ended with Escape: it plays again and is silenced again.
    script.Act([&](wxDialog&) {
        EXPECT_TRUE(WaitUntil([&] { return fakes.sound.played.size() == 2; }));
        PressKey(WXK_ESCAPE);
    }, About);
    gui::RunAboutBox(frame, ports);
    EXPECT_EQ(fakes.sound.played.size(), 2u);
    EXPECT_EQ(fakes.log.calls.back(), "sound.stop");
    frame->Destroy();
}

// Lets messages through as the full pump does, noting whether the box was on the screen then.
class WatchingPump final : public Pump {
public:
    int calls = 0;
    bool aboutShown = true;
    std::function<void()> onCall;
    void LetThrough(PumpKind kind) override {
        ++calls;
        EXPECT_EQ(kind, PumpKind::All);
        wxWindow* box = wxWindow::FindWindowById(KarvelonAboutDlg::TemplateId);
        aboutShown = aboutShown && box != nullptr && box->IsShown() && box->GetParent() == nullptr;
        wxTheApp->Yield(true);
        if (onCall) onCall();
    }
    bool Quitting() const override { return false; }
};

TEST_F(AboutFixture, StartUpScreenWaitsForItsSoundAndGoesWithItsScope) {
    WatchingPump pump;
    ports.pump = &pump;
    fakes.sound.busyChecksPerPlay = 5;
    wxWindow* box = nullptr;
    {
        gui::StartUpScreen screen(ports);
        box = screen.Dialog();
        EXPECT_EQ(fakes.log.Count("sound.play.async"), 1u);
        EXPECT_EQ(fakes.log.Count("sound.busy"), 5u);  // waited until the sound had ended
        EXPECT_GE(pump.calls, 5);
        EXPECT_TRUE(pump.aboutShown);
        // Centred on the screen.
        const wxRect screenRect = wxDisplay(0u).GetGeometry();
        EXPECT_NEAR(box->GetScreenRect().x + box->GetSize().x / 2, screenRect.width / 2, 2);
    }
    EXPECT_FALSE(box->IsShown());
    Settle();
    EXPECT_EQ(wxWindow::FindWindowById(KarvelonAboutDlg::TemplateId), nullptr);
}

TEST_F(AboutFixture, ContinueCutsTheStartUpSoundShort) {
    WatchingPump pump;
    ports.pump = &pump;
    fakes.sound.busyChecksPerPlay = 1'000'000;
    pump.onCall = [&] {
        if (pump.calls != 3) return;
        auto* box = dynamic_cast<KarvelonAboutDlg*>(wxWindow::FindWindowById(KarvelonAboutDlg::TemplateId));
        ASSERT_NE(box, nullptr);
        box->SendCommand(1);
    };
    {
        gui::StartUpScreen screen(ports);
        EXPECT_FALSE(screen.Dialog()->IsShown());
        EXPECT_TRUE(fakes.log.Contains("sound.stop"));
        EXPECT_LT(fakes.log.Count("sound.busy"), 10u);
    }
    Settle();
}

// The whole start-up: the screen is off the screen before the frame shows.
TEST_F(AppTest, StartUpScreenIsGoneBeforeTheFrameShows) {
    bool aboutShownWithFrame = false;
    bool aboutSeen = false;
    WatchingPump pump;
    Ports p = TestPorts();
    p.pump = &pump;
    fakes.sound.busyChecksPerPlay = 3;
    pump.onCall = [&] { aboutSeen = aboutSeen || wxWindow::FindWindowById(KarvelonAboutDlg::TemplateId) != nullptr; };
    app.StartUp(p, [this](wxWindow* client, GameState& state, const Ports& ports) {
        view = new RecordingGameView(client, state, ports, fakes.log);
        return view;
    });
    wxWindow* box = wxWindow::FindWindowById(KarvelonAboutDlg::TemplateId);
    aboutShownWithFrame = box != nullptr && box->IsShown();
    EXPECT_TRUE(aboutSeen);
    EXPECT_TRUE(app.Frame()->IsShown());
    EXPECT_FALSE(aboutShownWithFrame);
    Settle();
    EXPECT_EQ(wxWindow::FindWindowById(KarvelonAboutDlg::TemplateId), nullptr);
}

}  // namespace
}  // namespace karvelon::testing
