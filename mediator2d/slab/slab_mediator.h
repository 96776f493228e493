#pragma once
// The slab part: slabs, their joists, joist groups and floors, and the views
// and quantities of a slab plan. A slab is addressed by its index in the
// house's list (kept sorted by level); an invalid index changes nothing and
// every query answers a fixed value (-1 for levels, true for the zone flag).
#include <list>
#include <optional>
#include <string>
#include <vector>

#include "geometry/values/extent.h"
#include "geometry/values/point2d.h"
#include "geometry/values/point3d.h"
#include "geometry/values/vector2d.h"
#include "mediator2d/editor_view_set.h"
#include "view2d/framework/view.h"

namespace logic_model {
class CoverBeam;
class Floor;
class Profile;
class Slab;
class SlabBeamsGroup;
}  // namespace logic_model

namespace View2D {

class Logic2DMediatorImpl;

// The height range a slab plan shows.
struct SlabZone {
    double from = -1.0;
    double to = -1.0;
};

struct SlabRecord {
    double level = 0.0;
    std::string name;
};

struct SlabBeamRecord {
    int slab = -1;
    math::geometry2D::Point p1;
    math::geometry2D::Point p2;
    double level = 0.0;
};

// How a fill lays its joists: across plan x (`vertical`) or plan y, from the
// first edge or the opposite one, the offsets of the starting and the far
// edge, the step, the overhangs at the joists' starts and ends, and the level
// of the joists' tops.
struct SlabFillParams {
    bool vertical = true;
    bool fromFirstEdge = true;
    int offsetFirst = 0;
    int offsetSecond = 0;
    int step = 500;
    int overhangStart = 0;
    int overhangEnd = 0;
    double topLevel = 0.0;
};

struct SlabOutlineFill {
    int slab = -1;
    std::vector<math::geometry2D::Point> outline;
    SlabFillParams params;
};

struct BeamsGroupRecord {
    int slab = -1;
    std::list<int> beamIndices;
    math::Extent extent;
    bool orientation = false;
    math::geometry3D::Point position;
    std::string text;
};

// One line of the joist list of the part lists.
struct CoverBeamRecord {
    std::string name;
    double height = 0.0;
    double width = 0.0;
    double length = 0.0;
    int count = 1;
    std::string mark;
    double area = 0.0;
};

class SlabMediator {
public:
    using BeamList = std::list<logic_model::CoverBeam*>;
    using FloorList = std::list<logic_model::Floor*>;
    using GroupList = std::list<logic_model::SlabBeamsGroup*>;

    explicit SlabMediator(Logic2DMediatorImpl* owner) : mediator(owner) {}
    SlabMediator(const SlabMediator&) = delete;
    SlabMediator& operator=(const SlabMediator&) = delete;

    // --- Slabs and their zone
    int addSlab(const SlabRecord& record);
    void setSlabLevel(int index, double level);
    void deleteSlab(int index);
    double getSlabLevel(int index) const;
    void getSlabHeights(std::vector<double>& levels) const;
    bool isValidSlab(int index) const;
    bool hasNextSlab(int index) const;
    bool hasPrevSlab(int index) const;
    bool isLevelFromBeams(int index) const;
    void setLevelFromBeams(int index, bool fromBeams);
    double getLevelFrom(int index) const;
    double getLevelTo(int index) const;
    void setLevelFrom(int index, double level);
    void setLevelTo(int index, double level);
    double computeLevelFrom(int index) const;
    double computeLevelTo(int index) const;
    SlabZone getZone(int index) const;

    // --- Joists, groups and floors
    void addSlabBeam(const SlabBeamRecord& record);
    // Plan corners p1 <= p2; a non-positive step or a non-finite value lays nothing.
    void fillSlabSquare(int index, const math::geometry2D::Point& p1, const math::geometry2D::Point& p2,
                        const SlabFillParams& params);
    void fillSlabOutline(const SlabOutlineFill& record);
    void deleteSlabBeams(int index, const BeamList& beams);
    // "Укажите высоту" on the selected joists' and floors' common level; one
    // undo step after OK.
    void setLevelOfSelection(const model_editor::ViewList& beamViews, const model_editor::ViewList& floorViews,
                             int index);
    // The profile on every selected joist of the current editor; one undo step.
    void setProfileOfSelectedBeams(logic_model::Profile* profile);
    void addBeamsGroup(const BeamsGroupRecord& record);
    // One undo step.
    void deleteBeamsGroups(int index, const GroupList& groups);
    // Each group's mark: its first joist's abbreviation and part number.
    void updateBeamGroupMarks();
    void addFloor(int index, const logic_model::Floor& floor);
    void deleteFloors(int index, const FloorList& floors);
    // "Установите толщину пола"; one undo step after OK.
    void editFloorThickness(const FloorList& floors);
    void moveSelection(const BeamList& beams, const FloorList& floors, const math::geometry2D::Vector& shift);
    void copySelection(int index, const BeamList& beams, const FloorList& floors,
                       const math::geometry2D::Vector& shift);
    void rotateSelection(const BeamList& beams, const FloorList& floors, const math::geometry2D::Point& centre,
                         double angle);

    // --- Slab plan views and quantities (nothing changes)
    void makeViews(int index, model_editor::ViewList& views);
    void makeBeamViews(int index, model_editor::ViewList& views);
    void makeFloorViews(int index, model_editor::ViewList& views);
    void makeGroupViews(int index, model_editor::ViewList& views);
    void makeUnderlayViews(int index, model_editor::ViewList& views);
    void addAxisViews(model_editor::EditorViewSet& set, const std::optional<math::Extent>& drawing = std::nullopt);
    // mm² and mm³.
    double getFloorsArea(int index) const;
    double getAllFloorsArea() const;
    double getFloorsVolume(int index) const;
    double getAllFloorsVolume() const;
    // Appends the slab's joists, counting equal ones into the first matching record.
    void fillCoveringsTable(int index, std::list<CoverBeamRecord>& records) const;

    Logic2DMediatorImpl* const mediator;

private:
    logic_model::Slab* slab(int index) const;
};

}  // namespace View2D
