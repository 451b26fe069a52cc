// Opening a large database through the program: File/Open on the program's own ports (progress
// window, pump, game view in the main frame, menu), timed from the file chooser's answer to the
// game view loaded, and to its record list's last paint of the load. The same run times the
// core load of the same file (LoadGame without ports) and reports the ratio. Needs an X display:
//   xvfb-run -a -s "-screen 0 1280x1024x24" ./open_bench
// The database is the large one of the load benchmark (10,000 drawings, 1,000,000 plays), with
// its analysis computed and its range stored, as the program leaves a database it saved: so
// the open asks nothing and recomputes nothing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/filedlg.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/modalhook.h>
#include <wx/toplevel.h>

#include "core/app/command_ids.h"
#include "core/storage/database_file.h"
#include "core/storage/game_io.h"
#include "core/storage/game_state.h"
#include "core/storage/records.h"
#include "gui/app/karvelon_app.h"
#include "gui/common/progress_window.h"
#include "gui/view/data_table.h"
#include "large_database.h"
#include "program_bench.h"

namespace {

using namespace karvelon;
using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

[[noreturn]] void Fail(const char* what) { bench::Fail("open_bench", what); }

// A database as the program saves it, with its analysis computed and its range stored.
struct SavedDatabase {
    int drawings, plays;
    std::string path;
};

SavedDatabase Save(const char* name, int drawings, int plays) {
    SavedDatabase saved{drawings, plays, (std::filesystem::temp_directory_path() / name).string()};
    GameState state;
    bench::Fill(state, drawings, plays);
    RankTable& ranks = *state.CurrentGame->Ranks;
    if (!ranks.Compute(state.HistoryHead, state.HistoryCount, *state.CurrentGame, nullptr, Ports{}))
        Fail("analysis failed");
    ranks.HistorySelection = {1, state.HistoryCount};
    ranks.NeedsRecalc = 0;
    if (!state.DatabaseFile.Open(saved.path, "wb+") || !WriteGameChanges(state, Ports{}, state.DatabaseFile))
        Fail("cannot write the database");
    return saved;
}

struct RemoveAtExit {
    std::string path;
    ~RemoveAtExit() {
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
    }
};

const SavedDatabase& LargeFile() {
    static const SavedDatabase saved = Save("karvelon-open-bench.kvd", bench::Drawings, bench::Plays);
    static RemoveAtExit cleanup{saved.path};
    return saved;
}

// A small game: what opening costs whatever the size of the database.
const SavedDatabase& SmallFile() {
    static const SavedDatabase saved = Save("karvelon-open-bench-small.kvd", 100, 1000);
    static RemoveAtExit cleanup{saved.path};
    return saved;
}

// The user's part of the file chooser: the database is chosen at once. Any other dialog during
// the open is a fault of the path measured.
class ChooserAnswer final : public wxModalDialogHook {
public:
    explicit ChooserAnswer(const std::string& file) : file_(file) { Register(); }
    ~ChooserAnswer() override { Unregister(); }
    Clock::time_point answeredAt{};

protected:
    int Enter(wxDialog* dialog) override {
        auto* chooser = wxDynamicCast(dialog, wxFileDialog);
        if (!chooser) {
            std::fprintf(stderr, "open_bench: unexpected dialog \"%s\"\n", dialog->GetTitle().utf8_string().c_str());
            std::exit(2);
        }
        const wxString path = wxString::FromUTF8(file_);
        chooser->SetPath(path);
        // GTK's chooser takes the path in asynchronously.
        const auto deadline = Clock::now() + std::chrono::seconds(5);
        while (chooser->GetPath() != path && Clock::now() < deadline)
            wxEventLoopBase::GetActive()->DispatchTimeout(5);
        if (chooser->GetPath() != path) Fail("the file chooser did not take the database");
        answeredAt = Clock::now();
        return wxID_OK;
    }
    void Exit(wxDialog*) override {}

private:
    std::string file_;
};

// Notes when the game view's record list is painted.
class PaintWatch final : public wxEventFilter {
public:
    PaintWatch() { wxEvtHandler::AddFilter(this); }
    ~PaintWatch() override { wxEvtHandler::RemoveFilter(this); }
    int paints = 0;
    Clock::time_point lastPaint{};

    int FilterEvent(wxEvent& event) override {
        if (event.GetEventType() == wxEVT_PAINT && dynamic_cast<gui::DataTable*>(event.GetEventObject())) {
            ++paints;
            lastPaint = Clock::now();
        }
        return Event_Skip;
    }
};

struct OpenTimes {
    double loadedMs, paintedMs;
};

// One made ahead for the next operation waits hidden.
bool AnyProgressWindow(const gui::KarvelonApp& app) {
    const auto* port = dynamic_cast<const gui::ProgressWindowPort*>(app.ports().progress);
    for (wxWindow* window : wxTopLevelWindows)
        if (dynamic_cast<gui::ProgressWindow*>(window) && !wxPendingDelete.Member(window) &&
            !(port && port->IsAhead(window) && !window->IsShown()))
            return true;
    return false;
}

OpenTimes OpenThroughProgram(gui::KarvelonApp& app, const SavedDatabase& file) {
    ChooserAnswer chooser(file.path);
    PaintWatch watch;
    app.OnMenuCommand(commands::FileOpen);
    const Clock::time_point loaded = Clock::now();
    // The list's rows are on screen with its last paint: during the load's final drawing (an
    // update painted at once) or after it, when GTK's frame clock comes round. The quiet time
    // waited for afterwards is not counted.
    Clock::time_point quietSince = loaded;
    int paintsSeen = watch.paints;
    while (Clock::now() - quietSince < std::chrono::milliseconds(200) && Clock::now() - loaded < std::chrono::seconds(2)) {
        wxEventLoopBase::GetActive()->DispatchTimeout(1);
        if (watch.paints != paintsSeen) {
            paintsSeen = watch.paints;
            quietSince = Clock::now();
        }
    }
    const Clock::time_point painted = std::max(loaded, watch.lastPaint);

    const GameState& state = app.State();
    if (!state.CurrentView || state.HistoryCount != file.drawings || state.PlaysCount != file.plays)
        Fail("the database did not open whole");
    if (AnyProgressWindow(app)) Fail("the progress window stayed open");
    if (watch.paints == 0) Fail("the record list was never painted");
    return {Ms(loaded - chooser.answeredAt), Ms(painted - chooser.answeredAt)};
}

double CoreLoad(const SavedDatabase& file) {
    auto state = std::make_unique<GameState>();
    const Clock::time_point start = Clock::now();
    if (!state->DatabaseFile.Open(file.path, "rb+") || ReadGameList(*state) != GameListRead::Read)
        Fail("cannot read the database");
    state->CurrentGame = state->GameList;
    state->DatabasePath = file.path;
    LoadGame(*state, Ports{});
    const double ms = Ms(Clock::now() - start);
    if (state->HistoryCount != file.drawings || state->PlaysCount != file.plays) Fail("records missing");
    return ms;
}

void OpenThroughProgram(benchmark::State& bench, const SavedDatabase& file) {
    gui::KarvelonApp& app = wxGetApp();
    double bestOpen = 1e9, bestPaint = 1e9, bestCore = 1e9;
    for (auto _ : bench) {
        bestCore = std::min(bestCore, CoreLoad(file));
        const OpenTimes times = OpenThroughProgram(app, file);
        bench.SetIterationTime(times.loadedMs / 1000.0);
        bestOpen = std::min(bestOpen, times.loadedMs);
        bestPaint = std::min(bestPaint, times.paintedMs);
        app.OnMenuCommand(commands::FileClose);
        if (app.State().CurrentView) Fail("File/Close left the game open");
        wxTheApp->ProcessPendingEvents();
        // Between two commands the program's loop is idle (it builds the next view there) and
        // the display catches up, before anyone can choose File/Open and a file.
        while (wxTheApp->ProcessIdle()) {
        }
        const auto settled = Clock::now() + std::chrono::milliseconds(100);
        while (Clock::now() < settled) wxEventLoopBase::GetActive()->DispatchTimeout(5);
    }
    bench.counters["open_ms"] = bestOpen;
    bench.counters["painted_ms"] = bestPaint;
    bench.counters["core_load_ms"] = bestCore;
    bench.counters["times_core"] = bestOpen / bestCore;
    bench.counters["painted_times_core"] = bestPaint / bestCore;
    bench.counters["beyond_core_ms"] = bestOpen - bestCore;
}

// The large database.
void BM_OpenThroughProgram(benchmark::State& bench) { OpenThroughProgram(bench, LargeFile()); }
BENCHMARK(BM_OpenThroughProgram)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

// 100 drawings and 1,000 plays: the cost of building and showing the game view, which any open
// pays; beside the large case it shows what grows with the records.
void BM_OpenSmallThroughProgram(benchmark::State& bench) { OpenThroughProgram(bench, SmallFile()); }
BENCHMARK(BM_OpenSmallThroughProgram)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

}  // namespace

karvelon::gui::KarvelonApp& wxGetApp() { return *static_cast<karvelon::gui::KarvelonApp*>(wxApp::GetInstance()); }

int main(int argc, char** argv) { return karvelon::bench::RunInsideProgram("open_bench", argc, argv); }
