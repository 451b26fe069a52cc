#pragma once
// Finding the record at a place in a long list without walking it from its head every time:
// the record list asks for its first shown record at each drawing, and scrolling deep into a
// list of a million plays must stay instant.
#include <cstdint>

namespace karvelon {

class PlayList;

// Remembers the last (place -> node) it found and starts each search from the nearest of that
// node, the head and the tail, walking forward or back. The remembered node is used only while
// PlayList::Generation() and the list's head, tail and count are all as they were when it was
// found; any node made, freed, linked or unlinked since makes it forgotten, so it can never
// lead to a freed node. Links rewritten by hand (not through Link and Unlink) are noticed only
// when they change the head, the tail or the count, as taking records out of a list does.
class RecordPlaceCache {
public:
    // The node at 1-based place n counted from head, as NthRecord gives it; null when n < 1,
    // n > count or the list ends first. tail must be the list's last node and count its length
    // (as GameState keeps them): the tail stands for place count.
    PlayList* Find(PlayList* head, PlayList* tail, std::int32_t count, std::int32_t n);

    // Drops the remembered node.
    void Forget() { node_ = nullptr; }

    // How many links the last Find followed.
    std::int64_t LastSteps() const { return steps_; }

private:
    std::uint64_t generation_ = 0;
    PlayList* head_ = nullptr;
    PlayList* tail_ = nullptr;
    std::int32_t count_ = 0;
    std::int32_t place_ = 0;
    PlayList* node_ = nullptr;  // at place_, or null when nothing is remembered
    std::int64_t steps_ = 0;
};

}  // namespace karvelon
