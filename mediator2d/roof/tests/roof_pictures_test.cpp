// The roof plan, a truss sheet and an axis elevation under a gable roof,
// built through the mediator and drawn off screen on white, the annotations
// in window pixels through a host that maps the drawing onto the picture.
#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <tuple>

#include <gtest/gtest.h>

#include "mediator2d/annotations/annotations_mediator.h"
#include "mediator2d/roof/roof_mediator.h"
#include "mediator2d/tests/mediator_test_support.h"
#include "model/core/profile.h"
#include "model/roof/roof.h"
#include "model/roof/tests/roof_fill_test_support.h"
#include "model/roof/truss.h"
#include "model/walls/house_axis.h"
#include "platform/offscreen_gl/offscreen_gl_context.h"
#include "platform/offscreen_gl/png_file.h"
#include "view2d/elements/roof/roof_on_axis_view.h"
#include "view2d/framework/gl_font_manager.h"

namespace {

using math::geometry2D::Point;
using model_editor::ViewList;

// Maps the drawing's rectangle onto the picture, as an editor window would.
class PictureHost : public model_editor::ViewHost {
public:
    // Holds its own copy of the rectangle. Its width and height must not be zero, since
    // worldToScreen divides by them.
    PictureHost(const math::AlignRect& world, int width, int height) : world_(world), width_(width), height_(height)
    {
    }
    void recordViewState(model_editor::View&) override {}
    void restoreViewState(model_editor::View&) override {}
    Point worldToScreen(const Point& p) const override
    {
        // Linear map with y growing upwards from the bottom edge, which agrees with the pixel
        // projection that draw sets for annotations. For a world from -2500 to 10500 and a 1000
        // pixel picture, x = 4000 gives 6500 / 13000 * 1000 = 500.
        return Point((p.x - world_.left) / world_.width() * width_, (p.y - world_.bottom) / world_.height() * height_);
    }
    Point screenToWorld(const Point& p) const override
    {
        // Exact inverse of worldToScreen: pixel 500 of 1000 gives -2500 + 0.5 * 13000 = 4000. The
        // coordinate is floating point, so dividing by the int width keeps the fraction.
        return Point(world_.left + p.x / width_ * world_.width(), world_.bottom + p.y / height_ * world_.height());
    }
    math::AlignRect getVisibleRect() const override { return world_; }
    math::AlignRect getClientRect() const override { return math::AlignRect(0, 0, width_, height_); }

private:
    math::AlignRect world_;
    int width_;
    int height_;
};

class RoofPictures : public mediator_test::MediatorFixture {
protected:
    static constexpr int kWidth = 1000;
    static constexpr int kHeight = 1000;

    void SetUp() override
    {
        // The base fixture goes first, because everything below works on its house and mediators;
        // gtest calls only this override, not the base one.
        MediatorFixture::SetUp();
        addWallProfile();
        logic_model::Profile rafters;
        rafters.setKind(logic_model::Profile::kRafters);
        rafters.setSection(logic_model::BeamProfile(50, 150, 150, 0.0, "Стропило", "Ст"));
        house().getProfileLibrary()->addProfile(rafters);
        // The walls have to stand before the fill at the end of SetUp: trusses without a support
        // are left out, and the tests need some to draw.
        walls().addWallRect(View2D::WallRect{0, 6000, 0, 9000, 0, 14});
        // A gable over the house: the ridge along plan x at plan y 4500.
        mediator().roof->addRoof("Крыша", 2500.0);
        roof_fill_test::makeGable(*house().getRoof(0), 6000, 4500, 30, 4500);
        std::vector<int> surfaces;
        // Lists each surface index of the roof, so the fill covers both slopes and not just one.
        for (unsigned s = 0; s < house().getRoof(0)->getSurfaceCount(); ++s)
            surfaces.push_back(static_cast<int>(s));
        View2D::TrussFillRequest fill;
        fill.edge = 0;
        fill.surfaces = surfaces;
        fill.step = 1000;
        mediator().roof->fillTrussesPerpendicular(0, fill);
    }

    // Draws the element views in drawing units and the annotation views in
    // window pixels; writes the picture and tells how many colours it holds.
    std::size_t draw(const std::string& name, const math::AlignRect& world, const ViewList& elements,
                     const ViewList& annotations)
    {
        // The context lives until draw returns. It must be current before the first GL call, and
        // its token ties the font manager to it until releaseContext below.
        platform::OffscreenGlContext context(kWidth, kHeight);
        EXPECT_TRUE(context.makeCurrent());
        Text::GLFontManager::Instance().useContext(context.token());
        PictureHost host(world, kWidth, kHeight);
        glDisable(GL_DEPTH_TEST);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glClearColor(1.0f, 1.0f, 1.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        // gluOrtho2D multiplies the current matrix, hence the identity loaded before it here and
        // again before the pixel projection. The picture is square, so a caller that wants true
        // proportions passes a square world rectangle.
        gluOrtho2D(world.left, world.right, world.bottom, world.top);
        for (const auto& view : elements)
            view->render();
        glLoadIdentity();
        gluOrtho2D(0, kWidth, 0, kHeight);
        for (const auto& view : annotations) {
            // The host is attached before updateGeometry, so that the view can convert drawing
            // units to pixels while it builds its geometry.
            view->attachEditor(&host);
            view->updateGeometry();
            view->render();
        }
        const std::vector<std::uint8_t> rgba = context.readRgba();
        const std::filesystem::path file = std::filesystem::path(TARVEL_TEST_ARTIFACTS_DIR) / name;
        std::filesystem::create_directories(file.parent_path());
        EXPECT_TRUE(platform::writeRgbaPng(file, kWidth, kHeight, rgba));
        // The host is a local of this function while the views belong to the caller's list, so
        // they are detached before it goes away.
        for (const auto& view : annotations)
            view->attachEditor(nullptr);
        Text::GLFontManager::Instance().releaseContext(context.token());
        std::set<std::tuple<int, int, int>> colours;
        // Steps over whole four-byte pixels and ignores alpha. Adding 3 to i, instead of
        // subtracting it from the unsigned size, keeps an empty buffer from wrapping round.
        for (std::size_t i = 0; i + 3 < rgba.size(); i += 4)
            colours.emplace(rgba[i], rgba[i + 1], rgba[i + 2]);
        return colours.size();
    }
};

TEST_F(RoofPictures, RoofPlanWithTrussesMarksSecondRoofSlopesAndAxes)
{
    logic_model::Roof* roof = house().getRoof(0);
    const std::vector<logic_model::Truss*> trusses = roof->getTrusses();
    ASSERT_FALSE(trusses.empty());
    for (logic_model::Truss* truss : trusses) {
        // Plan x is read from the model's z, so each label stands 150 beside its own truss, at the
        // same height for the whole row.
        truss->setLabelPlacement(Point(truss->getStartPoint().z() + 150, 600), math::geometry2D::Vector(0, 1));
    }
    mediator().roof->addRoof("Навес", 0.0);
    // Index 1 is the roof just added, as the fixture made roof 0. The three edges 0-1, 1-2 and 2-0
    // close the outline of one triangle.
    house().getRoof(1)->setGeometry({math::geometry3D::Point(7000, 1000, 0), math::geometry3D::Point(9000, 1000, 0),
                                     math::geometry3D::Point(9000, 4000, 0)},
                                    {logic_model::RoofEdge(0, 1), logic_model::RoofEdge(1, 2),
                                     logic_model::RoofEdge(2, 0)});

    ViewList elements, annotationViews;
    mediator().roof->makeRoofPlanViews(0, elements);
    model_editor::EditorViewSet set;
    // The set only gathers what is to be annotated; makeViews turns it into views, so it has to be
    // filled first.
    mediator().roof->addSurfaceOutlines(0, set);
    mediator().annotations->makeViews(set, annotationViews);
    // The white background counts as one colour, so at least 3 means that two more were drawn.
    // This catches an empty picture, not a misplaced line.
    EXPECT_GE(draw("roof_plan.png", math::AlignRect(-2500, -2500, 10500, 10500), elements, annotationViews), 3u);
}

TEST_F(RoofPictures, TrussSheetWithRaftersDimensionsBubblesChainAndWalls)
{
    // The third truss; at() throws if the fill placed fewer than three.
    logic_model::Truss* truss = house().getRoof(0)->getTrusses().at(2);
    ViewList elements, annotationViews;
    model_editor::EditorViewSet set;
    mediator().roof->makeTrussSheetViews(*truss, elements, set);
    // Checked apart from the picture, because the colour count could pass without any dimensions.
    ASSERT_FALSE(set.dimensionAxes.empty());
    mediator().annotations->makeViews(set, annotationViews);
    const math::Extent e = truss->getExtent();
    const double width = e.right - e.left;
    // A square centred on the bottom of the truss. With a width of 9000 both sides come to 12000:
    // 9000 + 2 * 1500 across, and 2 * (1500 + 4500) upwards.
    const math::AlignRect world(e.left - 1500, e.bottom - 1500 - width / 2, e.right + 1500,
                                e.bottom + 1500 + width / 2);
    EXPECT_GE(draw("truss_sheet.png", world, elements, annotationViews), 3u);
}

TEST_F(RoofPictures, ElevationOfAnAxisAcrossTheRidgeWithTheRoofCuts)
{
    // An inner wall across the ridge, half way along it.
    drawWall(mediator().toModelPoint(Point(3000, 0)), mediator().toModelPoint(Point(3000, 9000)), 14);
    const logic_model::HouseAxis* across = nullptr;
    // Finds the axis of the wall just drawn: plan x = 3000 is z in the model, compared with a
    // tolerance of 1 because it is floating point.
    for (const logic_model::HouseAxis& axis : house().getAxes())
        if (axis.getKind() == 1 && std::fabs(axis.getStartPoint().z() - 3000) < 1)
            across = &axis;
    // Stops the test here, since the pointer is dereferenced right below.
    ASSERT_NE(across, nullptr);
    ViewList elements;
    walls().makeWallElevationViews(*across, elements);
    std::size_t cuts = 0;
    // The cast gives null for other kinds of view, so only the roof cuts add to the count.
    for (const auto& view : elements)
        cuts += dynamic_cast<const View2D::RoofOnAxisView*>(view.get()) ? 1 : 0;
    // One cut for each of the two slopes the axis crosses. A wrong count still lets the picture be
    // written, which helps to see why.
    EXPECT_EQ(cuts, 2u);
    ViewList noAnnotations;
    EXPECT_GE(draw("elevation_roof_cut.png", math::AlignRect(-1500, -1500, 10500, 10500), elements, noAnnotations),
              3u);
}

}  // namespace
