/*
 * Builds a house from a TrussHouse record: the closed outer walls and inner walls first, then the
 * cut logs, then the rafter profile, the roof, its overhang and its rows of trusses. Each row
 * finds its eave by geometry among the roof's lowest edges, so the overhang has to be in place
 * before the rows are laid. Walls and roof are built under separate update guards, and the logs
 * are cut between the two.
 */
#include "model/testing/truss_houses.h"

#include <cmath>
#include <limits>

#include "model/core/plan_point.h"
#include "model/core/profile.h"
#include "model/core/profile_library.h"
#include "model/core/update_guard.h"
#include "model/roof/roof.h"
#include "model/roof/roof_shapes.h"
#include "model/testing/generated_house.h"
#include "model/testing/roof_templates.h"
#include "model/walls/beam_profile.h"
#include "model/walls/wall.h"

namespace model_testing {
namespace {

using math::geometry2D::Point;
using math::geometry2D::Vector;
using Point3 = math::geometry3D::Point;

// Planes within this of each other count as one height; a plan line this
// near a parallel one runs along it.
constexpr double kSameHeight = 1.0;
// Compared with the cross product of two unit vectors, which is the sine of the angle between
// them, so about a millionth of a radian.
constexpr double kParallel = 1e-6;

void addRafterProfile(logic_model::House& house)
{
    logic_model::ProfileLibrary* library = house.getProfileLibrary();
    if (library->getActiveProfile(logic_model::Profile::kRafters))
        return;
    logic_model::Profile rafters;
    rafters.setKind(logic_model::Profile::kRafters);
    rafters.setSection(logic_model::BeamProfile::makeRafterProfile());
    library->addProfile(rafters);
}

std::vector<Point3> modelContour(const std::vector<Point>& outline)
{
    std::vector<Point3> contour;
    for (const Point& p : outline)
        contour.push_back(logic_model::toModelPoint(p));
    return contour;
}

Point planPoint(const logic_model::Roof& roof, int index) { return logic_model::toPlanPoint(roof.getWorldPoint(index)); }

bool setGable(logic_model::Roof& roof, const std::vector<Point>& outline, double slope)
{
    logic_model::RoofShape2SlopingSurfaces shape;
    return applyRoofShape(roof, shape, outline, slope);
}

// The roof's edges at its lowest height (its eaves), by index.
std::vector<int> eaves(const logic_model::Roof& roof)
{
    double lowest = 0, highest = 0;
    roof.getWorldHeightRange(lowest, highest);
    std::vector<int> found;
    for (int e = 0; e < roof.getEdgeCount(); ++e) {
        const Point3 a = roof.getWorldPoint(roof.getEdge(e).getFirstIndex());
        const Point3 b = roof.getWorldPoint(roof.getEdge(e).getSecondIndex());
        // Both ends must be low: a sloping edge that starts at an eave corner has one end there
        // and is left out, and so is a level edge that stands higher.
        if (std::fabs(a.y() - lowest) < kSameHeight && std::fabs(b.y() - lowest) < kSameHeight)
            found.push_back(e);
    }
    return found;
}

// The eave running along the plan line from `from` to `to`: of the edges
// parallel to it, the nearest; -1 when none is.
int eaveAlong(const logic_model::Roof& roof, const Point& from, const Point& to)
{
    const Vector along = (to - from).getNormalized();
    const Point middle = from + (to - from) * 0.5;
    int best = -1;
    double nearest = std::numeric_limits<double>::infinity();
    for (const int e : eaves(roof)) {
        const Point a = planPoint(roof, roof.getEdge(e).getFirstIndex());
        const Point b = planPoint(roof, roof.getEdge(e).getSecondIndex());
        const Vector edge = (b - a).getNormalized();
        // The sign is dropped, so an edge running the opposite way to the row still counts as
        // parallel.
        if (std::fabs(edge.x * along.y - edge.y * along.x) > kParallel)
            continue;
        // Measured square to the edge's endless line, so where the edge lies along that line makes
        // no difference, and on a tie the lower index wins. For a row on y = 0 with eaves at y =
        // -500 and y = 4500 the distances are 500 and 4500, and the eave at -500 is taken.
        const double distance = std::fabs((middle - a).x * edge.y - (middle - a).y * edge.x);
        if (distance < nearest) {
            nearest = distance;
            best = e;
        }
    }
    return best;
}

void fillRow(logic_model::Roof& roof, const TrussRow& row)
{
    const int eave = eaveAlong(roof, row.from, row.to);
    if (eave < 0)
        return;
    const Vector along = (row.to - row.from).getNormalized();
    std::vector<int> surfaces;
    for (unsigned s = 0; s < roof.getSurfaceCount(); ++s)
        surfaces.push_back(static_cast<int>(s));
    // A row 6000 long with a step of 1000 passes the points 500 and 5500 along it, which leaves
    // 5000 between them: five whole steps, six places.
    roof.fillTrussesPerpendicular(eave, surfaces, row.step, 0, 0,
                                  {row.from + along * (row.step / 2), row.to - along * (row.step / 2)});
}

}  // namespace

logic_model::House& newTrussHouse(const TrussHouse& spec)
{
    logic_model::House& house = newHouseWithLogProfile();
    {
        logic_model::HouseUpdateGuard guard;
        const std::size_t n = spec.outline.size();
        // The remainder closes the outline: with four corners the last wall runs from corner 3 to
        // corner 0.
        for (std::size_t i = 0; i < n; ++i)
            house.createWall(logic_model::toModelPoint(spec.outline[i]),
                             logic_model::toModelPoint(spec.outline[(i + 1) % n]), 0, spec.lastCourse);
        for (const auto& [a, b] : spec.innerWalls)
            house.createWall(logic_model::toModelPoint(a), logic_model::toModelPoint(b), 0, spec.lastCourse);
    }
    cutLogsInto(house, 6000);
    {
        logic_model::HouseUpdateGuard guard;
        addRafterProfile(house);
        // The first wall's height sets the roof's level, so the record must give at least one
        // wall.
        house.addRoof("Кровля", house.getWalls().front()->getHeight());
        logic_model::Roof& roof = *house.getRoof(house.getRoofsCount() - 1);
        if (spec.roof == TrussHouse::Roof::kGable)
            setGable(roof, spec.outline, spec.slope);
        else
            roof.createAutoRoof(modelContour(spec.outline), spec.slope);
        if (spec.overhang > 0.0) {
            const std::vector<int> eavesBefore = eaves(roof);
            if (!eavesBefore.empty())
                roof.addOverhang(eavesBefore.front(), spec.overhang);
        }
        for (const TrussRow& row : spec.rows)
            fillRow(roof, row);
    }
    return house;
}

}  // namespace model_testing
