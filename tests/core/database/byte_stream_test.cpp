#include "core/database/byte_stream.h"

#include <gtest/gtest.h>

namespace karvelon {
namespace {

TEST(MemoryStreamTest, WriteLimitBehavesLikeAFullDisk) {
    MemoryStream s;
    s.SetWriteLimit(4);
    const unsigned char data[6] = {1, 2, 3, 4, 5, 6};
    EXPECT_EQ(s.Write(data, 6), 4u);
    EXPECT_EQ(s.Size(), 4);
    EXPECT_EQ(s.Write(data, 1), 0u);
}

TEST(MemoryStreamTest, ZeroLimitOnAnEmptyStreamWritesNothing) {
    MemoryStream s;
    s.SetWriteLimit(0);
    const unsigned char data[1] = {7};
    EXPECT_EQ(s.Write(data, 1), 0u);
    EXPECT_EQ(s.Size(), 0);
}

TEST(MemoryStreamTest, ReadPastEndIsShort) {
    MemoryStream s({1, 2, 3});
    unsigned char out[8] = {};
    ASSERT_TRUE(s.Seek(2));
    EXPECT_EQ(s.Read(out, 8), 1u);
    EXPECT_EQ(out[0], 3);
}

}  // namespace
}  // namespace karvelon
