// The roof editor's edits are the roof part's of the mediator: one place
// keeps what one update bracket, one undo step, covers.
#include "editor/editors/roof/roof_edits.h"

#include "mediator2d/logic_2d_mediator.h"
#include "mediator2d/roof_mediator.h"
#include "model/core/house.h"

namespace model_editor {
namespace roof_edits {

namespace {

// Null before the mediator exists: the edits then change nothing.
View2D::RoofMediator* roofPart()
{
    View2D::Logic2DMediatorImpl* m = View2D::Logic2DMediatorImpl::Instance();
    return m ? m->roof.get() : nullptr;
}

View2D::TrussFillRequest request(const TrussFill& fill)
{
    View2D::TrussFillRequest r;
    r.edge = fill.edge;
    r.pivot = fill.pivot;
    r.surfaces = fill.surfaces;
    r.step = fill.step;
    r.offsetFromStart = fill.offsetFromStart;
    r.offsetFromEnd = fill.offsetFromEnd;
    r.points = fill.points;
    return r;
}

}  // namespace

logic_model::Roof* roofAt(int index)
{
    logic_model::House* house = logic_model::currentHouse();
    return house && index >= 0 && index < house->getRoofsCount() ? house->getRoof(index) : nullptr;
}

bool addRoofContour(int index, const std::vector<Point3>& contour)
{
    View2D::RoofMediator* part = roofPart();
    return part && part->addRoofContour(index, contour);
}

void setRoofContour(int index, const std::vector<Point3>& points, const std::vector<logic_model::RoofEdge>& edges)
{
    if (View2D::RoofMediator* part = roofPart())
        part->setRoofContour(index, points, edges);
}

void createAutoRoof(int index, const std::vector<Point3>& contour, double angle)
{
    if (View2D::RoofMediator* part = roofPart())
        part->createAutoRoof(index, contour, angle);
}

void setSurfaceSlope(int index, int surface, const Point3& p, const Point3& q, double angle)
{
    View2D::RoofMediator* part = roofPart();
    logic_model::Roof* roof = roofAt(index);
    if (part && roof)
        part->setSurfaceSlope(roof, p, q, angle, surface);
}

void addOverhang(int edge, double size)
{
    if (View2D::RoofMediator* part = roofPart())
        part->addOverhang(edge, size);
}

Point3 getRoofPoint(int index, int point)
{
    View2D::RoofMediator* part = roofPart();
    return part ? part->getRoofPoint(index, point) : Point3();
}

void setRoofPoint(int index, int point, const Point3& world)
{
    if (View2D::RoofMediator* part = roofPart())
        part->setRoofPoint(index, point, world);
}

void deleteRoofPoints(int index, const std::vector<int>& points)
{
    if (View2D::RoofMediator* part = roofPart())
        part->deleteRoofPoints(index, points);
}

void deleteRoofEdges(int index, const std::vector<int>& edges)
{
    if (View2D::RoofMediator* part = roofPart())
        part->deleteRoofEdges(index, edges);
}

void addEndaBeams(const std::vector<int>& edges)
{
    if (View2D::RoofMediator* part = roofPart())
        part->addEndaBeams(edges);
}

void addRidgeBeams(const std::vector<int>& edges)
{
    if (View2D::RoofMediator* part = roofPart())
        part->addRidgeBeams(edges);
}

void removeAllBeams(int index)
{
    if (View2D::RoofMediator* part = roofPart())
        part->removeAllBeams(index);
}

void deleteEndaBeams(int index, const std::vector<logic_model::EndaBeam*>& beams)
{
    if (View2D::RoofMediator* part = roofPart())
        part->deleteEndaBeams(index, beams);
}

void deleteRidgeBeams(int index, const std::vector<logic_model::RidgeBeam*>& beams)
{
    if (View2D::RoofMediator* part = roofPart())
        part->deleteRidgeBeams(index, beams);
}

void fillTrussesPerpendicular(int index, const TrussFill& fill)
{
    if (View2D::RoofMediator* part = roofPart())
        part->fillTrussesPerpendicular(index, request(fill));
}

void fillTrussesAlong(int index, const TrussFill& fill)
{
    if (View2D::RoofMediator* part = roofPart())
        part->fillTrussesAlong(index, request(fill));
}

void fillTrussesRadial(int index, const TrussFill& fill)
{
    if (View2D::RoofMediator* part = roofPart())
        part->fillTrussesRadial(index, request(fill));
}

void moveSelection(int index, const std::vector<int>& points, const std::vector<logic_model::Truss*>& trusses,
                   const std::vector<logic_model::EndaBeam*>& endaBeams,
                   const std::vector<logic_model::RidgeBeam*>& ridgeBeams, const math::geometry2D::Vector& shift)
{
    if (View2D::RoofMediator* part = roofPart())
        part->moveSelection(index, points, trusses, endaBeams, ridgeBeams, shift);
}

void rotateSelection(int index, const std::vector<int>& points, const std::vector<logic_model::Truss*>& trusses,
                     const std::vector<logic_model::EndaBeam*>& endaBeams,
                     const std::vector<logic_model::RidgeBeam*>& ridgeBeams, const math::geometry2D::Point& centre,
                     double angle)
{
    if (View2D::RoofMediator* part = roofPart())
        part->rotateSelection(index, points, trusses, endaBeams, ridgeBeams, centre, angle);
}

}  // namespace roof_edits
}  // namespace model_editor
