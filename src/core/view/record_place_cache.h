#pragma once
// Finding the record at a place in a long list without walking it from its head every time:
// the record list asks for its first shown record at each drawing, and scrolling deep into a
// list of a million plays must stay instant.
#include <cstdint>
#include <vector>

#include "core/ports/record_list.h"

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

    // The list changed since it was as before only as RecordListPort::RecordsMoved says; now
    // is what it is after. When the remembered node was found in the list as it was at
    // before, its place is moved along (or it is dropped when it was among the records that
    // went out, which may be freed), so the next Find starts near it again. Otherwise nothing
    // is trusted, as after any other change.
    void Follow(const RecordListStamp& before, const RecordListStamp& now, std::int32_t removedFirst,
                std::int32_t removedLast, const std::vector<std::int32_t>& insertedPlaces);

    // Drops the remembered node.
    void Forget() { node_ = nullptr; }

    // How many links the last Find followed.
    std::int64_t LastSteps() const { return steps_; }

private:
    RecordListStamp stamp_;
    std::int32_t place_ = 0;
    PlayList* node_ = nullptr;  // at place_, or null when nothing is remembered
    std::int64_t steps_ = 0;
};

}  // namespace karvelon
