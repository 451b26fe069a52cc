// The statistics tables over long histories: the shared ages and Hot to Cold order over a large
// synthetic table, and the builds of the number, combination and pattern tables. Each reports
// its time and the peak of memory held on the heap while it ran (the finished table included).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <numeric>
#include <random>
#include <vector>

#include "core/ports/ports.h"
#include "core/storage/records.h"
#include "core/tables/combination_tables.h"
#include "core/tables/number_tables.h"
#include "core/tables/pattern_tables.h"
#include "core/tables/table_build.h"
#include "heap_counting.h"

namespace {

using namespace karvelon;

double MegaBytes(std::int64_t bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); }

// ---- Ages and Hot to Cold over the shape of a 6+2 game's Triads on 0..99 ----

// 161,700 rows (every triad of 100 numbers) sharing 560,000 hits over 10,000 drawings.
TableRows SyntheticTriads() {
    constexpr std::int32_t rows = 161700;
    constexpr std::int32_t hits = 560000;
    constexpr std::int32_t drawings = 10000;
    TableRows table;
    table.DrawCount = drawings;
    table.KeySize = 8;
    table.Rows.resize(rows);
    std::mt19937 random(2026);
    std::uniform_int_distribution<std::int32_t> anyRow(0, rows - 1);
    std::vector<std::vector<std::int32_t>> drawn(rows);
    for (std::int32_t h = 0; h < hits; ++h) drawn[static_cast<std::size_t>(anyRow(random))].push_back(h * drawings / hits);
    const std::int8_t marks[] = {1, 2, 3};
    for (std::int32_t r = 0; r < rows; ++r) {
        TableRow& row = table.Rows[static_cast<std::size_t>(r)];
        row.Key[0] = static_cast<std::int8_t>(r % 100);
        for (std::int32_t d : drawn[static_cast<std::size_t>(r)]) row.AddHit(d, marks, 3, table.KeySize);
    }
    return table;
}

void BM_AgingAndHotToCold_Triads161700Rows(benchmark::State& bench) {
    std::int64_t peak = 0;
    for (auto _ : bench) {
        bench.PauseTiming();
        const std::int64_t before = heapNow;
        auto table = std::make_unique<TableRows>(SyntheticTriads());
        heapPeak = heapNow.load();
        bench.ResumeTiming();

        CalculateAging(*table, nullptr);
        SortRows(*table, SortOrder::HotToCold, SortStatistic::CurFrequency, nullptr);
        SortRows(*table, SortOrder::HotToCold, SortStatistic::MedAge, nullptr);
        benchmark::DoNotOptimize(table->RowOrder.data());

        bench.PauseTiming();
        peak = heapPeak - before;
        table.reset();
        bench.ResumeTiming();
    }
    bench.counters["peak_heap_MB"] = MegaBytes(peak);
}
BENCHMARK(BM_AgingAndHotToCold_Triads161700Rows)->Unit(benchmark::kMillisecond)->Iterations(5);

// ---- Builds of the number, combination and pattern tables ----

struct History {
    Options game;
    std::vector<Data> data;
    std::vector<const Data*> drawings;
};

// count drawings of a game; without repeats each drawing holds distinct numbers, picks sorted.
History MakeHistory(int first, int last, int picks, int bonus, bool repeats, int count) {
    History h;
    h.game.FirstNumber = static_cast<std::int8_t>(first);
    h.game.LastNumber = static_cast<std::int8_t>(last);
    h.game.Picks = static_cast<std::int8_t>(picks);
    h.game.BonusPicks = static_cast<std::int8_t>(bonus);
    h.game.Flags = repeats ? RepeatForEachPick : 0;
    std::mt19937 random(12345);
    std::vector<int> numbers(static_cast<std::size_t>(last - first + 1));
    std::iota(numbers.begin(), numbers.end(), first);
    std::uniform_int_distribution<int> any(first, last);
    h.data.resize(static_cast<std::size_t>(count));
    for (Data& d : h.data) {
        if (!repeats) std::shuffle(numbers.begin(), numbers.end(), random);
        for (int p = 0; p < picks + bonus; ++p) {
            const auto n = static_cast<std::int8_t>(repeats ? any(random) : numbers[static_cast<std::size_t>(p)]);
            if (p < picks) d.Pick[p] = n;
            else d.Bonus[p - picks] = n;
        }
        if (!repeats) std::sort(d.Pick, d.Pick + picks);
    }
    for (const Data& d : h.data) h.drawings.push_back(&d);
    return h;
}

void RunBuild(benchmark::State& bench, const TableKind& kind, const History& h) {
    std::int64_t peak = 0;
    std::size_t rows = 0;
    for (auto _ : bench) {
        bench.PauseTiming();
        const std::int64_t before = heapNow;
        heapPeak = before;
        bench.ResumeTiming();

        TableRows table = BuildTable(kind, h.game, h.drawings, Ports{});
        benchmark::DoNotOptimize(table.Rows.data());

        bench.PauseTiming();
        peak = heapPeak - before;
        rows = table.Rows.size();
        table = TableRows{};
        bench.ResumeTiming();
    }
    bench.counters["peak_heap_MB"] = MegaBytes(peak);
    bench.counters["rows"] = static_cast<double>(rows);
}

const History& Lotto49Bonus2() {
    static const History h = MakeHistory(1, 49, 6, 2, false, 10000);
    return h;
}
const History& Pick3Repeat() {
    static const History h = MakeHistory(0, 9, 3, 0, true, 10000);
    return h;
}
const History& Pick6Repeat0to99() {
    static const History h = MakeHistory(0, 99, 6, 0, true, 10000);
    return h;
}
const History& Lotto99Bonus2() {
    static const History h = MakeHistory(0, 99, 6, 2, false, 5000);
    return h;
}

void BM_NumberHistory_6of49Bonus2_10000(benchmark::State& bench) { RunBuild(bench, HistoryTableKind(), Lotto49Bonus2()); }
void BM_NumberHistory_3of0to9Repeat_10000(benchmark::State& bench) { RunBuild(bench, HistoryTableKind(), Pick3Repeat()); }
void BM_Associates_6of49Bonus2_10000(benchmark::State& bench) { RunBuild(bench, AssociateTableKind(), Lotto49Bonus2()); }
void BM_Associates_3of0to9Repeat_10000(benchmark::State& bench) { RunBuild(bench, AssociateTableKind(), Pick3Repeat()); }
BENCHMARK(BM_NumberHistory_6of49Bonus2_10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NumberHistory_3of0to9Repeat_10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Associates_6of49Bonus2_10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Associates_3of0to9Repeat_10000)->Unit(benchmark::kMillisecond);

void BM_Pairs_6of49Bonus2_10000(benchmark::State& bench) { RunBuild(bench, PairsTableKind(), Lotto49Bonus2()); }
void BM_Triads_6of49Bonus2_10000(benchmark::State& bench) { RunBuild(bench, TriadsTableKind(), Lotto49Bonus2()); }
void BM_Pairs_6of0to99Repeat_10000(benchmark::State& bench) { RunBuild(bench, PairsTableKind(), Pick6Repeat0to99()); }
void BM_Triads_6of0to99Repeat_10000(benchmark::State& bench) { RunBuild(bench, TriadsTableKind(), Pick6Repeat0to99()); }
void BM_Partitions_6of0to99Bonus2_5000(benchmark::State& bench) { RunBuild(bench, PartitionTableKind(), Lotto99Bonus2()); }
BENCHMARK(BM_Pairs_6of49Bonus2_10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Triads_6of49Bonus2_10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Pairs_6of0to99Repeat_10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Triads_6of0to99Repeat_10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Partitions_6of0to99Bonus2_5000)->Unit(benchmark::kMillisecond);

// ---- Growth: every table over 10,000, 20,000 and 40,000 drawings of a 6/49+2 game ----
// A doubling of the drawings should cost about twice the time; what grows faster shows as the
// ratio between neighbouring sizes of one table.

const History& Lotto49Bonus2Of(int count) {
    static const History h10 = MakeHistory(1, 49, 6, 2, false, 10000);
    static const History h20 = MakeHistory(1, 49, 6, 2, false, 20000);
    static const History h40 = MakeHistory(1, 49, 6, 2, false, 40000);
    return count <= 10000 ? h10 : count <= 20000 ? h20 : h40;
}

TableKind GrowthKind(int which) {
    switch (which) {
    case 0: return HistoryTableKind();
    case 1: return AssociateTableKind();
    case 2: return DoublesTableKind();
    case 3: return TriplesTableKind();
    case 4: return QuadsTableKind();
    case 5: return PairsTableKind();
    case 6: return TriadsTableKind();
    case 7: return SumTableKind();
    case 8: return OddEvenTableKind();
    case 9: return OnesTableKind();
    case 10: return TensTableKind();
    case 11: return DuplicateTableKind();
    default: return PartitionTableKind();
    }
}

void BM_TableGrowth_6of49Bonus2(benchmark::State& bench) {
    const TableKind kind = GrowthKind(static_cast<int>(bench.range(0)));
    bench.SetLabel(kind.Caption);
    RunBuild(bench, kind, Lotto49Bonus2Of(static_cast<int>(bench.range(1))));
}
// Each table's three sizes run one after another: between two sizes of one table no other
// table's builds change what memory the allocator has at hand.
BENCHMARK(BM_TableGrowth_6of49Bonus2)
    ->Apply([](benchmark::internal::Benchmark* growth) {
        for (int table = 0; table <= 12; ++table)
            for (int drawings : {10000, 20000, 40000}) growth->Args({table, drawings});
    })
    ->ArgNames({"table", "drawings"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
