// The model-to-3D mediator and its builders on houses of the project
// singleton; no GL is needed to build.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "geometry/polygons/polygon3d.h"
#include "model/core/basement.h"
#include "model/core/floor.h"
#include "model/core/slab.h"
#include "model/core/tests/house_test_support.h"
#include "model/roof/enda_beam.h"
#include "model/roof/ridge_beam.h"
#include "model/roof/roof.h"
#include "model/roof/tests/roof_test_support.h"
#include "model/roof/truss.h"
#include "model/walls/beam_profile.h"
#include "model/walls/embrasure.h"
#include "model/walls/wall.h"
#include "view3d/interactive/tests/test_house.h"
#include "view3d/mediator/logic3d_mediator.h"
#include "view3d/scene/mesh.h"
#include "view3d/scene/mesh_triangulation.h"
#include "view3d/scene/scene.h"
#include "view3d/scene/scene_object.h"

namespace {

using math::geometry3D::Point;
using math::geometry3D::Vector;
using logic_model::Embrasure;

// The scene is a singleton and outlives each test, so it is emptied before and after. At the end
// it is emptied before the base fixture's teardown, because a wall's item carries the wall's
// address as its pick id.
class MediatorTest : public irr3d_test::TestHouseFixture {
protected:
    void SetUp() override
    {
        TestHouseFixture::SetUp();
        View3D::Scene::Instance().clearItems();
    }
    void TearDown() override
    {
        View3D::Scene::Instance().clearItems();
        TestHouseFixture::TearDown();
    }

    // Names in scene order, which is the order of adding. Tests read positions from it as well as
    // counts, such as the wall's view standing after its logs.
    static std::vector<std::string> names()
    {
        std::vector<std::string> out;
        View3D::Scene& scene = View3D::Scene::Instance();
        for (int i = 0; i < scene.getItemCount(); ++i)
            out.push_back(scene.getItem(i)->getName());
        return out;
    }
    // Compares the whole of getName, while items below asks each item's own hasName.
    static int count(const std::string& name)
    {
        const auto all = names();
        return static_cast<int>(std::count(all.begin(), all.end(), name));
    }
    static std::vector<std::shared_ptr<View3D::SceneItem>> items(const std::string& name)
    {
        std::vector<std::shared_ptr<View3D::SceneItem>> out;
        View3D::Scene& scene = View3D::Scene::Instance();
        for (int i = 0; i < scene.getItemCount(); ++i)
            if (scene.getItem(i)->hasName(name))
                out.push_back(scene.getItem(i));
        return out;
    }

    // A roof with one truss of two rafters, one valley and one ridge beam.
    void addRoof()
    {
        house().addRoof("Крыша", 2500);
        logic_model::Roof& roof = house().getRoofs().back();
        using P3 = math::geometry3D::Point;
        roof.setGeometry({P3(0, 0, 0), P3(4000, 0, 0), P3(4000, 4000, 0), P3(0, 4000, 0)},
                         {logic_model::RoofEdge(0, 1), logic_model::RoofEdge(1, 2), logic_model::RoofEdge(2, 3),
                          logic_model::RoofEdge(3, 0)});
        auto truss = std::make_unique<logic_model::Truss>();
        // The three points make two rafters, each rising 1000 over a run of 2000. The profile goes
        // in by address, here and for the two beams below.
        truss->setProfile(&rafters);
        truss->setGeometry({P3(0, 2000, 0), P3(2000, 2000, 1000), P3(4000, 2000, 0)}, Vector(0, 0, 0),
                           Vector(0, 0, 0));
        roof.appendTruss(std::move(truss));
        auto valley = std::make_unique<logic_model::EndaBeam>();
        valley->setProfile(&valleys);
        roof.appendEndaBeam(std::move(valley));
        // The guide points are opposite corners in world coordinates: 0 and 2 here, 1 and 3 for
        // the ridge beam, so the two beams lie on the diagonals of the 4000 by 4000 outline.
        roof.getEndaBeams()[0]->setGuidePoints(roof.getWorldPoint(0), roof.getWorldPoint(2));
        auto ridge = std::make_unique<logic_model::RidgeBeam>();
        ridge->setProfile(&ridges);
        roof.appendRidgeBeam(std::move(ridge));
        roof.getRidgeBeams()[0]->setGuidePoints(roof.getWorldPoint(1), roof.getWorldPoint(3));
    }

    // A mediator of the fixture's own, not the one Instance gives, so a hook set by one test ends
    // with that test.
    View3D::Logic3DMediator mediator;
    // The three profiles are members and not locals of addRoof because the roof's elements are
    // given their addresses; as members they last until after TearDown.
    logic_model::Profile rafters = roof_test::profileOf(logic_model::Profile::kRafters, 50, 150);
    logic_model::Profile valleys = roof_test::profileOf(logic_model::Profile::kValleyBeams, 100, 200);
    logic_model::Profile ridges = roof_test::profileOf(logic_model::Profile::kRidgeBeams, 150, 150);
};

TEST_F(MediatorTest, EmptyHouseGivesAnEmptySceneWithTheGroundAtZero)
{
    // A stray item goes in first, so the count of 0 shows that buildAll empties the scene even
    // when the house has nothing to build.
    View3D::Scene::Instance().addItem(View3D::makeBeamSceneObject({}, {}, false, false));
    mediator.buildAll();
    EXPECT_EQ(0, View3D::Scene::Instance().getItemCount());
    EXPECT_EQ(0.0, mediator.getGroundLevel());
    EXPECT_EQ(0.0, View3D::Scene::Instance().getGroundLevel());
}

TEST_F(MediatorTest, GroundBelowFoundationAndFirstSubstrateBeam)
{
    house().addBasementBand(Point(0, 0, 0), Point(3000, 0, 0));
    house().addSubstrateBeam(Point(0, 0, 0), Point(3000, 0, 0),
                             logic_model::BeamProfile(150, 200, 200, 0, "Брус", "Б"));
    logic_model::getProjectParams().basement.foundationLevel = 500;
    // The foundation level of 500 and the 200 of the substrate beam's profile add up: -(500 + 200)
    // = -700.
    EXPECT_NEAR(-700.0, mediator.getGroundLevel(), 1e-9);
}

TEST_F(MediatorTest, WallOfThreeCoursesOfTwoLogsGivesSixLogsThenItsWall)
{
    logic_model::Wall* wall = draw(Point(0, 0, 0), Point(0, 0, 4000), 2);
    // Each course's log is cut at 1500, so three courses give 3 x 2 = 6 logs. The wall's own view
    // follows them as the seventh item, index 6, and has the six logs as its children.
    for (logic_model::BeamsRow& row : wall->getRows())
        row.getBeams().front().split(1500);
    mediator.buildAll();
    const auto all = names();
    ASSERT_EQ(7u, all.size());
    EXPECT_EQ(6, count("WallBeam"));
    EXPECT_EQ("", all.back());
    auto* wallView = dynamic_cast<View3D::WallView*>(View3D::Scene::Instance().getItem(6).get());
    ASSERT_NE(nullptr, wallView);
    EXPECT_EQ(6u, wallView->getChildren().size());
    // The pick id is the wall's address as an integer, so it leads back to the wall only while
    // that wall exists.
    EXPECT_EQ(reinterpret_cast<std::intptr_t>(wall), wallView->getPickId());
}

TEST_F(MediatorTest, HiddenKindStaysHiddenAcrossARebuild)
{
    draw(Point(0, 0, 0), Point(0, 0, 4000), 2);
    addRoof();
    mediator.buildAll();
    ASSERT_EQ(4, count("Truss"));  // two rafters, the valley and the ridge beam
    // One call hides rafters, valley and ridge beam together, since all four items share the kind
    // name. The rebuild makes the items anew, so the hidden state has to be carried over by name;
    // the logs are checked to show that it does not spread to another kind.
    View3D::Scene::Instance().setVisibleByName("Truss", false);
    mediator.buildAll();
    for (const auto& item : items("Truss"))
        EXPECT_FALSE(item->isVisible());
    for (const auto& item : items("WallBeam"))
        EXPECT_TRUE(item->isVisible());
}

TEST_F(MediatorTest, FailingBuilderKeepsItsItemsAndTheOthersBuild)
{
    buildTestHouse();
    int logs = 0;
    // The hook runs before an item is added, so throwing at the eleventh log leaves exactly ten in
    // the scene. The exception must not leave buildAll, and the openings, which are built after
    // the wall beams, must still appear.
    mediator.setBeforeItemHook([&logs](const std::string& kind) {
        if (kind == "WallBeam" && ++logs == 11)
            throw std::runtime_error("broken log");
    });
    mediator.buildAll();
    EXPECT_EQ(10, count("WallBeam"));
    EXPECT_GT(count("Embrasure"), 0);
}

TEST_F(MediatorTest, OpeningsByFillingKind)
{
    // What one opening should give. The test finds the transom by position, right after the frame
    // bars and uprights, so the order in which the builder adds items matters as well as their
    // number. The 1200 window gives 4 + 2 + 1 + 1 = 8 items, the 1000 window 7 for want of a
    // transom, and the empty opening none.
    struct Case {
        int kind;
        double height;
        int frameBars, panes, uprights, transoms;
        double transomAt;
    };
    for (const Case& c : {Case{Embrasure::kEmptyOpening, 1200, 0, 0, 0, 0, 0}, Case{Embrasure::kDoor, 2000, 4, 2, 0, 0, 0},
                          Case{Embrasure::kWindow, 1200, 4, 2, 1, 1, 780}, Case{Embrasure::kWindow, 1000, 4, 2, 1, 0, 0}}) {
        SCOPED_TRACE(c.kind);
        SCOPED_TRACE(c.height);
        // Taking wall 0 until none is left makes the wall drawn below the only one, so each
        // opening item found belongs to the present case.
        while (house().getWallsCount() > 0)
            house().removeWall(house().getWall(0));
        logic_model::Wall* wall = draw(Point(0, 0, 0), Point(0, 0, 6000), 14);
        ASSERT_NE(nullptr, irr3d_test::addOpening(*wall, c.kind, 1000, 1200, c.height, 800));
        // buildOpenings is run on its own here, without buildAll, so the items of the case before
        // have to be cleared by hand.
        View3D::Scene::Instance().clearItems();
        mediator.buildOpenings();
        const auto openings = items("Embrasure");
        ASSERT_EQ(static_cast<std::size_t>(c.frameBars + c.panes + c.uprights + c.transoms), openings.size());
        if (c.transoms) {
            // The transom's 40 mm section hangs from 780 (two thirds of 1200, less 20)
            // above the opening's foot, where the lowest frame bar stands.
            const math::Extent e = openings[static_cast<std::size_t>(c.frameBars + c.uprights)]->getExtent();
            // Starts above any bar, so the first one replaces it. Either of top and bottom may be
            // the smaller value, hence the minimum over both, and the max and min taken of the
            // transom's extent: it should span from foot + 740 to foot + 780.
            double foot = 1e9;
            for (int i = 0; i < c.frameBars; ++i) {
                const math::Extent bar = openings[static_cast<std::size_t>(i)]->getExtent();
                foot = std::min({foot, bar.top, bar.bottom});
            }
            EXPECT_EQ(c.height, wall->getEmbrasure(0)->getHeight());
            EXPECT_NEAR(foot + c.transomAt, std::max(e.top, e.bottom), 1e-6);
            EXPECT_NEAR(foot + c.transomAt - 40.0, std::min(e.top, e.bottom), 1e-6);
        }
    }
}

// The frame follows each edge of the contour, even a tiny one, while the pane treats points this
// close as one corner. Five points therefore give five bars but a pane of four corners.
TEST_F(MediatorTest, PointsTwoMillimetresApartGiveATwoMillimetreBarAndOnePaneCorner)
{
    logic_model::Wall* wall = draw(Point(0, 0, 0), Point(0, 0, 6000), 14);
    logic_model::EmbrasureContour contour;
    // A rectangle with one more point on its top, 2 mm after the top's start.
    contour.setPoints({Point(0, 0, 0), Point(0, 1000, 0), Point(0, 1000, 2), Point(0, 1000, 1000), Point(0, 0, 1000)});
    contour.setKind(6);
    ASSERT_TRUE(wall->addEmbrasure(logic_model::EmbrasurePlacement{1000, 800, false}, contour, Embrasure::kDoor));
    mediator.buildOpenings();
    const auto openings = items("Embrasure");
    ASSERT_EQ(7u, openings.size());  // five frame bars and two panes
    int shortBars = 0;
    for (int i = 0; i < 5; ++i) {
        // The wall runs along z, so the edge between z 0 and z 2 shows as a bar 2 long in the z
        // extent. The limit of 60 on its height keeps the bar from spreading upwards.
        const math::Extent e = openings[static_cast<std::size_t>(i)]->getExtent();
        const double along = std::fabs(e.zmax - e.zmin);
        const double up = std::fabs(e.top - e.bottom);
        if (std::fabs(along - 2.0) < 1e-6 && up < 60.0)
            ++shortBars;
    }
    EXPECT_EQ(1, shortBars);
    for (std::size_t i = 5; i < 7; ++i) {
        const auto* view = dynamic_cast<View3D::ModelElementView*>(openings[i].get());
        ASSERT_NE(nullptr, view);
        const auto* pane = dynamic_cast<View3D::SceneObject*>(view->getParts().front().get());
        ASSERT_NE(nullptr, pane);
        // A mesh may repeat a position among its vertices, so only different positions are
        // counted. Had the two close points both stayed corners, there would be 2 x 5 = 10 and not
        // 8.
        std::vector<Point> distinct;
        for (const Point& v : pane->getMesh().vertices)
            if (std::find(distinct.begin(), distinct.end(), v) == distinct.end())
                distinct.push_back(v);
        EXPECT_EQ(8u, distinct.size());  // four corners, front and back
    }
}

TEST_F(MediatorTest, FloorFacingDownIsTheSolidOfItsReverse)
{
    const int index = house().addSlab(2500, "Перекрытие");
    logic_model::Slab* slab = house().getSlab(index);
    std::vector<Point> outline{Point(0, 0, 0), Point(4000, 0, 0), Point(4000, 0, 3000), Point(0, 0, 3000)};
    // Makes the outline face up whichever way the points were listed, so that its reverse surely
    // faces down; the check below confirms a normal of -1 along y.
    if (math::geometry3D::polygonNormal(outline).y < 0)
        std::reverse(outline.begin(), outline.end());
    std::vector<Point> reversed(outline.rbegin(), outline.rend());
    ASSERT_NEAR(-1.0, math::geometry3D::polygonNormal(reversed).y, 1e-12);
    for (const auto& points : {outline, reversed}) {
        logic_model::Floor floor;
        floor.setOutline(points);
        floor.setThickness(40);
        ASSERT_TRUE(slab->addFloor(floor));
    }
    mediator.buildFloors();
    const auto floors = items("Floor");
    ASSERT_EQ(2u, floors.size());
    const math::Extent up = floors[0]->getExtent();
    const math::Extent down = floors[1]->getExtent();
    EXPECT_NEAR(40.0, std::fabs(up.top - up.bottom), 1e-9);
    // All six limits must agree. If the thickness were laid along each outline's own normal, the
    // reversed floor would lie on the other side of the plane, with its y limits 40 away.
    for (auto pair : {std::make_pair(up.left, down.left), std::make_pair(up.right, down.right),
                      std::make_pair(up.top, down.top), std::make_pair(up.bottom, down.bottom),
                      std::make_pair(up.zmin, down.zmin), std::make_pair(up.zmax, down.zmax)})
        EXPECT_NEAR(pair.first, pair.second, 1e-9);
}

// Areas in the plan of the triangles of a foundation's caps, by the way they
// face: a cap of holes joined by bridges must cover the outline less the
// holes, nothing more and nothing less, and face one way only.
struct CapAreas {
    // The first word of a name is the cap's level, the second the way the winding makes the
    // triangle face. The two ways are summed apart, as positive areas, so a triangle turned
    // wrongly cannot cancel a right one.
    double bottomDown = 0, bottomUp = 0, topDown = 0, topUp = 0;
};

// Adds to the sums already in areas, so one CapAreas can gather several meshes. The lowest and
// highest levels are found anew for each mesh, and its caps are the triangles lying wholly in one
// of them.
void addCapAreas(const View3D::Mesh& mesh, CapAreas& areas)
{
    double low = 1e300, high = -1e300;
    for (const Point& p : mesh.vertices) {
        low = std::min(low, p.y());
        high = std::max(high, p.y());
    }
    for (const View3D::MeshFace& face : mesh.faces) {
        // Only triangles are measured; a larger face left whole would be missing from the sums, so
        // meshes must come here triangulated.
        if (face.corners.size() != 3)
            continue;
        const Point& a = mesh.vertices[static_cast<std::size_t>(face.corners[0].vertex)];
        const Point& b = mesh.vertices[static_cast<std::size_t>(face.corners[1].vertex)];
        const Point& c = mesh.vertices[static_cast<std::size_t>(face.corners[2].vertex)];
        // Half the y part of the cross product is the triangle's signed area in the plan. For a
        // (0,0,0), b (2,0,0), c (0,0,2) the y part is -4, so facing is -2: an area of 2 facing
        // down.
        const double facing = (b - a).cross(c - a).y / 2.0;
        // All three corners must be at the level. A triangle of a side wall has corners at both
        // levels and so counts for neither cap.
        const bool atBottom = std::fabs(a.y() - low) < 1e-6 && std::fabs(b.y() - low) < 1e-6 && std::fabs(c.y() - low) < 1e-6;
        const bool atTop = std::fabs(a.y() - high) < 1e-6 && std::fabs(b.y() - high) < 1e-6 && std::fabs(c.y() - high) < 1e-6;
        if (atBottom)
            (facing < 0 ? areas.bottomDown : areas.bottomUp) += std::fabs(facing);
        if (atTop)
            (facing < 0 ? areas.topDown : areas.topUp) += std::fabs(facing);
    }
}

struct FoundationStrips {
    const char* name;
    // Start and end of the axis of each strip laid inside the ring. Some cases run a strip
    // backwards, as ThreeHoles does from z 6000 to 0, so the result must not hang on the direction
    // of drawing.
    std::vector<std::pair<Point, Point>> inner;
    // In the tee case a half strip counts from the edge of the middle strip to the edge of the
    // ring, 400 x 2600 = 1.04e6, so the sum is 12.0e6 + 3.44e6 + 3 x 1.04e6 = 18.56e6.
    double area;  // mm², reckoned by hand
};

class FoundationCapTest : public MediatorTest, public ::testing::WithParamInterface<FoundationStrips> {};

// A ring of 400 mm strips on 9000 (x) by 6000 (z): 9400 x 6400 - 8600 x 5600;
// a strip along z adds 400 x 5600, one along x 400 x 8600, less 400 x 400
// where two cross.
const FoundationStrips kFoundationStrips[] = {
    {"OneHole", {}, 12.0e6},
    {"TwoHoles", {{Point(4000, 0, 0), Point(4000, 0, 6000)}}, 14.24e6},
    {"ThreeHoles", {{Point(6000, 0, 6000), Point(6000, 0, 0)}, {Point(3000, 0, 0), Point(3000, 0, 6000)}}, 16.48e6},
    {"FourHolesInARow",
     {{Point(2000, 0, 0), Point(2000, 0, 6000)},
      {Point(7000, 0, 0), Point(7000, 0, 6000)},
      {Point(4500, 0, 6000), Point(4500, 0, 0)}},
     18.72e6},
    {"FourHolesByACross", {{Point(4500, 0, 0), Point(4500, 0, 6000)}, {Point(0, 0, 3000), Point(9000, 0, 3000)}},
     17.52e6},
    {"NineHolesByTwoCrosses",
     {{Point(3000, 0, 0), Point(3000, 0, 6000)},
      {Point(6000, 0, 6000), Point(6000, 0, 0)},
      {Point(0, 0, 2000), Point(9000, 0, 2000)},
      {Point(9000, 0, 4000), Point(0, 0, 4000)}},
     22.72e6},
    // The steps between the holes here fence more than the strips cover, the
    // other way round.
    {"SixHolesStepsOutweighTheStrips",
     {{Point(8000, 0, 6000), Point(8000, 0, 0)},
      {Point(0, 0, 3000), Point(9000, 0, 3000)},
      {Point(1000, 0, 0), Point(1000, 0, 6000)}},
     19.6e6},
    {"FiveHolesByTees",
     {{Point(1000, 0, 3000), Point(1000, 0, 6000)},
      {Point(0, 0, 3000), Point(9000, 0, 3000)},
      {Point(8000, 0, 0), Point(8000, 0, 3000)},
      {Point(4500, 0, 0), Point(4500, 0, 3000)}},
     18.56e6},
};

TEST_P(FoundationCapTest, CapsCoverThePlanAreaFacingOutwards)
{
    // Four bands, each starting where the last one ended, close the ring that all cases share; the
    // case's inner strips then divide its hole.
    house().addBasementBand(Point(0, 0, 0), Point(9000, 0, 0));
    house().addBasementBand(Point(9000, 0, 0), Point(9000, 0, 6000));
    house().addBasementBand(Point(9000, 0, 6000), Point(0, 0, 6000));
    house().addBasementBand(Point(0, 0, 6000), Point(0, 0, 0));
    for (const auto& strip : GetParam().inner)
        house().addBasementBand(strip.first, strip.second);
    const double area = GetParam().area;

    // As the scene draws it.
    mediator.buildAll();
    const auto basements = items("Basement");
    ASSERT_EQ(1u, basements.size());
    auto* view = dynamic_cast<View3D::ModelElementView*>(basements[0].get());
    ASSERT_NE(nullptr, view);
    CapAreas scene;
    for (const auto& part : view->getParts()) {
        auto* object = dynamic_cast<View3D::SceneObject*>(part.get());
        ASSERT_NE(nullptr, object);
        addCapAreas(object->getMesh(), scene);
    }
    // As the interactive view takes it, unturned.
    CapAreas raw;
    // The solids come with whole faces, so they are triangulated first; addCapAreas would pass
    // over a face of more than three corners.
    for (const auto& solid : house().getBasement().buildGeometry3D())
        addCapAreas(View3D::triangulateMesh(View3D::Mesh::fromPolyhedron(solid)), raw);
    // The scene winds every face clockwise seen from outside; the solid as
    // built, before the scene turns it, counter-clockwise.
    EXPECT_NEAR(area, scene.bottomUp, 1.0);
    EXPECT_NEAR(area, scene.topDown, 1.0);
    // Exact area the right way is not enough by itself: the wrong way must come to nothing too. A
    // cap folded over itself would add the same excess to both sums.
    EXPECT_NEAR(0.0, scene.bottomDown + scene.topUp, 1.0);
    EXPECT_NEAR(area, raw.bottomDown, 1.0);
    EXPECT_NEAR(area, raw.topUp, 1.0);
    EXPECT_NEAR(0.0, raw.bottomUp + raw.topDown, 1.0);
}

// The case's name becomes part of the test's name, so it must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Strips, FoundationCapTest, ::testing::ValuesIn(kFoundationStrips),
                         [](const ::testing::TestParamInfo<FoundationStrips>& info) { return info.param.name; });

}  // namespace
