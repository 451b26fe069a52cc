// File/Open on the running program, between operations: the load shows the progress window
// made ahead of it in idle time, and the next one waits hidden over the window the next
// operation runs over.
#include <string>
#include <vector>

#include <wx/event.h>

#include "gui/common/progress_window.h"
#include "gui/view/game_view_commands.h"
#include "program_fixture.h"

namespace karvelon::testing {
namespace {

namespace c = commands;

const GameSpec Lotto{"Lotto 6/49", 1, 49, 6, 1, false, 300, 40};

// Each progress window as it is shown, with its caption.
class ProgressShown final : public wxEventFilter {
public:
    ProgressShown() { wxEvtHandler::AddFilter(this); }
    ~ProgressShown() override { wxEvtHandler::RemoveFilter(this); }
    std::vector<const wxWindow*> windows;
    std::vector<std::string> captions;

    int FilterEvent(wxEvent& event) override {
        auto* window = dynamic_cast<gui::ProgressWindow*>(event.GetEventObject());
        if (window && event.GetEventType() == wxEVT_SHOW && static_cast<wxShowEvent&>(event).IsShown()) {
            windows.push_back(window);
            captions.push_back(window->GetTitle().utf8_string());
        }
        return Event_Skip;
    }
};

class OpenCommand : public ProgramTest {
protected:
    const gui::ProgressWindowPort& Progress() const {
        return *dynamic_cast<const gui::ProgressWindowPort*>(app.ports().progress);
    }
    // The progress window ready for the next operation, or null; every other one is gone.
    gui::ProgressWindow* Ahead() const {
        gui::ProgressWindow* ahead = nullptr;
        for (wxWindow* window : wxTopLevelWindows) {
            auto* progress = dynamic_cast<gui::ProgressWindow*>(window);
            if (!progress || wxPendingDelete.Member(window)) continue;
            EXPECT_TRUE(Progress().IsAhead(progress)) << "a progress window was left: " << progress->GetTitle();
            EXPECT_FALSE(progress->IsShown());
            if (Progress().IsAhead(progress)) ahead = progress;
        }
        return ahead;
    }
    wxWindow* ShownView() const {
        auto* view = dynamic_cast<gui::GameViewCommands*>(app.State().CurrentView);
        return view ? view->Window() : nullptr;
    }
};

TEST_F(OpenCommand, TheLoadShowsTheProgressWindowMadeAheadAndTheNextWaitsOverTheGame) {
    WriteDatabase(PathOf("lotto649.kvd"), {Lotto});
    StartProgram();
    Settle();
    ASSERT_NE(dynamic_cast<const gui::ProgressWindowPort*>(app.ports().progress), nullptr);
    const gui::ProgressWindow* first = Ahead();
    ASSERT_NE(first, nullptr) << "idle time with no game made the next load's window";

    ProgressShown shown;
    Open(PathOf("lotto649.kvd"));
    ASSERT_FALSE(shown.windows.empty());
    EXPECT_EQ(shown.windows.front(), first);
    EXPECT_EQ(shown.captions.front(), "Loading Lotto 6/49 Data");
    EXPECT_EQ(app.State().HistoryCount, Lotto.drawings);
    EXPECT_EQ(app.State().PlaysCount, Lotto.plays);

    // With the game shown, the next one is made over its view.
    const gui::ProgressWindow* next = Ahead();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->GetParent(), ShownView());
    EXPECT_EQ(wxGetTopLevelParent(wxWindow::FindFocus()), app.Frame()) << "the window made ahead took no focus";

    // Closing the game takes it along; the next open has one of its own again.
    app.OnMenuCommand(c::FileClose);
    Settle();
    ASSERT_EQ(app.State().CurrentView, nullptr);
    const gui::ProgressWindow* again = Ahead();
    ASSERT_NE(again, nullptr);
    shown.windows.clear();
    Open(PathOf("lotto649.kvd"));
    ASSERT_FALSE(shown.windows.empty());
    EXPECT_EQ(shown.windows.front(), again);
    EXPECT_EQ(app.State().HistoryCount, Lotto.drawings);
}

}  // namespace
}  // namespace karvelon::testing
