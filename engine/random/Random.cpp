/*
 * Draws numbers from two separate generators, each created on first use with a clock seed. Calling
 * InitState or Seed restarts the matching sequence and leaves the other alone.
 */
#include "engine/random/Random.h"

#include <chrono>

namespace engine {
namespace {

std::uint32_t ClockSeed() {
    return static_cast<std::uint32_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

}  // namespace

std::mt19937& Random::Generator() {
    static std::mt19937 generator(ClockSeed());
    return generator;
}

void Random::InitState(std::uint32_t seed) { Generator().seed(seed); }

float Random::value() {
    // 24 bits fill a float's mantissa exactly, so both 0 and 1 are reachable
    return static_cast<float>(Generator()() >> 8) / 16777215.0f;
}

float Random::Range(float min, float max) {
    const float t = value();
    // Returns max itself at the top, since min + (max - min) can round to a neighbouring value.
    return t == 1.0f ? max : min + (max - min) * t;
}

int Random::Range(int min, int max) {
    if (min >= max) return min;
    // Widened to 64 bits because the span can exceed int: -2000000000 to 2000000000 spans
    // 4000000000, which still fits 32 unsigned bits.
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Below(Generator(), span)));
}

std::uint32_t Random::Below(std::mt19937& generator, std::uint32_t bound) {
    // reject the top partial block of 2^32 so every result is equally likely
    const std::uint32_t limit = static_cast<std::uint32_t>(-bound) % bound;  // 2^32 mod bound
    // For bound 3 the limit is 1: only draw 0 is redrawn, and the other 2^32 - 1 values split
    // evenly.
    while (true) {
        const std::uint32_t draw = generator();
        if (draw >= limit) return draw % bound;
    }
}

std::mt19937& ShuffleRandom::Generator() {
    static std::mt19937 generator(ClockSeed());
    return generator;
}

void ShuffleRandom::Seed(std::uint32_t seed) { Generator().seed(seed); }

void ShuffleRandom::SeedFromClock() { Generator().seed(ClockSeed()); }

}  // namespace engine
