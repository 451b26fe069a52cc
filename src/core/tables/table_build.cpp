#include "core/tables/table_build.h"

#include <algorithm>
#include <new>
#include <numeric>
#include <utility>

#include "core/entry/record_insertion.h"
#include "core/ports/ports.h"
#include "core/storage/game_state.h"
#include "core/storage/records.h"

namespace karvelon {

namespace {

constexpr const char* NoMemoryText = "Not enough memory for analysis.";

// Sets the gauge only when its value changes, so a long scan does not repaint per drawing.
void ShowPercent(Progress* progress, int& shown, std::int64_t done, std::int64_t total) {
    if (progress == nullptr || total <= 0) return;
    const int percent = static_cast<int>(std::clamp<std::int64_t>(done * 100 / total, 0, 100));
    if (percent == shown) return;
    shown = percent;
    progress->SetPercent(percent);
}

// The gap at `place` of the gaps sorted (they lie in 1..longest), found by counting: they are
// tallied in at most one bucket per gap, the bucket holding the place is found, and the few
// gaps in it are chosen among. Choosing among all of them by partitioning guesses a branch
// wrong about every other gap at every pass, which made a long history's rows cost more than
// their length.
std::int32_t GapAtPlace(std::vector<std::int32_t>& gaps, std::size_t place, std::int32_t longest,
                        std::vector<std::int32_t>& tally) {
    int shift = 0;
    while (static_cast<std::size_t>(longest >> shift) > gaps.size()) ++shift;
    tally.assign(static_cast<std::size_t>(longest >> shift) + 1, 0);
    for (const std::int32_t gap : gaps) ++tally[static_cast<std::size_t>(gap >> shift)];
    std::size_t below = 0;
    std::size_t bucket = 0;
    while (below + static_cast<std::size_t>(tally[bucket]) <= place) below += static_cast<std::size_t>(tally[bucket++]);
    if (shift == 0) return static_cast<std::int32_t>(bucket);
    std::size_t kept = 0;
    for (const std::int32_t gap : gaps)
        if (static_cast<std::size_t>(gap >> shift) == bucket) gaps[kept++] = gap;
    const auto at = gaps.begin() + static_cast<std::ptrdiff_t>(place - below);
    std::nth_element(gaps.begin(), at, gaps.begin() + static_cast<std::ptrdiff_t>(kept));
    return *at;
}

}  // namespace

TableRange ChooseTableRange(const GameState& state) {
    const std::int32_t count = state.HistoryCount;
    if (count <= 0) return {};
    RecordListPort* list = state.CurrentView != nullptr ? &state.CurrentView->RecordList() : nullptr;
    const bool selected = list != nullptr && list->HasSelection();
    TableRange range{1, count};
    if (selected || state.ShowingHistory != 0) {
        if (state.ShowingHistory != 0) {
            if (selected) {
                const RecordRange selection = list->GetSelection();
                range = {selection.first, selection.last};
            } else {
                range = {-1, -1};
            }
        } else if (state.CurrentGame != nullptr && state.CurrentGame->Ranks) {
            range = {state.CurrentGame->Ranks->HistorySelection.first, state.CurrentGame->Ranks->HistorySelection.last};
        }
        if (range.first < 1 || range.first > count) range.first = 1;
        if (range.last < 1 || range.last > count) range.last = count;
        if (range.first > range.last) std::swap(range.first, range.last);
    }
    return range;
}

std::vector<const Data*> RangeDrawings(const GameState& state, TableRange range) {
    std::vector<const Data*> drawings;
    const std::int32_t count = range.Count();
    drawings.reserve(static_cast<std::size_t>(count));
    const PlayList* node = NthRecord(state.HistoryHead, range.first);
    for (std::int32_t i = 0; i < count && node != nullptr; ++i, node = node->Next) drawings.push_back(node);
    return drawings;
}

int DrawingNumbers(const Data& drawing, const Options& game, int (&numbers)[8]) {
    const int picks = std::clamp<int>(game.Picks, 0, Data::MaxPicks);
    const int bonus = std::clamp<int>(game.BonusPicks, 0, Data::MaxBonus);
    int count = 0;
    for (int t = 0; t < picks; ++t) numbers[count++] = drawing.Pick[t];
    for (int b = 0; b < bonus; ++b) numbers[count++] = drawing.Bonus[b];
    return count;
}

TableBuild::TableBuild(const Options& game, std::span<const Data* const> drawings, int keySize, Progress* progress)
    : game_(game), drawings_(drawings), keySize_(std::clamp(keySize, 1, MaxKeySize)), progress_(progress) {}

void TableBuild::Keys(std::int64_t count) {
    if (progress_ != nullptr) progress_->SetCaption("Initializing Analysis");
    shownPercent_ = -1;
    ShowPercent(progress_, shownPercent_, 0, 1);
    rowOf_.assign(static_cast<std::size_t>(std::max<std::int64_t>(count, 0)), -1);
    direct_ = count <= DirectKeyLimit;
    if (!direct_) hits_.reserve(PendingLimit);
    ShowPercent(progress_, shownPercent_, 1, 1);
}

void TableBuild::Scanning(std::int32_t drawing) {
    if (drawing == 0) {
        if (progress_ != nullptr) progress_->SetCaption("Scanning Database");
        shownPercent_ = -1;
    }
    ShowPercent(progress_, shownPercent_, drawing, DrawCount());
}

void TableBuild::Hit(std::int64_t index, const TableBytes& key, std::int32_t drawing,
                     std::initializer_list<std::int8_t> marks) {
    Hit(index, key, drawing, marks.begin(), static_cast<int>(marks.size()));
}

void TableBuild::Hit(std::int64_t index, const TableBytes& key, std::int32_t drawing, const std::int8_t* marks,
                     int count) {
    if (index < 0 || index >= static_cast<std::int64_t>(rowOf_.size())) return;
    std::int32_t& place = rowOf_[static_cast<std::size_t>(index)];
    if (place < 0) {
        rows_.emplace_back().Key = key;
        place = static_cast<std::int32_t>(rows_.size() - 1);
    }
    PendingHit hit{place, drawing, {-1, -1, -1, -1, -1, -1, -1, -1}, 0};
    // more marks than any hit makes cannot fit a slot: the hit then counts with no marks
    hit.count = static_cast<std::int8_t>(count <= 8 ? std::max(count, 0) : MaxKeySize + 1);
    for (int m = 0; m < count && m < 8; ++m) hit.marks[m] = marks[m];
    if (direct_) {
        TableRow& row = rows_[static_cast<std::size_t>(place)];
        // A row's hits come in drawing order: once it has some, its rate so far foretells how
        // many it will hold, and it grows to about that rather than to twice its size.
        std::vector<DrawSlot>& slots = row.Hits;
        if (slots.size() == slots.capacity() && slots.size() >= 256) {
            const std::size_t seen = static_cast<std::size_t>(drawing) + 1;
            const std::size_t foretold = slots.size() * drawings_.size() / seen + slots.size() / 16 + 16;
            slots.reserve(std::clamp(foretold, slots.size() + slots.size() / 4, slots.size() * 2));
        }
        row.AddHit(hit.drawing, hit.marks, hit.count, keySize_);
        return;
    }
    hits_.push_back(hit);
    if (hits_.size() >= PendingLimit) TakePending();
}

void TableBuild::TakePending() {
    // Group the pending hits by row, keeping their scan order (a counting sort), then add them
    // to their rows, so each row is written in one run.
    const std::size_t rowCount = rows_.size();
    start_.assign(rowCount + 1, 0);
    for (const PendingHit& hit : hits_) ++start_[static_cast<std::size_t>(hit.row) + 1];
    for (std::size_t r = 0; r < rowCount; ++r) start_[r + 1] += start_[r];
    grouped_.resize(hits_.size());
    for (const PendingHit& hit : hits_) grouped_[static_cast<std::size_t>(start_[static_cast<std::size_t>(hit.row)]++)] = hit;
    for (const PendingHit& hit : grouped_)
        rows_[static_cast<std::size_t>(hit.row)].AddHit(hit.drawing, hit.marks, hit.count, keySize_);
    hits_.clear();
}

std::vector<TableRow> TableBuild::TakeRows() {
    TakePending();
    std::vector<TableRow> rows;
    rows.reserve(rows_.size());
    for (std::int32_t place : rowOf_)
        if (place >= 0) rows.push_back(std::move(rows_[static_cast<std::size_t>(place)]));
    rows_.clear();
    rowOf_.clear();
    hits_ = {};
    grouped_ = {};
    start_ = {};
    return rows;
}

TableRows BuildTable(const TableKind& kind, const Options& game, std::span<const Data* const> drawings,
                     const Ports& ports) {
    TableRows table;
    if (drawings.empty() || !kind.Build) return table;
    const int keySize = std::clamp(kind.KeySize ? kind.KeySize(game) : 1, 1, MaxKeySize);
    Progress* progress = ports.progress;
    try {
        if (progress != nullptr) progress->Open("Initializing Analysis");
        struct CloseOnExit {
            Progress* progress;
            ~CloseOnExit() {
                if (progress != nullptr) progress->Close();
            }
        } closer{progress};
        TableBuild build(game, drawings, keySize, progress);
        kind.Build(build);
        table.Rows = build.TakeRows();
        table.DrawCount = static_cast<std::int32_t>(drawings.size());
        table.KeySize = keySize;
        CalculateAging(table, progress);
        SortRows(table, SortOrder::Numerical, SortStatistic::CurFrequency, nullptr);
    } catch (const std::bad_alloc&) {
        table = TableRows{};
        if (ports.prompter != nullptr) ports.prompter->MessageBox("Table Error", NoMemoryText, BoxButtons::Ok, BoxIcon::None);
    }
    return table;
}

void CalculateAging(TableRows& table, Progress* progress) {
    const std::int32_t n = table.DrawCount;
    int shown = -1;
    if (progress != nullptr) progress->SetCaption("Calculating Aging");
    std::vector<std::int32_t> gaps;
    std::vector<std::int32_t> tally;  // scratch of GapAtPlace
    std::int64_t total = 0;
    std::size_t kept = 0;
    const std::size_t rows = table.Rows.size();
    for (std::size_t r = 0; r < rows; ++r) {
        ShowPercent(progress, shown, static_cast<std::int64_t>(r), static_cast<std::int64_t>(rows));
        TableRow& row = table.Rows[r];
        gaps.clear();
        std::int32_t previous = -1;
        std::int32_t longest = 0;
        for (const DrawSlot& slot : row.Hits) {
            if (slot.Marks[0] < 0 || slot.Drawing < 0 || slot.Drawing >= n) continue;
            const std::int32_t gap = slot.Drawing - previous;
            gaps.push_back(gap);
            longest = std::max(longest, gap);
            previous = slot.Drawing;
        }
        if (row.CurFreq <= 0.0 || gaps.empty()) continue;
        total += static_cast<std::int64_t>(row.CurFreq + 0.5);
        const std::size_t count = gaps.size();
        row.CurAge = static_cast<double>(n - 1 - previous);
        row.AvgAge = static_cast<double>(previous + 1) / static_cast<double>(count);  // the gaps add up to it
        const std::size_t half = count / 2;
        if (half == 0) {
            row.MedAge = 0.0;
        } else {
            row.MedAge = static_cast<double>(GapAtPlace(gaps, half - 1, longest, tally) + 1);
        }
        if (kept != r) table.Rows[kept] = std::move(row);
        ++kept;
    }
    table.Rows.resize(kept);
    if (kept == 0) return;
    if (progress != nullptr) progress->SetCaption("Recording Frequencies");
    shown = -1;
    const double average = static_cast<double>(total) / static_cast<double>(kept);
    for (std::size_t r = 0; r < kept; ++r) {
        ShowPercent(progress, shown, static_cast<std::int64_t>(r), static_cast<std::int64_t>(kept));
        table.Rows[r].AvgFreq = average;
    }
}

void SortRows(TableRows& table, SortOrder order, SortStatistic statistic, Progress* progress) {
    std::vector<std::int32_t> sorted(table.Rows.size());
    std::iota(sorted.begin(), sorted.end(), 0);
    if (order == SortOrder::HotToCold && !sorted.empty()) {
        if (progress != nullptr) progress->Open("Sorting Data");
        struct CloseOnExit {
            Progress* progress;
            ~CloseOnExit() {
                if (progress != nullptr) progress->Close();
            }
        } closer{progress};
        std::vector<double> value(table.Rows.size());
        for (std::size_t r = 0; r < table.Rows.size(); ++r) {
            const TableRow& row = table.Rows[r];
            switch (statistic) {
                case SortStatistic::CurFrequency: value[r] = -row.CurFreq; break;  // highest first
                case SortStatistic::CurAge: value[r] = row.CurAge; break;
                case SortStatistic::AvgAge: value[r] = row.AvgAge; break;
                case SortStatistic::MedAge: value[r] = row.MedAge; break;
            }
        }
        std::stable_sort(sorted.begin(), sorted.end(), [&value](std::int32_t a, std::int32_t b) {
            return value[static_cast<std::size_t>(a)] < value[static_cast<std::size_t>(b)];
        });
        if (progress != nullptr) progress->SetPercent(100);
    }
    table.RowOrder = std::move(sorted);
}

}  // namespace karvelon
