#pragma once
// Walls laid along +z from the origin on a profile of their own, and short
// ways to pick primitives of one kind out of a view's picture.
#include <memory>
#include <vector>

#include <boost/pointer_cast.hpp>

#include <gtest/gtest.h>

#include "geometry/values/point3d.h"
#include "model/core/profile.h"
#include "model/walls/beam_profile.h"
#include "model/walls/embrasure_contour.h"
#include "model/walls/wall.h"
#include "view2d/framework/primitives.h"

namespace element_test {

using math::geometry2D::Point;

// The profile outlives the walls made from it (declared first, destroyed last).
class WallFixture : public ::testing::Test {
protected:
    // The default log section: round 220, row height 170.
    std::unique_ptr<logic_model::Wall> makeWall(int first, int last, double length = 6000.0)
    {
        return makeWallOn(profile, first, last, length);
    }
    static std::unique_ptr<logic_model::Wall> makeWallOn(logic_model::Profile& on, int first, int last, double length)
    {
        using math::geometry3D::Point;
        return std::make_unique<logic_model::Wall>(
            nullptr, logic_model::Wall::wallFrame(Point(0, 0, 0), Point(0, 0, length), on.getWidth()), length, &on,
            logic_model::Wall::kAllFull, first, last);
    }
    // A rectangular section width x row height.
    static void makeSquared(logic_model::Profile& p, double width, double rowHeight)
    {
        p.setSection(logic_model::BeamProfile(width, rowHeight, rowHeight, 0.0, "bar", "Б"));
    }

    logic_model::Profile profile;
};

// A closed rectangular outline (0, y, z) of the given width along the wall and height.
inline logic_model::EmbrasureContour rectangle(double width, double height)
{
    logic_model::ContourPoints points;
    for (const auto& zy : std::vector<std::pair<double, double>>{{0, 0}, {0, height}, {width, height}, {width, 0}})
        points.emplace_back(0.0, zy.second, zy.first);
    logic_model::EmbrasureContour contour;
    contour.setPoints(points);
    return contour;
}

// The primitives of exactly type T (not derived types), in order.
template <class T>
std::vector<boost::shared_ptr<T>> ofType(const View2D::PrimitiveList& list, int typeId)
{
    std::vector<boost::shared_ptr<T>> found;
    for (const auto& p : list)
        if (p->getTypeId() == typeId)
            found.push_back(boost::static_pointer_cast<T>(p));
    return found;
}

inline void expectPoint(const Point& actual, double x, double y, double tolerance = 1e-6)
{
    EXPECT_NEAR(actual.x, x, tolerance);
    EXPECT_NEAR(actual.y, y, tolerance);
}

}  // namespace element_test
