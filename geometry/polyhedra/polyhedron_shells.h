#pragma once

#include <vector>

namespace math {
namespace geometry3D {

// True when an edge of a (indices cyclic) equals an edge of b in either
// direction; false when either face is empty.
bool facesShareEdge(const std::vector<int>& a, const std::vector<int>& b);

// The faces grouped into connected shells: a shell starts with the first face
// not yet grouped and takes in every remaining face that shares an edge with
// a face already in it. shells is replaced.
void groupFacesIntoShells(const std::vector<std::vector<int>>& faces,
                          std::vector<std::vector<std::vector<int>>>& shells);

}  // namespace geometry3D
}  // namespace math
