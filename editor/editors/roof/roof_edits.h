#pragma once
// The roof edits the roof editor and its tools make, through the roof part of
// the mediator: contours, points and edges, overhangs, valley and ridge beams,
// truss fills, and moves and turns of a roof selection. Roofs are addressed by
// their index in the house (an invalid index changes nothing); every change
// is one step of the house's undo. The editor speaks in its own terms here:
// shapes in model points, surfaces by number.
#include <vector>

#include "geometry/skeleton/roof_edge.h"
#include "geometry/values/point2d.h"
#include "geometry/values/point3d.h"
#include "geometry/values/vector2d.h"
#include "mediator2d/roof/truss_fill_request.h"

namespace logic_model {
class EndaBeam;
class RidgeBeam;
class Roof;
class Truss;
}  // namespace logic_model

namespace model_editor {
namespace roof_edits {

using Point3 = math::geometry3D::Point;

// Null for an invalid index.
logic_model::Roof* roofAt(int index);

// False when the roof refuses the contour.
bool addRoofContour(int index, const std::vector<Point3>& contour);
void setRoofContour(int index, const std::vector<Point3>& points, const std::vector<logic_model::RoofEdge>& edges);
void createAutoRoof(int index, const std::vector<Point3>& contour, double angle);
// The surface of that roof passes through the line p-q with the slope.
void setSurfaceSlope(int index, int surface, const Point3& p, const Point3& q, double angle);
// On the active roof.
void addOverhang(int edge, double size);
Point3 getRoofPoint(int index, int point);
void setRoofPoint(int index, int point, const Point3& world);
void deleteRoofPoints(int index, const std::vector<int>& points);
void deleteRoofEdges(int index, const std::vector<int>& edges);
// On the active roof: a valley beam per edge; ridge beams along runs of edges.
void addEndaBeams(const std::vector<int>& edges);
void addRidgeBeams(const std::vector<int>& edges);
void removeAllBeams(int index);
void deleteEndaBeams(int index, const std::vector<logic_model::EndaBeam*>& beams);
void deleteRidgeBeams(int index, const std::vector<logic_model::RidgeBeam*>& beams);
// The trusses are numbered anew after each fill.
void fillTrussesPerpendicular(int index, const View2D::TrussFillRequest& fill);
void fillTrussesAlong(int index, const View2D::TrussFillRequest& fill);
void fillTrussesRadial(int index, const View2D::TrussFillRequest& fill);
// Points by number, trusses and beams by the plan vector; nothing when every
// list is empty.
void moveSelection(int index, const std::vector<int>& points, const std::vector<logic_model::Truss*>& trusses,
                   const std::vector<logic_model::EndaBeam*>& endaBeams,
                   const std::vector<logic_model::RidgeBeam*>& ridgeBeams, const math::geometry2D::Vector& shift);
// The same turned by the angle (degrees) about the plan centre.
void rotateSelection(int index, const std::vector<int>& points, const std::vector<logic_model::Truss*>& trusses,
                     const std::vector<logic_model::EndaBeam*>& endaBeams,
                     const std::vector<logic_model::RidgeBeam*>& ridgeBeams, const math::geometry2D::Point& centre,
                     double angle);

}  // namespace roof_edits
}  // namespace model_editor
