#pragma once
// The roof part: roofs, their points, edges, surfaces and trusses. Roofs are
// addressed by their index in the house's roof list; an index outside the
// list changes nothing.
#include <list>
#include <string>
#include <vector>

#include "geometry/values/point2d.h"
#include "geometry/values/affine3d.h"
#include "geometry/values/point3d.h"
#include "geometry/values/vector2d.h"
#include "mediator2d/editor_view_set.h"
#include "mediator2d/roof/truss_fill_request.h"
#include "view2d/framework/view.h"

namespace logic_model {
class BeamEnd;
class CommonBeam;
class EndaBeam;
class RidgeBeam;
class RoofEdge;
class Truss;
}  // namespace logic_model

namespace logic_model {
class Roof;
}

namespace View2D {

class Logic2DMediatorImpl;

// The ends the roof-beam end dialog edits: the start end of the first beams
// and the finish end of the last ones (null: a plain end), which of the two
// sides may be changed, and on OK the chosen kind (1 slant), cut type and
// angle in degrees of each side.
struct RoofBeamEndsRequest {
    const logic_model::BeamEnd* startEnd = nullptr;
    const logic_model::BeamEnd* finishEnd = nullptr;
    bool startEditable = false;
    bool finishEditable = false;
    int startKind = 0;
    int startCutType = 0;
    double startAngle = 0.0;
    int finishKind = 0;
    int finishCutType = 0;
    double finishAngle = 0.0;
};

// One row of a roof table: members of one profile, section, rounded length
// and mark, counted.
struct RoofBeamTableRow {
    std::string profileName;
    double rowHeight = 0.0;
    double width = 0.0;
    double length = 0.0;
    double area = 0.0;
    int count = 0;
    std::string mark;
};

// Trusses of one length and shape, numbered from 1 in order of length.
struct TrussGroup {
    int number = 0;
    double length = 0.0;
    std::list<logic_model::Truss*> trusses;  // not owned
};

class RoofMediator {
public:
    explicit RoofMediator(Logic2DMediatorImpl* owner) : mediator(owner) {}
    RoofMediator(const RoofMediator&) = delete;
    RoofMediator& operator=(const RoofMediator&) = delete;

    // --- Roofs
    int getRoofCount() const;
    bool isValidRoofIndex(int index) const;
    // The neighbouring index when it is valid, else the index unchanged.
    int nextRoofIndex(int index) const;
    int prevRoofIndex(int index) const;
    void addRoof(const std::string& name, double baseHeight);
    void deleteRoof(int index);
    // Asks for the new name, prefilled with the old one; one undo step on OK.
    void renameRoof(int index);
    // Asks for an offset, whole millimetres within ±1000000 ("Введите число
    // от -1000000 до 1000000." and the box again otherwise), and raises the
    // active roof by it.
    void shiftActiveRoofHeight();
    void getRoofLevels(int index, double& lower, double& upper) const;

    // --- Roof geometry (world points), one undo step each
    // False when the roof refuses the contour.
    bool addRoofContour(int index, const std::vector<math::geometry3D::Point>& contour);
    // The points are a shape's: model points, heights over the roof's base.
    void setRoofContour(int index, const std::vector<math::geometry3D::Point>& points,
                        const std::vector<logic_model::RoofEdge>& edges);
    void createAutoRoof(int index, const std::vector<math::geometry3D::Point>& contour, double angle);
    // On the house's roof that is `roof`: its surface passes through the line
    // p-q with the slope; a roof not in the house or a surface number outside
    // its surfaces changes nothing.
    void setSurfaceSlope(const logic_model::Roof* roof, const math::geometry3D::Point& p,
                         const math::geometry3D::Point& q, double angle, int surface);
    void addOverhang(int edge, double size);
    math::geometry3D::Point getRoofPoint(int index, int point) const;
    void setRoofPoint(int index, int point, const math::geometry3D::Point& world);
    void deleteRoofPoints(int index, const std::vector<int>& points);
    void deleteRoofEdges(int index, const std::vector<int>& edges);

    // --- Roof members
    // On the active roof: a valley beam per edge; ridge beams along the edges.
    void addEndaBeams(const std::vector<int>& edges);
    void addRidgeBeams(const std::vector<int>& edges);
    // Fill, then number the trusses anew; the trusses a fill left out for
    // bearing on nothing are named in one message.
    void fillTrussesPerpendicular(int index, const TrussFillRequest& request);
    void fillTrussesAlong(int index, const TrussFillRequest& request);
    void fillTrussesRadial(int index, const TrussFillRequest& request);
    void removeAllBeams(int index);
    void deleteEndaBeams(int index, const std::vector<logic_model::EndaBeam*>& beams);
    void deleteRidgeBeams(int index, const std::vector<logic_model::RidgeBeam*>& beams);
    // Points by number, trusses and beams move by the plan vector (u, v), the
    // model vector (v, 0, u); nothing when every list is empty.
    void moveSelection(int index, const std::vector<int>& points, const std::vector<logic_model::Truss*>& trusses,
                       const std::vector<logic_model::EndaBeam*>& endaBeams,
                       const std::vector<logic_model::RidgeBeam*>& ridgeBeams, const math::geometry2D::Vector& shift);
    // The same, turned by the angle (degrees) about the plan centre.
    void rotateSelection(int index, const std::vector<int>& points, const std::vector<logic_model::Truss*>& trusses,
                         const std::vector<logic_model::EndaBeam*>& endaBeams,
                         const std::vector<logic_model::RidgeBeam*>& ridgeBeams,
                         const math::geometry2D::Point& centre, double angle);

    // --- Roof tables: the roof's valley beams, the rafters of its trusses
    // (each truss's in order) or its ridge beams counted into rows.
    void fillEndaBeamsTable(int index, std::list<RoofBeamTableRow>& rows) const;
    void fillTrussesTable(int index, std::list<RoofBeamTableRow>& rows) const;
    void fillRidgeBeamsTable(int index, std::list<RoofBeamTableRow>& rows) const;

    // --- Trusses (nothing for an empty list)
    // Removes the trusses from their roof and renumbers the rest.
    void deleteTrusses(const std::vector<logic_model::Truss*>& trusses);
    // The trusses whose mark views were deleted lose their mark placement.
    void resetTrussMarks(const std::vector<logic_model::Truss*>& trusses);

    // Pins the marks of the current editor's selected views of that kind
    // (columns, trusses, valley or ridge beams), in selection order, to the
    // points in turn with the direction; other kinds change nothing.
    void placeMarks(const math::geometry2D::Vector& direction, const std::vector<math::geometry2D::Point>& points,
                    int kind);

    // --- Ends and lengths of the selected roof beams (the roof side panel)
    // The first rafter of each selected truss (its last with last), or the
    // selected valley or ridge beams; nothing when the selection mixes kinds.
    // ofTrusses tells whether they came from trusses.
    void collectSelectedRoofBeams(bool last, std::vector<logic_model::CommonBeam*>& beams,
                                  bool* ofTrusses = nullptr) const;
    // Kind 1 makes a slant end as high as the first beam's section, as wide
    // as that height over tan(90 - angle); any other kind a plain end.
    void applyBeamEnd(const std::vector<logic_model::CommonBeam*>& beams, int kind, int cutType, double angle,
                      bool atStart);
    // The end dialog on the selection; refused with a message when the
    // selected beams disagree on both sides.
    void editBeamEnds();
    // Moves the start (end) of each selected beam by d along it; inProjection
    // measures d in plan, so a sloped beam changes by d / cos(slope).
    void changeBeamLengthAtStart(double d, bool inProjection);
    void changeBeamLengthAtEnd(double d, bool inProjection);
    // The change along the beam for d: d itself, or in projection d over the
    // cosine of the beam's slope (d for a plumb beam).
    static double lengthChangeAlong(const logic_model::CommonBeam& beam, double d, bool inProjection);

    // --- Views
    // The roof editor's plan: the roof's points, edges, trusses, surfaces,
    // valley and ridge beams (each placed mark just before its element), then
    // every other roof's points and edges greyed. An invalid index gives the
    // other roofs' views alone.
    void makeRoofPlanViews(int index, model_editor::ViewList& views) const;
    // The rafter scheme of a roof sheet: trusses, valley and ridge beams, each
    // with its placed mark.
    void makeRoofBeamsPlanViews(int index, model_editor::ViewList& views) const;
    // A slope dimension over every surface of the roof, then the wall axes of
    // the foundation-plan variant.
    void addSurfaceOutlines(int index, model_editor::EditorViewSet& set) const;
    // The roof outline of a sheet: its edges, and a slope dimension per
    // surface (no axes).
    void makeRoofOutlineViews(int index, model_editor::ViewList& views, model_editor::EditorViewSet& set) const;
    // The walls and columns under the roof: the roof's height range, clipped
    // to its plan box.
    void makeRoofUnderlayViews(int index, model_editor::ViewList& views) const;
    // The side drawing of a truss: its rafters with their lengths, its
    // height, the ridge beams it meets in section and, under it, the axes it
    // crosses with their chain and the walls on them in section. The set is
    // emptied first; a truss without rafters gives nothing.
    void makeTrussSheetViews(logic_model::Truss& truss, model_editor::ViewList& views,
                             model_editor::EditorViewSet& set) const;

    // --- Numbering
    // Updates the trusses of every roof and names equal trusses (same length
    // and shape) with one group number, shortest group first.
    void numberTrusses();
    std::list<TrussGroup> getTrussGroups() const { return trussGroups; }

    // The truss's crossings with its roof's ridge beams: (distance along the
    // truss in plan, ridge height) and the beam's index in its roof.
    void findRidgeCrossings(const logic_model::Truss& truss, std::vector<math::geometry2D::Vector>& crossings,
                            std::vector<int>& ridgeIndices) const;

    Logic2DMediatorImpl* const mediator;

private:
    void addSlopeDimensions(const logic_model::Roof& roof,
                            std::vector<boost::shared_ptr<Service::Dimension>>& dimensions) const;
    void transformSelection(int index, const std::vector<int>& points, const std::vector<logic_model::Truss*>& trusses,
                            const std::vector<logic_model::EndaBeam*>& endaBeams,
                            const std::vector<logic_model::RidgeBeam*>& ridgeBeams,
                            const math::geometry3D::Affine& m);

    std::list<TrussGroup> trussGroups;
};

}  // namespace View2D
