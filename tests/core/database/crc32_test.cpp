#include "core/database/crc32.h"

#include <gtest/gtest.h>

#include <cstring>

namespace karvelon {
namespace {

// The register starts at 0, so these differ from the common CRC-32 of the same text.
TEST(Crc32Test, KnownValues) {
    struct Case {
        const char* text;
        std::uint32_t crc;
    };
    const Case cases[] = {{"", 0xFFFFFFFFu},
                          {"abc", 0x359A672Fu},
                          {"123456789", 0xD202D277u},
                          {"The quick brown fox jumps over the lazy dog", 0x4639F7F7u}};
    for (const auto& c : cases)
        EXPECT_EQ(Crc32(reinterpret_cast<const unsigned char*>(c.text), static_cast<std::uint16_t>(std::strlen(c.text))),
                  c.crc)
            << c.text;
}

}  // namespace
}  // namespace karvelon
