#pragma once
// The winning numbers copied out of the record list when a search or test starts, so a long scan
// reads an array instead of walking the list, and a list changed meanwhile cannot move under it.
#include <cstdint>
#include <span>
#include <vector>

namespace karvelon {

class Options;
class PlayList;

class DrawingSnapshot {
public:
    DrawingSnapshot() = default;
    // At most count records from head along Next (fewer when the list ends first), each read at
    // the game's picks and then its bonus numbers, as signed bytes. An impossible game (picks
    // outside 1..6 or bonus outside 0..2) gives an empty snapshot.
    DrawingSnapshot(const PlayList* head, std::int32_t count, const Options& game);

    std::int32_t Drawings() const { return drawings_; }
    int Positions() const { return positions_; }
    // The number of 0-based drawing at position p; both must lie inside the snapshot.
    std::int32_t Number(std::int32_t drawing, int p) const {
        return numbers_[static_cast<std::size_t>(p) * static_cast<std::size_t>(drawings_) + static_cast<std::size_t>(drawing)];
    }
    // Position p's numbers, oldest first.
    std::span<const std::int32_t> Column(int p) const {
        return {numbers_.data() + static_cast<std::size_t>(p) * static_cast<std::size_t>(drawings_),
                static_cast<std::size_t>(drawings_)};
    }

private:
    std::int32_t drawings_ = 0;
    int positions_ = 0;
    std::vector<std::int32_t> numbers_;  // position after position, drawings_ numbers each
};

}  // namespace karvelon
