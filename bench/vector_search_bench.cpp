// One Vector Analysis search over a long history, all three criteria, without the pumps.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <random>
#include <vector>

#include "core/analysis/drawing_snapshot.h"
#include "core/analysis/vector_search.h"
#include "core/database/records.h"

namespace {

using karvelon::PlayList;

struct History {
    karvelon::Options game;
    std::vector<std::unique_ptr<PlayList>> drawings;
};

// count drawings of 6 distinct sorted picks and 2 bonus numbers from 1..49.
History MakeHistory(int count) {
    History h;
    h.game.FirstNumber = 1;
    h.game.LastNumber = 49;
    h.game.Picks = 6;
    h.game.BonusPicks = 2;
    std::mt19937 random(4711);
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

// The snapshot taken at Analyze and the whole scan.
void BM_VectorSearch_6of49_2Bonus_10000_Depth20_AllCriteria(benchmark::State& state) {
    static const History h = MakeHistory(10000);
    for (auto _ : state) {
        const karvelon::DrawingSnapshot snapshot(h.drawings.front().get(), 10000, h.game);
        const karvelon::VectorSearch search(snapshot, 6, 20, {true, true, true});
        karvelon::VectorCounts counts;
        search.Run(counts, [](int percent) { benchmark::DoNotOptimize(percent); }, [] { return false; });
        benchmark::DoNotOptimize(counts.Samples);
    }
}

// Direction alone matches far more stretches: the scan walks deeper into each window.
void BM_VectorSearch_6of49_2Bonus_10000_Depth20_Direction(benchmark::State& state) {
    static const History h = MakeHistory(10000);
    for (auto _ : state) {
        const karvelon::DrawingSnapshot snapshot(h.drawings.front().get(), 10000, h.game);
        const karvelon::VectorSearch search(snapshot, 6, 20, {true, false, false});
        karvelon::VectorCounts counts;
        search.Run(counts, {}, [] { return false; });
        benchmark::DoNotOptimize(counts.Samples);
    }
}

}  // namespace

BENCHMARK(BM_VectorSearch_6of49_2Bonus_10000_Depth20_AllCriteria)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VectorSearch_6of49_2Bonus_10000_Depth20_Direction)->Unit(benchmark::kMillisecond);
