/*
 * Adds foundation bands, joisted slabs and roofs with marked trusses to a house the caller
 * supplies. Both roof builders take the same path: a rafter profile is made sure of, walls are
 * stood under the long eaves, the roof gets its shape, and trusses are filled in along one long
 * eave. The walls come before the fill because the trusses are to rest on them. The finished
 * trusses are then sorted into rows, and each row is marked by itself, since one guide line has to
 * cross every truss it marks.
 */
#include "model/testing/generated_plan_elements.h"

#include <algorithm>
#include <cmath>
#include <list>
#include <vector>

#include "geometry/lines/lines2d.h"
#include "model/core/plan_point.h"
#include "model/core/profile.h"
#include "model/core/profile_library.h"
#include "model/core/slab.h"
#include "model/roof/roof.h"
#include "model/roof/roof_shapes.h"
#include "model/roof/truss.h"
#include "model/walls/wall.h"
#include "model/walls/wall_set_utils.h"

namespace model_testing {

using math::geometry3D::Point;
using PlanPoint = math::geometry2D::Point;

namespace {

// The roof builders ignore the result and call this for its effect on the library alone; the slab
// builder hands the profile to each joist.
logic_model::Profile* activeOrNewProfile(logic_model::House& house, int kind)
{
    logic_model::ProfileLibrary* library = house.getProfileLibrary();
    if (logic_model::Profile* active = library->getActiveProfile(kind))
        return active;
    logic_model::Profile p;
    p.setKind(kind);
    p.setSection(logic_model::BeamProfile(50, 200, 200, 0, "Брус", "Бр"));
    return library->addProfile(p);
}

// The roof's longest edge at its lowest height: an eave along the roof's length.
int longEave(const logic_model::Roof& roof, double length)
{
    double lowest = 0, highest = 0;
    roof.getWorldHeightRange(lowest, highest);
    // The first edge to pass is taken. On a roof 12000 long and 8000 wide the short eaves fail the
    // length test, and either of the two long ones will do. The allowances of 1 absorb rounding in
    // the roof's points.
    for (int e = 0; e < roof.getEdgeCount(); ++e) {
        const Point a = roof.getWorldPoint(roof.getEdge(e).getFirstIndex());
        const Point b = roof.getWorldPoint(roof.getEdge(e).getSecondIndex());
        if (std::fabs(a.y() - lowest) < 1 && std::fabs(b.y() - lowest) < 1 && (b - a).length() > length - 1)
            return e;
    }
    return -1;
}

// `count` trusses `step` apart, centred along the roof's long eave, across
// all its surfaces, their marks placed row by row as the designer selects
// the trusses one guide line crosses and marks them.
void fillWithMarkedTrusses(logic_model::Roof& roof, double length, int count, double step)
{
    const int eave = longEave(roof, length);
    // Without such an eave the roof simply stays without trusses; trussCount is how a caller can
    // tell.
    if (eave < 0)
        return;
    const PlanPoint a = logic_model::toPlanPoint(roof.getWorldPoint(roof.getEdge(eave).getFirstIndex()));
    const PlanPoint b = logic_model::toPlanPoint(roof.getWorldPoint(roof.getEdge(eave).getSecondIndex()));
    const math::geometry2D::Vector along = (b - a).getNormalized();
    // What the trusses leave free at each end: 11 trusses 1000 apart take 10000, so an eave of
    // 12000 keeps 1000 on either side. The two interval points are set in by that much.
    const double margin = (length - step * (count - 1)) / 2;
    std::vector<int> surfaces;
    for (unsigned s = 0; s < roof.getSurfaceCount(); ++s)
        surfaces.push_back(static_cast<int>(s));
    roof.fillTrussesPerpendicular(eave, surfaces, step, 0, 0, {a + along * margin, b - along * margin});
    for (const std::vector<logic_model::Truss*>& row : trussRows(roof.getTrusses()))
        placeTrussMarks(row, math::geometry2D::Vector(300, 300));
}

}  // namespace

void placeTrussMarks(const std::vector<logic_model::Truss*>& trusses, const math::geometry2D::Vector& drag)
{
    constexpr double kNoWidth = 0.00001;
    if (trusses.empty())
        return;
    std::vector<std::pair<PlanPoint, PlanPoint>> axes;
    // The band common to all trusses is the highest of their low ends to the lowest of their high
    // ends. Trusses over y 0 to 8000 and 2000 to 8000 share 2000 to 8000, and the click falls at
    // 3500. A negative width means that they share nothing.
    double xLo = -1e300, xHi = 1e300, yLo = -1e300, yHi = 1e300, left = 1e300;
    for (const logic_model::Truss* truss : trusses) {
        const PlanPoint a = logic_model::toPlanPoint(truss->getStartPoint());
        const PlanPoint b = logic_model::toPlanPoint(truss->getEndPoint());
        axes.emplace_back(a, b);
        xLo = std::max(xLo, std::min(a.x, b.x));
        xHi = std::min(xHi, std::max(a.x, b.x));
        yLo = std::max(yLo, std::min(a.y, b.y));
        yHi = std::min(yHi, std::max(a.y, b.y));
        left = std::min({left, a.x, b.x});
    }
    PlanPoint click;
    math::geometry2D::Vector guide;
    // Trusses lying along x have no width in y, so they fall through to the second case and get an
    // upright guide.
    if (yHi - yLo > kNoWidth) {
        click = PlanPoint(left, yLo + (yHi - yLo) / 4);
        guide = math::geometry2D::Vector(100, 0);
    } else if (xHi - xLo > kNoWidth) {
        click = PlanPoint(xLo + (xHi - xLo) / 4, yLo);
        guide = math::geometry2D::Vector(0, 100);
    } else {
        return;  // no band: the tool places nothing
    }
    // The axes were stored in the order of the trusses, so one index serves both.
    for (std::size_t i = 0; i < trusses.size(); ++i) {
        PlanPoint at;
        math::geometry2D::intersectSegments(axes[i].first, axes[i].second, click, click + guide, nullptr, nullptr,
                                            &at);
        trusses[i]->setLabelPlacement(at, drag);
    }
}

void addBands(logic_model::House& house, const FoundationGrid& layout)
{
    const double s = layout.spacing;
    // Here i picks the grid line and j the step along it, once for each direction; 4 lines give 24
    // bands, and a single line gives none.
    for (int i = 0; i < layout.lines; ++i)
        for (int j = 0; j + 1 < layout.lines; ++j) {
            house.addBasementBand(Point(i * s, 0, j * s), Point(i * s, 0, (j + 1) * s));
            house.addBasementBand(Point(j * s, 0, i * s), Point((j + 1) * s, 0, i * s));
        }
}

void addSlabs(logic_model::House& house, const JoistedSlabs& layout)
{
    logic_model::Profile* joists = activeOrNewProfile(house, logic_model::Profile::kFloorBeams);
    for (int n = 0; n < layout.slabs; ++n) {
        // The first slab lies one step up, not at zero.
        const int index = house.addSlab(layout.levelStep * (n + 1), "Перекрытие");
        logic_model::Slab* slab = house.getSlab(index);
        std::list<int> members;
        const double length = layout.length > 0.0 ? layout.length : layout.span;
        for (int k = 0; k < layout.joistsPerSlab; ++k) {
            // Half a spacing is left at both ends: 4 joists over 8000 stand at 1000, 3000, 5000
            // and 7000.
            const double x = length * (k + 0.5) / layout.joistsPerSlab;
            slab->addCoverBeam(logic_model::toModelPoint(PlanPoint(x, 0)),
                               logic_model::toModelPoint(PlanPoint(x, layout.span)), joists);
            // The slab is new, so a joist's index in it is the order in which it was added.
            members.push_back(k);
        }
        slab->addBeamsGroup(index, members, math::Extent(0, 0, length, layout.span, 0, 0), true, "Б-1",
                            Point(length + 500, layout.span / 2, 0));
    }
}

namespace {

// The walls under a roof's long eaves, along the model's z at x0 and x1 from
// z 0 to length: a wall drawn along each that no wall of the house runs
// along yet, as high as the house's first wall.
void standOnWalls(logic_model::House& house, double x0, double x1, double length)
{
    // A copy taken before the loop: a wall drawn at x0 is not looked at when x1 is tested.
    const std::vector<logic_model::Wall*> walls = house.getWalls();
    const int lastCourse = walls.empty() ? 9 : walls.front()->getLastFilledRow();
    for (const double x : {x0, x1}) {
        std::vector<logic_model::Wall*> under;
        const Point middle(x, 0, length / 2);
        // Only the middle of the line is probed, given as both ends, so a wall that touches that
        // point is enough to keep a new one from being drawn.
        if (!logic_model::findTouchedWalls(middle, middle, under, walls))
            house.createWall(Point(x, 0, 0), Point(x, 0, length), 0, lastCourse);
    }
}

}  // namespace

void addRoofs(logic_model::House& house, const HipRoofsWithTrusses& layout)
{
    activeOrNewProfile(house, logic_model::Profile::kRafters);
    for (int r = 0; r < layout.roofs; ++r) {
        // Roofs 8000 wide with a gap of 500 start at 0, 8500 and 17000.
        const double x0 = r * (layout.width + layout.gap);
        standOnWalls(house, x0, x0 + layout.width, layout.length);
        house.addRoof("Кровля", layout.baseLevel);
        logic_model::Roof* roof = house.getRoof(house.getRoofsCount() - 1);
        roof->createAutoRoof({Point(x0, 0, 0), Point(x0 + layout.width, 0, 0),
                              Point(x0 + layout.width, 0, layout.length), Point(x0, 0, layout.length)},
                             30);
        fillWithMarkedTrusses(*roof, layout.length, layout.trussesPerRoof, layout.trussStep);
    }
}

void addGableRoof(logic_model::House& house, const GableRoofWithTrusses& layout)
{
    activeOrNewProfile(house, logic_model::Profile::kRafters);
    standOnWalls(house, 0.0, layout.width, layout.length);
    house.addRoof("Кровля", layout.baseLevel);
    logic_model::Roof* roof = house.getRoof(house.getRoofsCount() - 1);
    logic_model::RoofShape2SlopingSurfaces shape;
    shape.setContour({Point(0, 0, 0), Point(layout.width, 0, 0), Point(layout.width, 0, layout.length),
                      Point(0, 0, layout.length)});
    // On failure the roof already added stays in the house, without geometry or trusses.
    if (!shape.generate(true))
        return;
    // The shape gives model points (its heights in y above the roof's base
    // level); the roof keeps them in its own frame, heights in z.
    std::vector<Point> local;
    for (const Point& p : shape.getPoints()) {
        const Point q = roof->worldToRoof(Point(p.x(), p.y() + roof->getBaseLevel(), p.z()));
        local.emplace_back(q.x(), q.y(), q.z() - roof->getBaseHeight());
    }
    // Edges name their points by index, so the converted points must keep the shape's order and
    // number.
    roof->setGeometry(local, shape.getEdges());
    fillWithMarkedTrusses(*roof, layout.length, layout.trusses, layout.trussStep);
}

int trussCount(const logic_model::House& house)
{
    int count = 0;
    for (int r = 0; r < house.getRoofsCount(); ++r)
        count += static_cast<int>(house.getRoof(r)->getTrusses().size());
    return count;
}

std::vector<std::vector<logic_model::Truss*>> trussRows(const std::vector<logic_model::Truss*>& trusses)
{
    // The narrowest band a row's trusses share: a guide line through a
    // narrower one crosses them by their ends, where their marks crowd those
    // of the trusses meeting them (a mark takes 3 mm of a sheet at 1:100).
    constexpr double kSharedBand = 300.0;
    struct Row {
        math::geometry2D::Vector direction;
        double lo = 0.0, hi = 0.0;  // the band along it every truss of the row spans
        std::vector<logic_model::Truss*> trusses;
    };
    // Each truss joins the first row that will have it, and every one that joins may narrow the
    // row's band, so the grouping depends on the order of the input.
    std::vector<Row> rows;
    for (logic_model::Truss* truss : trusses) {
        const PlanPoint a = logic_model::toPlanPoint(truss->getStartPoint());
        const PlanPoint b = logic_model::toPlanPoint(truss->getEndPoint());
        // A truss without length has no direction to compare and is left out of the result.
        if ((b - a).length() <= 0.0)
            continue;
        bool placed = false;
        for (Row& row : rows) {
            const math::geometry2D::Vector& d = row.direction;
            // The cross product over the length is the sine between the two, and its sign is
            // dropped, so trusses drawn in opposite directions still count as parallel.
            if (std::fabs(d.x * (b - a).y - d.y * (b - a).x) > 1e-6 * (b - a).length())
                continue;
            const double p = a.x * d.x + a.y * d.y;
            const double q = b.x * d.x + b.y * d.y;
            // The band is tried out before the row is changed. With a row at 0 to 3000, a truss
            // over 5000 to 8000 would give 5000 to 3000, a width of -2000, and is turned away.
            const double lo = std::max(row.lo, std::min(p, q));
            const double hi = std::min(row.hi, std::max(p, q));
            if (hi - lo < kSharedBand)
                continue;
            row.lo = lo;
            row.hi = hi;
            row.trusses.push_back(truss);
            placed = true;
            break;
        }
        if (!placed) {
            // A truss shorter than the shared band still gets a row, but no other can join it.
            Row row;
            row.direction = (b - a).getNormalized();
            const double p = a.x * row.direction.x + a.y * row.direction.y;
            const double q = b.x * row.direction.x + b.y * row.direction.y;
            row.lo = std::min(p, q);
            row.hi = std::max(p, q);
            row.trusses.push_back(truss);
            rows.push_back(std::move(row));
        }
    }
    std::vector<std::vector<logic_model::Truss*>> out;
    for (Row& row : rows)
        out.push_back(std::move(row.trusses));
    return out;
}

}  // namespace model_testing
