#pragma once
// Memory for the record lists' nodes. A large database holds a million plays; taking each node
// from the general heap costs more than reading and checking its bytes, so nodes are carved
// from blocks and freed nodes are kept on a free list for the next one. When the last node is
// freed (the database closed) every block goes back to the heap.
//
// The lists are used from one thread, and so is the pool.
//
// A load that knows how many nodes it will make reserves them first: one block, whose pages a
// few other threads take from the system (a first write to each) just ahead of the nodes being
// filled, so the load does not wait on a page fault per 85 nodes.
//
// Under AddressSanitizer the pool hands every request to the heap, so that a freed node touched
// is still reported as such.
#include <cstddef>
#include <cstdint>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define KARVELON_POOL_TO_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KARVELON_POOL_TO_HEAP 1
#endif
#endif

namespace karvelon {

class RecordPool {
public:
    // The pool's slot: a node of this size or smaller is pooled.
    static constexpr std::size_t SlotSize = 48;

    // Memory for one node of `size` bytes (one larger than a slot goes to the heap). Null when
    // memory is short.
    static void* Take(std::size_t size) noexcept;
    // Slots for up to `most` (at least one) nodes of at most a slot's size, one after another
    // from the one returned; how many in `count`. Each is given back on its own, as Take's
    // are. Null when memory is short.
    static void* TakeRun(std::size_t most, std::size_t& count) noexcept;
    // Returns memory Take gave for the same size; null is ignored.
    static void Give(void* node, std::size_t size) noexcept;

    // Room for `nodes` more nodes in one block, with its pages taken ahead of use (see above);
    // for fewer than a few megabytes of nodes it does nothing. Every Reserve is followed by an
    // EndReserve, which waits for the page taking to stop; the nodes stay as ordinary ones.
    static void Reserve(std::size_t nodes) noexcept;
    static void EndReserve() noexcept;

    // Nodes taken and not given back, and the blocks held; for tests.
    static std::int64_t Live() noexcept { return live_; }
    static std::int64_t Blocks() noexcept { return blockCount_; }
    static bool IsPooling() noexcept;

private:
    struct FreeSlot {
        FreeSlot* next;
    };
    struct Block;

    static bool Grow() noexcept;
    static bool GrowReserved() noexcept;
    static void ReleaseAll() noexcept;

    static inline Block* blocks_ = nullptr;
    static inline std::int64_t blockCount_ = 0;
    static inline std::size_t nextSlots_ = 0;
    static inline char* bump_ = nullptr;  // the unused rest of the newest block
    static inline char* end_ = nullptr;
    static inline char* reservedEnd_ = nullptr;  // the end of a reserved block, end_ short of it
    static inline FreeSlot* freed_ = nullptr;
    static inline std::int64_t live_ = 0;
};

#ifdef KARVELON_POOL_TO_HEAP

inline void* RecordPool::Take(std::size_t size) noexcept { return ::operator new(size, std::nothrow); }
inline void* RecordPool::TakeRun(std::size_t, std::size_t& count) noexcept {
    void* slot = ::operator new(SlotSize, std::nothrow);
    count = slot ? 1 : 0;
    return slot;
}
inline void RecordPool::Give(void* node, std::size_t) noexcept { ::operator delete(node); }
inline bool RecordPool::IsPooling() noexcept { return false; }
inline void RecordPool::Reserve(std::size_t) noexcept {}
inline void RecordPool::EndReserve() noexcept {}

#else

inline void* RecordPool::Take(std::size_t size) noexcept {
    if (size > SlotSize) return ::operator new(size, std::nothrow);
    if (freed_) {
        FreeSlot* slot = freed_;
        freed_ = slot->next;
        ++live_;
        return slot;
    }
    if (bump_ == end_ && !Grow()) return nullptr;
    void* slot = bump_;
    bump_ += SlotSize;
    ++live_;
    return slot;
}

inline void* RecordPool::TakeRun(std::size_t most, std::size_t& count) noexcept {
    count = 0;
    if (most == 0) return nullptr;
    if (freed_ || (bump_ == end_ && !Grow())) {
        void* slot = Take(SlotSize);
        count = slot ? 1 : 0;
        return slot;
    }
    count = static_cast<std::size_t>(end_ - bump_) / SlotSize;
    if (count > most) count = most;
    void* slots = bump_;
    bump_ += count * SlotSize;
    live_ += static_cast<std::int64_t>(count);
    return slots;
}

inline void RecordPool::Give(void* node, std::size_t size) noexcept {
    if (!node) return;
    if (size > SlotSize) {
        ::operator delete(node);
        return;
    }
    auto* slot = static_cast<FreeSlot*>(node);
    slot->next = freed_;
    freed_ = slot;
    if (--live_ == 0) ReleaseAll();
}

inline bool RecordPool::IsPooling() noexcept { return true; }

#endif

}  // namespace karvelon
