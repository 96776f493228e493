#pragma once
// The roof part: roofs, their points, edges, surfaces and trusses. Roofs are
// addressed by their index in the house's roof list; an index outside the
// list changes nothing.
#include <list>
#include <string>
#include <vector>

#include "geometry/values/point2d.h"
#include "geometry/values/vector2d.h"
#include "view2d/framework/view.h"

namespace logic_model {
class BeamEnd;
class CommonBeam;
class Truss;
}  // namespace logic_model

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
    // Asks for a whole-number offset and raises the active roof by it.
    void shiftActiveRoofHeight();
    void getRoofLevels(int index, double& lower, double& upper) const;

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
    std::list<TrussGroup> trussGroups;
};

}  // namespace View2D
