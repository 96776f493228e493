/*
 * Checks how annotations are gathered into an editor view set and turned into views. The tests
 * fill the set through the mediator's add methods, or push into its lists directly, then read the
 * set back or pass it to makeViews and look at the type and order of the views. The point rule for
 * dimension tiers is tested alone, without a set. The last test refreshes label texts after a log
 * has been removed from the model.
 */
#include <typeinfo>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "mediator2d/annotations/annotations_mediator.h"
#include "mediator2d/tests/mediator_test_support.h"
#include "view2d/annotations/angle_dimension.h"
#include "view2d/annotations/angle_dimension_view.h"
#include "view2d/annotations/axis.h"
#include "view2d/annotations/axis_dim_view.h"
#include "view2d/annotations/axis_view.h"
#include "view2d/annotations/guide_segment.h"
#include "view2d/annotations/label_beam_syncro.h"
#include "model/walls/beams_row.h"
#include "model/walls/beam.h"
#include "view2d/annotations/level_dimension.h"
#include "view2d/annotations/level_dimension_view.h"
#include "view2d/annotations/line_dimension_view.h"
#include "view2d/annotations/segment_view.h"
#include "view2d/annotations/slab_level_view.h"
#include "view2d/annotations/slope_direction_dimension.h"
#include "view2d/annotations/slope_direction_dimension_view.h"
#include "view2d/annotations/text_label.h"
#include "view2d/annotations/text_label_view.h"
#include "view2d/annotations/three_points_dimension.h"
#include "view2d/annotations/vert_scale_view.h"

namespace {

using math::geometry2D::Point;
using View2D::AnnotationsMediator;

// gtest builds a new fixture object for each test, so set and views start empty; annotations()
// reaches the mediator's own part.
class AnnotationSetTest : public mediator_test::MediatorFixture {
protected:
    AnnotationsMediator& annotations() { return *mediator().annotations; }
    model_editor::EditorViewSet set;
    model_editor::ViewList views;
};

// A dimension of a kind no view draws.
class UnknownDimension : public View2D::Service::Dimension {
public:
    UnknownDimension() : Dimension(false) {}
    double getValue() const override { return 0.0; }
    std::string getText() const override { return ""; }
    // The family order test pushes this dimension and lists no view for it, so makeViews has to
    // pass over a kind it does not handle instead of failing.
    int getKind() const override { return 5; }
    std::unique_ptr<Dimension> clone() const override { return std::make_unique<UnknownDimension>(); }
};

// The point is the middle of a-b moved 200 * tier along the left normal. For (0,0) to (1000,0) at
// tier 2 that is (500,0) plus 400 in y, (500,400). Swapping the ends turns the normal round and
// gives y = -200 at tier 1. The length has no effect: 9000 upwards still moves x by -200.
TEST(AnnotationTierPoint, StandsTwoHundredPerTierLeftOfTheDirection)
{
    struct Case {
        Point a, b;
        int tier;
        Point expected;
    } cases[] = {
        {{0, 0}, {1000, 0}, 1, {500, 200}},
        {{0, 0}, {1000, 0}, 2, {500, 400}},
        {{1000, 0}, {0, 0}, 1, {500, -200}},
        {{0, 0}, {0, 9000}, 1, {-200, 4500}},
    };
    for (const Case& c : cases) {
        const Point p = AnnotationsMediator::tierPoint(c.a, c.b, c.tier);
        EXPECT_NEAR(p.x, c.expected.x, 1e-9);
        EXPECT_NEAR(p.y, c.expected.y, 1e-9);
    }
}

TEST_F(AnnotationSetTest, TierDimensionsAreGeneratedThreePointDimensionsOfTheirRule)
{
    annotations().addTierDimension({0, 0}, {1000, 0}, 2, set);
    annotations().addAlignedTierDimension({0, 0}, {1000, 0}, 1, set);
    ASSERT_EQ(set.dimensions.size(), 2u);
    const auto* tier = dynamic_cast<View2D::Service::ThreePointsDimension*>(set.dimensions[0].get());
    const auto* aligned = dynamic_cast<View2D::Service::ThreePointsDimension*>(set.dimensions[1].get());
    // Stops the test on a null cast, as the checks below dereference both pointers.
    ASSERT_TRUE(tier && aligned);
    EXPECT_EQ(tier->getValueMode(), 0);
    EXPECT_EQ(tier->getMode(), 2);
    EXPECT_FALSE(tier->isUserDefined());
    // Tier 2 puts the third point 2 * 200 = 400 off the measured line, the same rule as tierPoint.
    EXPECT_NEAR(tier->getThirdPoint().y, 400.0, 1e-9);
    EXPECT_EQ(aligned->getValueMode(), 1);
    EXPECT_EQ(aligned->getMode(), 1);
    EXPECT_FALSE(aligned->isUserDefined());
}

// All three objects are built with the user flag set. The checks read the caller's own pointers,
// so the add methods must clear the flag on the objects passed in.
TEST_F(AnnotationSetTest, GeneratedAxesAndLabelsLoseTheUserFlag)
{
    auto axis = boost::make_shared<View2D::Service::Axis>(true);
    auto front = boost::make_shared<View2D::Service::Axis>(true);
    auto label = boost::make_shared<View2D::Service::TextLabel>(true);
    annotations().addAxis(axis, false, set);
    annotations().addAxis(front, true, set);
    annotations().addTextLabel(label, set);
    // Added second but expected first: the true argument puts an axis ahead of those already in
    // dimensionAxes.
    EXPECT_EQ(set.dimensionAxes.front(), front);
    EXPECT_FALSE(axis->isUserDefined());
    EXPECT_FALSE(front->isUserDefined());
    EXPECT_FALSE(label->isUserDefined());
}

TEST_F(AnnotationSetTest, EmptySetMakesNoViewsAndOneChainAxisOneChainView)
{
    annotations().makeViews(set, views);
    EXPECT_TRUE(views.empty());
    annotations().addAxis(boost::make_shared<View2D::Service::Axis>(false), false, set);
    // The same list can be used again because the first call left it empty.
    annotations().makeViews(set, views);
    ASSERT_EQ(views.size(), 1u);
    EXPECT_TRUE(dynamic_cast<View2D::AxisDimView*>(views.front().get()));
}

TEST_F(AnnotationSetTest, ViewsComeInFamilyOrderAndDimensionsByKind)
{
    // Filled against the order the views come out in.
    annotations().addLabelSynchro(nullptr, set);
    annotations().addLevelDimension({0, 0}, {0, 900}, 0, true, set);
    annotations().addTierDimension({0, 0}, {1000, 0}, 1, set);
    set.dimensions.push_back(boost::make_shared<View2D::Service::AngleDimension>(false));
    annotations().addSlopeDirection({{0, 0, 0}, {1000, 0, 0}, {0, 500, 1000}}, set.dimensions);
    set.dimensions.push_back(boost::make_shared<UnknownDimension>());
    set.segments.push_back(boost::make_shared<View2D::Service::Segment>(
        Point(0, 0), Point(1, 1), 2, false, math::geometry3D::Point(), math::geometry3D::Point(), true));
    annotations().addVertScale(3000, -500, 0, 170, set);
    annotations().addTextLabel(boost::make_shared<View2D::Service::TextLabel>(false), set);
    annotations().addAxis(boost::make_shared<View2D::Service::Axis>(false), false, set);
    annotations().addSlabLevel(2800, 0, 6000, true, false, set);
    annotations().addPlanAxis(boost::make_shared<View2D::Service::Axis>(false), set);
    // The null synchroniser added at the top must give no view and must not be dereferenced here.
    annotations().makeViews(set, views);

    // Three-point dimensions have no view class of their own in this list: the tier dimension
    // comes out as a LineDimensionView.
    const std::vector<const std::type_info*> expected = {
        &typeid(View2D::AxisView),           &typeid(View2D::SlabLevelView),
        &typeid(View2D::AxisDimView),        &typeid(View2D::TextLabelView),
        &typeid(View2D::VertScaleView),      &typeid(View2D::SegmentView),
        &typeid(View2D::LevelDimensionView), &typeid(View2D::LineDimensionView),
        &typeid(View2D::AngleDimensionView), &typeid(View2D::SlopeDirectionDimensionView),
    };
    // Must be an assertion, since the loop indexes expected by the position of the view.
    ASSERT_EQ(views.size(), expected.size());
    size_t i = 0;
    for (const auto& view : views) {
        // typeid compares the exact dynamic type, so a class derived from the expected one would
        // fail, unlike with dynamic_cast.
        EXPECT_EQ(typeid(*view), *expected[i]) << "view " << i;
        ++i;
    }
}

}  // namespace

namespace {

class LabelRefreshTest : public mediator_test::MediatorFixture {
};

// Two synchronisers hold plain pointers to the first logs of rows 0 and 1. Once the row 0 log is
// popped its label must keep "old", while the row 1 label takes the log's current text, so one
// dead entry does not stop the whole refresh.
TEST_F(LabelRefreshTest, ALogDeletedAfterTheSheetWasBuiltIsNotRead)
{
    addWallProfile();
    logic_model::Wall* wall = drawWall({0, 0, 0}, {0, 0, 6000}, 1);
    auto& logs = wall->getRow(0)->getBeams();
    ASSERT_FALSE(logs.empty());
    auto label = boost::make_shared<View2D::Service::TextLabel>(false);
    auto kept = boost::make_shared<View2D::Service::TextLabel>(false);
    model_editor::EditorViewSet set;
    auto& annotations = *mediator().annotations;
    annotations.addLabelSynchro(boost::make_shared<View2D::Service::LabelBeamSyncro>(&logs.front(), wall, label), set);
    annotations.addLabelSynchro(
        boost::make_shared<View2D::Service::LabelBeamSyncro>(&wall->getRow(1)->getBeams().front(), wall, kept), set);
    label->setText("old");
    kept->setText("old");
    {
        // The guard's scope ends before the refresh, so the removal is a finished model change by
        // then.
        logic_model::HouseUpdateGuard bracket;
        logs.pop_front();
    }
    annotations.updateLabelSynchros(set);
    EXPECT_EQ(label->getText(), "old");
    EXPECT_EQ(kept->getText(), wall->getRow(1)->getBeams().front().getLabel());
}

}  // namespace
