#include "core/wheels/random_generator.h"

#include "core/ports/clock.h"

namespace karvelon {

namespace {

constexpr std::int32_t SeedConstant = 161803398;

}  // namespace

RandomGenerator::RandomGenerator(const Clock* clock) : clock_(clock) { Reseed(0); }

void RandomGenerator::Reseed(std::int16_t seed) {
    if (seed == 0 && clock_ != nullptr) seed = static_cast<std::int16_t>(clock_->Seconds() & 0x7FFF);
    seedValue_ = seed;
    std::int32_t mj = (SeedConstant - seed) % Modulus;
    if (mj < 0) mj += Modulus;
    table_[55] = mj;
    std::int32_t mk = 1;
    for (int i = 1; i <= 54; ++i) {
        const int ii = (21 * i) % 55;
        table_[ii] = mk;
        mk = mj - mk;
        while (mk < 0) mk += Modulus;
        mj = table_[ii];
    }
    for (int pass = 0; pass < 4; ++pass) {
        for (int i = 1; i <= 55; ++i) {
            table_[i] -= table_[1 + (i + 30) % 55];
            while (table_[i] < 0) table_[i] += Modulus;
        }
    }
    nextIndex_ = 0;
    partnerIndex_ = 31;
}

void SeedWheelRandom(RandomGenerator& random, const Clock& clock) {
    random.Seed(static_cast<std::int16_t>(clock.Seconds() & 0xFFFF));
}

}  // namespace karvelon
