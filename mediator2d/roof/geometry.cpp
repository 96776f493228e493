// Roof geometry and members through the facade: contours, points and edges,
// valley and ridge beams, truss fills, moves and turns of a roof selection,
// and the roof tables.
#include <algorithm>
#include <functional>
#include <list>

#include "mediator2d/logic_2d_mediator.h"
#include "mediator2d/part_table_rows.h"
#include "mediator2d/plan_moves.h"
#include "mediator2d/roof/roof_mediator.h"
#include "mediator2d/roof/truss_fill_message.h"
#include "model/core/house.h"
#include "model/core/update_guard.h"
#include "model/roof/enda_beam.h"
#include "model/roof/ridge_beam.h"
#include "model/roof/roof.h"
#include "model/roof/roof_beam.h"
#include "model/roof/truss.h"
#include "platform/surface/notify_user.h"

namespace View2D {

namespace {

using Point3 = math::geometry3D::Point;
using math::geometry3D::Affine;

// Null stands for a bad index, and getRoof is reached only after the check, so callers test the
// pointer instead of the number.
logic_model::Roof* roofAt(const RoofMediator& part, int index)
{
    return part.isValidRoofIndex(index) ? logic_model::currentHouse()->getRoof(index) : nullptr;
}

// One fill in one update bracket, the trusses numbered anew, and the one
// message for the trusses it left out for bearing on nothing and the picked
// faces it left without a rafter.
void fillTrusses(RoofMediator& part, int index,
                 const std::function<logic_model::TrussFillReport(logic_model::Roof&)>& fill)
{
    logic_model::Roof* roof = roofAt(part, index);
    if (!roof)
        return;
    // Declared outside the block because it outlives the guard: the bracket closes first, then the
    // trusses are numbered and the user is told. A message shown inside the block would hold the
    // house update open until it was answered.
    logic_model::TrussFillReport report;
    {
        logic_model::HouseUpdateGuard guard;
        report = fill(*roof);
    }
    part.numberTrusses();
    const std::string message = trussFillMessage(report);
    if (!message.empty())
        NotifyUser::Message(message, MessageType::Ok);
}

// Descending, without repeats: removing by number shifts the numbers above.
std::vector<int> fromTheTop(std::vector<int> numbers)
{
    std::sort(numbers.begin(), numbers.end(), std::greater<int>());
    // unique drops only neighbouring repeats, so it relies on the sort above: 2, 5, 2 becomes 5,
    // 2, 2 and then 5, 2.
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    return numbers;
}

// A template because vectors of pointers to different beam classes do not convert to one another,
// even when the classes share a base. Rows already in the list are not cleared.
template <class Beam>
void countBeams(const std::vector<Beam*>& beams, std::list<RoofBeamTableRow>& rows)
{
    for (const Beam* beam : beams)
        countTableRow(rows, partTableRow<RoofBeamTableRow>(*beam));
}

}  // namespace

// False for a bad index, otherwise the roof's own answer. The contour is handed over as it comes,
// without the change of frame that setRoofContour makes.
bool RoofMediator::addRoofContour(int index, const std::vector<Point3>& contour)
{
    if (!isValidRoofIndex(index))
        return false;
    logic_model::HouseUpdateGuard guard;
    return roofAt(*this, index)->addContour(contour);
}

void RoofMediator::setRoofContour(int index, const std::vector<Point3>& points,
                                  const std::vector<logic_model::RoofEdge>& edges)
{
    if (!isValidRoofIndex(index))
        return;
    logic_model::Roof& roof = *roofAt(*this, index);
    // The shapes speak in model points: plan in x and z, the height in y
    // above the roof's base level. The roof keeps its own frame (plan in x
    // and y, z measured from its base height), wherever that frame stands.
    const double baseLevel = roof.getBaseLevel();
    // One local point per given point, in the same order, while the edges pass through unchanged.
    // With a base level of 3000, a shape point at y 500 enters worldToRoof at y 3500; the base
    // height is then taken off the resulting z.
    std::vector<Point3> local;
    local.reserve(points.size());
    for (const Point3& p : points) {
        const Point3 q = roof.worldToRoof(Point3(p.x(), p.y() + baseLevel, p.z()));
        local.emplace_back(q.x(), q.y(), q.z() - roof.getBaseHeight());
    }
    // Opened only now: the conversion above reads the roof but changes nothing.
    logic_model::HouseUpdateGuard guard;
    roof.setGeometry(local, edges);
}

void RoofMediator::createAutoRoof(int index, const std::vector<Point3>& contour, double angle)
{
    if (!isValidRoofIndex(index))
        return;
    logic_model::HouseUpdateGuard guard;
    roofAt(*this, index)->createAutoRoof(contour, angle);
}

// The given pointer is only compared with the house's roofs and is not dereferenced, so a roof
// that is not in the house changes nothing. The match also yields a non-const roof to edit without
// casting const away.
void RoofMediator::setSurfaceSlope(const logic_model::Roof* roof, const Point3& p, const Point3& q, double angle,
                                   int surface)
{
    logic_model::House* house = logic_model::currentHouse();
    for (int i = 0; i < house->getRoofsCount(); ++i) {
        logic_model::Roof* candidate = house->getRoof(i);
        if (candidate != roof)
            continue;
        // The count is cast to int so that the comparison stays signed; valid surfaces run from 0
        // to the count less one.
        if (surface < 0 || surface >= static_cast<int>(candidate->getSurfaceCount()))
            return;
        logic_model::HouseUpdateGuard guard;
        candidate->setSurfaceSlopeAtEdge(p, q, angle, surface);
        return;
    }
}

// Works on the active roof, not on a roof number. Without an active roof, or with an edge outside
// 0 to the count less one, it returns before any update starts.
void RoofMediator::addOverhang(int edge, double size)
{
    logic_model::Roof* roof = logic_model::currentHouse()->getActiveRoof();
    if (!roof || edge < 0 || edge >= roof->getEdgeCount())
        return;
    logic_model::HouseUpdateGuard guard;
    roof->addOverhang(edge, size);
}

// In world coordinates, the same that setRoofPoint takes. A bad roof or point number gives a
// default-constructed point and no other sign of failure.
Point3 RoofMediator::getRoofPoint(int index, int point) const
{
    const logic_model::Roof* roof = roofAt(*this, index);
    if (!roof || point < 0 || point >= roof->getPointCount())
        return Point3();
    return roof->getWorldPoint(point);
}

void RoofMediator::setRoofPoint(int index, int point, const Point3& world)
{
    logic_model::Roof* roof = roofAt(*this, index);
    if (!roof || point < 0 || point >= roof->getPointCount())
        return;
    logic_model::HouseUpdateGuard guard;
    // movePoint wants the roof's own coordinates, so the world position is converted first.
    roof->movePoint(point, roof->worldToRoof(world));
}

void RoofMediator::deleteRoofPoints(int index, const std::vector<int>& points)
{
    logic_model::Roof* roof = roofAt(*this, index);
    if (!roof || points.empty())
        return;
    logic_model::HouseUpdateGuard guard;
    // Of points 2 and 5, 5 goes first and 2 keeps its number; the other way round, the old point 5
    // would already be number 4 when its turn came.
    for (int point : fromTheTop(points))
        roof->removePoint(point);
}

void RoofMediator::deleteRoofEdges(int index, const std::vector<int>& edges)
{
    logic_model::Roof* roof = roofAt(*this, index);
    if (!roof || edges.empty())
        return;
    logic_model::HouseUpdateGuard guard;
    // Edges are renumbered by a removal just as points are, so the same descending order without
    // repeats is needed. One guard covers the whole loop.
    for (int edge : fromTheTop(edges))
        roof->removeEdge(edge);
}

void RoofMediator::addEndaBeams(const std::vector<int>& edges)
{
    logic_model::Roof* roof = logic_model::currentHouse()->getActiveRoof();
    if (!roof || edges.empty())
        return;
    logic_model::HouseUpdateGuard guard;
    // Taken in the caller's order and without dropping repeats: unlike the removals, this loop
    // does not sort the numbers first.
    for (int edge : edges)
        roof->addEndaBeam(edge);
}

void RoofMediator::addRidgeBeams(const std::vector<int>& edges)
{
    logic_model::Roof* roof = logic_model::currentHouse()->getActiveRoof();
    if (!roof || edges.empty())
        return;
    logic_model::HouseUpdateGuard guard;
    // The edges go to the roof as one list in a single call, where addEndaBeams hands them over
    // one at a time.
    roof->addRidgeBeams(edges);
}

void RoofMediator::fillTrussesPerpendicular(int index, const TrussFillRequest& r)
{
    // The request is captured by reference, which holds because fillTrusses runs the lambda before
    // it returns. This fill is laid out from the edge and does not read the request's pivot.
    fillTrusses(*this, index, [&r](logic_model::Roof& roof) {
        return roof.fillTrussesPerpendicular(r.edge, r.surfaces, r.step, r.offsetFromStart, r.offsetFromEnd, r.points);
    });
}

void RoofMediator::fillTrussesAlong(int index, const TrussFillRequest& r)
{
    // The one fill of the three that reads both the edge and the pivot of the request.
    fillTrusses(*this, index, [&r](logic_model::Roof& roof) {
        return roof.fillTrussesAlong(r.edge, r.pivot, r.surfaces, r.step, r.offsetFromStart, r.offsetFromEnd,
                                     r.points);
    });
}

void RoofMediator::fillTrussesRadial(int index, const TrussFillRequest& r)
{
    // Laid out from the pivot alone; the request's edge is not read.
    fillTrusses(*this, index, [&r](logic_model::Roof& roof) {
        return roof.fillTrussesRadial(r.pivot, r.surfaces, r.step, r.offsetFromStart, r.offsetFromEnd, r.points);
    });
}

void RoofMediator::removeAllBeams(int index)
{
    logic_model::Roof* roof = roofAt(*this, index);
    if (!roof)
        return;
    {
        logic_model::HouseUpdateGuard guard;
        roof->removeAllBeams();
    }
    // Runs after the block has closed the update, in the same order as in fillTrusses.
    numberTrusses();
}

void RoofMediator::deleteEndaBeams(int index, const std::vector<logic_model::EndaBeam*>& beams)
{
    logic_model::Roof* roof = roofAt(*this, index);
    if (!roof || beams.empty())
        return;
    logic_model::HouseUpdateGuard guard;
    // The list is read while the roof loses beams, so it should be the caller's own list and not a
    // container the roof edits during removal.
    for (const logic_model::EndaBeam* beam : beams)
        roof->removeEndaBeam(beam);
}

void RoofMediator::deleteRidgeBeams(int index, const std::vector<logic_model::RidgeBeam*>& beams)
{
    logic_model::Roof* roof = roofAt(*this, index);
    if (!roof || beams.empty())
        return;
    logic_model::HouseUpdateGuard guard;
    for (const logic_model::RidgeBeam* beam : beams)
        roof->removeRidgeBeam(beam);
}

// The transform is given in world coordinates and reaches each kind of element in its own way:
// points by their world position, trusses by their frame, valley and ridge beams by their two
// guide points. An empty selection returns before an update starts.
void RoofMediator::transformSelection(int index, const std::vector<int>& points,
                                      const std::vector<logic_model::Truss*>& trusses,
                                      const std::vector<logic_model::EndaBeam*>& endaBeams,
                                      const std::vector<logic_model::RidgeBeam*>& ridgeBeams, const Affine& m)
{
    logic_model::Roof* roof = roofAt(*this, index);
    if (!roof || (points.empty() && trusses.empty() && endaBeams.empty() && ridgeBeams.empty()))
        return;
    logic_model::HouseUpdateGuard guard;
    // The points' new places are taken before any moves: a point moved first
    // must not change where the next one goes.
    std::vector<std::pair<int, Point3>> moved;
    // Numbers out of range are skipped and the rest still move.
    for (int point : points)
        if (point >= 0 && point < roof->getPointCount())
            moved.emplace_back(point, roof->worldToRoof(roof->getWorldPoint(point) * m));
    for (const auto& [point, target] : moved)
        roof->movePoint(point, target);
    // Members live in the roof's coordinates, which only lift the world ones.
    const Affine local = roof->localTransform().inverse() * m * roof->localTransform();
    // Read right to left, local takes roof coordinates to the world, applies the transform and
    // comes back. For a roof frame that is a pure lift of 3000 and a shift of 500 in x, the lifts
    // cancel and local is that same shift. The truss's own frame is applied first, then local.
    for (logic_model::Truss* truss : trusses)
        truss->setFrame(local * truss->localTransform());
    // These beams have no frame set here; both guide points are carried, so a rigid move or turn
    // keeps their length.
    for (logic_model::EndaBeam* beam : endaBeams)
        moveGuided(*beam, local);
    for (logic_model::RidgeBeam* beam : ridgeBeams)
        moveGuided(*beam, local);
}

void RoofMediator::moveSelection(int index, const std::vector<int>& points,
                                 const std::vector<logic_model::Truss*>& trusses,
                                 const std::vector<logic_model::EndaBeam*>& endaBeams,
                                 const std::vector<logic_model::RidgeBeam*>& ridgeBeams,
                                 const math::geometry2D::Vector& shift)
{
    // The plan vector becomes a model translation, so a move and a turn share the same code for
    // every kind of element.
    transformSelection(index, points, trusses, endaBeams, ridgeBeams, planShift(shift));
}

void RoofMediator::rotateSelection(int index, const std::vector<int>& points,
                                   const std::vector<logic_model::Truss*>& trusses,
                                   const std::vector<logic_model::EndaBeam*>& endaBeams,
                                   const std::vector<logic_model::RidgeBeam*>& ridgeBeams,
                                   const math::geometry2D::Point& centre, double angle)
{
    // The angle is in degrees and the centre stays where it is. The height of the pivot does not
    // matter: a turn about the vertical leaves y alone, and the translations there and back
    // cancel.
    transformSelection(index, points, trusses, endaBeams, ridgeBeams, turnAbout(centre, angle));
}

// Adds to the rows given and clears nothing, so calls for several roofs can gather in one list. A
// bad roof number leaves the list as it was.
void RoofMediator::fillEndaBeamsTable(int index, std::list<RoofBeamTableRow>& rows) const
{
    if (const logic_model::Roof* roof = roofAt(*this, index))
        countBeams(roof->getEndaBeams(), rows);
}

void RoofMediator::fillTrussesTable(int index, std::list<RoofBeamTableRow>& rows) const
{
    // The beams of all the roof's trusses go into the same list, so the table is one per roof and
    // not one per truss.
    if (const logic_model::Roof* roof = roofAt(*this, index))
        for (const logic_model::Truss* truss : roof->getTrusses())
            countBeams(truss->getBeams(), rows);
}

// Same contract as the valley beam table: rows are added, and a bad roof number adds none.
void RoofMediator::fillRidgeBeamsTable(int index, std::list<RoofBeamTableRow>& rows) const
{
    if (const logic_model::Roof* roof = roofAt(*this, index))
        countBeams(roof->getRidgeBeams(), rows);
}

}  // namespace View2D
