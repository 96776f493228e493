// The plan sheets of the suite's houses (floor, foundation, anchor-board and
// slab plans): every figure of the axis chains, measured as the PDF prints
// it, stands clear of every line of the plan drawn under it, so that a
// wall's outline never runs through a span's length.
#include <gtest/gtest.h>

#include <string>

#include "geometry/lines/segment_box_clip.h"
#include "mediator2d/plan/plan_mediator.h"
#include "mediator2d/tests/mediator_test_support.h"
#include "model/testing/report_house.h"
#include "report/report_mediator.h"
#include "report/pages/report_params.h"
#include "report/snaps/report_snap.h"
#include "view2d/annotations/three_points_dimension.h"
#include "view2d/annotations/three_points_dimension_view.h"
#include "view2d/framework/label_2d.h"
#include "view2d/framework/line_2d.h"
#include "view2d/framework/polyline_2d.h"
#include "view2d/framework/text/label_metrics.h"

namespace {

using logic_model::report::ReportSnap;
using math::geometry2D::Point;

// Calls f with the two ends of each straight piece of a primitive. An open run of n points gives n
// - 1 calls; a triangle gets its first point again at the end and gives 3. Primitives of other
// types, labels among them, give none.
template <class F>
void forEachStroke(const View2D::BaseObject2D& primitive, F&& f)
{
    const int type = primitive.getTypeId();
    if (type == View2D::kLine2D || type == View2D::kPolyline2D || type == View2D::kPolygon2D ||
        type == View2D::kArc2D) {
        std::vector<Point> points;
        if (type == View2D::kLine2D) {
            const auto& line = static_cast<const View2D::Line2D&>(primitive);
            points = {line.getStart(), line.getEnd()};
        } else {
            // The type number is what makes this cast valid: each type let through above, other
            // than a line, has to derive from Polyline2D.
            points = static_cast<const View2D::Polyline2D&>(primitive).getPoints();
            if (type == View2D::kPolygon2D && points.size() > 2)
                points.push_back(points.front());
        }
        for (std::size_t i = 1; i < points.size(); ++i)
            f(points[i - 1], points[i]);
    }
}

// A plan drawn with the house's axis grid.
bool isAxisPlan(const ReportSnap& drawing)
{
    const auto* param = drawing.getParam();
    if (!param)
        return false;
    // This list decides which reports are checked. A new kind of plan with axis chains has to be
    // added here, or the test passes over it without failing.
    switch (param->getType()) {
    case logic_model::report::ReportFloorParam::kType:
    case logic_model::report::ReportBasementParam::kType:
    case logic_model::report::ReportSubBeamParam::kType:
    case logic_model::report::ReportSlabParam::kType:
        return true;
    default:
        return false;
    }
}

// One house to run the test on. The name goes into the failure messages and into the test's own
// name, where GoogleTest accepts only letters, digits and underscores.
struct House {
    const char* name;
    logic_model::House& (*build)();
};

class PlanSheetAxisChains : public mediator_test::MediatorFixture, public ::testing::WithParamInterface<House> {
protected:
    void SetUp() override
    {
        // The test body reaches the reports through this mediator, so it has to be in place before
        // the body runs.
        View2D::installReportMediator();
        MediatorFixture::SetUp();
    }

    // Draws each chain as the report does, takes the box of each printed label, and tries every
    // stroke of the plan against it. The chain's own lines are not tested, since the strokes come
    // only from the drawing's snap.
    static void checkPlan(ReportSnap& drawing, const std::string& where)
    {
        // A figure's box depends on the text size, so the view gets the sheet's own dimension
        // scale; another scale would test boxes of another size than the printed ones.
        const double textScale = drawing.getSheetParams().getTextScales().dimensions;
        int figures = 0;
        for (const auto& dimension : drawing.getDimensions()) {
            auto* chain = dynamic_cast<View2D::Service::ThreePointsDimension*>(dimension.get());
            if (!chain)
                continue;
            View2D::PrimitiveList drawn;
            View2D::ThreePointsDimensionView(chain, textScale).getReportPrimitives(drawn);
            for (const auto& item : drawn) {
                // A chain's primitives include more than its figures, and a label without a
                // printed box covers nothing, so both are passed over before the count.
                math::Extent box;
                if (item->getTypeId() != View2D::kLabel2D || !Text::printedBox(*item, box))
                    continue;
                ++figures;
                const std::string figure = static_cast<const View2D::Label2D&>(*item).getText();
                for (const auto& line : drawing.getDrawSnap().getPrimitives())
                    forEachStroke(*line, [&](const Point& a, const Point& b) {
                        EXPECT_FALSE(math::segmentMeetsBox(a, b, math::AlignRect(box.left, box.bottom, box.right, box.top)))
                            << where << ": a line (" << a.x << ", " << a.y << ")-(" << b.x << ", " << b.y
                            << ") of the plan runs through the chain's figure \"" << figure << "\"";
                    });
            }
        }
        // Without this a plan whose chains gave no figures would pass with nothing compared.
        EXPECT_GT(figures, 0) << where;
    }
};

// F9 on the house, then every axis plan's chain figures against its drawing,
// both in the plan's own units.
TEST_P(PlanSheetAxisChains, NoLineOfThePlanRunsThroughAChainsFigure)
{
    GetParam().build();
    mediator().plan->runMarkPass([] { View2D::reportMediator()->buildAllReports(); });
    int plans = 0;
    for (const auto& stored : *View2D::reportMediator()->getReports()) {
        // The cast gives null for reports that are not drawings, and these are skipped.
        const auto drawing = boost::dynamic_pointer_cast<ReportSnap>(stored);
        if (!drawing || !isAxisPlan(*drawing))
            continue;
        ++plans;
        checkPlan(*drawing, std::string(GetParam().name) + ", " + drawing->getTitle());
    }
    // This guards the loop in the same way: a house that produced no axis plan must fail rather
    // than pass unchecked.
    EXPECT_GT(plans, 0);
}

// Each house becomes a test of its own, named after it, so a failure shows at once which house it
// came from.
INSTANTIATE_TEST_SUITE_P(Houses, PlanSheetAxisChains,
                         ::testing::Values(House{"ReportHouse", model_testing::newReportHouse},
                                           House{"LargeHouse", model_testing::newLargeReportHouse},
                                           House{"GableHouse", model_testing::newGableReportHouse}),
                         [](const ::testing::TestParamInfo<House>& info) { return std::string(info.param.name); });

}  // namespace
