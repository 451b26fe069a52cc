// The record list's redraw over a long play list: the work of one drawing (finding the first
// shown record and formatting 25 rows) at the top, the middle and the end of 1,000,000 plays,
// and a scroll through the whole list by the thumb (301 positions) and by the keyboard at its
// end. "Scattered" links the same nodes in an order unrelated to where they lie in memory, as
// sorted insertion of many plays of one date can leave them: the worst case for the walk.
// Drawings keep a RecordPlaceCache as the control does; each redraw moves the first shown row
// by up to 40 pages from the last one, as paging and scrolling do. "FromHead" is the walk
// without the cache, "AfterChange" redraws after a node was made and freed unreported, when
// nothing remembered is trusted, and "AfterInsertDelete" redraws after a record was linked in
// just above the shown rows, and again after one was taken out and freed, each reported as the
// view's commands report them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "core/database/game_state.h"
#include "core/database/record_insertion.h"
#include "core/database/records.h"
#include "core/view/record_list_model.h"
#include "core/view/record_list_rows.h"

namespace {

using namespace karvelon;

constexpr std::int32_t kPlays = 1'000'000;

struct PlayFixture {
    GameState state;

    explicit PlayFixture(bool scattered) {
        state.GameList = state.CurrentGame = new OptionsList(nullptr, nullptr);
        state.CurrentGame->FirstNumber = 1;
        state.CurrentGame->LastNumber = 49;
        state.CurrentGame->Picks = 6;
        state.CurrentGame->BonusPicks = 2;
        std::vector<PlayList*> nodes;
        nodes.reserve(kPlays);
        for (std::int32_t i = 0; i < kPlays; ++i) {
            auto* node = new PlayList();
            node->Date = static_cast<std::uint16_t>((44 << 9) | (1 + i % 28) << 4 | (1 + i % 12));
            for (int k = 0; k < 6; ++k) node->Pick[k] = static_cast<std::int8_t>(1 + (i + 7 * k) % 49);
            node->Bonus[0] = 3;
            node->Bonus[1] = 17;
            node->Flags = static_cast<std::uint16_t>((i % 7) << 1);
            nodes.push_back(node);
        }
        if (scattered) std::shuffle(nodes.begin(), nodes.end(), std::mt19937(7));
        for (std::int32_t i = 0; i < kPlays; ++i) {
            nodes[i]->Prev = i > 0 ? nodes[i - 1] : nullptr;
            nodes[i]->Next = i + 1 < kPlays ? nodes[i + 1] : nullptr;
        }
        state.PlaysHead = nodes.front();
        state.PlaysTail = nodes.back();
        state.PlaysCount = kPlays;
        state.ShowingHistory = 0;
    }
};

PlayFixture& Plays(bool scattered) {
    static PlayFixture ordered(false);
    if (!scattered) return ordered;
    static PlayFixture shuffled(true);
    return shuffled;
}

enum class Walk { Cached, FromHead, AfterChange };

// One redraw around the first shown record at range(0) per mille of the list.
void RedrawRows(benchmark::State& bench, bool scattered, Walk walk) {
    PlayFixture& plays = Plays(scattered);
    RecordListModel model;
    RecordPlaceCache places;
    RecordListRows rows;
    const std::int32_t base = static_cast<std::int32_t>(std::int64_t{kPlays - 1025} * bench.range(0) / 1000);
    std::uint32_t step = 0;
    for (auto _ : bench) {
        // Up to 40 pages away from the last redraw, never the same row twice running.
        step = step * 1664525u + 1013904223u;
        model.TopRow = base + static_cast<std::int32_t>((step >> 8) % 1000u);
        if (walk == Walk::AfterChange) delete new PlayList();
        if (walk == Walk::FromHead)
            BuildRecordListRows(model, plays.state, true, rows);
        else
            BuildRecordListRows(model, plays.state, true, places, rows);
        benchmark::DoNotOptimize(rows);
    }
    bench.SetLabel("top row about " + std::to_string(base));
}

// An insert just above the shown rows, its redraw, a delete there and its redraw: the time of
// one change and its redraw, each change reported to the cache.
void RedrawAfterInsertDelete(benchmark::State& bench, bool scattered) {
    PlayFixture& plays = Plays(scattered);
    GameState& state = plays.state;
    RecordListModel model;
    RecordPlaceCache places;
    RecordListRows rows;
    const std::int32_t top = static_cast<std::int32_t>(std::int64_t{kPlays - 25} * bench.range(0) / 1000);
    model.TopRow = top;
    BuildRecordListRows(model, state, true, places, rows);
    PlayList* at = NthRecord(state.PlaysHead, top - 5);  // found once, outside the timing
    for (auto _ : bench) {
        RecordListStamp before = ShownListStamp(state);
        auto* node = new PlayList();
        node->Link(at, at->Next);
        ++state.PlaysCount;
        places.Follow(before, ShownListStamp(state), 1, 0, {top - 4});
        BuildRecordListRows(model, state, true, places, rows);
        benchmark::DoNotOptimize(rows);

        before = ShownListStamp(state);
        node->Unlink();
        delete node;
        --state.PlaysCount;
        places.Follow(before, ShownListStamp(state), top - 4, top - 4, {});
        BuildRecordListRows(model, state, true, places, rows);
        benchmark::DoNotOptimize(rows);
    }
    bench.SetLabel("top row " + std::to_string(top));
}

void BM_RedrawRows(benchmark::State& bench) { RedrawRows(bench, false, Walk::Cached); }
void BM_RedrawRowsScattered(benchmark::State& bench) { RedrawRows(bench, true, Walk::Cached); }
void BM_RedrawRowsScatteredFromHead(benchmark::State& bench) { RedrawRows(bench, true, Walk::FromHead); }
void BM_RedrawRowsScatteredAfterChange(benchmark::State& bench) { RedrawRows(bench, true, Walk::AfterChange); }
BENCHMARK(BM_RedrawRows)->Arg(0)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedrawRowsScattered)->Arg(0)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedrawRowsScatteredFromHead)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedrawRowsScatteredAfterChange)->Arg(250)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_RedrawRowsAfterInsertDelete(benchmark::State& bench) { RedrawAfterInsertDelete(bench, false); }
void BM_RedrawRowsScatteredAfterInsertDelete(benchmark::State& bench) { RedrawAfterInsertDelete(bench, true); }
BENCHMARK(BM_RedrawRowsAfterInsertDelete)->Arg(250)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedrawRowsScatteredAfterInsertDelete)->Arg(250)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond);

// Dragging the thumb from the top to the bottom: every position redraws.
void ThumbScroll(benchmark::State& bench, bool scattered) {
    PlayFixture& plays = Plays(scattered);
    RecordListModel model;
    RecordPlaceCache places;
    RecordListRows rows;
    for (auto _ : bench) {
        for (std::int32_t pos = 0; pos <= kRecordListScrollRange; ++pos) {
            model.Scroll(RecordListScroll::Thumb, pos, kPlays);
            BuildRecordListRows(model, plays.state, true, places, rows);
        }
        benchmark::DoNotOptimize(rows);
    }
    bench.counters["redraws_per_s"] = benchmark::Counter(
        static_cast<double>(kRecordListScrollRange + 1), benchmark::Counter::kIsIterationInvariantRate);
}

void BM_ThumbScrollThroughPlays(benchmark::State& bench) { ThumbScroll(bench, false); }
void BM_ThumbScrollThroughPlaysScattered(benchmark::State& bench) { ThumbScroll(bench, true); }
BENCHMARK(BM_ThumbScrollThroughPlays)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ThumbScrollThroughPlaysScattered)->Unit(benchmark::kMillisecond);

// Holding Down at the end of the list: one key step and its redraw.
void BM_KeyDownAtTheEnd(benchmark::State& bench) {
    PlayFixture& plays = Plays(false);
    RecordListModel model;
    RecordPlaceCache places;
    RecordListRows rows;
    for (auto _ : bench) {
        model.TopRow = kPlays - 60;
        model.CursorRow = kPlays - 35;
        model.KeyDown(RecordListKey::Down, false, false, kPlays);
        BuildRecordListRows(model, plays.state, true, places, rows);
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK(BM_KeyDownAtTheEnd)->Unit(benchmark::kMillisecond);

}  // namespace
