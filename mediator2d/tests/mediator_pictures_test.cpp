// The row-layout sheet, the foundation plan and the slab plan as their
// editors would show them, drawn off screen from what the mediator builds and
// kept in the test artifacts for a person to look at; each checked where its
// values put its parts.
#include <filesystem>

#include <gtest/gtest.h>

#include "mediator2d/annotations/annotations_mediator.h"
#include "mediator2d/foundation/basement_mediator.h"
#include "mediator2d/slab/slab_mediator.h"
#include "mediator2d/tests/mediator_picture.h"
#include "mediator2d/tests/mediator_test_support.h"
#include "model/core/floor.h"
#include "model/core/slab.h"
#include "model/walls/beam_profile.h"
#include "model/walls/embrasure.h"
#include "model/walls/house_axis.h"

namespace {

using math::geometry2D::Point;
using Point3 = math::geometry3D::Point;
using mediator_test::SheetPicture;

std::filesystem::path artifact(const char* name) { return std::filesystem::path(TARVEL_TEST_ARTIFACTS_DIR) / name; }

class MediatorPictures : public mediator_test::MediatorFixture {
protected:
    // The picture written, readable by ImageMagick when it is installed, and
    // of more than white and one ink.
    void expectWritten(const SheetPicture& picture, const char* name)
    {
        ASSERT_TRUE(picture.write(artifact(name)));
        EXPECT_GE(picture.colourCount(), 3u);
        const long counted = mediator_test::imageMagickColourCount(artifact(name));
        if (counted >= 0) {
            EXPECT_GE(counted, 3) << name;
        }
    }
    void addJoistProfile()
    {
        logic_model::Profile joist;
        joist.setKind(logic_model::Profile::kFloorBeams);
        joist.setSection(logic_model::BeamProfile(50, 200, 200, 0, "Балка перекрытий", "БП"));
        house().getProfileLibrary()->addProfile(joist);
    }
    // The 6 x 9 m rectangle of walls, courses 0 .. last, in plan coordinates.
    void drawHouse(int last)
    {
        const Point corners[] = {Point(0, 0), Point(6000, 0), Point(6000, 9000), Point(0, 9000)};
        for (int i = 0; i < 4; ++i)
            drawWall(mediator().toModelPoint(corners[i]), mediator().toModelPoint(corners[(i + 1) % 4]), last);
    }
};

// A 6000 wall on its axis between two crossing walls, twenty courses, a
// 1200 x 1200 window 1000 from its start and 900 above its bottom.
TEST_F(MediatorPictures, RowLayoutSheetOfAnAxis)
{
    addWallProfile();
    logic_model::Wall* wall = drawWall(Point3(0, 0, 0), Point3(0, 0, 6000), 19);
    drawWall(Point3(0, 0, 0), Point3(6000, 0, 0), 19);
    drawWall(Point3(0, 0, 6000), Point3(6000, 0, 6000), 19);
    {
        logic_model::EmbrasurePlacement placement;
        placement.offset = 1000;
        placement.level = 900;
        logic_model::EmbrasureContour contour;
        contour.setPoints({Point3(0, 0, 0), Point3(0, 1200, 0), Point3(0, 1200, 1200), Point3(0, 0, 1200)});
        logic_model::HouseUpdateGuard bracket;
        ASSERT_TRUE(wall->addEmbrasure(placement, contour, 0));
    }
    const logic_model::HouseAxis& axis = *walls().findAxis(wall->getStartPoint(), wall->getEndPoint());

    model_editor::EditorViewSet set;
    walls().makeRowLayoutViews(axis, set);
    model_editor::ViewList views, annotations;
    walls().makeWallElevationViews(axis, views);
    mediator().annotations->makeViews(set, annotations);

    // 8 sheet millimetres a pixel from (-1600, -1600): the wall, its bubbles
    // and chains below, its level marks to the right, the scale to the left.
    SheetPicture picture(1250, 750, -1600, -1600, 8.0);
    ASSERT_TRUE(picture.isReady());
    picture.host().kind = 1;
    picture.host().hasAxis = true;
    picture.host().axisStart = axis.getStartPoint();
    picture.host().axisEnd = axis.getEndPoint();
    picture.draw(views, annotations);
    expectWritten(picture, "row_layout_axis.png");

    const double base = wall->getStartPoint().y();
    const double top = base + wall->getHeight();
    // Window marks keep their pixel offsets: at this scale the opening
    // chain lies 320 below the sheet's base line, the axis chain 640, the
    // bubbles about 890, and the level marks' arrows 400 right of x 6600.
    struct Mark {
        const char* what;
        Point at;
    } const marks[] = {
        {"a log below the window", Point(3000, base + 400)},
        {"a log above the window", Point(1600, base + 2800)},
        {"the window's left edge", Point(1000, base + 1500)},
        {"the left crossing's bubble", Point(0, -890)},
        {"the right crossing's bubble", Point(6000, -890)},
        {"the opening chain", Point(3000, -320)},
        {"the axis chain", Point(3000, -640)},
        {"the level mark of the window's sill", Point(7000, base + 900)},
        {"the level mark of the window's head", Point(7000, base + 2100)},
        {"the height scale", Point(-500, (base + top) / 2)},
        {"the label of the lowest log", Point(6150, base + 80)},
    };
    for (const Mark& m : marks)
        EXPECT_TRUE(picture.inkNear(m.at, 3)) << m.what;
    // Between the level marks and below the chains: white.
    EXPECT_TRUE(picture.at(Point(7000, base + 1500)).white());
    EXPECT_TRUE(picture.at(Point(3000, -1300)).white());
}

// Four 400 bands on the 6 x 9 m house's axes, a plate in the first room and
// the axis grid in its foundation variant.
TEST_F(MediatorPictures, FoundationPlan)
{
    addWallProfile();
    drawHouse(14);
    View2D::BasementMediator& basement = *mediator().basement;
    basement.addBandRect({0, 6000, 0, 9000});
    basement.addPlatePolygon({Point(1000, 1000), Point(1000, 3000), Point(4000, 3000), Point(4000, 1000)});
    ASSERT_EQ(house().getBasement().getBandsCount(), 4u);

    model_editor::ViewList views, annotations;
    basement.makeViews(views, false);
    model_editor::EditorViewSet set;
    basement.addAxisViews(set);
    mediator().annotations->makeViews(set, annotations);

    SheetPicture picture(900, 1200, -1500, -1500, 10.0);
    ASSERT_TRUE(picture.isReady());
    picture.host().kind = 5;
    picture.draw(views, annotations);
    expectWritten(picture, "foundation_plan.png");

    // The bands and the plate are drawn as outlines.
    struct Mark {
        const char* what;
        Point at;
    } const marks[] = {
        {"the front band's outer edge", Point(3000, -200)},
        {"the front band's inner edge", Point(3000, 200)},
        {"the left band's outer edge", Point(-200, 4500)},
        {"the back band's axis line", Point(3000, 9000)},
        {"the plate's left edge", Point(1000, 2000)},
        {"the plate's top edge", Point(2500, 3000)},
    };
    for (const Mark& m : marks)
        EXPECT_TRUE(picture.inkNear(m.at, 2)) << m.what;
    // Bubbles of the axes stand outside the house.
    int bubbles = 0;
    for (const Point& p : {Point(0, -900), Point(6000, -900), Point(-900, 0), Point(-900, 9000), Point(0, 9900),
                           Point(6000, 9900), Point(6900, 0), Point(6900, 9000)})
        bubbles += picture.inkNear(p, 25) ? 1 : 0;
    EXPECT_GE(bubbles, 2);
    // Inside the house away from the plate, and inside the plate: white.
    EXPECT_TRUE(picture.at(Point(3000, 6000)).white());
    EXPECT_TRUE(picture.at(Point(2500, 2000)).white());
}

// The slab at 2800 over the house: the walls grey beneath, joists every 600,
// a floor, a group mark across the joists and the axis grid.
TEST_F(MediatorPictures, SlabPlan)
{
    addWallProfile();
    addJoistProfile();
    // Twenty courses reach through the joists' zone (2600 .. 2800).
    drawHouse(19);
    View2D::SlabMediator& slabs = *mediator().slab;
    const int s = slabs.addSlab({2800, "Перекрытие"});
    View2D::SlabFillParams fill;
    fill.step = 600;
    fill.topLevel = 2800;
    slabs.fillSlabSquare(s, Point(0, 0), Point(6000, 9000), fill);
    ASSERT_GT(house().getSlab(s)->getCoverBeamsCount(), 5);
    {
        logic_model::Floor floor;
        floor.setOutline({mediator().toModelPoint(Point(3600, 5000)), mediator().toModelPoint(Point(3600, 8500)),
                          mediator().toModelPoint(Point(5800, 8500)), mediator().toModelPoint(Point(5800, 5000))});
        floor.setThickness(50);
        floor.setLevel(2800);
        logic_model::HouseUpdateGuard bracket;
        slabs.addFloor(s, floor);
    }
    slabs.addBeamsGroup({s, {0, 1, 2, 3}, math::Extent(-100, 2000, 1900, 2000, 0, 0), true, Point3(900, 2000, 0), "БП1"});

    model_editor::ViewList views, annotations;
    // The slab editor greys the walls beneath and keeps them from picks.
    slabs.makeUnderlayViews(s, views);
    for (const auto& view : views)
        view->disable();
    slabs.makeViews(s, views);
    model_editor::EditorViewSet set;
    slabs.addAxisViews(set);
    mediator().annotations->makeViews(set, annotations);

    SheetPicture picture(900, 1200, -1500, -1500, 10.0);
    ASSERT_TRUE(picture.isReady());
    picture.host().kind = 4;
    picture.draw(views, annotations);
    expectWritten(picture, "slab_plan.png");

    // The floor's fill between two joists; the group line between the first
    // two joists.
    // Across the front wall between two joists: its outline grey, nothing black.
    int grey = 0, black = 0;
    for (int y = picture.py(-300); y <= picture.py(300); ++y) {
        const SheetPicture::Rgb c = picture.pixel(picture.px(2700), y);
        grey += (c.r == c.g && c.g == c.b && c.r > 150 && c.r < 230) ? 1 : 0;
        black += (c.r < 80 && c.g < 80 && c.b < 80) ? 1 : 0;
    }
    EXPECT_GT(grey, 0) << "the front wall beneath, grey";
    EXPECT_EQ(black, 0);
    EXPECT_FALSE(picture.at(Point(2700, -60)).white()) << "the wall's course fill";
    EXPECT_TRUE(picture.inkNear(Point(600, 4000), 2)) << "a joist";
    const SheetPicture::Rgb floor = picture.at(Point(4500, 6700));
    EXPECT_FALSE(floor.white()) << "the floor";
    EXPECT_FALSE(floor.r == floor.g && floor.g == floor.b) << "the floor's tint";
    EXPECT_TRUE(picture.inkNear(Point(300, 2000), 2)) << "the group's line";
    EXPECT_TRUE(picture.at(Point(2700, 4000)).white()) << "between the joists";
}

}  // namespace
