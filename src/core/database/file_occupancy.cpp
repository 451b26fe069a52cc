#include "core/database/file_occupancy.h"

#include <algorithm>

namespace karvelon {

namespace {

// Bits first..last (inclusive, 0..63) of one word.
std::uint64_t Mask(int first, int last) {
    const std::uint64_t upTo = last == 63 ? ~std::uint64_t{0} : (std::uint64_t{1} << (last + 1)) - 1;
    return upTo & ~((std::uint64_t{1} << first) - 1);
}

}  // namespace

FileOccupancy::FileOccupancy(std::int64_t size)
    : size_(std::max<std::int64_t>(size, 0)), words_(static_cast<std::size_t>((size_ + 63) / 64)) {}

bool FileOccupancy::IsFreeLong(std::int64_t at, std::int64_t size) const {
    if (at < 0 || size < 0 || at > size_ || size > size_ - at) return false;
    if (size == 0) return true;
    const std::int64_t end = at + size - 1;
    for (std::int64_t w = at / 64; w <= end / 64; ++w) {
        const int first = w == at / 64 ? static_cast<int>(at % 64) : 0;
        const int last = w == end / 64 ? static_cast<int>(end % 64) : 63;
        if (words_[static_cast<std::size_t>(w)] & Mask(first, last)) return false;
    }
    return true;
}

void FileOccupancy::TakeLong(std::int64_t at, std::int64_t size) {
    if (size <= 0) return;
    const std::int64_t begin = std::max<std::int64_t>(at, 0);
    const std::int64_t end = std::min<std::int64_t>(at + size, size_) - 1;  // inclusive
    if (begin > end) return;
    for (std::int64_t w = begin / 64; w <= end / 64; ++w) {
        const int first = w == begin / 64 ? static_cast<int>(begin % 64) : 0;
        const int last = w == end / 64 ? static_cast<int>(end % 64) : 63;
        words_[static_cast<std::size_t>(w)] |= Mask(first, last);
    }
}

}  // namespace karvelon
