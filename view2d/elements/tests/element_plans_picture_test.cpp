// The plans of a 6 x 9 m house's elements drawn into an off-screen buffer in
// the editors' colours: its foundation, a slab of joists with its group mark,
// two stairs and a hip roof with trusses, ridge and valley beams, one panel
// each. The picture is written out for a person to look at and checked at a
// few telling pixels.
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include <boost/make_shared.hpp>

#include <cmath>
#include <filesystem>
#include <functional>

#include "geometry/lines/lines2d.h"
#include "model/core/basement.h"
#include "model/core/slab.h"
#include "model/core/stairs.h"
#include "model/core/tests/house_test_support.h"
#include "model/roof/enda_beam.h"
#include "model/roof/ridge_beam.h"
#include "model/roof/roof.h"
#include "model/roof/truss.h"
#include "platform/offscreen_gl/png_file.h"
#include "view2d/elements/foundation/band_view.h"
#include "view2d/elements/foundation/basement_view.h"
#include "view2d/elements/roof/enda_beam_view.h"
#include "view2d/elements/roof/ridge_beam_view.h"
#include "view2d/elements/roof/roof_edge_view.h"
#include "view2d/elements/roof/roof_point_view.h"
#include "view2d/elements/roof/truss_up_view.h"
#include "view2d/elements/slabs/slab_beam_view.h"
#include "view2d/elements/slabs/slab_group_view.h"
#include "view2d/elements/stairs/stairs_plan_view.h"
#include "view2d/framework/plan_mapping.h"
#include "view2d/framework/tests/offscreen_canvas.h"

namespace {

using P3 = math::geometry3D::Point;
using PlanPoint = math::geometry2D::Point;
using Rgba = platform::OffscreenGlContext::Rgba;

constexpr int kWidth = 1280;
constexpr int kHeight = 1024;
// A panel is 640 x 512 pixels. The plan window below is 10500 x 8400, the same 5:4 ratio, so both
// axes have one scale and shapes aren't stretched. A change to either size must keep the ratios
// equal.
constexpr int kPanelWidth = kWidth / 2;
constexpr int kPanelHeight = kHeight / 2;
// Every panel shows the house (9 m along plan x, 6 m along plan y) with a
// margin: 16.4 mm per pixel.
constexpr double kLeft = -800.0, kRight = 9700.0, kBottom = -1700.0, kTop = 6700.0;

// One quarter of the picture, column and row from the bottom-left.
struct Panel {
    int column, row;

    // Maps the plan window onto this panel. It must be called before the panel's views are
    // rendered, and it leaves the modelview matrix current and reset so that views draw in plan
    // coordinates.
    void select() const
    {
        glViewport(column * kPanelWidth, row * kPanelHeight, kPanelWidth, kPanelHeight);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        gluOrtho2D(kLeft, kRight, kBottom, kTop);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
    }
    // The inverse of what select() sets up, for finding the pixel of a plan point. In column 1, x
    // = 2000 gives 640 + 2800 / 10500 * 640 = 810 after truncation.
    int pixelX(double x) const
    {
        return column * kPanelWidth + static_cast<int>((x - kLeft) / (kRight - kLeft) * kPanelWidth);
    }
    // Rows count upwards from the bottom, as the viewport does. In row 1, y = 3000 gives 512 +
    // 4700 / 8400 * 512 = 798.
    int pixelY(double y) const
    {
        return row * kPanelHeight + static_cast<int>((y - kBottom) / (kTop - kBottom) * kPanelHeight);
    }
};

// Colour channels are compared on the 0 to 255 scale; the tolerance of 4 absorbs rounding to bytes
// and in blending.
bool near(int value, double expected, double tolerance = 4.0) { return std::abs(value - expected) <= tolerance; }

// Ignores alpha, so it suits opaque colours. A translucent fill has to go through isOverWhite.
bool isColour(const Rgba& p, const View2D::Color& c)
{
    return near(p.r, 255 * c.red) && near(p.g, 255 * c.green) && near(p.b, 255 * c.blue);
}

// A translucent fill blended over white.
bool isOverWhite(const Rgba& p, const View2D::Color& fill)
{
    // Each channel is (1 - a) of white plus a of the fill. The joists' fill of red 0.79 at alpha
    // 0.3 gives 255 * (0.7 + 0.237), about 239.
    const double a = fill.alpha;
    return near(p.r, 255 * (1 - a + a * fill.red)) && near(p.g, 255 * (1 - a + a * fill.green)) &&
           near(p.b, 255 * (1 - a + a * fill.blue));
}

class ElementPlansPicture : public house_test::HouseFixture {
protected:
    void SetUp() override
    {
        // The base fixture is set up first, since the profiles below go into the library of its
        // house.
        HouseFixture::SetUp();
        // One profile for each kind of beam the test uses; the joists later ask the library for
        // its active kFloorBeams profile. The section is 150 wide, which sets the width of the
        // strips in the picture.
        for (int kind : {logic_model::Profile::kRafters, logic_model::Profile::kRidgeBeams,
                         logic_model::Profile::kValleyBeams, logic_model::Profile::kFloorBeams}) {
            logic_model::Profile p;
            p.setKind(kind);
            p.setSection(logic_model::BeamProfile(150, 200, 200, 0, "Брус", "Бр"));
            house().getProfileLibrary()->addProfile(p);
        }
    }

    // Anything within two pixels of the plan point meeting the test: lines
    // are a pixel or two wide and fall where rounding puts them.
    bool anyNear(const Panel& panel, const PlanPoint& p, const std::function<bool(const Rgba&)>& test)
    {
        // Tries a 5 x 5 block of pixels, about 33 mm to each side at this scale. That is too
        // coarse for proving a gap empty, so the white checks use at() instead.
        for (int dx = -2; dx <= 2; ++dx)
            for (int dy = -2; dy <= 2; ++dy)
                if (test(canvas->pixel(panel.pixelX(p.x) + dx, panel.pixelY(p.y) + dy)))
                    return true;
        return false;
    }
    Rgba at(const Panel& panel, const PlanPoint& p) { return canvas->pixel(panel.pixelX(p.x), panel.pixelY(p.y)); }

    // Null until the test body creates it, so at() and anyNear() may be called only after that.
    // Being a member, it outlives the views, which are local to the test body.
    std::unique_ptr<view2d_test::OffscreenCanvas> canvas;
};

// Draws in list order, so a view further back in the list covers those ahead of it. The lists
// below are filled with that in mind.
void render(const model_editor::ViewList& views)
{
    for (const auto& view : views)
        view->render();
}

// Builds all the models first, then views that point into them, then the canvas; after that it
// renders the four panels, writes the picture and probes pixels. The models must stay alive and
// unchanged until the probes are done, because the expected positions are computed from them too.
TEST_F(ElementPlansPicture, HouseElementsDrawInTheEditorsColours)
{
    // The foundation: bands under the four outer walls and the inner one.
    const std::vector<std::pair<P3, P3>> bandLines = {
        {P3(0, 0, 0), P3(0, 0, 9000)},       {P3(6000, 0, 0), P3(6000, 0, 9000)},
        {P3(0, 0, 0), P3(6000, 0, 0)},       {P3(0, 0, 9000), P3(6000, 0, 9000)},
        {P3(0, 0, 4500), P3(6000, 0, 4500)},
    };
    // Points are (x, height, z) in the model, and z runs along plan x. The last pair is therefore
    // the inner band, upright in the picture at x = 4500.
    for (const auto& line : bandLines)
        house().addBasementBand(line.first, line.second);
    logic_model::Basement& basement = house().getBasement();
    ASSERT_EQ(basement.getBandsCount(), 5u);
    model_editor::ViewList foundation;
    boost::shared_ptr<View2D::BandView> selectedBand;
    for (logic_model::BasementBand* band : basement.getBands())
        foundation.push_back(boost::make_shared<View2D::BandView>(band));
    // Taken before the outline is added: afterwards back() would be the BasementView and this
    // static cast would be wrong.
    selectedBand = boost::static_pointer_cast<View2D::BandView>(foundation.back());
    selectedBand->select();
    selectedBand->showSideLabels();
    auto outline = boost::make_shared<View2D::BasementView>(&basement);
    // Last in the list, so the merged outline is drawn over the bands.
    foundation.push_back(outline);

    // A slab of joists every 600 across the house, marked as one group.
    const int slabIndex = house().addSlab(3000, "Перекрытие 1");
    logic_model::Slab* slab = house().getSlab(slabIndex);
    logic_model::Profile* joists = house().getProfileLibrary()->getActiveProfile(logic_model::Profile::kFloorBeams);
    std::list<int> members;
    // The lines stand at x = 300, 900 and so on up to 300 + 600 * 14 = 8700, which is the x range
    // given for the group's extent below. Members are the joists' indices in the order they were
    // added.
    for (int i = 0; i < 15; ++i) {
        const double x = 300 + 600 * i;
        slab->addCoverBeam(View2D::toModelPoint(PlanPoint(x, 0)), View2D::toModelPoint(PlanPoint(x, 6000)), joists);
        members.push_back(i);
    }
    slab->addBeamsGroup(slabIndex, members, math::Extent(300, 0, 8700, 6000, 0, 0), true, "Б-1 (15)",
                        P3(9200, 2000, 0));
    model_editor::ViewList slabViews;
    // Taken by reference because each view keeps the joist's address; a copy made by the loop
    // would be gone after its pass.
    for (logic_model::CoverBeam& joist : slab->getCoverBeams())
        slabViews.push_back(boost::make_shared<View2D::SlabBeamView>(&joist, true));
    auto group = boost::make_shared<View2D::SlabGroupView>(slab->getBeamsGroup(0));
    slabViews.push_back(group);

    // A straight flight and a quarter-turn one.
    logic_model::Stairs straight;
    straight.extentX = 3000;
    straight.height = 2700;
    straight.width = 1000;
    straight.stepCount = 15;
    straight.railingSide = logic_model::Stairs::BothSides;
    // Follows the setting of the dimensions, because the step going that the pixel checks use is
    // derived from them.
    ASSERT_TRUE(straight.updateDerivedParams());
    straight.setPosition(PlanPoint(1000, 1000), 0);
    // Copies the dimensions of the straight flight. The derived values come along too and don't
    // fit the new type, so they are computed again once the type, depth and landing are set.
    logic_model::Stairs quarter = straight;
    quarter.stairsType = logic_model::Stairs::QuarterTurn;
    quarter.extentZ = 3000;
    quarter.landingStep = 7;
    quarter.railingSide = logic_model::Stairs::FirstSide;
    ASSERT_TRUE(quarter.updateDerivedParams());
    quarter.setPosition(PlanPoint(4500, 1000), 0);
    auto straightView = boost::make_shared<View2D::StairsPlanView>(&straight);
    model_editor::ViewList stairsViews = {straightView, boost::make_shared<View2D::StairsPlanView>(&quarter)};

    // A hip roof over the house's walls with trusses between its hips.
    drawRectangle(6000, 9000);
    house().addRoof("Кровля", 0);
    logic_model::Roof* roof = house().getRoof(0);
    roof->createAutoRoof({P3(0, 0, 0), P3(6000, 0, 0), P3(6000, 0, 9000), P3(0, 0, 9000)}, 30);
    ASSERT_EQ(roof->getSurfaceCount(), 4u);
    // Minus one stands for not found, which the assertion after the loop rules out before the
    // indices are used.
    int ridge = -1, hip = -1, longEave = -1;
    double lowest = 0, highest = 0;
    roof->getHeightRange(lowest, highest);
    // Sorts the edges by the heights of their ends, within 1 mm. Both ends at the top make the
    // ridge, ends of different height a hip, of which the first is kept. A level edge parallel to
    // plan x and longer than 8000 is a long eave; the limit drops the 6 m eaves, and if two edges
    // qualify the later one stays.
    for (int e = 0; e < roof->getEdgeCount(); ++e) {
        const double h1 = roof->getPoint(roof->getEdge(e).getFirstIndex()).z();
        const double h2 = roof->getPoint(roof->getEdge(e).getSecondIndex()).z();
        const View2D::RoofEdgeView probe(roof, e);
        if (std::fabs(h1 - highest) < 1 && std::fabs(h2 - highest) < 1)
            ridge = e;
        else if (std::fabs(h1 - h2) > 1 && hip < 0)
            hip = e;
        else if (std::fabs(h1 - h2) < 1 && std::fabs(probe.getStart().y - probe.getEnd().y) < 1 &&
                 std::fabs(probe.getStart().x - probe.getEnd().x) > 8000)
            longEave = e;
    }
    ASSERT_TRUE(ridge >= 0 && hip >= 0 && longEave >= 0);
    roof->addRidgeBeams({ridge});
    roof->addEndaBeam(hip);
    ASSERT_EQ(roof->getRidgeBeamCount(), 1);
    ASSERT_EQ(roof->getEndaBeamCount(), 1);
    std::vector<int> allSurfaces;
    for (unsigned s = 0; s < roof->getSurfaceCount(); ++s)
        allSurfaces.push_back(static_cast<int>(s));
    const View2D::RoofEdgeView eave(roof, longEave);
    // The two points lie on the eave, each 3500 in from its end. On an eave 9000 long they stand
    // at 3500 and 5500, which leaves a stretch of 2000 between the hips. The unit vectors point
    // inwards from each end, hence the swapped operands.
    roof->fillTrussesPerpendicular(longEave, allSurfaces, 1000, 0, 0,
                                   {eave.getStart() + (eave.getEnd() - eave.getStart()).getNormalized() * 3500,
                                    eave.getEnd() + (eave.getStart() - eave.getEnd()).getNormalized() * 3500});
    ASSERT_FALSE(roof->getTrusses().empty());
    // The order matters: the ridge beam and valley beam lie on the same lines as their edges, so
    // they are added last, or the dark red of the edges would cover their colours.
    model_editor::ViewList roofViews;
    for (int p = 0; p < roof->getPointCount(); ++p)
        roofViews.push_back(boost::make_shared<View2D::RoofPointView>(roof, p));
    for (int e = 0; e < roof->getEdgeCount(); ++e)
        roofViews.push_back(boost::make_shared<View2D::RoofEdgeView>(roof, e));
    boost::shared_ptr<View2D::TrussUpView> firstTruss;
    for (logic_model::Truss* truss : roof->getTrusses()) {
        auto view = boost::make_shared<View2D::TrussUpView>(truss);
        if (!firstTruss)
            firstTruss = view;
        roofViews.push_back(view);
    }
    // The probe at the end takes a point between the truss's start and end, so the view must have
    // a span.
    ASSERT_TRUE(firstTruss->hasSpan());
    // front() is the beam added above, as the counts were asserted to be one.
    auto valley = boost::make_shared<View2D::EndaBeamView>(roof->getEndaBeams().front());
    auto ridgeView = boost::make_shared<View2D::RidgeBeamView>(roof->getRidgeBeams().front());
    roofViews.push_back(valley);
    roofViews.push_back(ridgeView);

    // Made before anything is rendered: the viewport calls and the views' drawing need a current
    // OpenGL context.
    canvas = std::make_unique<view2d_test::OffscreenCanvas>(kWidth, kHeight);
    ASSERT_TRUE(canvas->isReady());
    // White is what isWhite and isOverWhite assume behind the drawing.
    canvas->clear(View2D::Color(1, 1, 1, 1));
    // Row 1 is the upper one: the foundation and the slab are on top, the stairs and the roof
    // below.
    const Panel foundationPanel{0, 1}, slabPanel{1, 1}, stairsPanel{0, 0}, roofPanel{1, 0};
    foundationPanel.select();
    render(foundation);
    slabPanel.select();
    render(slabViews);
    stairsPanel.select();
    render(stairsViews);
    roofPanel.select();
    render(roofViews);
    glViewport(0, 0, kWidth, kHeight);

    // The picture is written before the pixel checks, so a failing check still leaves a file to
    // look at.
    const std::filesystem::path file = std::filesystem::path(TARVEL_TEST_ARTIFACTS_DIR) / "element_plans.png";
    EXPECT_TRUE(platform::writeRgbaPng(file, kWidth, kHeight, canvas->context().readRgba()));

    // Red and black have wide limits because the edges of lines may blend with what lies below.
    // White is exact: a gap must be untouched background.
    const auto isRed = [](const Rgba& p) { return p.r > 200 && p.g < 60 && p.b < 60; };
    const auto isBlack = [](const Rgba& p) { return p.r < 60 && p.g < 60 && p.b < 60; };
    const auto isWhite = [](const Rgba& p) { return p.r == 255 && p.g == 255 && p.b == 255; };

    // The selected band's rectangle is red; the foundation's outline black;
    // the rooms are white.
    const Rect& footprint = selectedBand->getFootprint();
    // Its end across the outer band, clear of the merged outline drawn over it.
    EXPECT_TRUE(anyNear(foundationPanel, math::geometry2D::midpoint(footprint.vertices[0], footprint.vertices[1]),
                        isRed));
    const auto& corner = outline->getContours().front().front().front();
    EXPECT_TRUE(anyNear(foundationPanel, PlanPoint(corner.x(), corner.y()), isBlack));
    // One point in each room, on either side of the inner band at x = 4500 and far from the bands
    // around it.
    EXPECT_TRUE(isWhite(at(foundationPanel, PlanPoint(2000, 3000))));
    EXPECT_TRUE(isWhite(at(foundationPanel, PlanPoint(7000, 3000))));

    // A joist's translucent yellow between the group line and the house's
    // edge; white between joists; a black diamond on each crossing.
    const math::Extent joist = std::next(slabViews.begin(), 3)->get()->getExtent();
    // The strip lies to one side of the joist's line, so its middle comes from the extent and not
    // from the line's x.
    const double joistMiddle = (joist.left + joist.right) / 2;
    EXPECT_TRUE(isOverWhite(at(slabPanel, PlanPoint(joistMiddle, 4500)), View2D::Color(0.79f, 0.69f, 0, 0.3f)));
    // Strips are 150 wide and 600 apart, so the gap runs from 75 to 525 off this joist's middle,
    // and 300 is its centre.
    EXPECT_TRUE(isWhite(at(slabPanel, PlanPoint(joistMiddle + 300, 4500))));
    EXPECT_TRUE(isBlack(at(slabPanel, group->getPoints()[4])));

    // The steps of the straight flight are black lines across it.
    const math::geometry2D::Affine t = straight.getPlanTransform();
    // Five goings along the flight falls on a step line, and five and a half falls midway between
    // two lines, where the background must show.
    EXPECT_TRUE(anyNear(stairsPanel, t.apply(PlanPoint(250, 5 * straight.getStepGoing())), isBlack));
    EXPECT_TRUE(isWhite(at(stairsPanel, t.apply(PlanPoint(250, 5.5 * straight.getStepGoing())))));

    // Roof edges are dark red; the ridge beam blue over its edge, the valley
    // beam green over its hip; the trusses black.
    const auto isEdgeRed = [](const Rgba& p) { return isColour(p, View2D::RoofEdgeView::edgeColor()); };
    // The ridge and the hip are skipped since beams cover them. Trusses are drawn over the edges
    // too and may hide a midpoint, so one red eave is enough.
    bool someEaveRed = false;
    for (int e = 0; e < roof->getEdgeCount(); ++e) {
        const View2D::RoofEdgeView edge(roof, e);
        if (e != ridge && e != hip)
            someEaveRed = someEaveRed || anyNear(roofPanel, math::geometry2D::midpoint(edge.getStart(), edge.getEnd()),
                                                  isEdgeRed);
    }
    EXPECT_TRUE(someEaveRed);
    // The point at fraction f of the way from a beam's start to its end.
    const auto lineAt = [](const View2D::EdgeBeamView& v, double f) { return v.getStart() + (v.getEnd() - v.getStart()) * f; };
    EXPECT_TRUE(anyNear(roofPanel, lineAt(*ridgeView, 0.3),
                        [](const Rgba& p) { return isColour(p, View2D::RidgeBeamView::ridgeColor()); }));
    EXPECT_TRUE(anyNear(roofPanel, lineAt(*valley, 0.5),
                        [](const Rgba& p) { return isColour(p, View2D::EndaBeamView::valleyColor()); }));
    const PlanPoint trussQuarter = firstTruss->getStart() + (firstTruss->getEnd() - firstTruss->getStart()) * 0.25;
    EXPECT_TRUE(anyNear(roofPanel, trussQuarter, isBlack));
}

}  // namespace
