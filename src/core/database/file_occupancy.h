#pragma once
// Which bytes of a database file a load has read already. A chain that points back into bytes
// read before (a loop, or another game's header) must end there, so every header, block and
// record taken is marked. One bit per byte, set and tested a 64-bit word at a time: a
// 27 MB file costs 3.4 MB and a record two words.
#include <cstdint>
#include <vector>

namespace karvelon {

class FileOccupancy {
public:
    // An empty map of a file of size bytes (a negative size counts as 0).
    explicit FileOccupancy(std::int64_t size);

    // The range lies inside the file and nothing taken so far covers any of it. A negative
    // offset or size is never free.
    bool IsFree(std::int64_t at, std::int64_t size) const {
        if (at < 0 || size < 0 || at > size_ || size > size_ - at) return false;
        if (size == 0 || size > 64) return IsFreeLong(at, size);
        // A record (or less): one word, or two across a boundary.
        const auto w = static_cast<std::size_t>(at / 64);
        const int bit = static_cast<int>(at % 64);
        std::uint64_t span = words_[w] >> bit;
        if (bit + size > 64) span |= words_[w + 1] << (64 - bit);
        return (span & LowBits(size)) == 0;
    }

    // Marks the part of the range that lies inside the file.
    void Take(std::int64_t at, std::int64_t size) {
        if (size <= 0 || size > 64 || at < 0 || at > size_ - size) return TakeLong(at, size);
        const auto w = static_cast<std::size_t>(at / 64);
        const int bit = static_cast<int>(at % 64);
        const std::uint64_t bits = LowBits(size);
        words_[w] |= bits << bit;
        if (bit + size > 64) words_[w + 1] |= bits >> (64 - bit);
    }

private:
    // The lowest n bits, 1 <= n <= 64.
    static std::uint64_t LowBits(std::int64_t n) {
        return n >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << n) - 1;
    }
    bool IsFreeLong(std::int64_t at, std::int64_t size) const;
    void TakeLong(std::int64_t at, std::int64_t size);

    std::int64_t size_;
    std::vector<std::uint64_t> words_;
};

}  // namespace karvelon
