/*
 * Drives the foundation part through the mediator and reads the outcome back from the model, with
 * dialogs answered by the fixture and user messages captured. The first group of tests covers
 * edits: what is added, refused or put back, which message appears and whether an undo step is
 * left. Tests that look at undo clear the history after their setup, because the setup leaves
 * steps of its own. The second group draws a ring with inner strips from a table of cases and
 * compares the volume with areas reckoned by hand.
 */
#include <typeinfo>

#include <gtest/gtest.h>

#include "mediator2d/foundation/basement_mediator.h"
#include "mediator2d/tests/mediator_test_support.h"
#include "model/core/basement.h"
#include "model/core/basement_band.h"
#include "model/core/basement_plate.h"
#include "model/core/profile.h"
#include "model/core/project_params.h"
#include "model/walls/substrate_beam.h"
#include "platform/surface/headless_ui.h"
#include "view2d/elements/foundation/band_view.h"
#include "view2d/elements/foundation/basement_plate_view.h"
#include "view2d/elements/foundation/basement_view.h"
#include "view2d/elements/foundation/substrate_beam_view.h"

namespace {

using math::geometry2D::Point;
using View2D::BasementMediator;

// Points are compared in plan coordinates, the ones the tests draw in, so start and end convert
// the model's points back. The accessors ask the house anew in each call, which keeps them usable
// after an undo or a removal.
class BasementMediatorTest : public mediator_test::MediatorFixture {
protected:
    BasementMediator& part() { return *mediator().basement; }
    logic_model::Basement& foundation() { return house().getBasement(); }
    logic_model::BasementBand& band(unsigned i) { return *foundation().getBand(i); }
    Point start(unsigned i) { return mediator().toPlanPoint(band(i).getStartPoint()); }
    Point end(unsigned i) { return mediator().toPlanPoint(band(i).getEndPoint()); }
    // Counts whole-text matches, so a test can demand exactly one message of a kind without being
    // disturbed by others.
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
        // Holds only if the history was cleared just before the change; otherwise the second
        // canUndo finds the setup's steps. A failed ASSERT leaves this helper, not the test that
        // called it.
        ASSERT_TRUE(mediator().canUndo());
        mediator().undo();
        EXPECT_EQ(foundation().getBandsCount(), bandsBefore);
        EXPECT_FALSE(mediator().canUndo());
    }
    // Three bands of a slim triangle: valid closed, but its two long sides
    // alone would fold onto each other.
    void slimTriangle()
    {
        // Band 0 is the short side of 300 that keeps the long ones apart. Without it they meet at
        // (3000, 0) at about 6 degrees, since 300 / 3000 = 0.1, and their strips overlap.
        part().addBand(Point(0, 300), Point(0, 0));
        part().addBand(Point(0, 0), Point(3000, 0));
        part().addBand(Point(3000, 0), Point(0, 300));
        ASSERT_EQ(foundation().getBandsCount(), 3u);
    }
    // A member, so messages are captured from before the test body starts and a new test does not
    // see those of the last one.
    platform::HeadlessUiScope ui;
};

// The small tolerance takes up rounding on the way from plan to model and back.
void expectNear(const Point& p, double x, double y)
{
    EXPECT_NEAR(p.x, x, 1e-6);
    EXPECT_NEAR(p.y, y, 1e-6);
}

// The count of bands does not grow, so the part returns before it judges the contours, and no
// message may appear.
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
    // One row per band in drawing order: start x, start y, end x, end y. The direction is checked
    // along with the place, because left and right ledges depend on it.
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
    // The earlier band rises 60 over 1500, about 2 degrees, from the corner (0, 3000) where the
    // rectangle's side along y = 3000 ends. One band and four more less the dropped one make 4.
    part().addBandRect({0, 3000, 0, 3000});
    EXPECT_EQ(foundation().getBandsCount(), 4u);
    EXPECT_EQ(messageCount(BasementMediator::kBadBandsMessage), 1u);
    EXPECT_TRUE(foundation().hasValidContours());
}

TEST_F(BasementMediatorTest, LedgesShowAndSetSidesOfTheGuideLine)
{
    part().addBand(Point(0, 0), Point(3000, 0));
    // Width 400 with offset 0 puts 200 on both sides of the guide line, which is what the dialog
    // must be shown.
    band(0).setWidth(400);
    band(0).setOffset(0);
    // Unequal answers reveal swapped sides: 300 right and 100 left keep the width at 400 and give
    // the offset (300 - 100) / 2 = 100. Swapped, the offset would be -100.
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

// No onBandLedges handler is set, and the fixture's dialog then counts as cancelled.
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
    // The second band turns back at (3000, 0) at about 18 degrees, because it rises 1000 over
    // 3000. The contours hold with the widths it is drawn with, but not with 1000 on both sides.
    part().addBand(Point(3000, 0), Point(0, 1000));
    // Read before the edit, as the test does not fix the widths a new band starts with.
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
    // Left and right differ so that a band put back with default or swapped ledges would fail.
    band(0).setWidths(250, 150);
    // Kept by value, since the band is removed and put back in between and a reference into it
    // could dangle.
    const Point s = start(0), e = end(0);
    part().deleteBands({&band(0)});
    ASSERT_EQ(foundation().getBandsCount(), 3u);
    // Asking for index 0 again checks the place as well: a band put back at the end would be
    // number 2.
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
    // The shift of 2000 keeps the copy's strip clear of the original, so the contours stay valid
    // and the copy is not dropped.
    part().copySelection({&band(0)}, {}, {}, math::geometry2D::Vector(0, 2000));
    ASSERT_EQ(foundation().getBandsCount(), 2u);
    EXPECT_DOUBLE_EQ(band(1).getLeftWidth(), 300);
    EXPECT_DOUBLE_EQ(band(1).getRightWidth(), 100);
    expectNear(start(1), 0, 2000);
    // Clears the steps of the add and the copy, so that a step found below could only come from
    // the empty move.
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
        // The sill beam goes straight to the house and not through the part, so the test has to
        // open the bracket itself.
        logic_model::HouseUpdateGuard bracket;
        house().addSubstrateBeam(mediator().toModelPoint(Point(0, 0)), mediator().toModelPoint(Point(0, 3000)),
                                 logic_model::BeamProfile());
    }
    part().makeViews(views, false);
    const std::vector<const std::type_info*> expected = {&typeid(View2D::BandView), &typeid(View2D::BandView),
                                                         &typeid(View2D::BasementPlateView),
                                                         &typeid(View2D::SubstrateBeamView),
                                                         &typeid(View2D::BasementView)};
    // ASSERT and not EXPECT: with more views than expected the loop below would read past the end
    // of the array.
    ASSERT_EQ(views.size(), expected.size());
    size_t i = 0;
    for (const auto& v : views)
        EXPECT_EQ(typeid(*v), *expected[i++]);
    // makeViews appends, so the list is emptied first. Five views less the sill beam leave 4.
    views.clear();
    part().makeViews(views, true);
    EXPECT_EQ(views.size(), 4u);
}

TEST_F(BasementMediatorTest, VolumeIsOutlineAreaTimesFoundationHeight)
{
    EXPECT_DOUBLE_EQ(part().getFoundationVolume(), 0.0);
    part().addPlateRect({0, 3000, 0, 2000});
    // 3000 x 2000 = 6,000,000 mm², so 6e9 mm³ stands for a foundation height of 1000 mm in a new
    // project.
    EXPECT_NEAR(part().getFoundationVolume(), 6e9, 1.0);
    // Removes the plate, whose area would otherwise be added to that of the ring.
    foundation().clear();
    part().addBandRect({0, 6000, 0, 9000});
    for (auto* b : foundation().getBands()) {
        b->setWidth(400);
        b->setOffset(0);
    }
    // Strips of 400 centred on the guide lines reach 200 to either side: 6400 x 9400 - 5600 x 8600
    // = 12,000,000 mm², times the height of 1000.
    EXPECT_NEAR(part().getFoundationVolume(), 1.2e10, 10.0);
}

// A ring of 400 mm strips on the rectangle 6000 x 9000 with inner strips that
// part its inside into holes. The plan area is the strips' own: the outline's
// less the holes', wherever an inner strip lies and in whatever order the
// strips were drawn.
struct InnerStrips {
    // Becomes the end of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    const char* name;
    bool innerFirst;  // inner strips drawn before the ring
    std::vector<std::pair<Point, Point>> strips;
    // An index into strips as listed here, whether or not the ring is drawn first.
    int moving;       // the strip moved 500 mm across itself, or -1
    double area;      // mm², reckoned by hand
};

// The fixture already derives from the framework's Test class, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in that base a second time.
class FoundationAreaTest : public BasementMediatorTest, public ::testing::WithParamInterface<InnerStrips> {
protected:
    double volumeWith(double shift)
    {
        // A test calls this up to three times on the same house, so the strips of the last call
        // must go first.
        foundation().clear();
        const InnerStrips& c = GetParam();
        auto drawInner = [&] {
            for (std::size_t i = 0; i < c.strips.size(); ++i) {
                // Copies, because the shift below must not alter the shared table of cases.
                Point a = c.strips[i].first, b = c.strips[i].second;
                if (static_cast<int>(i) == c.moving) {
                    // Across the strip: x for a strip along y, y for one along x.
                    const bool alongY = a.x == b.x;
                    (alongY ? a.x : a.y) += shift;
                    (alongY ? b.x : b.y) += shift;
                }
                part().addBand(a, b);
            }
        };
        if (c.innerFirst)
            drawInner();
        part().addBandRect({0, 6000, 0, 9000});
        if (!c.innerFirst)
            drawInner();
        // The widths are set after drawing, so the validity checks during drawing see the bands'
        // initial widths. With offset 0 the strips lie centred on the lines drawn, as the
        // hand-reckoned areas assume.
        for (auto* b : foundation().getBands()) {
            b->setWidth(400);
            b->setOffset(0);
        }
        return part().getFoundationVolume();
    }
};

// Ring alone 6400 x 9400 - 5600 x 8600; a strip along y adds 400 x 8600, one
// along x 400 x 5600, less 400 x 400 where two cross.
const InnerStrips kInnerStrips[] = {
    {"OneHole", false, {}, -1, 12.0e6},
    {"TwoHolesAcross", false, {{Point(4000, 0), Point(4000, 9000)}}, 0, 15.44e6},
    {"TwoHolesStripDrawnFirstBackwards", true, {{Point(2000, 9000), Point(2000, 0)}}, 0, 15.44e6},
    {"TwoHolesAlong", false, {{Point(0, 3000), Point(6000, 3000)}}, 0, 14.24e6},
    {"ThreeHolesInARow", false, {{Point(2000, 0), Point(2000, 9000)}, {Point(4000, 0), Point(4000, 9000)}}, 1,
     18.88e6},
    {"ThreeHolesInARowOtherOrder", true, {{Point(4000, 9000), Point(4000, 0)}, {Point(1500, 0), Point(1500, 9000)}},
     0, 18.88e6},
    // A strip from the ring's side to a cross strip: 400 x (4000 - 400), and
    // on the far side 400 x (5000 - 400).
    {"ThreeHolesByATee", false, {{Point(0, 4000), Point(6000, 4000)}, {Point(3000, 0), Point(3000, 4000)}}, 1,
     15.68e6},
    {"ThreeHolesTeeDrawnFirst", true, {{Point(3000, 9000), Point(3000, 4000)}, {Point(6000, 4000), Point(0, 4000)}},
     0, 16.08e6},
    {"FourHolesByACross", false, {{Point(3000, 0), Point(3000, 9000)}, {Point(0, 4500), Point(6000, 4500)}}, 1,
     17.52e6},
};

// The area must not change when a strip slides sideways: at x = 3500, 4000 or 4500 it adds 400 x
// 8600 = 3.44e6 to the ring's 12.0e6, giving 15.44e6. In the tee cases the strip that moves is the
// stem, since moving the bar would part it from the stem's end.
TEST_P(FoundationAreaTest, VolumeIsOutlineLessHolesTimesHeightWhereverAStripLies)
{
    // The height is read from the project, so the table's areas hold for other heights too.
    const double expected = GetParam().area * logic_model::getFoundationHeight();
    EXPECT_NEAR(volumeWith(0), expected, 10.0);
    // The ring alone has no strip to move, so it is measured once.
    if (GetParam().moving >= 0) {
        EXPECT_NEAR(volumeWith(500), expected, 10.0);
        EXPECT_NEAR(volumeWith(-500), expected, 10.0);
    }
}

// Names the cases after the table's name field instead of their index, so a failure tells which
// layout it was.
INSTANTIATE_TEST_SUITE_P(Strips, FoundationAreaTest, ::testing::ValuesIn(kInnerStrips),
                         [](const ::testing::TestParamInfo<InnerStrips>& info) { return info.param.name; });

}  // namespace
