#pragma once

#include <cstdint>
#include <random>

// The generator's one source of random choices, seeded so that equal options
// give equal plants.
class RandomSource
{
public:
    explicit RandomSource(std::uint64_t seed) : engine_(seed) {}

    // A whole number from 0 to n - 1.
    int below(int n) { return static_cast<int>(engine_() % static_cast<std::uint64_t>(n)); }
    // A number in [low, high).
    double between(double low, double high)
    {
        return low + (high - low) * static_cast<double>(engine_() >> 11) * 0x1.0p-53;
    }
    bool chance(double probability) { return between(0, 1) < probability; }

private:
    std::mt19937_64 engine_;
};
