// Self Test runs over long histories of a 6-pick, 2-bonus game on 1..49, without the pumps.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <random>
#include <vector>

#include "core/analysis/drawing_snapshot.h"
#include "core/analysis/self_test_engine.h"
#include "core/database/records.h"

namespace {

using karvelon::PlayList;

struct History {
    karvelon::Options game;
    std::vector<std::unique_ptr<PlayList>> drawings;
};

History MakeHistory(int count) {
    History h;
    h.game.FirstNumber = 1;
    h.game.LastNumber = 49;
    h.game.Picks = 6;
    h.game.BonusPicks = 2;
    std::mt19937 random(99);
    std::vector<int> numbers(49);
    std::iota(numbers.begin(), numbers.end(), 1);
    PlayList* previous = nullptr;
    for (int d = 0; d < count; ++d) {
        h.drawings.push_back(std::make_unique<PlayList>(previous));
        PlayList& node = *h.drawings.back();
        std::shuffle(numbers.begin(), numbers.end(), random);
        for (int p = 0; p < 6; ++p) node.Pick[p] = static_cast<std::int8_t>(numbers[p]);
        std::sort(node.Pick, node.Pick + 6);
        node.Bonus[0] = static_cast<std::int8_t>(numbers[6]);
        node.Bonus[1] = static_cast<std::int8_t>(numbers[7]);
        previous = &node;
    }
    return h;
}

void RunTest(benchmark::State& state, const History& h, bool useAll, std::int32_t window) {
    const auto count = static_cast<std::int32_t>(h.drawings.size());
    karvelon::SelfTestLimits limits;
    for (int r = 0; r < 8; ++r) limits.lower[r] = 40, limits.upper[r] = 90;
    karvelon::SelfTestCounts counts;
    for (auto _ : state) {
        const karvelon::DrawingSnapshot snapshot(h.drawings.front().get(), count, h.game);
        karvelon::SelfTestEngine engine(snapshot, h.game);
        const auto outcome = engine.Run(useAll, window, limits, counts, {});
        benchmark::DoNotOptimize(outcome.tested);
    }
}

void BM_SelfTest_UseAll_4000(benchmark::State& state) {
    static const History h = MakeHistory(4000);
    RunTest(state, h, true, 0);
}

void BM_SelfTest_Window200_10000(benchmark::State& state) {
    static const History h = MakeHistory(10000);
    RunTest(state, h, false, 200);
}

}  // namespace

BENCHMARK(BM_SelfTest_UseAll_4000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_SelfTest_Window200_10000)->Unit(benchmark::kMillisecond)->Iterations(1);
