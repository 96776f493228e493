#pragma once
// The one source of the scene's chance: tree distances and the texture
// offsets of beams. Seeded by tests; the program keeps its default seed, so
// that every scene build differs from the one before only by how far the
// sequence has run.
#include <cstdint>
#include <random>

namespace irr3D {

class SceneRandom {
public:
    explicit SceneRandom(std::uint32_t seed = 1u) : engine(seed) {}
    void seed(std::uint32_t value) { engine.seed(value); }
    // A whole number from 0 to n - 1.
    int below(int n) { return static_cast<int>(engine() % static_cast<std::uint32_t>(n)); }

private:
    std::minstd_rand engine;
};

}  // namespace irr3D
