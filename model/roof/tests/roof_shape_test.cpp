/*
 * Checks the roof shapes that turn a four-corner contour and named parameters into points and
 * edges, along with the parameter map and the contour test they come with. Parameters and contour
 * have to be set before generate, which returns false and leaves no points when the values do not
 * fit together. Contours lie in the x-z plane and y is the height. Many checks name fixed point
 * indices, so they depend on the order in which a shape inserts its extra points between the
 * contour corners.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "model/roof/roof_shapes.h"
#include "platform/files/folders.h"

namespace logic_model {
namespace {

using math::geometry3D::Point;

// An axis-parallel rectangle in model coordinates, z extent first; its plan
// (z to the right, x up) runs counter-clockwise unless asked otherwise.
std::vector<Point> rectangle(double zLength, double xLength, bool clockwise = false)
{
    // The first edge runs along z and has length zLength, the second runs along x. The tests below
    // count on this when they ask for the longest or shortest edge: for 10000 by 6000 these are
    // the first and the second.
    std::vector<Point> c{Point(0, 0, 0), Point(0, 0, zLength), Point(xLength, 0, zLength), Point(xLength, 0, 0)};
    if (clockwise)
        std::reverse(c.begin(), c.end());
    return c;
}

// Reads the entry, changes its value and writes it back, so the label and picture survive. Setting
// an absent name fails, which makes a misspelt parameter show up here and not as an unexplained
// shape.
void setValue(RoofShape& shape, const char* name, int value)
{
    RoofShapeParam p = shape.getParameters().get(name);
    p.value = value;
    ASSERT_TRUE(shape.getParameters().set(name, p));
}

// The outer loop follows the map, so the result has the map's order and not that of the names
// passed in. Items hold only keys, so each candidate name is hashed to find its item; items
// without a candidate are left out.
std::vector<std::string> listedNames(const RoofShape& shape, const std::vector<std::string>& names)
{
    std::vector<std::string> listed;
    for (const auto& item : shape.getParameters().getItems())
        for (const std::string& n : names)
            if (ParameterMap::keyOf(n) == item.first)
                listed.push_back(n);
    return listed;
}

TEST(RoofShapeParameters, KeysAreTheLinearCongruentialHashOfTheName)
{
    // Names that differ only in the last digit get neighbouring keys: ANGLE1 ends in 794 and
    // ANGLE4 in 797. Some keys are negative, which matters for the order checked in the next test.
    const std::pair<const char*, int> table[] = {
        {"ANGLE", -1431049926}, {"WIDTH", -907889353},  {"DOWNWASH", 1662515559}, {"ANGLE1", 1562961794},
        {"ANGLE4", 1562961797}, {"WIDTH1", -2088431269}, {"WIDTH2", -2088431268},
    };
    for (const auto& [name, key] : table)
        EXPECT_EQ(ParameterMap::keyOf(name), key) << name;
}

TEST(RoofShapeParameters, DialogListsThemInSignedKeyOrder)
{
    RoofShape4SlopingSurfaces halfHip;
    // The WIDTH keys are near -2088431269 and the ANGLE1 to ANGLE4 keys near 1562961794, so the
    // widths come first. Compared as unsigned numbers they would come last.
    EXPECT_EQ(listedNames(halfHip, {"ANGLE1", "ANGLE2", "ANGLE3", "ANGLE4", "WIDTH1", "WIDTH2"}),
              (std::vector<std::string>{"WIDTH1", "WIDTH2", "ANGLE1", "ANGLE2", "ANGLE3", "ANGLE4"}));
    RoofShape1SlopingSurface singlePitch;
    EXPECT_EQ(listedNames(singlePitch, {"DOWNWASH", "ANGLE"}), (std::vector<std::string>{"ANGLE", "DOWNWASH"}));
}

TEST(RoofShapeParameters, AbsentNameReadsAsZeroAndFirstAddWins)
{
    ParameterMap map;
    // Reading must not create an entry: the first add wins, so an empty entry left behind here
    // would make the add of "first" below have no effect.
    const RoofShapeParam absent = map.get("ANGLE");
    EXPECT_EQ(absent.value, 0);
    EXPECT_TRUE(absent.label.empty());
    EXPECT_TRUE(absent.picture.empty());

    map.add("ANGLE", RoofShapeParam("first", 1, "a.png"));
    map.add("ANGLE", RoofShapeParam("second", 2, "b.png"));
    EXPECT_EQ(map.get("ANGLE").label, "first");
    EXPECT_EQ(map.get("ANGLE").value, 1);
    // Setting replaces existing entries only, so WIDTH is refused and the map still holds one
    // item.
    EXPECT_FALSE(map.set("WIDTH", RoofShapeParam("w", 3, "")));
    EXPECT_EQ(map.getItems().size(), 1u);
}

TEST(RoofShapeParameters, SetParametersReplacesAllButIgnoresTheOwnMap)
{
    RoofShape2SlopingSurfaces gable;
    // This is a copy, so it still has the old entries if the call below damages the shape's map.
    const ParameterMap before = gable.getParameters();
    // The argument is the very map to be replaced; emptying the target before copying would lose
    // every entry.
    gable.setParameters(gable.getParameters());
    EXPECT_TRUE(gable.getParameters() == before);

    ParameterMap other;
    other.add("WIDTH1", RoofShapeParam("w1", 5, ""));
    gable.setParameters(other);
    EXPECT_TRUE(gable.getParameters() == other);
    // The gable's own ANGLE is gone after the replacement, so it reads as the zero of an absent
    // name.
    EXPECT_EQ(gable.getParameters().get("ANGLE").value, 0);
}

TEST(RoofShapeParameters, PicturesLieInTheProgramImagesFolder)
{
    RoofShape1SlopingSurface singlePitch;
    EXPECT_EQ(singlePitch.getParameters().get("ANGLE").picture, platform::programFolder().string() + "/images/rs5.png");
    EXPECT_EQ(singlePitch.getParameters().get("ANGLE").label, "Угол (a)");
}

TEST(RoofShapeCatalogue, HoldsOneFreshShapeOfEachKindInDialogOrder)
{
    std::vector<std::shared_ptr<RoofShape>> catalogue;
    makeRoofShapeCatalogue(catalogue);
    std::vector<std::string> names;
    for (const auto& shape : catalogue)
        names.push_back(shape->getName());
    EXPECT_EQ(names, (std::vector<std::string>{"Односкатная", "Вальмовая", "Двускатная", "Полувальмовая", "Мансардная"}));
}

TEST(RectangularContour, OnlyAxisParallelRectanglesPass)
{
    std::vector<Point> closed = rectangle(10000, 6000);
    // Repeating the first corner at the end is accepted by this test of the contour, although
    // generate refuses such a list.
    closed.push_back(closed.front());
    EXPECT_TRUE(isRectangularContour(closed));
    EXPECT_TRUE(isRectangularContour(rectangle(10000, 6000, true)));

    // Two sides along z, the others slanted: the products of x and y
    // differences vanish on it, yet it is no rectangle.
    const std::vector<Point> trapezoid{Point(0, 0, 0), Point(0, 0, 10000), Point(6000, 0, 8000), Point(6000, 0, 2000),
                                       Point(0, 0, 0)};
    EXPECT_FALSE(isRectangularContour(trapezoid));

    // Turned by 10 degrees about the vertical axis, the sides keep their right angles but are no
    // longer parallel to x or z.
    std::vector<Point> turned;
    const double a = 10.0 * 3.141592653589793 / 180.0;
    for (const Point& p : closed)
        turned.emplace_back(p.x() * std::cos(a) - p.z() * std::sin(a), 0, p.x() * std::sin(a) + p.z() * std::cos(a));
    EXPECT_FALSE(isRectangularContour(turned));

    // Every side is parallel to an axis here, so that property alone does not make a contour pass.
    const std::vector<Point> lShape{Point(0, 0, 0),       Point(0, 0, 6000),    Point(3000, 0, 6000),
                                    Point(3000, 0, 3000), Point(6000, 0, 3000), Point(6000, 0, 0)};
    EXPECT_FALSE(isRectangularContour(lShape));
}

TEST(RoofShapeGenerate, RefusesAContourOfOtherThanFourCorners)
{
    // Five points, the last equal to the first. A closed contour has to lose its repeated corner
    // before it goes to a shape.
    std::vector<Point> closed = rectangle(10000, 6000);
    closed.push_back(closed.front());
    std::vector<std::shared_ptr<RoofShape>> catalogue;
    makeRoofShapeCatalogue(catalogue);
    for (const auto& shape : catalogue) {
        shape->setContour(closed);
        EXPECT_FALSE(shape->generate(true)) << shape->getName();
        shape->setContour({Point(0, 0, 0), Point(0, 0, 1000), Point(1000, 0, 1000)});
        EXPECT_FALSE(shape->generate(true)) << shape->getName();
        EXPECT_TRUE(shape->getPoints().empty());
    }
}

TEST(SinglePitchShape, RaisesTheChosenSideByTheSpan)
{
    // The shortest edge is chosen, so the slope runs over the 10000 side and rises 10000 * tan 30
    // = 5773.5.
    const double high = std::tan(30 * 3.141592653589793 / 180) * 10000;
    for (const int downwash : {0, 1}) {
        RoofShape1SlopingSurface shape;
        setValue(shape, "DOWNWASH", downwash);
        shape.setContour(rectangle(10000, 6000));
        ASSERT_TRUE(shape.generate(false));
        ASSERT_EQ(shape.getPoints().size(), 4u);
        EXPECT_EQ(shape.getEdges().size(), 4u);
        std::vector<double> raisedZ;
        // Each point must be either at the full height or on the base; anything in between fails
        // in the else branch.
        for (const Point& p : shape.getPoints())
            if (std::fabs(p.y() - high) < 0.1)
                raisedZ.push_back(p.z());
            else
                EXPECT_NEAR(p.y(), 0.0, 1e-9);
        ASSERT_EQ(raisedZ.size(), 2u);
        // One 6000 side: the chosen (shortest) edge, or the one opposite it.
        EXPECT_EQ(raisedZ[0], raisedZ[1]);
        // The first 6000 edge of the contour lies at z = 10000 and is the one raised for DOWNWASH
        // 0; the value 1 raises the opposite edge at z = 0.
        EXPECT_NEAR(raisedZ[0], downwash == 0 ? 10000.0 : 0.0, 1e-9) << "downwash " << downwash;
    }
}

TEST(SinglePitchShape, VerticalIsRefusedAndZeroIsFlat)
{
    RoofShape1SlopingSurface steep;
    // The height is a span times the tangent of the angle, which has no usable value at 90
    // degrees.
    setValue(steep, "ANGLE", 90);
    steep.setContour(rectangle(10000, 6000));
    EXPECT_FALSE(steep.generate(true));
    EXPECT_TRUE(steep.getPoints().empty());

    RoofShape1SlopingSurface flat;
    setValue(flat, "ANGLE", 0);
    flat.setContour(rectangle(10000, 6000));
    ASSERT_TRUE(flat.generate(true));
    for (const Point& p : flat.getPoints())
        EXPECT_EQ(p.y(), 0.0);
}

TEST(GableShape, RidgeOverTheMiddleOrAtTheWidth)
{
    RoofShape2SlopingSurfaces shape;
    shape.setContour(rectangle(10000, 6000));
    ASSERT_TRUE(shape.generate(true));
    ASSERT_EQ(shape.getPoints().size(), 6u);
    ASSERT_EQ(shape.getEdges().size(), 7u);
    // The ridge is the last edge in the list. With no WIDTH set it lies over the middle of the
    // 6000 span, at x = 3000 and 3000 * tan 30 = 1732.05 high.
    const RoofEdge ridge = shape.getEdges().back();
    for (const int i : {ridge.getFirstIndex(), ridge.getSecondIndex()}) {
        const Point& p = shape.getPoints()[static_cast<std::size_t>(i)];
        EXPECT_NEAR(p.x(), 3000.0, 1e-9);
        EXPECT_NEAR(p.y(), std::tan(30 * 3.141592653589793 / 180) * 3000, 1e-9);
    }

    RoofShape2SlopingSurfaces full;
    // A width equal to the whole span would leave no room for the second slope.
    setValue(full, "WIDTH", 6000);
    full.setContour(rectangle(10000, 6000));
    EXPECT_FALSE(full.generate(true));
    EXPECT_TRUE(full.getPoints().empty());
}

TEST(GableShape, ASquareLaysItsOrientationsOnPerpendicularEdges)
{
    // The extra point of B lands at index 1 when the first contour edge is
    // chosen, at index 2 for the second.
    for (const bool longest : {true, false}) {
        RoofShape2SlopingSurfaces shape;
        shape.setContour(rectangle(6000, 6000));
        ASSERT_TRUE(shape.generate(longest));
        const RoofEdge first = shape.getEdges().front();
        // This holds for both choices, so only the last edge, the ridge, tells the two
        // orientations apart.
        EXPECT_EQ(first.getSecondIndex(), 2);
        EXPECT_EQ(shape.getEdges().back(), longest ? RoofEdge(1, 3) : RoofEdge(2, 4));
    }
}

TEST(GableShape, RoundingNeverChoosesTheThirdEdge)
{
    // The third edge a hair shorter than the first: equal lengths within
    // 1e-5 keep the first, and a square's rule looks at the edge after A.
    const std::vector<Point> almostRectangle{Point(0, 0, 0), Point(6000, 0, 0), Point(6000, 0, 10000),
                                             Point(1e-7, 0, 10000)};
    RoofShape2SlopingSurfaces rect;
    rect.setContour(almostRectangle);
    ASSERT_TRUE(rect.generate(false));
    EXPECT_EQ(rect.getEdges().back(), RoofEdge(1, 3));

    const std::vector<Point> almostSquare{Point(0, 0, 0), Point(0, 0, 6000), Point(6000, 0, 6000),
                                          Point(6000, 0, 1e-7)};
    RoofShape2SlopingSurfaces square;
    square.setContour(almostSquare);
    ASSERT_TRUE(square.generate(false));
    // The third edge is 6000 - 1e-7 long and so the strict minimum, but the difference is below
    // 1e-5. The contour still counts as a square, and the ridge is the one an exact square gets
    // for the shortest edge.
    EXPECT_EQ(square.getEdges().back(), RoofEdge(2, 4));
    EXPECT_EQ(square.getPoints().size(), 6u);
}

TEST(HipShape, RidgeEndsSitInFromTheEndSides)
{
    RoofShapeHip shape;
    // The two end slopes are set to 45 degrees, so each ridge end sits in from its end side by
    // exactly the ridge height: 3000 * tan 30 = 1732.05. The ridge that remains is 10000 - 2 *
    // 1732.05 = 6535.90 long.
    setValue(shape, "ANGLE2", 45);
    setValue(shape, "ANGLE3", 45);
    shape.setContour(rectangle(10000, 6000));
    ASSERT_TRUE(shape.generate(true));
    ASSERT_EQ(shape.getPoints().size(), 6u);
    // The ridge is the edge between the two extra points.
    const Point& rb = shape.getPoints()[1];
    const Point& ra = shape.getPoints()[3];
    EXPECT_NEAR(ra.y(), 1732.05, 0.01);
    EXPECT_NEAR(rb.y(), 1732.05, 0.01);
    EXPECT_NEAR(std::min(ra.z(), rb.z()), 1732.05, 0.01);
    EXPECT_NEAR(10000 - std::max(ra.z(), rb.z()), 1732.05, 0.01);
    EXPECT_NEAR((ra - rb).length(), 6535.90, 0.01);
    // Four eaves, four hips and the ridge.
    EXPECT_EQ(shape.getEdges().size(), 9u);
}

TEST(HipShape, InsetsPastTheEaveAreRefusedAndAppendNothing)
{
    RoofShapeHip shape;
    shape.setContour(rectangle(10000, 6000));
    // On the shortest edge the span is 10000, so H = 5000 * tan 30 = 2886.75. Each end then needs
    // an inset of 5000, and the two do not fit on a 6000 eave.
    EXPECT_FALSE(shape.generate(false));  // 2 H / tan(alpha) = 10000 > 6000
    EXPECT_TRUE(shape.getPoints().empty());
    EXPECT_TRUE(shape.getEdges().empty());
}

TEST(HipShape, ASquareWithEqualAnglesIsAPyramid)
{
    // Sizes where the apex inset equals half the side only up to rounding.
    for (const double side : {6000.0, 7200.0}) {
        for (const bool longest : {true, false}) {
            RoofShapeHip shape;
            shape.setContour(rectangle(side, side));
            ASSERT_TRUE(shape.generate(longest)) << side;
            // The insets use up the whole side, so the ridge has no length and its edge is
            // dropped: four eaves and four hips remain.
            ASSERT_EQ(shape.getEdges().size(), 8u);
            // Four corner edges meet at one apex; the other extra point has none.
            std::vector<int> uses(6, 0);
            // Counting how often each point is an edge end finds the apex without using
            // coordinates. The merged ridge end stays in the point list, so the other indices do
            // not shift, but no edge may refer to it.
            for (const RoofEdge& e : shape.getEdges()) {
                ++uses[static_cast<std::size_t>(e.getFirstIndex())];
                ++uses[static_cast<std::size_t>(e.getSecondIndex())];
            }
            const int apex = longest ? 3 : 4;
            const int unused = longest ? 1 : 2;
            EXPECT_EQ(uses[static_cast<std::size_t>(apex)], 4);
            EXPECT_EQ(uses[static_cast<std::size_t>(unused)], 0);
        }
    }
}

TEST(HipShape, AVerticalEndHasNoEaveEdge)
{
    RoofShapeHip shape;
    setValue(shape, "ANGLE2", 90);
    shape.setContour(rectangle(10000, 6000));
    ASSERT_TRUE(shape.generate(true));
    // Chosen edge is the first contour edge: the A end side is (2, 4).
    EXPECT_EQ(shape.getEdges().size(), 8u);
    for (const RoofEdge& e : shape.getEdges())
        EXPECT_FALSE(e == RoofEdge(2, 4));
}

TEST(HalfHipShape, WidthsReachingTheSpanOrInsetsPastTheRidgeAreRefused)
{
    RoofShape4SlopingSurfaces wide;
    // The widths add up to 3000 + 3000 = 6000, the whole span; merely reaching it is enough for a
    // refusal.
    setValue(wide, "WIDTH1", 3000);
    setValue(wide, "WIDTH2", 3000);
    wide.setContour(rectangle(10000, 6000));
    EXPECT_FALSE(wide.generate(true));

    RoofShape4SlopingSurfaces steep;
    setValue(steep, "WIDTH2", 5000);
    setValue(steep, "ANGLE2", 60);
    setValue(steep, "ANGLE3", 10);
    steep.setContour(rectangle(10000, 6000));
    EXPECT_FALSE(steep.generate(true));
    EXPECT_TRUE(steep.getPoints().empty());

    RoofShape4SlopingSurfaces plain;
    plain.setContour(rectangle(10000, 6000));
    ASSERT_TRUE(plain.generate(true));
    EXPECT_EQ(plain.getPoints().size(), 10u);
    // For a connected plan, points - edges + faces = 2, so 10 - 15 + 7 = 2. Without the outer face
    // that makes six surfaces.
    EXPECT_EQ(plain.getEdges().size(), 15u);
}

TEST(MansardShape, DefaultsBreakLowAndRidgeTwentyFromTheOppositeSide)
{
    RoofShapeMansard shape;
    shape.setContour(rectangle(10000, 6000));
    ASSERT_TRUE(shape.generate(true));
    ASSERT_EQ(shape.getPoints().size(), 10u);
    // By the same count as for the half hip, 10 - 13 + 5 = 2 gives four surfaces.
    ASSERT_EQ(shape.getEdges().size(), 13u);
    // First contour edge chosen: points p0, M1', M2', M3', p1, M1, M2, M3, p2, p3.
    const auto& p = shape.getPoints();
    EXPECT_NEAR(p[1].y(), 5.77, 0.01);
    EXPECT_NEAR(p[3].y(), 5.77, 0.01);
    // Indices 2 and 6 are the two ends of the ridge. It lies 20 from the opposite side, as checked
    // below, and 20 * tan 30 = 11.55 gives its height.
    EXPECT_NEAR(p[2].y(), 11.55, 0.01);
    EXPECT_NEAR(p[6].y(), 11.55, 0.01);
    EXPECT_NEAR(6000 - p[2].x(), 20.0, 1e-9);

    RoofShapeMansard wide;
    // Half of the 6000 span is already too much for WIDTH2 while the other values keep their
    // defaults.
    setValue(wide, "WIDTH2", 3000);
    wide.setContour(rectangle(10000, 6000));
    EXPECT_FALSE(wide.generate(true));
    EXPECT_TRUE(wide.getPoints().empty());
}

TEST(MansardShape, KeepsAClockwiseContourInItsOrder)
{
    RoofShapeMansard shape;
    shape.setContour(rectangle(10000, 6000, true));
    ASSERT_TRUE(shape.generate(true));
    // The mansard leaves its stored contour alone, so its points follow the direction the caller
    // gave.
    EXPECT_EQ(shape.getContour(), rectangle(10000, 6000, true));

    RoofShape2SlopingSurfaces gable;
    gable.setContour(rectangle(10000, 6000, true));
    ASSERT_TRUE(gable.generate(true));
    // The gable's generate turns a clockwise contour round and stores it that way, so getContour
    // afterwards need not return what setContour received.
    EXPECT_EQ(gable.getContour(), rectangle(10000, 6000));
}

}  // namespace
}  // namespace logic_model
