#pragma once
// What a truss stands on. Each end of a truss bears on a wall or a column
// under its end member, or on a beam on posts (from post to post of level
// tops along an eave of the roof), or rests on a ridge, hip or valley line of its roof:
// on a beam running there, or as a sloping rafter leaning on the line (a
// rafter on a ridge or hip); and at least one end stands on a wall, a column
// or a beam. A sloping member whose lower end lies on a valley stands on the
// valley beam there; where the valley runs over a wall, a column or a beam on
// posts, a valley without its beam is one a fill places the beam in (a jack
// from a valley up to a hip or a ridge bears as a hip jack does), and the
// member bears on nothing until it does. A level member ending on a hip or a
// valley bears on nothing.
#include <vector>

#include "geometry/values/point2d.h"

namespace logic_model {

class House;
class Roof;
class Truss;

// The bearings of a roof's trusses in a house: its ridge, hip and valley
// lines and the beams on the house's posts, found once for every truss
// judged.
class TrussBearings {
public:
    TrussBearings(const House& house, const Roof& roof);

    // The ends of the truss that bear on nothing, as plan points (world plan
    // coordinates), its first end first; empty when both bear. With
    // valleysToBeam, a lower end in a valley that stands but has no valley
    // beam bears, and the valley's edge index is added to the list (once):
    // the caller places the beam.
    std::vector<math::geometry2D::Point> endsWithoutBearing(const Truss& truss,
                                                            std::vector<int>* valleysToBeam = nullptr) const;

private:
    enum class Bearing;
    // A line two surfaces share, in the plan.
    struct InnerLine {
        int edge = -1;
        math::geometry2D::Point a;
        math::geometry2D::Point b;
        bool borneValley = false;  // a valley over a wall, a column or a beam on posts
    };
    Bearing bearingAt(const math::geometry2D::Point& end, double endHeight, const math::geometry2D::Point& joint,
                      double jointHeight, std::vector<int>* valleysToBeam) const;

    const House& house_;
    const Roof& roof_;
    std::vector<std::vector<math::geometry2D::Point>> beamsOnPosts_;
    std::vector<InnerLine> innerLines_;
};

// The ends of the truss of that roof that bear on nothing (TrussBearings).
std::vector<math::geometry2D::Point> trussEndsWithoutBearing(const House& house, const Roof& roof,
                                                             const Truss& truss);

}  // namespace logic_model
