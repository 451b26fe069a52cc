// Rebuilding the large database of the save and load benchmarks (10,000 drawings, 1,000,000
// plays, 27 MB): the time of one rebuild and the peak of memory allocated during it, once on
// the file as a first save lays it out and once on the same records scattered as years of
// entries leave them (each drawing followed by its plays, dead records between).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <new>
#include <string>

#include "core/database/calendar.h"
#include "core/database/database_file.h"
#include "core/database/game_io.h"
#include "core/database/rebuild.h"
#include "core/database/game_state.h"
#include "core/database/records.h"

// Counts what the program holds on the heap, and its peak since the last reset.
namespace {
std::atomic<std::int64_t> heapNow{0};
std::atomic<std::int64_t> heapPeak{0};

void* Allocate(std::size_t size) {
    // The size rides in front of the block so the matching delete can count it back.
    void* block = std::malloc(size + 16);
    if (!block) throw std::bad_alloc();
    *static_cast<std::size_t*>(block) = size;
    std::int64_t now = heapNow += static_cast<std::int64_t>(size);
    std::int64_t peak = heapPeak.load();
    while (now > peak && !heapPeak.compare_exchange_weak(peak, now)) {
    }
    return static_cast<char*>(block) + 16;
}

void Release(void* p) {
    if (!p) return;
    void* block = static_cast<char*>(p) - 16;
    heapNow -= static_cast<std::int64_t>(*static_cast<std::size_t*>(block));
    std::free(block);
}
}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void operator delete(void* p) noexcept { Release(p); }
void operator delete[](void* p) noexcept { Release(p); }
void operator delete(void* p, std::size_t) noexcept { Release(p); }
void operator delete[](void* p, std::size_t) noexcept { Release(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { Release(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { Release(p); }

namespace {

using namespace karvelon;

constexpr int Drawings = 10000;
constexpr int Plays = 1000000;

std::string BenchFile() {
    return (std::filesystem::temp_directory_path() / "karvelon-rebuild-bench.kvd").string();
}

void Append(PlayList*& head, PlayList*& tail, std::int32_t& count, std::int32_t day, unsigned seed) {
    auto* node = new PlayList(tail);
    if (!head) head = node;
    tail = node;
    ++count;
    node->Date = PackDayNumber(day);
    for (int k = 0; k < 6; ++k) node->Pick[k] = static_cast<std::int8_t>(1 + (seed * 7919u + k * 104729u) % 49);
    node->Bonus[0] = static_cast<std::int8_t>(1 + (seed * 31u) % 49);
}

// One 6/49 game with a bonus number: drawings on Wednesdays and Saturdays from 1980 on, and
// a hundred plays for each of the first 10,000 drawing days.
void Fill(GameState& state) {
    auto* game = new OptionsList(nullptr, nullptr);
    std::strcpy(game->Name, "Lotto 6/49");
    game->Flags = 0x0024;
    game->FirstNumber = 1;
    game->LastNumber = 49;
    game->Picks = 6;
    game->BonusPicks = 1;
    game->Ranks = std::make_unique<RankTable>(7, 49);
    state.GameList = state.CurrentGame = game;
    int drawings = 0;
    for (std::int32_t day = DayNumber(1, 1, 1980); drawings < Drawings; ++day) {
        if (!(PlayDayBit(day) & (0x04 | 0x20))) continue;
        Append(state.HistoryHead, state.HistoryTail, state.HistoryCount, day, static_cast<unsigned>(drawings));
        for (int p = 0; p < Plays / Drawings; ++p)
            Append(state.PlaysHead, state.PlaysTail, state.PlaysCount, day,
                   static_cast<unsigned>(drawings * 100 + p));
        ++drawings;
    }
}

void Save(GameState& state, const std::string& file) {
    if (!state.DatabaseFile.Open(file, "wb+") || !WriteGameChanges(state, Ports{}, state.DatabaseFile)) std::abort();
    state.DatabaseFile.Close();
}

// The records in the order they would have been typed in: each drawing, then its plays, with
// a record dropped from the chain now and then, as edits leave them.
void SaveScattered(const std::string& file) {
    GameState state;
    Fill(state);
    if (!state.DatabaseFile.Open(file, "wb+")) std::abort();
    OptionsList& game = *state.GameList;
    if (!game.Write(state.DatabaseFile)) std::abort();
    PlayList* play = state.PlaysHead;
    std::vector<unsigned char> image(DataRecord::StoredSize);
    for (PlayList* drawing = state.HistoryHead; drawing; drawing = drawing->Next) {
        drawing->Position = -1;
        if (!drawing->Write(state.DatabaseFile)) std::abort();
        for (int p = 0; p < Plays / Drawings && play; ++p, play = play->Next) {
            play->Position = -1;
            if (!play->Write(state.DatabaseFile)) std::abort();
            if (p % 25 == 0) {  // a dead record behind every 25th play
                DataRecord dead;
                if (!dead.Write(state.DatabaseFile)) std::abort();
            }
        }
    }
    if (!WriteGameChanges(state, Ports{}, state.DatabaseFile)) std::abort();
    state.DatabaseFile.Close();
}

struct RemoveAtExit {
    std::string path;
    ~RemoveAtExit() {
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
    }
};

void Rebuild(benchmark::State& bench, const std::string& file) {
    std::int64_t peak = 0;
    for (auto _ : bench) {
        const std::int64_t before = heapNow;
        heapPeak = before;
        if (!RebuildDatabase(file, Ports{})) bench.SkipWithError("rebuild failed");
        peak = heapPeak - before;
    }
    GameState state;
    if (!state.DatabaseFile.Open(file, "rb+") || ReadGameList(state) != GameListRead::Read) std::abort();
    state.CurrentGame = state.GameList;
    LoadGame(state, Ports{});
    if (state.HistoryCount != Drawings || state.PlaysCount != Plays) bench.SkipWithError("records lost");
    bench.counters["peak_heap_MB"] = static_cast<double>(peak) / (1024.0 * 1024.0);
    bench.counters["file_MB"] = static_cast<double>(state.DatabaseFile.Size()) / (1024.0 * 1024.0);
}

void BM_RebuildCompactFile(benchmark::State& bench) {
    static RemoveAtExit cleanup{BenchFile()};
    GameState state;
    Fill(state);
    Save(state, BenchFile());
    Rebuild(bench, BenchFile());
}
BENCHMARK(BM_RebuildCompactFile)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_RebuildScatteredFile(benchmark::State& bench) {
    static RemoveAtExit cleanup{BenchFile()};
    for (auto _ : bench) {
        bench.PauseTiming();
        SaveScattered(BenchFile());
        bench.ResumeTiming();
        const std::int64_t before = heapNow;
        heapPeak = before;
        if (!RebuildDatabase(BenchFile(), Ports{})) bench.SkipWithError("rebuild failed");
        bench.counters["peak_heap_MB"] = static_cast<double>(heapPeak - before) / (1024.0 * 1024.0);
    }
}
BENCHMARK(BM_RebuildScatteredFile)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
