#include "editor/editors/roof/roof_edits.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "geometry/values/affine3d.h"
#include "mediator2d/logic_2d_mediator.h"
#include "mediator2d/roof_mediator.h"
#include "model/core/house.h"
#include "model/core/update_guard.h"
#include "model/roof/enda_beam.h"
#include "model/roof/ridge_beam.h"
#include "model/roof/roof.h"
#include "model/roof/truss.h"

namespace model_editor {
namespace roof_edits {

namespace {

using math::geometry3D::Affine;

logic_model::Roof* activeRoof()
{
    logic_model::House* house = logic_model::currentHouse();
    return house ? house->getActiveRoof() : nullptr;
}

void numberTrusses()
{
    if (View2D::Logic2DMediatorImpl* m = View2D::Logic2DMediatorImpl::Instance())
        m->roof->numberTrusses();
}

template <class Element>
void moveGuided(Element& element, const Affine& m)
{
    element.setGuidePoints(element.getStartPoint() * m, element.getEndPoint() * m);
}

// Descending, without repeats: removing by number shifts the numbers above.
std::vector<int> fromTheTop(std::vector<int> numbers)
{
    std::sort(numbers.begin(), numbers.end(), std::greater<int>());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    return numbers;
}

void transformSelection(int index, const std::vector<int>& points, const std::vector<logic_model::Truss*>& trusses,
                        const std::vector<logic_model::EndaBeam*>& endaBeams,
                        const std::vector<logic_model::RidgeBeam*>& ridgeBeams, const Affine& m)
{
    logic_model::Roof* roof = roofAt(index);
    if (!roof || (points.empty() && trusses.empty() && endaBeams.empty() && ridgeBeams.empty()))
        return;
    logic_model::HouseUpdateGuard guard;
    // Every target first: a point moved early must not shift the next one.
    std::vector<std::pair<int, Point3>> moved;
    for (int point : points)
        if (point >= 0 && point < roof->getPointCount())
            moved.emplace_back(point, roof->worldToRoof(roof->getWorldPoint(point) * m));
    for (const auto& [point, target] : moved)
        roof->movePoint(point, target);
    // Members live in the roof's coordinates, which only lift the world ones.
    const Affine local = roof->localTransform().inverse() * m * roof->localTransform();
    for (logic_model::Truss* truss : trusses)
        truss->setFrame(local * truss->localTransform());
    for (logic_model::EndaBeam* beam : endaBeams)
        moveGuided(*beam, local);
    for (logic_model::RidgeBeam* beam : ridgeBeams)
        moveGuided(*beam, local);
}

}  // namespace

logic_model::Roof* roofAt(int index)
{
    logic_model::House* house = logic_model::currentHouse();
    return house && index >= 0 && index < house->getRoofsCount() ? house->getRoof(index) : nullptr;
}

bool addRoofContour(int index, const std::vector<Point3>& contour)
{
    logic_model::Roof* roof = roofAt(index);
    if (!roof)
        return false;
    logic_model::HouseUpdateGuard guard;
    return roof->addContour(contour);
}

void setRoofContour(int index, const std::vector<Point3>& points, const std::vector<logic_model::RoofEdge>& edges)
{
    logic_model::Roof* roof = roofAt(index);
    if (!roof)
        return;
    // The shapes give model points (plan in x and z, height in y over the
    // roof's base); the roof keeps its own coordinates, plan in x and y.
    const math::geometry3D::Affine toRoof = roof->globalTransform().inverse();
    std::vector<Point3> local;
    local.reserve(points.size());
    for (const Point3& p : points) {
        const Point3 q = toRoof.apply(Point3(p.x(), p.y() + roof->getBaseHeight(), p.z()));
        local.emplace_back(q.x(), q.y(), q.z() - roof->getBaseHeight());
    }
    logic_model::HouseUpdateGuard guard;
    roof->setGeometry(local, edges);
}

void createAutoRoof(int index, const std::vector<Point3>& contour, double angle)
{
    if (logic_model::Roof* roof = roofAt(index)) {
        logic_model::HouseUpdateGuard guard;
        roof->createAutoRoof(contour, angle);
    }
}

void setSurfaceSlope(int index, int surface, const Point3& p, const Point3& q, double angle)
{
    logic_model::Roof* roof = roofAt(index);
    if (!roof || surface < 0 || surface >= static_cast<int>(roof->getSurfaceCount()))
        return;
    logic_model::HouseUpdateGuard guard;
    roof->setSurfaceSlopeAtEdge(p, q, angle, surface);
}

void addOverhang(int edge, double size)
{
    logic_model::Roof* roof = activeRoof();
    if (!roof || edge < 0 || edge >= roof->getEdgeCount())
        return;
    logic_model::HouseUpdateGuard guard;
    roof->addOverhang(edge, size);
}

Point3 getRoofPoint(int index, int point)
{
    const logic_model::Roof* roof = roofAt(index);
    if (!roof || point < 0 || point >= roof->getPointCount())
        return Point3();
    return roof->getWorldPoint(point);
}

void setRoofPoint(int index, int point, const Point3& world)
{
    logic_model::Roof* roof = roofAt(index);
    if (!roof || point < 0 || point >= roof->getPointCount())
        return;
    logic_model::HouseUpdateGuard guard;
    roof->movePoint(point, roof->worldToRoof(world));
}

void deleteRoofPoints(int index, const std::vector<int>& points)
{
    logic_model::Roof* roof = roofAt(index);
    if (!roof || points.empty())
        return;
    logic_model::HouseUpdateGuard guard;
    for (int point : fromTheTop(points))
        roof->removePoint(point);
}

void deleteRoofEdges(int index, const std::vector<int>& edges)
{
    logic_model::Roof* roof = roofAt(index);
    if (!roof || edges.empty())
        return;
    logic_model::HouseUpdateGuard guard;
    for (int edge : fromTheTop(edges))
        roof->removeEdge(edge);
}

void addEndaBeams(const std::vector<int>& edges)
{
    logic_model::Roof* roof = activeRoof();
    if (!roof || edges.empty())
        return;
    logic_model::HouseUpdateGuard guard;
    for (int edge : edges)
        roof->addEndaBeam(edge);
}

void addRidgeBeams(const std::vector<int>& edges)
{
    logic_model::Roof* roof = activeRoof();
    if (!roof || edges.empty())
        return;
    logic_model::HouseUpdateGuard guard;
    roof->addRidgeBeams(edges);
}

void removeAllBeams(int index)
{
    logic_model::Roof* roof = roofAt(index);
    if (!roof)
        return;
    {
        logic_model::HouseUpdateGuard guard;
        roof->removeAllBeams();
    }
    numberTrusses();
}

void deleteEndaBeams(int index, const std::vector<logic_model::EndaBeam*>& beams)
{
    logic_model::Roof* roof = roofAt(index);
    if (!roof || beams.empty())
        return;
    logic_model::HouseUpdateGuard guard;
    for (const logic_model::EndaBeam* beam : beams)
        roof->removeEndaBeam(beam);
}

void deleteRidgeBeams(int index, const std::vector<logic_model::RidgeBeam*>& beams)
{
    logic_model::Roof* roof = roofAt(index);
    if (!roof || beams.empty())
        return;
    logic_model::HouseUpdateGuard guard;
    for (const logic_model::RidgeBeam* beam : beams)
        roof->removeRidgeBeam(beam);
}

void fillTrussesPerpendicular(int index, const TrussFill& f)
{
    logic_model::Roof* roof = roofAt(index);
    if (!roof)
        return;
    {
        logic_model::HouseUpdateGuard guard;
        roof->fillTrussesPerpendicular(f.edge, f.surfaces, f.step, f.offsetFromStart, f.offsetFromEnd, f.points);
    }
    numberTrusses();
}

void fillTrussesAlong(int index, const TrussFill& f)
{
    logic_model::Roof* roof = roofAt(index);
    if (!roof)
        return;
    {
        logic_model::HouseUpdateGuard guard;
        roof->fillTrussesAlong(f.edge, f.pivot, f.surfaces, f.step, f.offsetFromStart, f.offsetFromEnd, f.points);
    }
    numberTrusses();
}

void fillTrussesRadial(int index, const TrussFill& f)
{
    logic_model::Roof* roof = roofAt(index);
    if (!roof)
        return;
    {
        logic_model::HouseUpdateGuard guard;
        roof->fillTrussesRadial(f.pivot, f.surfaces, f.step, f.offsetFromStart, f.offsetFromEnd, f.points);
    }
    numberTrusses();
}

void moveSelection(int index, const std::vector<int>& points, const std::vector<logic_model::Truss*>& trusses,
                   const std::vector<logic_model::EndaBeam*>& endaBeams,
                   const std::vector<logic_model::RidgeBeam*>& ridgeBeams, const math::geometry2D::Vector& shift)
{
    const math::geometry3D::Vector d = View2D::Logic2DMediatorImpl::toModelVector(shift);
    transformSelection(index, points, trusses, endaBeams, ridgeBeams, Affine::translation(d.x, d.y, d.z));
}

void rotateSelection(int index, const std::vector<int>& points, const std::vector<logic_model::Truss*>& trusses,
                     const std::vector<logic_model::EndaBeam*>& endaBeams,
                     const std::vector<logic_model::RidgeBeam*>& ridgeBeams, const math::geometry2D::Point& centre,
                     double angle)
{
    const Point3 pivot = View2D::Logic2DMediatorImpl::toModelPoint(centre);
    // Right to left: to the pivot, turned about the vertical, back.
    const Affine m = Affine::translation(pivot.x(), pivot.y(), pivot.z()) * Affine::rotationY(angle) *
                     Affine::translation(-pivot.x(), -pivot.y(), -pivot.z());
    transformSelection(index, points, trusses, endaBeams, ridgeBeams, m);
}

}  // namespace roof_edits
}  // namespace model_editor
