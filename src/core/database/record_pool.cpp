#include "core/database/record_pool.h"

#include <algorithm>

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

}  // namespace

bool RecordPool::Grow() noexcept {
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

// With no node left, nothing points into the blocks.
void RecordPool::ReleaseAll() noexcept {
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
