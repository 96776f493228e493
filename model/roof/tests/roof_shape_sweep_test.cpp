/*
 * Runs every shape of the catalogue over several rectangle sizes, both contour directions and both
 * choices of the leading edge. What generate produces is handed to a Roof, which derives the
 * surfaces from the edges; their number and planarity then show whether the edges join the right
 * points. A refusal is accepted as long as the shape holds no points or edges afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "model/roof/roof.h"
#include "model/roof/roof_shapes.h"

namespace logic_model {
namespace {

using math::geometry3D::Point;

// A roof with the constructor's frame under no parent takes a model point
// (X, Y, Z) as its own point (Z, X, Y).
std::vector<Point> toRoofPoints(const std::vector<Point>& model)
{
    std::vector<Point> roof;
    for (const Point& p : model)
        roof.emplace_back(p.z(), p.x(), p.y());
    return roof;
}

std::vector<Point> rectangle(double zLength, double xLength, bool clockwise)
{
    std::vector<Point> c{Point(0, 0, 0), Point(0, 0, zLength), Point(xLength, 0, zLength), Point(xLength, 0, 0)};
    if (clockwise)
        std::reverse(c.begin(), c.end());
    return c;
}

TEST(RoofShapeSweep, EveryGeneratedShapeMakesAPlanarRoofOrAppendsNothing)
{
    // Keyed by the name the shape reports; at() throws for a name not listed, so a shape added to
    // the catalogue needs an entry here.
    const std::map<std::string, unsigned> surfacesOf{
        {"Односкатная", 1}, {"Двускатная", 2}, {"Вальмовая", 4}, {"Полувальмовая", 6}, {"Мансардная", 4}};
    const std::pair<double, double> sizes[] = {{6000, 6000}, {12000, 6000}, {6000, 12000}, {9000, 3000}, {3000, 9000}};
    int generated = 0;
    for (const auto& [zLength, xLength] : sizes) {
        for (const bool clockwise : {false, true}) {
            for (const bool longest : {true, false}) {
                std::vector<std::shared_ptr<RoofShape>> catalogue;
                // Shapes keep their contour and results, so each combination starts with a new
                // catalogue.
                makeRoofShapeCatalogue(catalogue);
                for (const auto& shape : catalogue) {
                    const std::vector<Point> contour = rectangle(zLength, xLength, clockwise);
                    shape->setContour(contour);
                    SCOPED_TRACE(shape->getName() + " " + std::to_string(zLength) + " x " + std::to_string(xLength) +
                                 (clockwise ? " cw" : " ccw") + (longest ? " longest" : " shortest"));
                    if (!shape->generate(longest)) {
                        EXPECT_TRUE(shape->getPoints().empty());
                        EXPECT_TRUE(shape->getEdges().empty());
                        continue;
                    }
                    ++generated;
                    Roof roof(nullptr);
                    roof.setGeometry(toRoofPoints(shape->getPoints()), shape->getEdges());
                    EXPECT_EQ(roof.getSurfaceCount(), surfacesOf.at(shape->getName()));
                    for (int s = 0; s < static_cast<int>(roof.getSurfaceCount()); ++s)
                        EXPECT_TRUE(roof.isSurfacePlanar(s)) << "surface " << s;

                    // Shape points have y as height, so x and z are compared with the contour
                    // corner and y with 0.
                    int cornersOnBase = 0;
                    for (const Point& corner : contour)
                        for (const Point& p : shape->getPoints())
                            if (std::fabs(p.x() - corner.x()) < 1e-6 && std::fabs(p.z() - corner.z()) < 1e-6 &&
                                std::fabs(p.y()) < 1e-9)
                                ++cornersOnBase;
                    // The single pitch raises its high side; every other shape
                    // keeps all four eave corners on the base.
                    EXPECT_EQ(cornersOnBase, shape->getName() == "Односкатная" ? 2 : 4);
                }
            }
        }
    }
    // There are 5 sizes * 2 directions * 2 edge choices * 5 shapes = 100 attempts. Refusals skip
    // the geometry checks, so this limit allows at most 19 of them and keeps the sweep from
    // passing on refusals alone.
    EXPECT_GT(generated, 80);
}

}  // namespace
}  // namespace logic_model
