#pragma once

// CGAL's interior straight skeleton of a contour, the reference the program's
// own skeleton is checked and timed against. Tests and benchmarks only: the
// program never links CGAL.

#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/create_straight_skeleton_2.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "geometry/values/point2d.h"

namespace reference_skeleton {

using math::geometry2D::Point;

// The skeleton's arcs as point pairs, each once, contour sides left out,
// each from its earlier end to its later one (the times the wavefront
// reached them) and ordered by the time of the later end.
struct Skeleton {
    std::vector<std::pair<Point, Point>> arcs;
};

// The contour must run counter-clockwise.
inline Skeleton cgalSkeleton(const std::vector<Point>& contour)
{
    using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
    std::vector<Kernel::Point_2> corners;
    corners.reserve(contour.size());
    for (const Point& p : contour)
        corners.emplace_back(p.x, p.y);
    const auto skeleton = CGAL::create_interior_straight_skeleton_2(corners.begin(), corners.end(), Kernel());
    Skeleton result;
    if (!skeleton)
        return result;
    struct Timed {
        double time;
        Point from;
        Point to;
    };
    std::vector<Timed> timed;
    for (auto h = skeleton->halfedges_begin(); h != skeleton->halfedges_end(); ++h) {
        if (!h->is_bisector() || h->id() > h->opposite()->id())
            continue;
        auto a = h->opposite()->vertex();
        auto b = h->vertex();
        if (a->time() > b->time())
            std::swap(a, b);
        timed.push_back({b->time(), Point(a->point().x(), a->point().y()), Point(b->point().x(), b->point().y())});
    }
    std::stable_sort(timed.begin(), timed.end(), [](const Timed& x, const Timed& y) { return x.time < y.time; });
    for (const Timed& t : timed)
        result.arcs.emplace_back(t.from, t.to);
    return result;
}

}  // namespace reference_skeleton
