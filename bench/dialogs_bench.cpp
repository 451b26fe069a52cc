// The long-running dialogs through the program, against their engines on the same data in the
// same run: Self Test with Use All and Vector Analysis (Direction, depth 1) over 10,000
// drawings of a 6/49 game with two bonus numbers, and the Number Wheel's exhaustive run of
// C(30, 6). Each opens from the program's menu command with the program's own ports and pump;
// the benchmark presses the dialog's button as the user does, and the time runs from the press
// to the end of the run's final redraw (the handler's return; its last paint is drawn at once).
// Besides the times it reports the longest the gauges went without a paint during the run, and
// for Self Test how long Stop, Close and Escape (real pointer and key input) given in the
// middle of a run wait for their answer.
// Needs an X display:
//   xvfb-run -a -s "-screen 0 1280x1024x24" ./dialogs_bench
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dialog.h>
#include <wx/evtloop.h>
#include <wx/filedlg.h>
#include <wx/init.h>
#include <wx/listbox.h>
#include <wx/log.h>
#include <wx/modalhook.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include "core/analysis/drawing_snapshot.h"
#include "core/analysis/self_test_engine.h"
#include "core/analysis/vector_search.h"
#include "core/app/command_ids.h"
#include "core/entry/calendar.h"
#include "core/storage/game_io.h"
#include "core/storage/game_state.h"
#include "core/storage/records.h"
#include "core/wheels/number_wheel.h"
#include "core/wheels/random_generator.h"
#include "gui/analysis/self_test_dialog.h"
#include "gui/analysis/vector_analysis.h"
#include "gui/app/karvelon_app.h"
#include "gui/common/gauge_bar.h"
#include "gui/wheels/number_wheel.h"
#include "large_database.h"
#include "program_bench.h"
#include "support/silent_ports.h"

namespace {

using namespace karvelon;
using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

[[noreturn]] void Fail(const char* what) { bench::Fail("dialogs_bench", what); }

constexpr int Drawings = 10000;
constexpr const char* PlayDate = "03/14/2026";

// A 6/49 game with bonusPicks bonus numbers and 10,000 random drawings, saved as the program
// leaves a database (its analysis computed and its range stored, so the open asks nothing).
std::string SaveDatabase(int bonusPicks) {
    const std::string path = (std::filesystem::temp_directory_path() / "karvelon-dialogs-bench.kvd").string();
    GameState state;
    OptionsList* game = karvelon::bench::AddLotto(state, bonusPicks);
    for (int p = 0; p < 8; ++p) game->UpperLimit[p] = 100, game->LowerLimit[p] = 50;
    game->Ranks->ViewMask = 0xFFFF;
    std::mt19937 random(99);
    std::vector<int> numbers(49);
    std::iota(numbers.begin(), numbers.end(), 1);
    std::int32_t day = DayNumber(1, 1, 1950);
    for (int d = 0; d < Drawings; ++d, day += 3) {
        auto* node = new PlayList(state.HistoryTail);
        if (!state.HistoryHead) state.HistoryHead = node;
        state.HistoryTail = node;
        ++state.HistoryCount;
        node->Date = PackDayNumber(day);
        std::shuffle(numbers.begin(), numbers.end(), random);
        for (int p = 0; p < 6; ++p) node->Pick[p] = static_cast<std::int8_t>(numbers[static_cast<std::size_t>(p)]);
        std::sort(node->Pick, node->Pick + 6);
        node->Bonus[0] = static_cast<std::int8_t>(numbers[6]);
        node->Bonus[1] = static_cast<std::int8_t>(numbers[7]);
    }
    RankTable& ranks = *game->Ranks;
    if (!ranks.Compute(state.HistoryHead, state.HistoryCount, *game, nullptr, Ports{})) Fail("analysis failed");
    ranks.HistorySelection = {1, state.HistoryCount};
    ranks.NeedsRecalc = 0;
    if (!state.DatabaseFile.Open(path, "wb+") || !WriteGameChanges(state, Ports{}, state.DatabaseFile))
        Fail("cannot write the database");
    return path;
}

// File/Open from the menu, the file chooser answered with path at once; File/Close's save
// question answered No.
class ChooserAnswer final : public wxModalDialogHook {
public:
    explicit ChooserAnswer(const std::string& file) : file_(file) { Register(); }
    ~ChooserAnswer() override { Unregister(); }

protected:
    int Enter(wxDialog* dialog) override {
        if (dialog->GetId() == 25213) return 7;  // No
        auto* chooser = wxDynamicCast(dialog, wxFileDialog);
        if (!chooser) Fail("a dialog other than the file chooser came up during File/Open");
        const wxString path = wxString::FromUTF8(file_);
        chooser->SetPath(path);
        const auto deadline = Clock::now() + std::chrono::seconds(5);
        while (chooser->GetPath() != path && Clock::now() < deadline)
            wxEventLoopBase::GetActive()->DispatchTimeout(5);
        return wxID_OK;
    }
    void Exit(wxDialog*) override {}

private:
    std::string file_;
};

// The program with that game open (closing the one open, unsaved).
void OpenGame(gui::KarvelonApp& app, int bonusPicks) {
    if (app.State().CurrentGame && app.State().CurrentGame->BonusPicks == bonusPicks) return;
    if (app.State().CurrentView) {
        ChooserAnswer noSave("");
        app.OnMenuCommand(commands::FileClose);
        if (app.State().CurrentView) Fail("File/Close left the game open");
    }
    const std::string path = SaveDatabase(bonusPicks);
    {
        ChooserAnswer chooser(path);
        app.OnMenuCommand(commands::FileOpen);
    }
    std::filesystem::remove(path);  // the open file stays readable
    if (app.State().HistoryCount != Drawings) Fail("the database did not open whole");
}

// Lets events through for ms milliseconds, so what was shown has been drawn.
void Settle(int ms) {
    const Clock::time_point until = Clock::now() + std::chrono::milliseconds(ms);
    while (Clock::now() < until) wxEventLoopBase::GetActive()->DispatchTimeout(5);
}

// Notes when a gauge of the dialog under test is painted.
class GaugePaints final : public wxEventFilter {
public:
    GaugePaints() { wxEvtHandler::AddFilter(this); }
    ~GaugePaints() override { wxEvtHandler::RemoveFilter(this); }
    std::vector<Clock::time_point> at;

    int FilterEvent(wxEvent& event) override {
        if (event.GetEventType() == wxEVT_PAINT && dynamic_cast<gui::GaugeBar*>(event.GetEventObject()))
            at.push_back(Clock::now());
        return Event_Skip;
    }
    // The longest stretch of [start, end] without a gauge paint.
    double LongestGapMs(Clock::time_point start, Clock::time_point end) const {
        Clock::time_point last = start;
        Clock::duration longest{};
        for (Clock::time_point t : at) {
            if (t < start || t > end) continue;
            longest = std::max(longest, t - last);
            last = t;
        }
        return Ms(std::max(longest, end - last));
    }
};

// A press of a dialog's button, delivered as the toolkit delivers a click.
void Press(wxDialog& dialog, int id) {
    wxWindow* button = dialog.FindWindow(id);
    if (!button) Fail("a button is missing");
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
}

void Choose(wxDialog& dialog, int id) {
    auto* radio = wxDynamicCast(dialog.FindWindow(id), wxRadioButton);
    if (!radio) Fail("a radio button is missing");
    wxCommandEvent click(wxEVT_RADIOBUTTON, id);
    click.SetEventObject(radio);
    click.SetInt(1);
    radio->GetEventHandler()->ProcessEvent(click);
}

struct Timing {
    double pressedToEndMs = 0;
    double longestGaugeGapMs = 0;
};

// Runs command; when its dialog (template id) is up and drawn, act runs on it inside its modal
// loop and must end it. Questions the run asks (template 25213) are answered with
// questionAnswer (Yes unless told), and the time the last one came up is kept.
class DialogDriver final : public wxModalDialogHook {
public:
    DialogDriver(int templateId, std::function<void(wxDialog&)> act) : templateId_(templateId), act_(std::move(act)) {
        Register();
    }
    ~DialogDriver() override { Unregister(); }
    int questionAnswer = 6;
    Clock::time_point questionAt{};

protected:
    int Enter(wxDialog* dialog) override {
        if (dialog->GetId() == 25213) {
            questionAt = Clock::now();
            return questionAnswer;
        }
        if (dialog->GetId() != templateId_) {
            std::fprintf(stderr, "dialogs_bench: unexpected dialog %d \"%s\"\n", dialog->GetId(),
                         dialog->GetTitle().utf8_string().c_str());
            std::exit(2);
        }
        dialog->CallAfter([this, dialog] {
            Settle(150);
            act_(*dialog);
        });
        return wxID_NONE;
    }
    void Exit(wxDialog*) override {}

private:
    int templateId_;
    std::function<void(wxDialog&)> act_;
};

// Presses id in the dialog; the time to the handler's return and the gauges' longest pause.
Timing TimedPress(wxDialog& dialog, int id) {
    GaugePaints paints;
    const Clock::time_point start = Clock::now();
    Press(dialog, id);
    const Clock::time_point end = Clock::now();
    return {Ms(end - start), paints.LongestGapMs(start, end)};
}

// --- Self Test ---------------------------------------------------------------------------------

double SelfTestEngineMs(const GameState& state, SelfTestCounts& counts) {
    SelfTestLimits limits;
    const Options& game = *state.CurrentGame;
    for (int row = 0; row < 8; ++row) {
        const int position = row < 6 ? row : game.Picks + row - 6;
        limits.upper[row] = game.UpperLimit[position];
        limits.lower[row] = game.LowerLimit[position];
    }
    const Clock::time_point start = Clock::now();
    const DrawingSnapshot history(state.HistoryHead, state.HistoryCount, game);
    SelfTestEngine engine(history, game);
    engine.Run(true, 20, limits, counts, {});
    return Ms(Clock::now() - start);
}

// The best run through the dialog against the engine's best on the same data, the target
// (1.5 times the engine plus 50 ms) and the gauge's longest pause.
void ReportAgainstEngine(benchmark::State& bench, double bestDialog, double bestEngine, double worstGap) {
    bench.counters["dialog_ms"] = bestDialog;
    bench.counters["engine_ms"] = bestEngine;
    bench.counters["target_ms"] = 1.5 * bestEngine + 50;
    bench.counters["times_engine"] = bestDialog / bestEngine;
    bench.counters["gauge_gap_ms"] = worstGap;
}

void BM_SelfTestUseAllThroughDialog(benchmark::State& bench) {
    gui::KarvelonApp& app = wxGetApp();
    OpenGame(app, 2);
    double bestDialog = 1e9, bestEngine = 1e9, worstGap = 0;
    for (auto _ : bench) {
        SelfTestCounts engineCounts;
        bestEngine = std::min(bestEngine, SelfTestEngineMs(app.State(), engineCounts));
        Timing timing;
        bool same = false;
        DialogDriver driver(gui::SelfTest::TemplateId, [&](wxDialog& d) {
            Choose(d, gui::SelfTest::UseAllId);
            timing = TimedPress(d, gui::SelfTest::RunId);
            const auto& dialog = dynamic_cast<gui::SelfTest&>(d);
            same = std::memcmp(dialog.Counts().Hits, engineCounts.Hits, sizeof engineCounts.Hits) == 0;
            d.EndModal(gui::SelfTest::CloseId);
        });
        app.OnMenuCommand(commands::ViewSelfTest);
        if (!same) Fail("the dialog counted otherwise than its engine");
        bench.SetIterationTime(timing.pressedToEndMs / 1000.0);
        bestDialog = std::min(bestDialog, timing.pressedToEndMs);
        worstGap = std::max(worstGap, timing.longestGaugeGapMs);
    }
    ReportAgainstEngine(bench, bestDialog, bestEngine, worstGap);
}
BENCHMARK(BM_SelfTestUseAllThroughDialog)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// Stop or Close pressed with the pointer, or Escape typed, 200 ms into a run: how long until the
// dialog answers. Stop answers when the run has ended; Close and Escape when their question
// (keep the settings?) is up, answered No, which ends the run and the dialog.
void BM_SelfTestAnswersDuringARun(benchmark::State& bench) {
    const int input = static_cast<int>(bench.range(0));
    const char* const names[] = {"Stop", "Close", "Escape"};
    bench.SetLabel(names[input]);
    gui::KarvelonApp& app = wxGetApp();
    OpenGame(app, 2);
    double worst = 0;
    for (auto _ : bench) {
        Clock::time_point given{}, stopped{};
        DialogDriver driver(gui::SelfTest::TemplateId, [&](wxDialog& d) {
            Choose(d, gui::SelfTest::UseAllId);
            wxWindow* target = d.FindWindow(input == 0 ? gui::SelfTest::RunId : gui::SelfTest::CloseId);
            wxUIActionSimulator user;
            user.MouseMove(target->GetScreenRect().GetPosition() + wxPoint(target->GetSize().x / 2, target->GetSize().y / 2));
            Settle(50);
            wxTimer timer;
            timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
                given = Clock::now();
                if (input == 2) {
                    user.Char(WXK_ESCAPE);
                } else {
                    user.MouseClick();
                }
            });
            timer.StartOnce(200);
            Press(d, gui::SelfTest::RunId);
            stopped = Clock::now();
            Settle(50);
            if (d.IsModal()) d.EndModal(gui::SelfTest::CloseId);
        });
        driver.questionAnswer = 7;  // No: the game's settings stay as they are
        app.OnMenuCommand(commands::ViewSelfTest);
        if (given == Clock::time_point{}) Fail("the run ended before the input came");
        const Clock::time_point answered = input == 0 ? stopped : driver.questionAt;
        if (answered < given) Fail("the dialog did not answer the input");
        const double answeredMs = Ms(answered - given);
        bench.SetIterationTime(answeredMs / 1000.0);
        worst = std::max(worst, answeredMs);
    }
    bench.counters["answered_ms"] = worst;
}
BENCHMARK(BM_SelfTestAnswersDuringARun)->DenseRange(0, 2)->ArgName("input")->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// --- Vector Analysis ---------------------------------------------------------------------------

double VectorEngineMs(const GameState& state, VectorCounts& counts) {
    const Clock::time_point start = Clock::now();
    const DrawingSnapshot history(state.HistoryHead, state.HistoryCount, *state.CurrentGame);
    const VectorSearch search(history, state.CurrentGame->Picks, 1, VectorCriteria{true, false, false});
    search.Run(counts, [](int) {}, nullptr, [] { return false; });
    return Ms(Clock::now() - start);
}

void BM_VectorDirectionThroughDialog(benchmark::State& bench) {
    gui::KarvelonApp& app = wxGetApp();
    OpenGame(app, 2);
    double bestDialog = 1e9, bestEngine = 1e9, worstGap = 0;
    for (auto _ : bench) {
        VectorCounts engineCounts;
        bestEngine = std::min(bestEngine, VectorEngineMs(app.State(), engineCounts));
        Timing timing;
        bool same = false;
        DialogDriver driver(gui::VectorAnalysis::TemplateId, [&](wxDialog& d) {
            auto* direction = wxDynamicCast(d.FindWindow(gui::VectorAnalysis::DirectionId), wxCheckBox);
            if (!direction) Fail("no Direction box");
            direction->SetValue(true);
            timing = TimedPress(d, gui::VectorAnalysis::AnalyzeId);
            const auto& dialog = dynamic_cast<gui::VectorAnalysis&>(d);
            same = std::memcmp(&dialog.Counts(), &engineCounts, sizeof engineCounts) == 0;
            d.EndModal(gui::VectorAnalysis::CloseId);
        });
        app.OnMenuCommand(commands::ViewVectorAnalysis);
        if (!same) Fail("the dialog counted otherwise than its engine");
        bench.SetIterationTime(timing.pressedToEndMs / 1000.0);
        bestDialog = std::min(bestDialog, timing.pressedToEndMs);
        worstGap = std::max(worstGap, timing.longestGaugeGapMs);
    }
    ReportAgainstEngine(bench, bestDialog, bestEngine, worstGap);
}
BENCHMARK(BM_VectorDirectionThroughDialog)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// --- Number Wheel ------------------------------------------------------------------------------

PickLists Pool30() {
    PickLists lists;
    for (int n = 1; n <= 30; ++n) lists[0].push_back(std::to_string(n));
    return lists;
}

WheelSettings Exhaustive() {
    WheelSettings s;
    s.method = WheelMethod::CombineLists;
    s.target = WheelTarget::Exhaustive;
    s.guarantyMatches = 5;
    s.playDate = PlayDate;
    return s;
}

// The engine alone into an empty play list of a game like the program's.
double WheelEngineMs(const Options& like, std::int32_t& plays) {
    GameState state;
    auto* game = new OptionsList(nullptr, nullptr);
    game->Picks = like.Picks;
    game->BonusPicks = like.BonusPicks;
    game->FirstNumber = like.FirstNumber;
    game->LastNumber = like.LastNumber;
    game->Flags = like.Flags;
    state.GameList = state.CurrentGame = game;
    testing::SilentPrompter prompter{AnswerYes};
    testing::SilentRecordList list;
    Ports ports;
    ports.prompter = &prompter;
    RandomGenerator random;
    random.Seed(1);
    const Clock::time_point start = Clock::now();
    karvelon::NumberWheel wheel(state, ports, &list, random);
    wheel.Generate(Pool30(), Exhaustive());
    const double ms = Ms(Clock::now() - start);
    plays = state.PlaysCount;
    return ms;
}

// A 6/49 game without bonus numbers, so the wheel makes C(30, 6) plays.
void BM_WheelExhaustive30ThroughDialog(benchmark::State& bench) {
    gui::KarvelonApp& app = wxGetApp();
    OpenGame(app, 0);
    GameState& state = app.State();
    double bestDialog = 1e9, bestEngine = 1e9, worstGap = 0;
    for (auto _ : bench) {
        std::int32_t enginePlays = 0;
        bestEngine = std::min(bestEngine, WheelEngineMs(*state.CurrentGame, enginePlays));
        Timing timing;
        DialogDriver driver(gui::NumberWheel::TemplateId, [&](wxDialog& d) {
            auto* pool = wxDynamicCast(d.FindWindow(gui::NumberWheel::FirstPoolId), wxListBox);
            auto* date = wxDynamicCast(d.FindWindow(gui::NumberWheel::PlayDateId), wxTextCtrl);
            if (!pool || !date) Fail("no pool or play date");
            const PickLists lists = Pool30();
            for (const std::string& n : lists[0]) pool->Append(wxString::FromUTF8(n));
            date->ChangeValue(PlayDate);
            Choose(d, gui::NumberWheel::CombineListsId);
            Choose(d, gui::NumberWheel::ExhaustiveId);
            timing = TimedPress(d, gui::NumberWheel::GenerateId);
            d.EndModal(gui::NumberWheel::CloseId);
        });
        app.OnMenuCommand(commands::ViewNumberWheel);
        if (state.PlaysCount != enginePlays || enginePlays != 593775) Fail("the dialog made other plays than its engine");
        bench.SetIterationTime(timing.pressedToEndMs / 1000.0);
        bestDialog = std::min(bestDialog, timing.pressedToEndMs);
        worstGap = std::max(worstGap, timing.longestGaugeGapMs);
        // The next run starts from an empty play list again.
        FreeRecordList(state.PlaysHead, state.PlaysTail);
        state.PlaysCount = 0;
        Settle(50);
    }
    ReportAgainstEngine(bench, bestDialog, bestEngine, worstGap);
}
BENCHMARK(BM_WheelExhaustive30ThroughDialog)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

}  // namespace

karvelon::gui::KarvelonApp& wxGetApp() { return *static_cast<karvelon::gui::KarvelonApp*>(wxApp::GetInstance()); }

int main(int argc, char** argv) { return karvelon::bench::RunInsideProgram("dialogs_bench", argc, argv); }
