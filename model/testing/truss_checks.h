#pragma once
// What a workshop needs of every truss, checked on the members as built,
// seen from the truss's side: its outline runs one way from end to end; each
// member is the box of its piece of the outline cut by the two lines its
// ends meet (a truss end's plumb line or given direction, the line where the
// top faces of two members meet, a ridge rafter's lap on its pair's top, a
// square end where two members run on in line), no longer and no shorter;
// no two members overlap (the rafters of a lapped ridge lie side by side);
// no member runs past its piece by more than kLongestReach rafter heights;
// and each truss bears at both ends. The cut lines are found here from the
// outline alone, the members' polygons from their bodies.
#include <string>
#include <vector>

namespace logic_model {
class House;
class Roof;
class Truss;
}  // namespace logic_model

namespace model_testing {

// The faults of one truss, each a line naming the member; empty when none.
// Bearing is not judged here.
std::vector<std::string> trussShapeFaults(const logic_model::Truss& truss);

// The faults of every truss of every roof of the house, bearing included,
// each line naming the roof and the truss: besides its shape, no member
// lies in a sloped face of the roof running along it (within 15 degrees of
// the face's level line): a rafter falls with its face.
std::vector<std::string> trussFaults(const logic_model::House& house);

// The surfaces of the roof, of those given, that hold no member of its
// trusses: a member lies in a surface when its middle lies in it.
std::vector<int> surfacesWithoutMembers(const logic_model::Roof& roof, const std::vector<int>& surfaces);

// How far a member may run past its piece of the roof, in rafter heights:
// its cuts at both ends together.
constexpr double kLongestReach = 1.2;

}  // namespace model_testing
