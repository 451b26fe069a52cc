// The table grid's screen: the texts of one screen (15 rows by 10 drawings, the key and the five
// statistics) of a 161,700-row table (every triad of the numbers 0 to 99) over N = 10,000
// drawings, at the top, the middle and the end of a shuffled display order (as a Hot to Cold
// re-sort leaves it). Each row holds 16 hits spread over the range, so a drawing's slot is found
// by a search in its row's hits.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <random>

#include "core/tables/table_grid_model.h"
#include "core/tables/table_rows.h"

namespace {

using namespace karvelon;

constexpr std::int32_t kDrawings = 10'000;
constexpr int kHitsPerRow = 16;

const TableRows& Triads() {
    static const TableRows table = [] {
        TableRows t;
        t.KeySize = 3;
        t.DrawCount = kDrawings;
        t.Rows.reserve(161'700);
        std::mt19937 random(23);
        std::uniform_int_distribution<std::int32_t> drawing(0, kDrawings - 1);
        for (int a = 0; a < 100; ++a)
            for (int b = a + 1; b < 100; ++b)
                for (int c = b + 1; c < 100; ++c) {
                    TableRow row;
                    row.Key[0] = static_cast<std::int8_t>(a);
                    row.Key[1] = static_cast<std::int8_t>(b);
                    row.Key[2] = static_cast<std::int8_t>(c);
                    std::int32_t drawings[kHitsPerRow];
                    for (std::int32_t& d : drawings) d = drawing(random);
                    // The newest drawings are always among them, so the first screen has slots.
                    drawings[0] = kDrawings - 1 - (a % 10);
                    std::sort(std::begin(drawings), std::end(drawings));
                    for (std::int32_t d : drawings) {
                        const std::int8_t marks[3] = {1, 3, 5};
                        if (row.Hits.empty() || row.Hits.back().Drawing != d) row.AddHit(d, marks, 3, 3);
                    }
                    row.CurAge = kDrawings - 1 - row.Hits.back().Drawing;
                    row.AvgAge = 612.5;
                    row.MedAge = 588;
                    row.AvgFreq = 15.9;
                    t.Rows.push_back(std::move(row));
                }
        t.RowOrder.resize(t.Rows.size());
        std::iota(t.RowOrder.begin(), t.RowOrder.end(), 0);
        std::shuffle(t.RowOrder.begin(), t.RowOrder.end(), random);
        return t;
    }();
    return table;
}

void ScreenTexts(benchmark::State& state, double where) {
    const TableRows& table = Triads();
    const auto top = static_cast<std::int32_t>(TableGridModel::VerticalMax(table.RowCount()) * where);
    const auto first = static_cast<std::int32_t>(TableGridModel::HorizontalMax(kDrawings) * where);
    TableScreenTexts texts;
    for (auto _ : state) {
        BuildTableScreenTexts(table, top, first, texts);
        benchmark::DoNotOptimize(texts);
    }
}

void BM_TableScreenTextsTop(benchmark::State& state) { ScreenTexts(state, 0.0); }
void BM_TableScreenTextsMiddle(benchmark::State& state) { ScreenTexts(state, 0.5); }
void BM_TableScreenTextsEnd(benchmark::State& state) { ScreenTexts(state, 1.0); }

BENCHMARK(BM_TableScreenTextsTop)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TableScreenTextsMiddle)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TableScreenTextsEnd)->Unit(benchmark::kMicrosecond);

}  // namespace
