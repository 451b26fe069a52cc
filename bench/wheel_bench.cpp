// Generating plays with the number wheel: the exhaustive run of C(30, 6) = 593,775 plays into an
// empty play list and again into that list (every play refused as a duplicate), and the cover
// that guarantees 5 matches of 6 over 30 numbers (102,375 plays in random order) into a list
// already holding 1,000,000 plays of the same date. Each reports the peak heap it added.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>
#include <set>
#include <string>

#include "core/database/game_state.h"
#include "core/database/records.h"
#include "core/wheels/number_wheel.h"
#include "core/wheels/random_generator.h"
#include "heap_counting.h"

namespace {

using namespace karvelon;

constexpr const char* PlayDate = "03/14/2026";

class SilentPrompter final : public Prompter {
public:
    void Message(const std::string&, const std::string&) override {}
    long questions = 0;
    std::chrono::steady_clock::time_point firstQuestion;
    int Question(const std::string&, const std::string&) override {
        if (questions++ == 0) firstQuestion = std::chrono::steady_clock::now();
        return AnswerNo;
    }
    int MessageBox(const std::string&, const std::string&, BoxButtons, BoxIcon) override { return AnswerOk; }
};

// The game view's list with its drawing switched off, as during a run.
class QuietList final : public RecordListPort {
public:
    bool drawing = true;
    void DrawRows() override {}
    void DrawEnabled(bool enabled) override { drawing = enabled; }
    bool IsDrawEnabled() const override { return drawing; }
    int TopRow() const override { return 0; }
    void SetTopRow(int) override {}
    void SetScrollRow(int) override {}
    bool HasSelection() const override { return false; }
    RecordRange GetSelection() const override { return {}; }
    void SetSelection(int, int) override {}
};

// The gauge, with the time it last moved: the cover's last plays come just before it.
class TimedProgress final : public Progress {
public:
    std::chrono::steady_clock::time_point lastMove;
    void Open(const std::string&) override {}
    void SetCaption(const std::string&) override {}
    void SetPercent(int) override { lastMove = std::chrono::steady_clock::now(); }
    void Close() override {}
};

struct Setup {
    GameState state;
    SilentPrompter prompter;
    TimedProgress progress;
    QuietList list;
    Ports ports;
    RandomGenerator random;

    Setup() {
        auto* game = new OptionsList(nullptr, nullptr);
        game->Picks = 6;
        game->BonusPicks = 0;
        game->FirstNumber = 1;
        game->LastNumber = 49;
        game->Flags = PlayDaysMask;
        state.GameList = state.CurrentGame = game;
        state.ShowingHistory = 0;
        ports.prompter = &prompter;
        ports.progress = &progress;
        random.Seed(1);
    }
};

PickLists Pool30() {
    PickLists lists;
    for (int n = 1; n <= 30; ++n) lists[0].push_back(std::to_string(n));
    return lists;
}

WheelSettings Run(WheelTarget target) {
    WheelSettings s;
    s.method = WheelMethod::CombineLists;
    s.target = target;
    s.guarantyMatches = 5;
    s.playDate = PlayDate;
    return s;
}

double HeapMB(std::int64_t bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); }

void BM_ExhaustiveIntoEmptyList(benchmark::State& bench) {
    Setup setup;
    const PickLists lists = Pool30();
    std::int64_t peak = 0;
    for (auto _ : bench) {
        bench.PauseTiming();
        FreeRecordLists(setup.state);
        const std::int64_t before = heapNow.load();
        heapPeak = before;
        bench.ResumeTiming();
        NumberWheel wheel(setup.state, setup.ports, &setup.list, setup.random);
        wheel.Generate(lists, Run(WheelTarget::Exhaustive));
        peak = heapPeak.load() - before;
    }
    bench.counters["plays"] = setup.state.PlaysCount;
    bench.counters["peak_heap_MB"] = HeapMB(peak);
}
BENCHMARK(BM_ExhaustiveIntoEmptyList)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ExhaustiveAllRefused(benchmark::State& bench) {
    Setup setup;
    const PickLists lists = Pool30();
    {
        NumberWheel wheel(setup.state, setup.ports, &setup.list, setup.random);
        wheel.Generate(lists, Run(WheelTarget::Exhaustive));
    }
    std::int64_t peak = 0;
    for (auto _ : bench) {
        const std::int64_t before = heapNow.load();
        heapPeak = before;
        NumberWheel wheel(setup.state, setup.ports, &setup.list, setup.random);
        wheel.Generate(lists, Run(WheelTarget::Exhaustive));
        peak = heapPeak.load() - before;
        benchmark::DoNotOptimize(wheel.State.Generated);
    }
    bench.counters["plays"] = setup.state.PlaysCount;
    bench.counters["peak_heap_MB"] = HeapMB(peak);
}
BENCHMARK(BM_ExhaustiveAllRefused)->Unit(benchmark::kMillisecond)->Iterations(3);

// 1,000,000 different plays of the date, in list order, as a load of a sorted list leaves them.
void FillMillion(Setup& setup, std::size_t count = 1000000) {
    FreeRecordLists(setup.state);
    RandomGenerator draws;
    draws.Seed(11);
    std::set<std::uint64_t> keys;
    while (keys.size() < count) {
        std::uint64_t bits = 0;
        int have = 0;
        while (have < 6) {
            const int n = draws.Next(1, 49);
            if (bits & (std::uint64_t{1} << n)) continue;
            bits |= std::uint64_t{1} << n;
            ++have;
        }
        // Ascending numbers: the lowest first, as SortPicks leaves a play.
        std::uint64_t key = 0;
        for (int n = 1; n <= 49; ++n)
            if (bits & (std::uint64_t{1} << n)) key = key << 8 | static_cast<std::uint64_t>(n);
        keys.insert(key);
    }
    const PackedDate date = PackPlayDate(PlayDateFields{3, 14, 2026});
    for (std::uint64_t key : keys) {
        auto* play = new PlayList(setup.state.PlaysTail);
        if (setup.state.PlaysHead == nullptr) setup.state.PlaysHead = play;
        setup.state.PlaysTail = play;
        ++setup.state.PlaysCount;
        play->Date = date;
        for (int i = 5; i >= 0; --i, key >>= 8) play->Pick[i] = static_cast<std::int8_t>(key & 0xFF);
    }
}

void BM_GuarantyIntoMillionPlays(benchmark::State& bench) {
    Setup setup;
    const PickLists lists = Pool30();
    std::int64_t peak = 0;
    std::int32_t added = 0;
    double toQuestion = 0;
    double toLastGauge = 0;
    for (auto _ : bench) {
        bench.PauseTiming();
        FillMillion(setup);
        const std::int32_t start = setup.state.PlaysCount;
        const std::int64_t before = heapNow.load();
        heapPeak = before;
        setup.prompter.questions = 0;
        bench.ResumeTiming();
        auto t0 = std::chrono::steady_clock::now();
        NumberWheel wheel(setup.state, setup.ports, &setup.list, setup.random);
        wheel.Generate(lists, Run(WheelTarget::Guaranty));
        toQuestion = std::chrono::duration<double, std::milli>(setup.prompter.firstQuestion - t0).count();
        toLastGauge = std::chrono::duration<double, std::milli>(setup.progress.lastMove - t0).count();
        peak = heapPeak.load() - before;
        added = setup.state.PlaysCount - start;
    }
    bench.counters["plays_added"] = added;
    // The cover ends among plays it already made: the failure question comes after the limit of
    // refusals in a row (the combination count), and the bench answers No.
    bench.counters["questions"] = static_cast<double>(setup.prompter.questions);
    bench.counters["ms_to_question"] = toQuestion;
    bench.counters["ms_to_last_gauge"] = toLastGauge;
    bench.counters["peak_heap_MB"] = HeapMB(peak);
}
BENCHMARK(BM_GuarantyIntoMillionPlays)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_GuarantyIntoEmptyList(benchmark::State& bench) {
    Setup setup;
    const PickLists lists = Pool30();
    for (auto _ : bench) {
        bench.PauseTiming();
        FreeRecordLists(setup.state);
        bench.ResumeTiming();
        NumberWheel wheel(setup.state, setup.ports, &setup.list, setup.random);
        wheel.Generate(lists, Run(WheelTarget::Guaranty));
    }
    bench.counters["plays_added"] = setup.state.PlaysCount;
    bench.counters["questions"] = static_cast<double>(setup.prompter.questions);
}
BENCHMARK(BM_GuarantyIntoEmptyList)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
