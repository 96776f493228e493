#pragma once

#include <random>

// The direction loop of the random-ray point tests, shared by the plane and
// the solid form. A ray that meets a vertex (or an edge) says nothing about
// parity and is redrawn; since such rays fill a set of directions of measure
// zero a few draws nearly always suffice, and the bound keeps a pathological
// shape (or a tolerance band wide enough to catch every draw) from looping.
// The generator is the test's own with a fixed seed, so a run is
// reproducible and the process-wide rand() is left alone; the answer does not
// depend on the directions drawn.
namespace math {
namespace detail {

inline constexpr int kMaxRandomRayDirections = 16;
inline constexpr std::mt19937::result_type kRandomRaySeed = 0x7a4e1u;

// Casts rays in directions made by draw(generator) until cast(direction)
// gives an answer other than `undecided`; writes it and returns true, or
// returns false when every draw was undecided.
template <typename Draw, typename Cast>
bool castRandomRays(Draw draw, Cast cast, int undecided, int* answer)
{
    std::mt19937 generator(kRandomRaySeed);
    for (int i = 0; i < kMaxRandomRayDirections; ++i) {
        const int result = cast(draw(generator));
        if (result != undecided) {
            *answer = result;
            return true;
        }
    }
    return false;
}

}  // namespace detail
}  // namespace math
