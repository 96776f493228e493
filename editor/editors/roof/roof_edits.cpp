// The roof editor's edits are the roof part's of the mediator: one place
// keeps what one update bracket, one undo step, covers.
#include "editor/editors/roof/roof_edits.h"

#include "mediator2d/logic_2d_mediator.h"
#include "mediator2d/roof/roof_mediator.h"
#include "model/core/house.h"
#include "model/roof/roof.h"

namespace model_editor {
namespace roof_edits {

namespace {

// Borrowed from the mediator and looked up anew on each call, so no pointer kept here can go
// stale. Null when there is no mediator: the edits below then do nothing, addRoofContour answers
// false and getRoofPoint gives a default point.
View2D::RoofMediator* roofs()
{
    View2D::Logic2DMediatorImpl* m = View2D::Logic2DMediatorImpl::Instance();
    return m ? m->roof.get() : nullptr;
}

}  // namespace

// The index must lie between 0 and the count less one: with two roofs 0 and 1 give a roof, while
// 2, or the -1 the editor holds after a deletion, gives null. The pointer is only borrowed from
// the house, so a caller that waits for the user keeps the index and asks again.
logic_model::Roof* roofAt(int index)
{
    logic_model::House* house = logic_model::currentHouse();
    return house && index >= 0 && index < house->getRoofsCount() ? house->getRoof(index) : nullptr;
}

// False also when there is no mediator, so the answer alone does not tell a refused contour from a
// missing mediator.
bool addRoofContour(int index, const std::vector<Point3>& contour)
{
    return roofs() && roofs()->addRoofContour(index, contour);
}

void setRoofContour(int index, const std::vector<Point3>& points, const std::vector<logic_model::RoofEdge>& edges)
{
    if (roofs())
        roofs()->setRoofContour(index, points, edges);
}

void createAutoRoof(int index, const std::vector<Point3>& contour, double angle)
{
    if (roofs())
        roofs()->createAutoRoof(index, contour, angle);
}

void setSurfaceSlope(int index, int surface, const Point3& p, const Point3& q, double angle)
{
    // The mediator takes the roof itself here, not its index, so the index is resolved and the
    // surface number checked first. The count is cast to int to keep the comparison signed; with
    // three surfaces only 0, 1 and 2 pass.
    const logic_model::Roof* roof = roofAt(index);
    if (roof && roofs() && surface >= 0 && surface < static_cast<int>(roof->getSurfaceCount()))
        roofs()->setSurfaceSlope(roof, p, q, angle, surface);
}

// No roof index goes along: the edge number is read on the active roof, the one
// RoofEditor::update() builds its views from.
void addOverhang(int edge, double size)
{
    if (roofs())
        roofs()->addOverhang(edge, size);
}

Point3 getRoofPoint(int index, int point) { return roofs() ? roofs()->getRoofPoint(index, point) : Point3(); }

void setRoofPoint(int index, int point, const Point3& world)
{
    if (roofs())
        roofs()->setRoofPoint(index, point, world);
}

void deleteRoofPoints(int index, const std::vector<int>& points)
{
    if (roofs())
        roofs()->deleteRoofPoints(index, points);
}

void deleteRoofEdges(int index, const std::vector<int>& edges)
{
    if (roofs())
        roofs()->deleteRoofEdges(index, edges);
}

void addEndaBeams(const std::vector<int>& edges)
{
    if (roofs())
        roofs()->addEndaBeams(edges);
}

void addRidgeBeams(const std::vector<int>& edges)
{
    if (roofs())
        roofs()->addRidgeBeams(edges);
}

void removeAllBeams(int index)
{
    if (roofs())
        roofs()->removeAllBeams(index);
}

// The beams are named by address, so the pointers must still belong to live beams;
// RoofEditor::deleteSelection() gathers them from the views just before calling.
void deleteEndaBeams(int index, const std::vector<logic_model::EndaBeam*>& beams)
{
    if (roofs())
        roofs()->deleteEndaBeams(index, beams);
}

void deleteRidgeBeams(int index, const std::vector<logic_model::RidgeBeam*>& beams)
{
    if (roofs())
        roofs()->deleteRidgeBeams(index, beams);
}

void fillTrussesPerpendicular(int index, const View2D::TrussFillRequest& fill)
{
    if (roofs())
        roofs()->fillTrussesPerpendicular(index, fill);
}

void fillTrussesAlong(int index, const View2D::TrussFillRequest& fill)
{
    if (roofs())
        roofs()->fillTrussesAlong(index, fill);
}

void fillTrussesRadial(int index, const View2D::TrussFillRequest& fill)
{
    if (roofs())
        roofs()->fillTrussesRadial(index, fill);
}

void moveSelection(int index, const std::vector<int>& points, const std::vector<logic_model::Truss*>& trusses,
                   const std::vector<logic_model::EndaBeam*>& endaBeams,
                   const std::vector<logic_model::RidgeBeam*>& ridgeBeams, const math::geometry2D::Vector& shift)
{
    if (roofs())
        roofs()->moveSelection(index, points, trusses, endaBeams, ridgeBeams, shift);
}

void rotateSelection(int index, const std::vector<int>& points, const std::vector<logic_model::Truss*>& trusses,
                     const std::vector<logic_model::EndaBeam*>& endaBeams,
                     const std::vector<logic_model::RidgeBeam*>& ridgeBeams, const math::geometry2D::Point& centre,
                     double angle)
{
    if (roofs())
        roofs()->rotateSelection(index, points, trusses, endaBeams, ridgeBeams, centre, angle);
}

}  // namespace roof_edits
}  // namespace model_editor
