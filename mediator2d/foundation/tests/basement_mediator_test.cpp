#include <typeinfo>

#include <gtest/gtest.h>

#include "mediator2d/foundation/basement_mediator.h"
#include "mediator2d/tests/mediator_test_support.h"
#include "model/core/basement.h"
#include "model/core/basement_band.h"
#include "model/core/basement_plate.h"
#include "model/core/profile.h"
#include "model/walls/substrate_beam.h"
#include "platform/surface/headless_ui.h"
#include "view2d/elements/foundation/band_view.h"
#include "view2d/elements/foundation/basement_plate_view.h"
#include "view2d/elements/foundation/basement_view.h"
#include "view2d/elements/foundation/substrate_beam_view.h"

namespace {

using math::geometry2D::Point;
using View2D::BasementMediator;

class BasementMediatorTest : public mediator_test::MediatorFixture {
protected:
    BasementMediator& part() { return *mediator().basement; }
    logic_model::Basement& foundation() { return house().getBasement(); }
    logic_model::BasementBand& band(unsigned i) { return *foundation().getBand(i); }
    Point start(unsigned i) { return mediator().toPlanPoint(band(i).getStartPoint()); }
    Point end(unsigned i) { return mediator().toPlanPoint(band(i).getEndPoint()); }
    size_t messageCount(const std::string& text) const
    {
        size_t n = 0;
        for (const auto& m : ui->messages())
            n += m.text == text ? 1 : 0;
        return n;
    }
    // The change was one undo step: one undo restores `bandsBefore` and
    // leaves nothing more to undo.
    void expectOneUndoStep(unsigned bandsBefore)
    {
        ASSERT_TRUE(mediator().canUndo());
        mediator().undo();
        EXPECT_EQ(foundation().getBandsCount(), bandsBefore);
        EXPECT_FALSE(mediator().canUndo());
    }
    // Three bands of a slim triangle: valid closed, but its two long sides
    // alone would fold onto each other.
    void slimTriangle()
    {
        part().addBand(Point(0, 300), Point(0, 0));
        part().addBand(Point(0, 0), Point(3000, 0));
        part().addBand(Point(3000, 0), Point(0, 300));
        ASSERT_EQ(foundation().getBandsCount(), 3u);
    }
    platform::HeadlessUiScope ui;
};

void expectNear(const Point& p, double x, double y)
{
    EXPECT_NEAR(p.x, x, 1e-6);
    EXPECT_NEAR(p.y, y, 1e-6);
}

TEST_F(BasementMediatorTest, EqualPointsAddNothingAndSayNothing)
{
    part().addBand(Point(100, 100), Point(100, 100));
    EXPECT_EQ(foundation().getBandsCount(), 0u);
    EXPECT_TRUE(ui->messages().empty());
}

TEST_F(BasementMediatorTest, RectangleBandsRunAroundInOneUndoStep)
{
    mediator().clearHistory();
    part().addBandRect({0, 6000, 0, 9000});
    ASSERT_EQ(foundation().getBandsCount(), 4u);
    const double expected[4][4] = {{0, 9000, 0, 0}, {6000, 9000, 0, 9000}, {0, 0, 6000, 0}, {6000, 0, 6000, 9000}};
    for (unsigned i = 0; i < 4; ++i) {
        expectNear(start(i), expected[i][0], expected[i][1]);
        expectNear(end(i), expected[i][2], expected[i][3]);
    }
    expectOneUndoStep(0);
}

TEST_F(BasementMediatorTest, AFoldingRectangleBandIsDroppedWithOneMessage)
{
    // Lies nearly along the rectangle's top side from its corner.
    part().addBand(Point(0, 3000), Point(1500, 3060));
    part().addBandRect({0, 3000, 0, 3000});
    EXPECT_EQ(foundation().getBandsCount(), 4u);
    EXPECT_EQ(messageCount(BasementMediator::kBadBandsMessage), 1u);
    EXPECT_TRUE(foundation().hasValidContours());
}

TEST_F(BasementMediatorTest, LedgesShowAndSetSidesOfTheGuideLine)
{
    part().addBand(Point(0, 0), Point(3000, 0));
    band(0).setWidth(400);
    band(0).setOffset(0);
    dialogs.onBandLedges = [](View2D::BandLedgesRequest& r) {
        r.side1 = 300;
        r.side2 = 100;
        return true;
    };
    mediator().clearHistory();
    part().editBandLedges(&band(0));
    ASSERT_EQ(dialogs.bandLedgeRequests.size(), 1u);
    EXPECT_DOUBLE_EQ(dialogs.bandLedgeRequests[0].side1, 200);
    EXPECT_DOUBLE_EQ(dialogs.bandLedgeRequests[0].side2, 200);
    EXPECT_DOUBLE_EQ(band(0).getWidth(), 400);
    EXPECT_DOUBLE_EQ(band(0).getOffset(), 100);
    EXPECT_TRUE(mediator().canUndo());
}

TEST_F(BasementMediatorTest, CancelledLedgesLeaveNoUndoStep)
{
    part().addBand(Point(0, 0), Point(3000, 0));
    mediator().clearHistory();
    part().editBandLedges(&band(0));
    EXPECT_FALSE(mediator().canUndo());
}

TEST_F(BasementMediatorTest, InvalidLedgesComeBackWithAMessage)
{
    // A sharp corner: wide ledges there fold the outline onto itself.
    part().addBand(Point(0, 0), Point(3000, 0));
    part().addBand(Point(3000, 0), Point(0, 1000));
    const double side1 = band(1).getRightWidth(), side2 = band(1).getLeftWidth();
    dialogs.onBandLedges = [](View2D::BandLedgesRequest& r) {
        r.side1 = 1000;
        r.side2 = 1000;
        return true;
    };
    part().editBandLedges(&band(1));
    EXPECT_DOUBLE_EQ(band(1).getRightWidth(), side1);
    EXPECT_DOUBLE_EQ(band(1).getLeftWidth(), side2);
    EXPECT_EQ(messageCount(BasementMediator::kBadLedgesMessage), 1u);
}

TEST_F(BasementMediatorTest, ARefusedRemovalKeepsTheBandItsLedgesAndItsPlace)
{
    slimTriangle();
    band(0).setWidths(250, 150);
    const Point s = start(0), e = end(0);
    part().deleteBands({&band(0)});
    ASSERT_EQ(foundation().getBandsCount(), 3u);
    expectNear(start(0), s.x, s.y);
    expectNear(end(0), e.x, e.y);
    EXPECT_DOUBLE_EQ(band(0).getLeftWidth(), 250);
    EXPECT_DOUBLE_EQ(band(0).getRightWidth(), 150);
    EXPECT_EQ(messageCount(BasementMediator::kCannotRemoveMessage), 1u);
}

TEST_F(BasementMediatorTest, CopiesKeepLedgesAndEmptyMovesLeaveNoStep)
{
    part().addBand(Point(0, 0), Point(3000, 0));
    band(0).setWidths(300, 100);
    part().copySelection({&band(0)}, {}, {}, math::geometry2D::Vector(0, 2000));
    ASSERT_EQ(foundation().getBandsCount(), 2u);
    EXPECT_DOUBLE_EQ(band(1).getLeftWidth(), 300);
    EXPECT_DOUBLE_EQ(band(1).getRightWidth(), 100);
    expectNear(start(1), 0, 2000);
    mediator().clearHistory();
    part().moveSelection({}, {}, {}, math::geometry2D::Vector(10, 10));
    EXPECT_FALSE(mediator().canUndo());
}

TEST_F(BasementMediatorTest, ViewsComeBandsPlatesBeamsThenTheFoundation)
{
    model_editor::ViewList views;
    part().makeViews(views, false);
    EXPECT_TRUE(views.empty());

    part().addBand(Point(0, 0), Point(3000, 0));
    part().addBand(Point(0, 3000), Point(3000, 3000));
    part().addPlateRect({5000, 6000, 0, 1000});
    {
        logic_model::HouseUpdateGuard bracket;
        house().addSubstrateBeam(mediator().toModelPoint(Point(0, 0)), mediator().toModelPoint(Point(0, 3000)),
                                 logic_model::BeamProfile());
    }
    part().makeViews(views, false);
    const std::vector<const std::type_info*> expected = {&typeid(View2D::BandView), &typeid(View2D::BandView),
                                                         &typeid(View2D::BasementPlateView),
                                                         &typeid(View2D::SubstrateBeamView),
                                                         &typeid(View2D::BasementView)};
    ASSERT_EQ(views.size(), expected.size());
    size_t i = 0;
    for (const auto& v : views)
        EXPECT_EQ(typeid(*v), *expected[i++]);
    views.clear();
    part().makeViews(views, true);
    EXPECT_EQ(views.size(), 4u);
}

TEST_F(BasementMediatorTest, VolumeIsOutlineAreaTimesFoundationHeight)
{
    EXPECT_DOUBLE_EQ(part().getFoundationVolume(), 0.0);
    part().addPlateRect({0, 3000, 0, 2000});
    EXPECT_NEAR(part().getFoundationVolume(), 6e9, 1.0);
    foundation().clear();
    part().addBandRect({0, 6000, 0, 9000});
    for (auto* b : foundation().getBands()) {
        b->setWidth(400);
        b->setOffset(0);
    }
    EXPECT_NEAR(part().getFoundationVolume(), 1.2e10, 10.0);
}

}  // namespace
