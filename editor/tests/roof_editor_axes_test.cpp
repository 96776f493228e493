// The house's axes on the roof plan: the foundation plan's layout (bubbles
// below and left of the axes' extent, one chain per family, no edge or
// overall dimensions for two axes each), whatever the frame shows, and none
// without a roof.
#include "editor/tests/roof_editor_fixture.h"

#include <algorithm>
#include <map>

#include "model/walls/house_axis.h"
#include "view2d/annotations/axis.h"
#include "view2d/annotations/axis_view.h"
#include "view2d/annotations/slope_direction_dimension.h"
#include "view2d/framework/plan_mapping.h"

namespace roof_editor_test {
namespace {

using math::geometry2D::Point;
using RoofEditorAxes = RoofEditorFixture;

// The axis objects the roof editor draws, by name.
std::map<std::string, const View2D::Service::Axis*> drawnAxes(const model_editor::ModelEditor& e)
{
    std::map<std::string, const View2D::Service::Axis*> axes;
    for (const auto& view : e.getSegmentViews())
        if (dynamic_cast<const View2D::AxisView*>(view.get()))
            axes[static_cast<const View2D::Service::Axis*>(view->getModelElement())->getName()] =
                static_cast<const View2D::Service::Axis*>(view->getModelElement());
    return axes;
}

TEST_F(RoofEditorAxes, BubblesStandOnTheLowAndLeftSidesOfTheAxisGrid)
{
    openRoof(3000, false);
    const std::list<logic_model::HouseAxis>& houseAxes = project().getHouse()->getAxes();
    ASSERT_EQ(houseAxes.size(), 4u);
    double xmin = 1e300, ymin = 1e300;
    for (const logic_model::HouseAxis& axis : houseAxes)
        for (const Point& p : {View2D::toPlanPoint(axis.getStartPoint()), View2D::toPlanPoint(axis.getEndPoint())}) {
            xmin = std::min(xmin, p.x);
            ymin = std::min(ymin, p.y);
        }

    for (bool frame : {true, false}) {
        if (!frame)
            roofEditor().toggleFrame();
        editor().update();
        const auto axes = drawnAxes(editor());
        ASSERT_EQ(axes.size(), 4u) << frame;
        for (const logic_model::HouseAxis& houseAxis : houseAxes) {
            SCOPED_TRACE(houseAxis.getName());
            ASSERT_EQ(axes.count(houseAxis.getName()), 1u);
            const View2D::Service::Axis& axis = *axes.at(houseAxis.getName());
            const Point at = View2D::toPlanPoint(houseAxis.getStartPoint());
            // Vertical axes carry their bubble at the grid's bottom, horizontal
            // ones at its left; two axes a family leave one tier of chain.
            const Point expected = houseAxis.getKind() == 1 ? Point(at.x, ymin) : Point(xmin, at.y);
            EXPECT_NEAR(axis.getPosition().x, expected.x, 1e-6);
            EXPECT_NEAR(axis.getPosition().y, expected.y, 1e-6);
            EXPECT_DOUBLE_EQ(axis.getAngle(), houseAxis.getKind() == 1 ? 90.0 : 0.0);
            EXPECT_EQ(axis.getIndex(), 2);
        }
        int slopes = 0, chains = 0;
        for (const auto& dimension : editor().getViewSet().dimensions)
            (dynamic_cast<const View2D::Service::SlopeDirectionDimension*>(dimension.get()) ? slopes : chains) += 1;
        EXPECT_EQ(slopes, static_cast<int>(roof().getSurfaceCount()));
        EXPECT_EQ(chains, 2);
    }
}

TEST_F(RoofEditorAxes, NoRoofNoAxes)
{
    openRoof(3000, false);
    ASSERT_FALSE(drawnAxes(editor()).empty());
    roofEditor().deleteCurrentRoof();
    ASSERT_EQ(project().getHouse()->getRoofsCount(), 0);
    EXPECT_EQ(editor().getName(), "План крыши");
    EXPECT_TRUE(drawnAxes(editor()).empty());
    EXPECT_TRUE(editor().getViewSet().dimensions.empty());
}

}  // namespace
}  // namespace roof_editor_test
