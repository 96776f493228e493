#pragma once
// The drawing of the family's seeded houses: the same seed draws the same
// numbers on every machine (its own arithmetic rather than the standard
// distributions, whose results differ between libraries).
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace model_testing {

// Numbers drawn from a seed (splitmix64).
class Draw {
public:
    explicit Draw(std::uint64_t seed) : state_(seed) {}

    // splitmix64
    std::uint64_t next()
    {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // lo .. hi, both included; lo when hi < lo.
    int between(int lo, int hi)
    {
        if (hi <= lo)
            return lo;
        return lo + static_cast<int>(next() % static_cast<std::uint64_t>(hi - lo + 1));
    }
    // lo, lo + step, ... up to hi.
    double steps(double lo, double hi, double step)
    {
        return lo + step * between(0, static_cast<int>(std::floor((hi - lo) / step + 1e-9)));
    }
    bool chance(int percent) { return between(1, 100) <= percent; }
    template <class T, std::size_t N>
    const T& pick(const std::array<T, N>& from)
    {
        return from[static_cast<std::size_t>(between(0, static_cast<int>(N) - 1))];
    }

private:
    std::uint64_t state_;
};

}  // namespace model_testing
