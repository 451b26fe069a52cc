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
    bool IsFree(std::int64_t at, std::int64_t size) const;

    // Marks the part of the range that lies inside the file.
    void Take(std::int64_t at, std::int64_t size);

private:
    std::int64_t size_;
    std::vector<std::uint64_t> words_;
};

}  // namespace karvelon
