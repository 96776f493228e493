/*
 * Picks primitives of one kind out of a drawn list and checks their coordinates, so that a test
 * can say what a picture holds without casting by hand. The wrappers each pair a type with its
 * type id and hand both to one filter, which casts on the strength of the id alone. The point
 * check is the base of the segment and polyline checks, which pass their tolerance down to it.
 */
#pragma once
// Short ways to read an annotation view's picture in tests.
#include <vector>

#include <boost/pointer_cast.hpp>

#include <gtest/gtest.h>

#include "geometry/values/point2d.h"
#include "view2d/framework/primitives.h"

namespace annotations_test {

using math::geometry2D::Point;

// The primitives of exactly type T (not derived types), in order.
template <class T>
std::vector<boost::shared_ptr<T>> ofType(const View2D::PrimitiveList& list, int typeId)
{
    // The shared pointers keep the found primitives alive after the list is cleared.
    std::vector<boost::shared_ptr<T>> found;
    for (const auto& p : list)
        if (p->getTypeId() == typeId)
            found.push_back(boost::static_pointer_cast<T>(p));
    return found;
}

inline std::vector<boost::shared_ptr<View2D::Line2D>> lines(const View2D::PrimitiveList& l)
{
    return ofType<View2D::Line2D>(l, View2D::kLine2D);
}
inline std::vector<boost::shared_ptr<View2D::Polyline2D>> polylines(const View2D::PrimitiveList& l)
{
    return ofType<View2D::Polyline2D>(l, View2D::kPolyline2D);
}
inline std::vector<boost::shared_ptr<View2D::Label2D>> labels(const View2D::PrimitiveList& l)
{
    return ofType<View2D::Label2D>(l, View2D::kLabel2D);
}
inline std::vector<boost::shared_ptr<View2D::Arc2D>> arcs(const View2D::PrimitiveList& l)
{
    return ofType<View2D::Arc2D>(l, View2D::kArc2D);
}

inline void expectPoint(const Point& actual, double x, double y, double tolerance = 1e-6)
{
    EXPECT_NEAR(actual.x, x, tolerance);
    EXPECT_NEAR(actual.y, y, tolerance);
}

inline void expectSegment(const View2D::Line2D& line, const Point& from, const Point& to, double tolerance = 1e-6)
{
    expectPoint(line.getStart(), from.x, from.y, tolerance);
    expectPoint(line.getEnd(), to.x, to.y, tolerance);
}

inline void expectPoints(const View2D::Polyline2D& line, const std::vector<Point>& points, double tolerance = 1e-6)
{
    // On a count mismatch this leaves only the helper, before the loop can index past the shorter
    // list; the calling test runs on.
    ASSERT_EQ(points.size(), line.getPointCount());
    for (std::size_t i = 0; i < points.size(); ++i)
        expectPoint(line.getPoints()[i], points[i].x, points[i].y, tolerance);
}

}  // namespace annotations_test
