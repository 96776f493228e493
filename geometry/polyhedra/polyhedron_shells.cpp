/*
 * Grows one shell at a time from a work list of faces not yet placed, comparing faces by their
 * index pairs and never by coordinates. Two faces that meet in space but name different indices
 * therefore land in different shells.
 */
#include "geometry/polyhedra/polyhedron_shells.h"

#include <algorithm>
#include <cstddef>
#include <list>

namespace math {
namespace geometry3D {

bool facesShareEdge(const std::vector<int>& a, const std::vector<int>& b)
{
    const std::size_t na = a.size();
    const std::size_t nb = b.size();
    for (std::size_t i = 0; i < na; ++i) {
        // Each edge is an index and its successor; the modulo closes the loop, so {0, 1, 2} also
        // yields the edge 2 to 0.
        const int a0 = a[i];
        const int a1 = a[(i + 1) % na];
        for (std::size_t j = 0; j < nb; ++j) {
            const int b0 = b[j];
            const int b1 = b[(j + 1) % nb];
            if ((a0 == b0 && a1 == b1) || (a0 == b1 && a1 == b0))
                return true;
        }
    }
    return false;
}

void groupFacesIntoShells(const std::vector<std::vector<int>>& faces,
                          std::vector<std::vector<std::vector<int>>>& shells)
{
    shells.clear();
    // The list points into faces, so faces must outlive the loop and must not be an element of
    // shells, which was just cleared.
    std::list<const std::vector<int>*> remaining;
    for (const std::vector<int>& face : faces)
        remaining.push_back(&face);
    while (!remaining.empty()) {
        std::vector<std::vector<int>> shell{*remaining.front()};
        remaining.pop_front();
        // Every face taken in may connect faces passed over before, so the
        // scan repeats until a pass takes nothing.
        bool grown = true;
        while (grown) {
            grown = false;
            for (auto it = remaining.begin(); it != remaining.end();) {
                const std::vector<int>& face = **it;
                const bool touches = std::any_of(shell.begin(), shell.end(), [&face](const std::vector<int>& s) {
                    return facesShareEdge(s, face);
                });
                if (touches) {
                    shell.push_back(face);
                    // erase returns the following element, so the pass goes on without skipping a
                    // face.
                    it = remaining.erase(it);
                    grown = true;
                } else {
                    ++it;
                }
            }
        }
        shells.push_back(std::move(shell));
    }
}

}  // namespace geometry3D
}  // namespace math
