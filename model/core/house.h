#pragma once
// The one element that holds everything the user builds. Its contents live in
// House::Impl; undo, redo and loading replace them while the house object stays,
// so a House* stays valid for the project's lifetime, pointers to its elements
// only until the contents are replaced.
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "geometry/values/affine3d.h"
#include "geometry/values/extent.h"
#include "geometry/values/point3d.h"
#include "model/core/model_element.h"
#include "model/core/part_marker.h"
#include "model/core/serialization_support.h"

namespace logic_model {

class Basement;
class BeamProfile;
class Column;
class ColumnsGroup;
class CommonBeam;
class HouseAxis;
class ObjectGuidedBy2Points;
class Profile;
class ProfileLibrary;
class Roof;
class Slab;
class Stairs;
class SubstrateBeam;
class Wall;
struct PartLengthGroup;

class House : public ModelElement {
public:
    class Impl;

    // Which list of mark groups getMarkGroups copies.
    enum MarkGroupList : int {
        kRoofBeamMarks = 0,
        kValleyBeamMarks = 1,
        kRidgeBeamMarks = 2,
        kColumnMarks = 3,
        kSlabBeamMarks = 4,
    };

    House();
    // Copies are made under the serializing flag: attaching the copied elements
    // reports nothing.
    House(const House& other);
    House& operator=(const House& other);
    ~House() override;

    // --- ModelElement
    // A changed wall keeps the axes in step; anything standing on or under the
    // walls re-places the house vertically; a slab needs nothing.
    void onChildChanged(ModelElement* source) override;
    void relinkChildren() override;

    Impl* getImpl() { return impl.get(); }
    const Impl* getImpl() const { return impl.get(); }

    // --- Accessors. Index arguments are 0-based; outside the list the getters
    // give null and the removals do nothing.
    int getWallsCount() const;
    int getSlabsCount() const;
    int getRoofsCount() const;
    int getColumnsCount() const;
    int getColumnsGroupsCount() const;
    Wall* getWall(int index) const;
    Slab* getSlab(int index) const;
    Roof* getRoof(int index) const;
    Column* getColumn(int index) const;
    ColumnsGroup* getColumnsGroup(int index) const;
    std::vector<Wall*> getWalls() const;
    std::vector<Wall*> getWallsConst() const { return getWalls(); }
    std::list<Column>& getColumns();
    // -1 when the house does not hold the column.
    int getColumnIndex(const Column* column) const;
    Basement& getBasement();
    const Basement& getBasement() const;
    std::list<HouseAxis>& getAxes();
    const std::list<HouseAxis>& getAxes() const;
    std::list<Stairs>& getStairsList();
    std::list<SubstrateBeam>& getSubstrateBeams();
    std::list<Slab>& getSlabs();
    std::list<Roof>& getRoofs();
    ProfileLibrary* getProfileLibrary() const;
    // Placement of the house in the 3D scene.
    math::geometry3D::Affine getTransform() const;
    // Assigns inside an update bracket on the house, only when it differs.
    void setTransform(const math::geometry3D::Affine& transform);
    // Total log length of the whole (half) courses of the walls made of the
    // library profile at that index.
    double getWholeRowsLength(int profileIndex) const;
    double getHalfRowsLength(int profileIndex) const;
    // False when a basement band lies on the line a-b and overlaps it in plan.
    bool isSegmentFreeOfBands(const math::geometry3D::Point& a, const math::geometry3D::Point& b) const;

    // --- Active roof (the one the roof editor works on)
    Roof* getActiveRoof() const;
    // An index at or past the count leaves no roof active.
    void setActiveRoofIndex(int index);
    // The number of roofs when none is active.
    int getActiveRoofIndex() const;
    void resetActiveRoof();
    bool hasNoActiveRoof() const;
    void nextActiveRoof();
    void previousActiveRoof();

    // --- Adding and removing elements other than walls
    void addBasementBand(math::geometry3D::Point a, math::geometry3D::Point b);
    void addSubstrateBeam(math::geometry3D::Point a, math::geometry3D::Point b, const BeamProfile& section);
    void removeSubstrateBeamAt(int index);
    void removeSubstrateBeam(const SubstrateBeam* beam);
    void clearSubstrateBeams();
    // Numbered one above the largest number and appended; returns its index.
    int addSlab(double level, const std::string& name);
    void removeSlab(int index);
    void removeAllSlabs();
    // The new roof becomes the active one.
    void addRoof(const std::string& name, double baseLevel);
    // The first roof becomes active (none when no roof is left).
    void removeRoof(int index);
    // The roof after it becomes active.
    void removeActiveRoof();
    void addStairs(const Stairs& stairs);
    void removeStairs(const Stairs* stairs);
    void removeStairsAt(unsigned index);
    // Linked to the active column profile; without one the user is told so and
    // nothing is added.
    void addColumn(const math::geometry3D::Point& base, double height);
    void addColumnCopy(const Column& column);
    void removeColumnAt(int index);
    void removeColumn(const Column* column);
    void removeAllColumns();
    void addColumnsGroup(const std::list<Column*>& members, const math::Extent& extent,
                         const math::geometry3D::Point& anchor, int value, const std::string& name);
    void removeColumnsGroup(const ColumnsGroup* group);

    // --- Geometry and derived data
    // Walls and roofs at height 0, sill beams right below, the foundation below them.
    void updateElevations();
    math::Extent getExtent() const;
    // Walls, bands, columns and slab beams through the house transform.
    math::Extent getTransformedExtent() const;
    void moveElementInPlan(ObjectGuidedBy2Points* element, double dx, double dz);
    void groupColumns();
    int getColumnPartNumber(const CommonBeam* column) const;
    void groupSlabBeams();
    int getSlabBeamPartNumber(const CommonBeam* beam) const;
    void markColumns();
    void markSlabBeams();
    void markRoofBeams();
    void markValleyBeams();
    void markRidgeBeams();
    void markRoofParts();
    void labelColumns();
    void labelSlabBeams();
    void labelRoofBeams();
    void labelValleyBeams();
    void labelRidgeBeams();
    std::list<PartGroup> getMarkGroups(MarkGroupList which) const;

    // --- Axes and their names
    void rebuildAxes();
    // Takes the current axis names as the stored ones (after the user edited a label).
    void refreshAxisNames();
    // "?" at the position of the kind's stored names (kinds 0-2).
    void insertAxisName(int kind, int position);
    void eraseAxisName(int kind, unsigned position);
    // Empty outside the stored names.
    std::string getAxisName(int kind, int index) const;
    std::vector<std::string> getAxisNames(int kind) const;
    // The first axis holding the wall drops it (and goes when left empty).
    bool detachWallFromAxes(const Wall* wall);
    // Plan distance from the start of the first axis holding the wall to the
    // wall's start; -1 when no axis holds it.
    double distanceToWallNode(const Wall* wall) const;
    // While a lookup is open (the report sheets ask for every log's axis
    // offset), the distance finds the wall's axis in an index of the axes by
    // their line instead of trying every axis; any change to the axes drops
    // the index. Opening is counted, so lookups nest.
    void openAxisLookup();
    void closeAxisLookup();
    // Off, an open lookup tries every axis, and so does rebuilding the axes
    // for each wall (kept for comparing both ways).
    static void useAxisLookupIndex(bool on);

    // --- Walls
    // A wall drawn from p1 to p2 with courses first .. last; drawn over walls
    // on its line or on from their ends, those walls take its logs instead
    // (shareLineAmongWalls, Wall::extendRows).
    void createWall(const math::geometry3D::Point& p1, const math::geometry3D::Point& p2, int firstCourse,
                    int lastCourse);
    bool addWall(const math::geometry3D::Point& start, double angle, double length, bool halfStart, int firstCourse,
                 int lastCourse, Profile* profile);
    void addWallCopy(const Wall& wall);
    // The first wall in list order on the line a-b that overlaps the segment
    // or meets it end to end; null when none.
    Wall* findOverlappingWall(const math::geometry3D::Point& a, const math::geometry3D::Point& b) const;
    void findCrossedWalls(const math::geometry3D::Point& a, const math::geometry3D::Point& b,
                          std::vector<Wall*>& crossed) const;
    void removeWall(Wall* wall);
    void eraseWallAt(int index);
    void removeAllWalls();
    // Drops logs shorter than 10, then walls of no length or without logs.
    void removeEmptyWalls();
    void updateWallConnections(Wall* wall);
    void refitAllWalls();
    void clearAllNotches();
    void clearNotchesOf(Wall* wall);
    // Which end of the walls starts with a half course is swapped.
    void toggleFirstHalfCourses();
    void placeDowels();
    void countDowels();
    void clearDowels();
    unsigned int getDowelCount() const;
    void setDowelCount(unsigned int count);
    double getDowelsLength() const;

    // One changed wall: the axes take, keep or drop it; a wall on no axis gets one.
    void onWallChanged(Wall* wall);

private:
    void copyFrom(const House& other);

    // Load and save hooks, called with the class version as stored.
    void onBeforeLoad(unsigned version);
    void onAfterLoad(unsigned version);
    void onBeforeSave(unsigned version) const;
    void onAfterSave(unsigned version) const;

    std::unique_ptr<Impl> impl;

    friend class boost::serialization::access;
    template <class Archive>
    void save(Archive& ar, const unsigned int version) const;
    template <class Archive>
    void load(Archive& ar, const unsigned int version);
    BOOST_SERIALIZATION_SPLIT_MEMBER()
};

// The house of the project singleton.
House* currentHouse();

// Bounds of the points; an empty range gives inverted bounds (largest double
// as minima, its negative as maxima).
math::Extent getPointsExtent(std::vector<math::geometry3D::Point>::const_iterator begin,
                             std::vector<math::geometry3D::Point>::const_iterator end);
void moveGuidedElement(ObjectGuidedBy2Points* element, double dx, double dy, double dz);
// The element's global frame; identity without a parent.
math::geometry3D::Affine elementWorldTransform(const ModelElement* element);

}  // namespace logic_model

#include "model/core/house_impl.h"

namespace logic_model {

template <class Archive>
void House::save(Archive& ar, const unsigned int version) const
{
    onBeforeSave(version);
    try {
        ar& boost::serialization::make_nvp("ModelElement", boost::serialization::base_object<ModelElement>(*this));
        ar& boost::serialization::make_nvp("impl", *impl);
    } catch (...) {
        onAfterSave(version);  // a broken write must not leave the model serializing
        throw;
    }
    onAfterSave(version);
}

template <class Archive>
void House::load(Archive& ar, const unsigned int version)
{
    onBeforeLoad(version);
    try {
        ar& boost::serialization::make_nvp("ModelElement", boost::serialization::base_object<ModelElement>(*this));
        ar& boost::serialization::make_nvp("impl", *impl);
    } catch (...) {
        // A broken archive skips the repair; the flag must still go, or no undo
        // snapshot would ever be taken again.
        g_serializing = 0;
        throw;
    }
    relinkChildren();  // under the flag: attaching the loaded elements reports nothing
    onAfterLoad(version);
}

}  // namespace logic_model
