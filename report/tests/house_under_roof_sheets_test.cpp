// The roof sheets of houses whose walls stand at any angle show the house the
// roof stands on: a hexagon, a trapezoid with walls at 30 and 60 degrees, a
// block with a bay at 135 degrees, two blocks set off from each other (a Z),
// and a block with a lean-to veranda on columns. The rafter scheme draws
// every wall under the roof with its logs, and the beam over the veranda's
// columns; each truss sheet draws the section of what the truss stands on
// under both its ends; the chain under a truss adds up to its overall figure
// and has no link of 0. Their rafter schemes and truss sheets are printed to
// roof_under_<house>.pdf for a look.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "geometry/polygons/polygon_clip2d.h"
#include "mediator2d/logic_2d_mediator.h"
#include "mediator2d/roof/roof_mediator.h"
#include "model/core/house.h"
#include "model/core/plan_point.h"
#include "model/core/profile.h"
#include "model/core/profile_library.h"
#include "model/core/update_guard.h"
#include "model/roof/roof.h"
#include "model/roof/roof_shapes.h"
#include "model/roof/truss.h"
#include "model/testing/roof_templates.h"
#include "model/testing/truss_houses.h"
#include "model/walls/column.h"
#include "model/walls/wall.h"
#include "report/tests/printed_house.h"
#include "view2d/annotations/three_points_dimension.h"
#include "view2d/elements/beam_side_view.h"
#include "view2d/elements/roof/support_outline_view.h"
#include "view2d/elements/wall_side_view.h"
#include "view2d/elements/wall_view.h"

namespace {

using math::geometry2D::Point;
using math::geometry2D::Polygon;
using model_testing::TrussHouse;
using model_testing::TrussRow;
using printed_house::ProjectSession;
using Point3 = math::geometry3D::Point;
using Vector3 = math::geometry3D::Vector;

// A house of the table: its name and how it is built into the project.
struct RoofedHouse {
    // Also serves as the test's name suffix and as part of the PDF's name, so it must be unique
    // and hold only letters, digits and underscores.
    std::string name;
    // Run by the fixture's SetUp, so that the house goes into the project of that test's session.
    std::function<void()> build;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RoofedHouse; without it a failure would print the struct's raw bytes.
void PrintTo(const RoofedHouse& house, std::ostream* out) { *out << house.name; }

RoofedHouse automatic(std::string name, std::vector<Point> outline, std::vector<TrussRow> rows,
                      std::vector<std::pair<Point, Point>> innerWalls = {})
{
    TrussHouse house;
    // Copied, not moved: the name is needed once more for the returned RoofedHouse.
    house.name = name;
    house.outline = std::move(outline);
    house.innerWalls = std::move(innerWalls);
    house.rows = std::move(rows);
    // The lambda holds its own copy of the filled description, because it runs long after this
    // function's locals are gone.
    return {std::move(name), [house] { model_testing::newTrussHouse(house); }};
}

// The single slope over the outline, high along the plan line y = highY.
void setLeanTo(logic_model::Roof& roof, const std::vector<Point>& outline, double slope, double highY)
{
    // Tries both values of the parameter and keeps the first roof that has a point within 1 of the
    // top height and within 1 of highY in plan. For the veranda highY is 0, so a roof whose top
    // lies at the eave, y = -2500, is turned down and the second value is tried.
    for (const int downwash : {0, 1}) {
        logic_model::RoofShape1SlopingSurface shape;
        // This is a local copy, so the changed value has to be set back into the shape before the
        // shape is applied.
        logic_model::RoofShapeParam fall = shape.getParameters().get("DOWNWASH");
        fall.value = downwash;
        shape.getParameters().set("DOWNWASH", fall);
        ASSERT_TRUE(model_testing::applyRoofShape(roof, shape, outline, slope));
        // Heights are the world y, while the y compared with highY is the plan's; toPlanPoint
        // converts between the two.
        double lowest = 0.0, highest = 0.0;
        roof.getWorldHeightRange(lowest, highest);
        for (int i = 0; i < roof.getPointCount(); ++i)
            if (roof.getWorldPoint(i).y() > highest - 1.0 &&
                std::fabs(logic_model::toPlanPoint(roof.getWorldPoint(i)).y - highY) < 1.0)
                return;
    }
    // Reached when neither value puts the high side on highY. A fatal failure leaves only this
    // helper, and buildVeranda goes on.
    FAIL() << "the lean-to does not rise towards the house";
}

// An 8 x 6 m block under a gable, and along its plan-south wall a 2.5 m deep
// veranda whose lean-to rises from a row of four columns to the wall.
void buildVeranda()
{
    TrussHouse block;
    block.name = "Veranda";
    block.outline = {Point(0, 0), Point(8000, 0), Point(8000, 6000), Point(0, 6000)};
    block.roof = TrussHouse::Roof::kGable;
    block.rows = {TrussRow{Point(0, 0), Point(8000, 0), 1000}};
    logic_model::House& house = model_testing::newTrussHouse(block);
    logic_model::HouseUpdateGuard guard;
    logic_model::ProfileLibrary& library = *house.getProfileLibrary();
    logic_model::Profile columns;
    columns.setKind(logic_model::Profile::kColumns);
    library.setActiveProfile(library.indexOf(library.addProfile(columns)), logic_model::Profile::kColumns);
    // The columns stand 100 inside the eave line and 2600 apart, from 100 to 7900. The truss call
    // at the end uses the same step and the same first and last x, so the trusses land at 100,
    // 2700, 5300 and 7900; change these together.
    constexpr double kEave = -2500.0, kColumnLine = -2400.0, kColumnTop = 1600.0;
    for (const double x : {100.0, 2700.0, 5300.0, 7900.0})
        house.addColumn(logic_model::toModelPoint(Point(x, kColumnLine)), kColumnTop);
    house.addRoof("Веранда", kColumnTop);
    // The new roof is taken as the last one, after the block's gable. The veranda test below finds
    // the lean-to by the same rule.
    logic_model::Roof& roof = *house.getRoof(house.getRoofsCount() - 1);
    setLeanTo(roof, {Point(0, kEave), Point(8000, kEave), Point(8000, 0), Point(0, 0)}, 20, 0.0);
    // The eave is the edge with both ends on y = -2500; the side edges have just one end there and
    // the upper edge none. The value -1 means not found, and the assertion stops before it could
    // be used as an edge index.
    int eave = -1;
    for (int e = 0; e < roof.getEdgeCount(); ++e) {
        const Point a = logic_model::toPlanPoint(roof.getWorldPoint(roof.getEdge(e).getFirstIndex()));
        const Point b = logic_model::toPlanPoint(roof.getWorldPoint(roof.getEdge(e).getSecondIndex()));
        if (std::fabs(a.y - kEave) < 1.0 && std::fabs(b.y - kEave) < 1.0)
            eave = e;
    }
    ASSERT_GE(eave, 0);
    std::vector<int> surfaces;
    for (unsigned s = 0; s < roof.getSurfaceCount(); ++s)
        surfaces.push_back(static_cast<int>(s));
    // A truss over each column.
    roof.fillTrussesPerpendicular(eave, surfaces, 2600, 0, 0, {Point(100, kEave), Point(7900, kEave)});
}

// Only describes the houses. No model is touched here, as the list is made when the tests are
// registered, before any session exists.
std::vector<RoofedHouse> houses()
{
    // The regular hexagon has sides of 5000 and half its height is h, about 4330, so it spans
    // 10000 by about 8660.
    const double r = 5000, h = r * std::sqrt(3.0) / 2;
    const std::vector<Point> hexagon{Point(r / 2, 0), Point(1.5 * r, 0), Point(2 * r, h),
                                     Point(1.5 * r, 2 * h), Point(r / 2, 2 * h), Point(0, h)};
    // Its left wall at 60 degrees to the base, its right wall at 30.
    const double depth = 3000;
    // Over the depth of 3000 the left wall moves in by 3000 / sqrt(3), about 1732, and the right
    // one by 3000 * sqrt(3), about 5196, so the short side runs from x = 1732 to about 6804.
    const std::vector<Point> trapezoid{Point(0, 0), Point(12000, 0), Point(12000 - depth * std::sqrt(3.0), depth),
                                       Point(depth / std::sqrt(3.0), depth)};
    // The bay's slanted walls go 1000 across and 1000 out, which makes the 135 degree corners. The
    // truss row lies on the opposite, straight side at y = 8000.
    const std::vector<Point> bay{Point(0, 0),    Point(2000, 0), Point(3000, -1000), Point(5000, -1000),
                                 Point(6000, 0), Point(8000, 0), Point(8000, 8000),  Point(0, 8000)};
    // Two blocks of 6000 by 8000, the second shifted by 3000 in y. They share the line x = 6000
    // from y = 3000 to 8000, and the inner wall given below stands exactly there.
    const std::vector<Point> z{Point(0, 0),         Point(6000, 0),     Point(6000, 3000), Point(12000, 3000),
                               Point(12000, 11000), Point(6000, 11000), Point(6000, 8000), Point(0, 8000)};
    return {
        automatic("Hexagon", hexagon, {TrussRow{Point(0, 0), Point(2 * r, 0), 1000}}),
        automatic("Trapezoid", trapezoid, {TrussRow{Point(0, 0), Point(12000, 0), 1000}}),
        automatic("Bay", bay, {TrussRow{Point(0, 8000), Point(8000, 8000), 1000}}),
        automatic("OffsetBlocks", z,
                  {TrussRow{Point(0, 0), Point(6000, 0), 1000}, TrussRow{Point(6000, 3000), Point(12000, 3000), 1000}},
                  {{Point(6000, 3000), Point(6000, 8000)}}),
        {"Veranda", buildVeranda},
    };
}

// Runs each test once per house. The session is a member, so it is constructed before SetUp builds
// the house, and each test starts with a session of its own.
class HouseUnderTheRoof : public ::testing::TestWithParam<RoofedHouse> {
protected:
    void SetUp() override
    {
        // The house pointer is read only after the build. If an assertion in the builder fails
        // fatally, GoogleTest does not run the test body.
        GetParam().build();
        house = logic_model::currentHouse();
    }
    static View2D::RoofMediator& roofs() { return *View2D::Logic2DMediatorImpl::Instance()->roof; }

    ProjectSession session;
    logic_model::House* house = nullptr;
};

// The plan rectangle of the frame's local x in [0, width] and its local axis
// `depth` in [0, length].
Polygon footprint(const math::geometry3D::Affine& frame, const Vector3& depth, double width, double length)
{
    Polygon out;
    // The corners go round the rectangle in order, (0, 0), (width, 0), (width, length), (0,
    // length); swapping two would make the polygon cross itself and spoil the clipping.
    for (const auto& [x, d] : {std::pair<double, double>{0, 0}, {width, 0}, {width, length}, {0, length}})
        out.push_back(logic_model::toPlanPoint(frame.apply(Point3(x, 0, 0) + depth * d)));
    return out;
}

// Walls and columns lie differently in their own frames: a wall's footprint is spanned by local x
// and z, a column's by local x and y.
std::vector<Polygon> supportFootprints(const logic_model::House& house)
{
    std::vector<Polygon> out;
    for (const logic_model::Wall* wall : house.getWallsConst())
        out.push_back(footprint(wall->globalTransform(), Vector3(0, 0, 1), wall->getWidth(), wall->getLength()));
    for (int i = 0; i < house.getColumnsCount(); ++i) {
        const logic_model::Column& column = *house.getColumn(i);
        out.push_back(footprint(column.globalTransform(), Vector3(0, 1, 0), column.getWidth(), column.getHeight()));
    }
    return out;
}

bool crossesAny(const Point& a, const Point& b, const std::vector<Polygon>& footprints)
{
    for (const Polygon& polygon : footprints) {
        // The clipped pieces are required by the call but not used; their number alone tells
        // whether the line from a to b enters the polygon.
        std::vector<math::geometry2D::Segment> inside;
        if (math::geometry2D::clipSegmentInside(a, b, polygon, inside, false) > 0)
            return true;
    }
    return false;
}

// The sheet x range of a section drawn under a truss; none for other views.
std::optional<std::pair<double, double>> sectionSpan(const model_editor::View& view)
{
    // The points come from whichever of the three view types matches. A wall may have several
    // section outlines, and all their points are joined into one range.
    std::vector<Point> points;
    if (const auto* wall = dynamic_cast<const View2D::WallSideView*>(&view))
        for (const auto& outline : wall->getSectionOutlines())
            points.insert(points.end(), outline.begin(), outline.end());
    if (const auto* support = dynamic_cast<const View2D::SupportOutlineView*>(&view))
        points = support->getOutline();
    if (const auto* beam = dynamic_cast<const View2D::BeamSideView*>(&view))
        points = beam->getPoints();
    // Other views, and a wall view without section outlines, end here. The check must precede
    // minmax_element, whose results for an empty list could not be dereferenced.
    if (points.empty())
        return std::nullopt;
    const auto [lo, hi] = std::minmax_element(points.begin(), points.end(),
                                              [](const Point& p, const Point& q) { return p.x < q.x; });
    return std::make_pair(lo->x, hi->x);
}

TEST_P(HouseUnderTheRoof, RafterSchemeDrawsTheLogsOfEveryWallUnderTheRoof)
{
    for (int r = 0; r < house->getRoofsCount(); ++r) {
        model_editor::ViewList views;
        roofs().makeRoofUnderlayViews(r, views);
        // Flattened to z = 0 so that contains compares only the plan position; otherwise the
        // roof's own height range would decide the answer.
        math::Extent plan = house->getRoof(r)->getExtent();
        plan.zmin = plan.zmax = 0;
        for (const logic_model::Wall* wall : house->getWallsConst()) {
            // A wall counts as under the roof when its middle lies in the roof's bounding
            // rectangle. A wall that merely reaches under the roof with one end is not asked for.
            const Point middle =
                logic_model::toPlanPoint(wall->getStartPoint() + (wall->getEndPoint() - wall->getStartPoint()) * 0.5);
            if (!plan.contains(Point3(middle.x, middle.y, 0)))
                continue;
            // The view must be a WallView and refer to this very wall, so another wall's view
            // nearby cannot satisfy the check.
            const auto drawn = std::find_if(views.begin(), views.end(), [wall](const auto& view) {
                return dynamic_cast<const View2D::WallView*>(view.get()) && view->getModelElement() == wall;
            });
            // Fatal, because the found view is dereferenced next.
            ASSERT_NE(drawn, views.end()) << "roof " << r << ": no wall at " << middle.x << ", " << middle.y;
            // Its logs' bands, not only its dashed outline.
            math::Extent logs = (*drawn)->getExtent();
            logs.zmin = logs.zmax = 0;
            EXPECT_TRUE(logs.contains(Point3(middle.x, middle.y, 0)))
                << "roof " << r << ": the wall at " << middle.x << ", " << middle.y << " shows no logs";
        }
    }
}

TEST(VerandaUnderItsRoof, RafterSchemeDrawsTheBeamOverItsColumns)
{
    // This test has no fixture, so it opens its own session, and must do so before the house is
    // built.
    ProjectSession session;
    buildVeranda();
    const logic_model::House& house = *logic_model::currentHouse();
    model_editor::ViewList views;
    // The last roof is the lean-to, which buildVeranda adds after the block's own.
    View2D::Logic2DMediatorImpl::Instance()->roof->makeRoofUnderlayViews(house.getRoofsCount() - 1, views);
    std::vector<Polygon> beams;
    for (const auto& view : views)
        if (const auto* beam = dynamic_cast<const View2D::SupportOutlineView*>(view.get()))
            beams.push_back(beam->getOutline());
    // One outline has to serve all four columns; the loop below tests each column against it.
    ASSERT_EQ(beams.size(), 1u);
    for (int i = 0; i < house.getColumnsCount(); ++i) {
        const Point centre = logic_model::toPlanPoint(house.getColumn(i)->getStartPoint());
        std::vector<math::geometry2D::Segment> inside;
        // A point cannot be clipped, so a segment one unit long, starting at the column's centre,
        // stands in for it. At least one piece inside the outline means the beam lies over the
        // centre.
        EXPECT_GT(math::geometry2D::clipSegmentInside(centre, centre + math::geometry2D::Vector(1, 0), beams.front(),
                                                      inside, false),
                  0)
            << "the column at " << centre.x << ", " << centre.y << " stands clear of the beam";
    }
}

TEST_P(HouseUnderTheRoof, EveryTrussSheetDrawsWhatEachEndStandsOn)
{
    const std::vector<Polygon> supports = supportFootprints(*house);
    // Counts the ends really tested, so that the test cannot pass when no end meets a support.
    int endsOnSupports = 0;
    for (int r = 0; r < house->getRoofsCount(); ++r)
        for (logic_model::Truss* truss : house->getRoof(r)->getTrusses()) {
            const std::vector<Point>& outline = truss->getOutline();
            ASSERT_GE(outline.size(), 2u);
            const Point start = logic_model::toPlanPoint(truss->getStartPoint());
            // Unit direction of the truss in plan, so that lengths on the sheet can be used along
            // it unchanged.
            const math::geometry2D::Vector along =
                (logic_model::toPlanPoint(truss->getEndPoint()) - start).getNormalized();
            // Turns a sheet x into a plan point by measuring from the outline's first point. If
            // that point has x = 0, then x = 500 lies 500 along the truss from its start.
            auto planAt = [&](double x) { return start + along * (x - outline.front().x); };
            model_editor::ViewList views;
            model_editor::EditorViewSet set;
            roofs().makeTrussSheetViews(*truss, views, set);
            const std::size_t n = outline.size();
            // An end is the stretch between an outermost outline point and its neighbour: points 0
            // and 1, and for n = 5 points 4 and 3. This is why at least two points are asserted
            // above.
            for (const auto& [from, to] : {std::make_pair(outline[0].x, outline[1].x),
                                           std::make_pair(outline[n - 1].x, outline[n - 2].x)}) {
                // An end that crosses no wall or column in plan has nothing to show, so nothing is
                // required of its sheet.
                if (!crossesAny(planAt(from), planAt(to), supports))
                    continue;
                ++endsOnSupports;
                // The init-captures copy from and to because C++17 does not let a lambda capture
                // structured bindings directly.
                const bool drawn = std::any_of(views.begin(), views.end(), [&, from = from, to = to](const auto& v) {
                    const auto span = sectionSpan(*v);
                    // The ranges must truly overlap: for an end from 0 to 300, a section from 300
                    // to 500 only touches it and does not count, while one from 250 to 450 does.
                    return span && span->second > std::min(from, to) && span->first < std::max(from, to);
                });
                const Point end = planAt(from);
                EXPECT_TRUE(drawn) << "roof " << r << ": nothing drawn under the truss's end at " << end.x << ", "
                                   << end.y;
            }
        }
    EXPECT_GT(endsOnSupports, 0);
}

TEST_P(HouseUnderTheRoof, EveryTrussChainAddsUpToItsOverallFigureWithNoLinkOfZero)
{
    for (int r = 0; r < house->getRoofsCount(); ++r)
        for (logic_model::Truss* truss : house->getRoof(r)->getTrusses()) {
            model_editor::ViewList views;
            model_editor::EditorViewSet set;
            roofs().makeTrussSheetViews(*truss, views, set);
            // Keeps the order of the set, because the next step takes the last of these dimensions
            // as the overall one.
            std::vector<const View2D::Service::ThreePointsDimension*> dimensions;
            for (const auto& d : set.dimensions)
                if (const auto* three = dynamic_cast<const View2D::Service::ThreePointsDimension*>(d.get()))
                    dimensions.push_back(three);
            ASSERT_FALSE(dimensions.empty());
            const auto* overall = dimensions.back();
            // Guards that choice: if another dimension were added after the overall one, its mode
            // would normally differ and the test would stop here instead of comparing the wrong
            // figures.
            ASSERT_EQ(overall->getMode(), 2);
            int sum = 0, links = 0;
            // A link has mode 1 and both its points at the height of the overall dimension's first
            // point, which leaves out dimensions drawn at other heights.
            for (const auto* d : dimensions)
                if (d != overall && d->getMode() == 1 && d->getFirstPoint().y == overall->getFirstPoint().y &&
                    d->getSecondPoint().y == overall->getFirstPoint().y) {
                    ++links;
                    EXPECT_NE(d->getText(), "0");
                    // Adds up the printed figures, not the coordinates, since those are what a
                    // reader adds: links of 600, 2400 and 600 must stand under an overall 3600. A
                    // text that does not begin with a number makes stoi throw.
                    sum += std::stoi(d->getText());
                }
            // With no links there is only the overall figure, and a sum of 0 would wrongly be held
            // against it.
            if (links > 0) {
                EXPECT_EQ(std::to_string(sum), overall->getText());
            }
        }
}

TEST_P(HouseUnderTheRoof, RafterSchemesAndTrussSheetsPrint)
{
    ProjectSession::buildAllReports();
    printed_house::ReportList sheets;
    // Titles are matched by their beginning. No title can begin with both words, so a report is
    // added at most once.
    for (const auto& report : ProjectSession::reports())
        for (const char* title : {"Схема стропил", "Стропильная пара"})
            if (report->getTitle().rfind(title, 0) == 0)
                sheets.push_back(report);
    // Checked before printing, as an empty list would make the page count below agree at 0.
    ASSERT_FALSE(sheets.empty());
    printed_house::PrintedHouse printed;
    ProjectSession::print(sheets, "roof_under_" + GetParam().name, printed);
    EXPECT_TRUE(printed.error.empty()) << printed.error;
    // Each chosen report must take exactly one page; one that ran on to a second sheet would fail
    // here.
    EXPECT_EQ(printed.pages.size(), sheets.size());
}

// The house's name replaces the default index in the test's name, so one house can be picked with
// a test filter.
INSTANTIATE_TEST_SUITE_P(Houses, HouseUnderTheRoof, ::testing::ValuesIn(houses()),
                         [](const ::testing::TestParamInfo<RoofedHouse>& info) { return info.param.name; });

}  // namespace
