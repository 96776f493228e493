/*
 * Decides when two report records stand for the same report. Each equals first passes the other
 * record through sameKind and then compares the fields that identify its kind, so a record of
 * another kind is unequal and never an error. Whole numbers and flags compare exactly, while
 * levels, lengths and axes allow for small differences. Kinds without fields have no function here
 * and keep the comparison of the base.
 */
#include "report/pages/report_params.h"

#include "geometry/lines/lines3d.h"
#include "geometry/values/numeric.h"
#include "view2d/framework/plan_mapping.h"

namespace logic_model {
namespace report {
namespace {

// Levels, lengths and positions agree within the point tolerance.
constexpr double kTolerance = 0.00001;

// The other record as this kind, null for another code.
template <class Kind>
const Kind* sameKind(const Kind& self, const ReportParam& other)
{
    // The code is tested first; the cast then yields null if a different class carries the same
    // code, so callers need only test for null.
    if (other.getType() != self.getType())
        return nullptr;
    return dynamic_cast<const Kind*>(&other);
}

// Axes compare on the plan: their height does not count.
math::geometry3D::Point onPlan(const math::geometry3D::Point& p) { return View2D::toPlanPoint(p); }

}  // namespace

bool ReportFloorParam::equals(const ReportParam& other) const
{
    const auto* o = sameKind(*this, other);
    return o && fromRow == o->fromRow && toRow == o->toRow && summary == o->summary;
}

bool ReportAxisWallsParam::equals(const ReportParam& other) const
{
    const auto* o = sameKind(*this, other);
    if (!o)
        return false;
    // Filled by the call but not read: only its result counts.
    math::geometry3D::Point from, to;
    // Collinear is enough, overlapping or not.
    const int overlap = math::geometry3D::segmentsOverlap(onPlan(axisStart), onPlan(axisEnd), onPlan(o->axisStart),
                                                          onPlan(o->axisEnd), &from, &to, false);
    return overlap != -1 && partList == o->partList;
}

bool ReportSlabParam::equals(const ReportParam& other) const
{
    const auto* o = sameKind(*this, other);
    // Both levels are rounded before comparing: 2799.6 and 2800.4 match as 2800, yet 2800.4 and
    // 2800.6 do not.
    return o && math::round(slabLevel, 0) == math::round(o->slabLevel, 0) && partList == o->partList &&
           slabNumber == o->slabNumber;
}

bool ReportRowsSpecificationParam::equals(const ReportParam& other) const
{
    const auto* o = sameKind(*this, other);
    return o && firstRow == o->firstRow && lastRow == o->lastRow;
}

bool ReportBeamsCutsSpecificationParam::equals(const ReportParam& other) const
{
    const auto* o = sameKind(*this, other);
    return o && math::isEqual(stockLength, o->stockLength, kTolerance) && groupNumber == o->groupNumber &&
           lowerRow == o->lowerRow && upperRow == o->upperRow && fromRemainders == o->fromRemainders;
}

bool ReportSnap3DParam::equals(const ReportParam& other) const
{
    const auto* o = sameKind(*this, other);
    if (!o || view.code != o->view.code)
        return false;
    // The codes are equal by now, so testing one of them is enough.
    return view.code != 4 || view == o->view;
}

bool ReportRoofParam::equals(const ReportParam& other) const
{
    const auto* o = sameKind(*this, other);
    if (!o)
        return false;
    // The wildcard works from either side but does not chain: roofs 0 and 1 both match kAnyRoof,
    // not each other.
    const bool sameRoof = roofIndex == o->roofIndex || roofIndex == kAnyRoof || o->roofIndex == kAnyRoof;
    return sameRoof && title == o->title && math::isEqual(lowerLevel, o->lowerLevel, kTolerance) &&
           math::isEqual(upperLevel, o->upperLevel, kTolerance);
}

bool ReportTrussParam::equals(const ReportParam& other) const
{
    const auto* o = sameKind(*this, other);
    return o && trussNumber == o->trussNumber;
}

bool ReportRoofBeamsParam::equals(const ReportParam& other) const
{
    const auto* o = sameKind(*this, other);
    return o && roofIndex == o->roofIndex && flag == o->flag;
}

bool ReportLabelsParam::equals(const ReportParam& other) const
{
    const auto* o = sameKind(*this, other);
    return o && markKind == o->markKind;
}

}  // namespace report
}  // namespace logic_model
