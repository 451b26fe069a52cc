#include "core/database/crc32.h"

#include <array>

namespace karvelon {

namespace {

constexpr std::array<std::uint32_t, 256> MakeTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int bit = 0; bit < 8; ++bit) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}

constexpr std::array<std::uint32_t, 256> Table = MakeTable();
static_assert(Table[1] == 0x77073096u);

}  // namespace

std::uint32_t Crc32(const unsigned char* bytes, std::uint16_t length) {
    std::uint32_t crc = 0;  // not 0xFFFFFFFF: stored files depend on it
    for (std::uint16_t i = 0; i < length; ++i) crc = Table[(crc ^ bytes[i]) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

}  // namespace karvelon
