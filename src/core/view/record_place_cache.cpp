#include "core/view/record_place_cache.h"

#include "core/database/records.h"

namespace karvelon {

PlayList* RecordPlaceCache::Find(PlayList* head, PlayList* tail, std::int32_t count, std::int32_t n) {
    steps_ = 0;
    if (n < 1 || n > count || head == nullptr) return nullptr;

    const bool trusted = node_ != nullptr && generation_ == PlayList::Generation() && head_ == head &&
                         tail_ == tail && count_ == count;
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

    generation_ = PlayList::Generation();
    head_ = head;
    tail_ = tail;
    count_ = count;
    place_ = n;
    node_ = node;
    return node;
}

}  // namespace karvelon
