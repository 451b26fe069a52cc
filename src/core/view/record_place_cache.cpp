#include "core/view/record_place_cache.h"

#include "core/database/records.h"

namespace karvelon {

PlayList* RecordPlaceCache::Find(PlayList* head, PlayList* tail, std::int32_t count, std::int32_t n) {
    steps_ = 0;
    if (n < 1 || n > count || head == nullptr) return nullptr;

    const RecordListStamp now{PlayList::Generation(), head, tail, count};
    const bool trusted = node_ != nullptr && stamp_ == now;
    // The nearest start; places differ by less than 2^32, so 64 bits hold every distance.
    PlayList* node = head;
    std::int64_t steps = std::int64_t{n} - 1;  // forward when positive, back when negative
    if (tail != nullptr && std::int64_t{count} - n < steps) {
        node = tail;
        steps = -(std::int64_t{count} - n);
    }
    if (trusted) {
        const std::int64_t apart = std::int64_t{n} - place_;
        if ((apart < 0 ? -apart : apart) < (steps < 0 ? -steps : steps)) {
            node = node_;
            steps = apart;
        }
    }
    for (; steps > 0 && node != nullptr; --steps, ++steps_) node = node->Next;
    for (; steps < 0 && node != nullptr; ++steps, ++steps_) node = node->Prev;

    stamp_ = now;
    place_ = n;
    node_ = node;
    return node;
}

void RecordPlaceCache::Follow(const RecordListStamp& before, const RecordListStamp& now, std::int32_t removedFirst,
                              std::int32_t removedLast, const std::vector<std::int32_t>& insertedPlaces) {
    if (node_ == nullptr || stamp_ != before) {
        node_ = nullptr;
        return;
    }
    if (removedFirst <= removedLast) {
        if (place_ >= removedFirst && place_ <= removedLast) {
            node_ = nullptr;
            return;
        }
        if (place_ > removedLast) place_ -= removedLast - removedFirst + 1;
    }
    // Each record that went in at or before the node's new place pushes it one further.
    for (std::int32_t inserted : insertedPlaces)
        if (inserted <= place_) ++place_;
    if (place_ < 1 || place_ > now.count) {
        node_ = nullptr;
        return;
    }
    stamp_ = now;
}

}  // namespace karvelon
