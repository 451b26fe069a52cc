#include "core/wheels/random_generator.h"

#include <algorithm>

#include "core/ports/clock.h"

namespace karvelon {

namespace {

constexpr std::int32_t Modulus = 1000000000;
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

std::int32_t RandomGenerator::Draw() {
    if (++nextIndex_ == 56) nextIndex_ = 1;
    if (++partnerIndex_ == 56) partnerIndex_ = 1;
    std::int32_t x = table_[nextIndex_] - table_[partnerIndex_];
    if (x < 0) x += Modulus;  // both lie in 0..Modulus-1
    table_[nextIndex_] = x;
    return x;
}

std::int16_t RandomGenerator::Next(std::int16_t low, std::int16_t high) {
    if (low == high) Reseed(low);
    const std::int32_t x = Draw();
    const auto span = static_cast<std::int16_t>(high - low);
    const double r = static_cast<double>(x) * 1e-9 * static_cast<double>(span) + low + 0.5;
    const auto value = static_cast<std::int32_t>(r);  // truncated toward zero
    const std::int32_t lo = std::min<std::int32_t>(low, high);
    const std::int32_t hi = std::max<std::int32_t>(low, high);
    return static_cast<std::int16_t>(std::clamp(value, lo, hi));
}

void SeedWheelRandom(RandomGenerator& random, const Clock& clock) {
    random.Seed(static_cast<std::int16_t>(clock.Seconds() & 0xFFFF));
}

}  // namespace karvelon
