#pragma once
#include <cstdint>
#include <random>
#include <vector>

namespace engine {

// The engine's one generator for game randomness. The draws are our own arithmetic over
// std::mt19937, so a seed gives the same results with every standard library.
class Random {
public:
    static void InitState(std::uint32_t seed);
    // Uniform in [min, max], both ends included.
    static float Range(float min, float max);
    // Uniform in [min, max), top excluded; min >= max gives min and draws nothing.
    static int Range(int min, int max);
    // Uniform in [0, 1], both ends included.
    static float value();
    // A uniform element; an empty list gives T{} and draws nothing.
    template <class T>
    static T Pick(const std::vector<T>& items) {
        if (items.empty()) return T{};
        return items[static_cast<std::size_t>(Range(0, static_cast<int>(items.size())))];
    }

    // uniform in [0, bound) for bound > 0, without modulo bias
    static std::uint32_t Below(std::mt19937& generator, std::uint32_t bound);

private:
    static std::mt19937& Generator();
};

// A separate generator for shuffles, so shuffling never shifts the game's draws.
class ShuffleRandom {
public:
    static void Seed(std::uint32_t seed);
    // same as Seed, named like Random's
    static void InitState(std::uint32_t seed) { Seed(seed); }
    static void SeedFromClock();
    // Fisher-Yates.
    template <class T>
    static void Shuffle(std::vector<T>& items) {
        for (std::size_t i = items.size(); i > 1; --i) {
            const std::size_t j = Random::Below(Generator(), static_cast<std::uint32_t>(i));
            std::swap(items[i - 1], items[j]);
        }
    }

private:
    static std::mt19937& Generator();
};

}  // namespace engine
