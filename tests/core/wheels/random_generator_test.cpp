#include "core/wheels/random_generator.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "support/fake_ports.h"

namespace karvelon {
namespace {

TEST(RandomGeneratorTest, CheckValuesAfterSeeding) {
    struct Case {
        std::int16_t seed;
        std::array<int, 8> draws;
    };
    const Case cases[] = {
        {1, {71, 3, 87, 53, 63, 88, 25, 92}},
        {-1, {92, 76, 4, 24, 20, 32, 32, 91}},
    };
    for (const Case& c : cases) {
        RandomGenerator random;
        EXPECT_EQ(random.Seed(c.seed), c.seed);
        EXPECT_EQ(random.GetSeed(), c.seed);
        for (int expected : c.draws) EXPECT_EQ(random.Next(0, 99), expected) << "seed " << c.seed;
    }
}

TEST(RandomGeneratorTest, EqualEndsReseedAndReturnThatValue) {
    RandomGenerator a, b;
    a.Seed(1);
    for (int i = 0; i < 10; ++i) a.Next(0, 99);
    EXPECT_EQ(a.Next(5, 5), 5);
    EXPECT_EQ(a.GetSeed(), 5);
    b.Seed(5);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(a.Next(1, 49), b.Next(1, 49));
}

TEST(RandomGeneratorTest, ZeroSeedTakesTheClock) {
    testing::FixedClock clock;
    clock.seconds = 0x12345;  // AND 0x7FFF: 0x2345
    RandomGenerator random(&clock);
    random.Seed(0);
    EXPECT_EQ(random.GetSeed(), 0x2345);
}

TEST(RandomGeneratorTest, StartUpSeedIsTheLow16BitsSigned) {
    testing::FixedClock clock;
    clock.seconds = 0x1FFFF;
    RandomGenerator random(&clock);
    SeedWheelRandom(random, clock);
    EXPECT_EQ(random.GetSeed(), -1);
}

TEST(RandomGeneratorTest, StaysInRangeWithEndsAboutHalfAsOften) {
    RandomGenerator random;
    random.Seed(123);
    std::vector<int> counts(10);
    const int draws = 90000;
    for (int i = 0; i < draws; ++i) {
        const int v = random.Next(0, 9);
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 9);
        ++counts[v];
    }
    const double inner = draws / 9.0;  // ends get half a share each
    for (int v = 1; v <= 8; ++v) EXPECT_NEAR(counts[v], inner, inner * 0.05) << v;
    EXPECT_NEAR(counts[0], inner / 2, inner * 0.05);
    EXPECT_NEAR(counts[9], inner / 2, inner * 0.05);
}

}  // namespace
}  // namespace karvelon
