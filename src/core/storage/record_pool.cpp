#include "core/storage/record_pool.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>

namespace karvelon {

// A block starts with a header (the next block), then its slots. 16 bytes keep the slots at
// the heap's alignment, as 48 is a multiple of 16 too.
struct RecordPool::Block {
    Block* next;
};

namespace {

constexpr std::size_t HeaderSize = 16;
static_assert(RecordPool::SlotSize % alignof(std::max_align_t) == 0);

// The first block is small, as most games hold a few hundred records; each next block doubles
// up to about 1.5 MB, so a million nodes need some forty blocks.
constexpr std::size_t FirstSlots = 256;
constexpr std::size_t MostSlots = 32768;

constexpr std::size_t PageSize = 4096;

// The page taking of a reserved block, by a few threads, each writing a byte at the start of
// every page of its own chunks (chunk k is taken by thread k % takers, in order). Each thread
// publishes the chunk it is on; every chunk below the least of them is in memory. The pool
// hands out no slot beyond that, and no thread writes below it.
struct PageTaker {
    // The system's page faults scale to about four threads taking pages side by side, and a
    // million nodes are made as fast as that; fewer where the machine has fewer processors
    // beside the load's own threads.
    static constexpr int MostTakers = 4;
    static constexpr std::size_t ChunkSize = 64 * PageSize;

    std::thread threads[MostTakers];
    std::atomic<std::size_t> onChunk[MostTakers];
    std::atomic<bool> stop{false};
    int takers = 0;
    char* from = nullptr;
    char* to = nullptr;
    std::size_t chunks = 0;

    static int TakersHere() {
        const unsigned processors = std::thread::hardware_concurrency();
        return processors == 0 ? 2 : std::clamp(static_cast<int>(processors) - 3, 2, MostTakers);
    }

    // Throws when no thread could be started (none is left running then).
    void Start(char* first, char* last) {
        from = first;
        to = last;
        chunks = (static_cast<std::size_t>(to - from) + ChunkSize - 1) / ChunkSize;
        stop.store(false, std::memory_order_relaxed);
        takers = TakersHere();
        for (int t = 0; t < takers; ++t) onChunk[t].store(static_cast<std::size_t>(t), std::memory_order_relaxed);
        try {
            for (int t = 0; t < takers; ++t) threads[t] = std::thread([this, t] { Take(t); });
        } catch (...) {
            Finish();
            throw;
        }
    }

    void Take(int t) {
        for (std::size_t chunk = static_cast<std::size_t>(t); chunk < chunks; chunk += static_cast<std::size_t>(takers)) {
            char* begin = from + chunk * ChunkSize;
            char* end = begin + std::min(ChunkSize, static_cast<std::size_t>(to - begin));
            const auto base = reinterpret_cast<std::uintptr_t>(begin);
            for (char* page = begin + (PageSize - base % PageSize) % PageSize; page < end; page += PageSize) {
                if (stop.load(std::memory_order_relaxed)) return;
                *static_cast<volatile char*>(page) = 0;
            }
            onChunk[t].store(chunk + static_cast<std::size_t>(takers), std::memory_order_release);
        }
        onChunk[t].store(SIZE_MAX, std::memory_order_release);
    }

    // The end of the slots known to be in memory; `all` tells whether that is the whole block.
    char* Ready(bool& all) const {
        std::size_t least = SIZE_MAX;
        for (int t = 0; t < takers; ++t) least = std::min(least, onChunk[t].load(std::memory_order_acquire));
        all = least >= chunks;
        const std::size_t bytes = all ? static_cast<std::size_t>(to - from) : least * ChunkSize;
        return from + bytes / RecordPool::SlotSize * RecordPool::SlotSize;
    }

    void Finish() {
        stop.store(true, std::memory_order_relaxed);
        for (std::thread& thread : threads)
            if (thread.joinable()) thread.join();
    }
};

PageTaker& Taker() {
    static PageTaker taker;
    return taker;
}

}  // namespace

bool RecordPool::Grow() noexcept {
    if (reservedEnd_) return GrowReserved();
    if (nextSlots_ == 0) nextSlots_ = FirstSlots;
    const std::size_t bytes = HeaderSize + nextSlots_ * SlotSize;
    auto* block = static_cast<Block*>(::operator new(bytes, std::nothrow));
    if (!block) return false;
    block->next = blocks_;
    blocks_ = block;
    ++blockCount_;
    bump_ = reinterpret_cast<char*>(block) + HeaderSize;
    end_ = reinterpret_cast<char*>(block) + bytes;
    nextSlots_ = std::min(nextSlots_ * 2, MostSlots);
    return true;
}

// The slots the taker has made ready since. When the nodes catch up with it, they wait a
// moment for its next pages (it takes them as fast as the nodes would); if it does not come
// (not given a processor), it stops and the rest of the block is used as it is.
bool RecordPool::GrowReserved() noexcept {
    PageTaker& taker = Taker();
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::microseconds(200);
    for (;;) {
        bool all = false;
        char* ready = taker.Ready(all);
        if (ready > end_) {
            end_ = ready;
            return true;
        }
        if (all || std::chrono::steady_clock::now() > giveUp) break;
        std::this_thread::yield();
    }
    EndReserve();
    return bump_ != end_ || Grow();
}

#ifndef KARVELON_POOL_TO_HEAP  // else the heap serves every node and nothing is reserved

// Below this a reservation is not worth a thread: its page faults cost less than starting one.
constexpr std::size_t LeastReservedBytes = 4 << 20;

void RecordPool::Reserve(std::size_t nodes) noexcept {
    EndReserve();
    const auto room = static_cast<std::size_t>(end_ - bump_) / SlotSize;
    if (nodes <= room || (nodes - room) * SlotSize < LeastReservedBytes) return;
    const std::size_t bytes = HeaderSize + nodes * SlotSize;
    auto* block = static_cast<Block*>(::operator new(bytes, std::nothrow));
    if (!block) return;  // the nodes come block by block, as without a reservation
    block->next = blocks_;
    blocks_ = block;
    ++blockCount_;
    char* first = reinterpret_cast<char*>(block) + HeaderSize;
    bump_ = end_ = first;
    reservedEnd_ = reinterpret_cast<char*>(block) + bytes;
    try {
        Taker().Start(first, reservedEnd_);
    } catch (...) {
        end_ = reservedEnd_;  // no thread: the pages are taken as the nodes reach them
        reservedEnd_ = nullptr;
    }
}

void RecordPool::EndReserve() noexcept {
    if (!reservedEnd_) return;
    Taker().Finish();
    end_ = reservedEnd_;
    reservedEnd_ = nullptr;
}

#endif

// With no node left, nothing points into the blocks.
void RecordPool::ReleaseAll() noexcept {
    EndReserve();
    while (blocks_) {
        Block* next = blocks_->next;
        ::operator delete(blocks_);
        blocks_ = next;
    }
    blockCount_ = 0;
    nextSlots_ = FirstSlots;
    bump_ = end_ = nullptr;
    freed_ = nullptr;
}

}  // namespace karvelon
