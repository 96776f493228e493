#include "mediator2d/roof/truss_sheet_supports.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include <boost/make_shared.hpp>

#include "geometry/lines/lines2d.h"
#include "mediator2d/roof/roof_supports.h"
#include "model/core/house.h"
#include "model/roof/enda_beam.h"
#include "model/roof/ridge_beam.h"
#include "model/roof/roof.h"
#include "model/roof/truss.h"
#include "model/walls/column.h"
#include "model/walls/house_axis.h"
#include "model/walls/wall.h"
#include "view2d/elements/beam_side_view.h"
#include "view2d/elements/roof/support_outline_view.h"
#include "view2d/elements/wall_side_view.h"
#include "view2d/framework/plan_mapping.h"

namespace View2D {

namespace {

using math::geometry2D::Point;
using math::geometry2D::Vector;
using Point3 = math::geometry3D::Point;

// A truss keeps its outline in whole millimetres: its ends lie this near the
// faces of what they stand on.
constexpr double kRounding = 2.0;
// A wall side shows two courses under the truss's foot: the plate it rests on
// and the course below, as the carpenter needs to see the seat.
constexpr int kCoursesBelowFoot = 2;
// A column shows this much of itself under what it carries, about what the
// two courses of a wall show.
constexpr double kColumnShown = 400.0;
// A truss running along a wall within this sine of an angle cuts no section
// of it: it lies on the wall, not across it.
constexpr double kAlongWall = 1e-3;

// The lowest course a wall side shows: two below the one at the height h
// above the wall's bottom.
int lowestShownCourse(const logic_model::Wall& wall, double h)
{
    int course = 0;
    if (!wall.findRowAtLevel(h, course))
        course = h < 0.0 ? 0 : wall.getRowCount();
    return std::max(0, course - kCoursesBelowFoot);
}

// Where the lines through a0, a1 and through b0, b1 cross, as parameters
// along each (0 at the first point, 1 at the second); false for parallel
// lines or a point for a line.
bool crossingOfLines(const Point& a0, const Point& a1, const Point& b0, const Point& b1, double& ta, double& tb)
{
    ta = tb = std::numeric_limits<double>::quiet_NaN();
    return math::geometry2D::intersectLines(a0, a1, b0, b1, &ta, &tb, nullptr, nullptr) >= 0 && std::isfinite(ta) &&
           std::isfinite(tb);
}

class SupportSections {
public:
    SupportSections(const logic_model::Truss& truss, const TrussOnSheet& sheet, model_editor::ViewList& views)
        : truss_(truss), sheet_(sheet), views_(views), house_(*logic_model::currentHouse()),
          roof_(dynamic_cast<const logic_model::Roof*>(truss.getParent())),
          planLength_((sheet.planEnd - sheet.planStart).length())
    {
        for (const logic_model::HouseAxis& axis : house_.getAxes())
            for (const logic_model::Wall* wall : axis.getWallsConst())
                axisOfWall_.emplace(wall, &axis);
    }

    std::vector<AxisUnderTruss> add()
    {
        if (planLength_ <= 0.0)
            return {};
        for (logic_model::Wall* wall : house_.getWallsConst())
            addWall(*wall);
        std::vector<ColumnBeam> beams;
        if (roof_)
            beams = columnBeamsUnder(house_, *roof_);
        for (const ColumnBeam& beam : beams)
            addColumnBeam(beam);
        for (int i = 0; i < house_.getColumnsCount(); ++i)
            if (const logic_model::Column* column = house_.getColumn(i))
                addColumn(*column, beams);
        if (roof_) {
            for (logic_model::RidgeBeam* ridge : roof_->getRidgeBeams())
                addEdgeBeam(*ridge, 0.0);
            for (logic_model::EndaBeam* valley : roof_->getEndaBeams())
                addEdgeBeam(*valley, valley->getHeight());
        }
        return std::move(axes_);
    }

private:
    std::optional<std::pair<double, double>> stretchOver(const PlanBox& box) const
    {
        return box.stretchOver(sheet_.planStart, sheet_.planEnd, kRounding);
    }

    // The section of a column or a column beam: the stretch of the truss's
    // plan line over it, between two heights.
    void addSection(const logic_model::Column* column, const std::pair<double, double>& over, double bottom,
                    double top)
    {
        const double x0 = sheet_.x(over.first * planLength_), x1 = sheet_.x(over.second * planLength_);
        const double y0 = sheet_.y(bottom), y1 = sheet_.y(top);
        views_.push_back(boost::make_shared<SupportOutlineView>(
            column, std::vector<Point>{Point(x0, y0), Point(x1, y0), Point(x1, y1), Point(x0, y1)}));
    }

    void addWall(logic_model::Wall& wall)
    {
        const PlanBox box = wallFootprint(wall);
        if (!stretchOver(box))
            return;
        const Vector along = (sheet_.planEnd - sheet_.planStart) * (1.0 / planLength_);
        const double sine = std::fabs(along.x * box.along.y - along.y * box.along.x);
        if (sine < kAlongWall)
            return;
        // Where the truss's line meets the wall's axis, along each.
        const Point axisStart = toPlanPoint(wall.getStartPoint());
        const Point axisEnd = toPlanPoint(wall.getEndPoint());
        double t = 0.0, u = 0.0;
        if (!crossingOfLines(sheet_.planStart, sheet_.planEnd, axisStart, axisEnd, t, u))
            return;
        // A truss through the wall's end cuts its logs just inside it.
        const double length = wall.getLength();
        const double cut = std::clamp(u * (axisEnd - axisStart).length(), std::min(kRounding, length / 2.0),
                                      std::max(length - kRounding, length / 2.0));
        const double bottom = wall.getStartPoint().y();
        const int lowest = lowestShownCourse(wall, sheet_.startHeight - bottom);
        const int highest = wall.getLastFilledRow();
        if (highest < lowest || highest >= wall.getRowCount())
            return;
        const double x = sheet_.x(t * planLength_);
        auto side = boost::make_shared<WallSideView>(&wall, cut, lowest, highest, Point(x, sheet_.y(bottom)),
                                                     1.0 / sine);
        const auto& outlines = side->getSectionOutlines();
        if (std::all_of(outlines.begin(), outlines.end(), [](const auto& o) { return o.empty(); }))
            return;
        views_.push_back(side);
        const auto axis = axisOfWall_.find(&wall);
        if (axis != axisOfWall_.end())
            axes_.push_back({axis->second, x});
    }

    void addColumnBeam(const ColumnBeam& beam)
    {
        const auto over = stretchOver(beam.plan);
        if (!over)
            return;
        addSection(beam.columns.front(), *over, beam.top - beam.height, beam.top);
    }

    // A column under a beam shows from the beam's underside down.
    void addColumn(const logic_model::Column& column, const std::vector<ColumnBeam>& beams)
    {
        const auto over = stretchOver(columnFootprint(column));
        if (!over)
            return;
        const double base = column.globalTransform().apply(Point3(0.0, 0.0, 0.0)).y();
        double top = base + column.getLength();
        for (const ColumnBeam& beam : beams)
            if (std::find(beam.columns.begin(), beam.columns.end(), &column) != beam.columns.end())
                top = std::min(top, beam.top - beam.height);
        const double bottom = std::max(base, top - kColumnShown);
        if (!(top > bottom))
            return;
        addSection(&column, *over, bottom, top);
    }

    // A ridge or valley beam the truss's plan line crosses within the truss's
    // heights: a ridge beam hangs from its guide line, a valley beam lies on it.
    void addEdgeBeam(logic_model::CommonBeam& beam, double guideToTop)
    {
        const Point3 s = beam.getStartPoint();
        const Point3 e = beam.getEndPoint();
        double t = 0.0, u = 0.0;
        if (!crossingOfLines(sheet_.planStart, sheet_.planEnd, toPlanPoint(s), toPlanPoint(e), t, u))
            return;
        constexpr double kEnds = 0.00001;
        if (t < -kEnds || t > 1.0 + kEnds || u < -kEnds || u > 1.0 + kEnds)
            return;
        const double top = s.y() + (e.y() - s.y()) * u + guideToTop;
        const math::Extent extent = truss_.getExtent();
        const double low = std::min(extent.bottom, extent.top) - sheet_.reference.y + sheet_.startHeight;
        const double high = std::max(extent.bottom, extent.top) - sheet_.reference.y + sheet_.startHeight;
        if (top < low - kRounding || top - beam.getHeight() > high + kRounding)
            return;
        views_.push_back(boost::make_shared<BeamSideView>(
            &beam, Vector(sheet_.x(t * planLength_), sheet_.y(top - beam.getHeight()))));
    }

    const logic_model::Truss& truss_;
    const TrussOnSheet& sheet_;
    model_editor::ViewList& views_;
    logic_model::House& house_;
    const logic_model::Roof* roof_;
    double planLength_;
    std::map<const logic_model::Wall*, const logic_model::HouseAxis*> axisOfWall_;
    std::vector<AxisUnderTruss> axes_;
};

}  // namespace

std::vector<AxisUnderTruss> addSupportSections(const logic_model::Truss& truss, const TrussOnSheet& sheet,
                                               model_editor::ViewList& views)
{
    return SupportSections(truss, sheet, views).add();
}

}  // namespace View2D
