#include "core/database/file_occupancy.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace karvelon {
namespace {

TEST(FileOccupancy, RangesInsideAndOutsideTheFile) {
    FileOccupancy used(200);
    struct Case { std::int64_t at, size; bool free; };
    const std::vector<Case> before = {
        {0, 200, true}, {199, 1, true}, {200, 0, true}, {199, 2, false}, {-1, 5, false},
        {5, -1, false}, {201, 0, false}, {INT64_MAX - 3, 10, false},
    };
    for (const Case& c : before) EXPECT_EQ(used.IsFree(c.at, c.size), c.free) << c.at << "+" << c.size;

    used.Take(63, 2);  // across a word boundary
    used.Take(190, 50);  // the part inside the file
    const std::vector<Case> after = {
        {0, 63, true}, {0, 64, false}, {64, 1, false}, {65, 100, true}, {60, 4, false},
        {189, 1, true}, {189, 2, false}, {199, 1, false},
    };
    for (const Case& c : after) EXPECT_EQ(used.IsFree(c.at, c.size), c.free) << c.at << "+" << c.size;
}

// Against a plain byte map, on random records and headers over a file of odd size.
TEST(FileOccupancy, AgreesWithAByteMap) {
    std::mt19937 random(5);
    const std::int64_t size = 5000 + 37;
    FileOccupancy used(size);
    std::vector<bool> plain(size);
    for (int step = 0; step < 4000; ++step) {
        const std::int64_t at = static_cast<std::int64_t>(random() % (size + 40)) - 20;
        const std::int64_t length = static_cast<std::int64_t>(random() % 200);
        bool free = at >= 0 && at + length <= size;
        for (std::int64_t i = at; free && i < at + length; ++i) free = !plain[i];
        ASSERT_EQ(used.IsFree(at, length), free) << at << "+" << length;
        if (random() % 3 == 0) {
            used.Take(at, length);
            for (std::int64_t i = std::max<std::int64_t>(at, 0); i < std::min(at + length, size); ++i) plain[i] = true;
        }
    }
}

}  // namespace
}  // namespace karvelon
