#pragma once
// A floor or ceiling slab of the house: its joists (cover beams), its floor
// coverings and the groups into which joists are gathered for marking.
#include <list>
#include <string>
#include <vector>

#include <boost/serialization/export.hpp>

#include "geometry/values/affine3d.h"
#include "geometry/values/extent.h"
#include "geometry/values/point3d.h"
#include "model/core/floor.h"
#include "model/core/geometry_serialization.h"
#include "model/core/model_element.h"
#include "model/core/serialization_support.h"
#include "model/core/slab_beams_group.h"
#include "model/walls/cover_beam.h"

namespace logic_model {

class House;
class Profile;
class ProfileLibrary;

// One beam line of an area fill: joists are laid where the strip of the
// joists' width around the line lies inside the outline.
struct SlabBeamLine {
    // Model coordinates; edges run between consecutive points, so a closed
    // outline repeats its first point at the end.
    std::vector<math::geometry3D::Point> outline;
    math::geometry3D::Point first;
    math::geometry3D::Point second;
    double startExtension = 0.0;  // reach back beyond where the line enters
    double endExtension = 0.0;    // reach on beyond where it leaves
};

class Slab : public ModelElement {
public:
    // No parent, identity transforms, no name, nothing in the lists.
    Slab();
    // Level mode set, stored levels 0.
    Slab(ModelElement* parent, double level, const std::string& name, int number);
    Slab(const Slab& other);
    Slab& operator=(const Slab& other);
    ~Slab() override;

    // The elevation transform first, then the slab's transform.
    math::geometry3D::Affine localTransform() const override;
    // Only a joist's change is passed on.
    void onChildChanged(ModelElement* source) override;
    void relinkChildren() override;

    std::string getName() const { return name; }
    void setName(const std::string& value);
    int getNumber() const { return number; }
    void setNumber(int value) { number = value; }
    double getLevel() const { return level; }
    // Moves nothing.
    void setLevel(double value);
    // Joist tops and floor outlines go to the new level; a change below
    // 0.00001 does nothing.
    void moveToLevel(double value);
    // Set: the height range comes from joists and floors; clear: from the
    // stored levels.
    bool getLevelMode() const { return levelMode; }
    void setLevelMode(bool value) { levelMode = value; }
    double getLowerLevel() const { return lowerLevel; }
    void setLowerLevel(double value) { lowerLevel = value; }
    double getUpperLevel() const { return upperLevel; }
    void setUpperLevel(double value) { upperLevel = value; }
    math::geometry3D::Affine getTransform() const { return transform; }
    void setTransform(const math::geometry3D::Affine& t) { transform = t; }
    math::geometry3D::Affine getElevationTransform() const { return elevationTransform; }
    // The vertical translation of the elevation transform; no bracket.
    void setElevationOffset(double offset);

    // --- Joists. Indices are 0-based; getters give null outside the list.
    int getCoverBeamsCount() const { return static_cast<int>(coverBeams.size()); }
    CoverBeam* getCoverBeam(int index);
    const CoverBeam* getCoverBeam(int index) const;
    std::list<CoverBeam>& getCoverBeams() { return coverBeams; }
    // -1 for a joist of another slab.
    int indexOfCoverBeam(const CoverBeam* beam) const;
    // A joist of the library profile between two points; the house's joists
    // are regrouped afterwards.
    void addCoverBeam(const math::geometry3D::Point& start, const math::geometry3D::Point& end, Profile* profile);
    // Group members follow: the index leaves its group (an emptied group
    // goes) and greater indices move down.
    void removeCoverBeam(int index);
    void removeCoverBeam(const CoverBeam* beam);
    void clearCoverBeams();
    // Every joist moves from its profile in oldLibrary to the profile at the
    // same position in newLibrary.
    void relinkProfiles(ProfileLibrary* newLibrary, const ProfileLibrary* oldLibrary);
    // After a load: the joists link to the profiles their archive named.
    void resolveProfileLinks(ProfileLibrary& library);

    // --- Floors.
    int getFloorsCount() const { return static_cast<int>(floors.size()); }
    Floor* getFloor(int index);
    const Floor* getFloor(int index) const;
    // False, adding nothing, for an outline that crosses itself.
    bool addFloor(const Floor& floor);
    static bool isValidFloorOutline(const std::vector<math::geometry3D::Point>& outline);
    void removeFloor(const Floor* floor);
    void removeFloor(int index);
    void clearFloors() { floors.clear(); }

    // --- Joist groups.
    int getBeamsGroupsCount() const { return static_cast<int>(beamGroups.size()); }
    SlabBeamsGroup* getBeamsGroup(int index);
    const SlabBeamsGroup* getBeamsGroup(int index) const;
    void addBeamsGroup(int slabIndex, const std::list<int>& beamIndices, const math::Extent& extent, bool orientation,
                       const std::string& text, const math::geometry3D::Point& position);
    void removeBeamsGroup(const SlabBeamsGroup* group);

    // Height range of the joists and floors around the level.
    double getBottom() const;
    double getTop() const;

    // Area fill: the joists of one beam line, parallel to x or to z, with the
    // house's active slab-beam profile; none without one.
    void layBeamsAlongX(const SlabBeamLine& line);
    void layBeamsAlongZ(const SlabBeamLine& line);

    // Files of versions 0 and 1 carry no slab name: the owning house names
    // such slabs after the whole house is read (takeLoadName).
    bool isAwaitingLoadName() const { return awaitingLoadName; }
    // The first "Перекрытие №n" no other slab of the house bears; number n - 1.
    void takeLoadName(const House& house);
    void onAfterLoad(unsigned version);

    // The house that holds the slab; null for a slab on its own.
    House* getOwningHouse() const;

private:
    void eraseBeamIndex(int index, bool fromEveryGroup);

    math::geometry3D::Affine transform;
    math::geometry3D::Affine elevationTransform;
    std::string name;
    double level = 0.0;
    bool levelMode = true;
    double lowerLevel = 0.0;
    double upperLevel = 0.0;
    std::list<CoverBeam> coverBeams;
    std::list<Floor> floors;
    int number = 0;
    std::list<SlabBeamsGroup> beamGroups;
    bool awaitingLoadName = false;  // not stored

    friend class boost::serialization::access;
    template <class Archive>
    void fields(Archive& ar)
    {
        ar& boost::serialization::make_nvp("ModelElement", boost::serialization::base_object<ModelElement>(*this));
        ar& boost::serialization::make_nvp("transform", transform);
        ar& boost::serialization::make_nvp("elevationTransform", elevationTransform);
        ar& boost::serialization::make_nvp("name", name);
        ar& boost::serialization::make_nvp("level", level);
        ar& boost::serialization::make_nvp("levelMode", levelMode);
        ar& boost::serialization::make_nvp("lowerLevel", lowerLevel);
        ar& boost::serialization::make_nvp("upperLevel", upperLevel);
        ar& boost::serialization::make_nvp("coverBeams", coverBeams);
        ar& boost::serialization::make_nvp("floors", floors);
        ar& boost::serialization::make_nvp("number", number);
        ar& boost::serialization::make_nvp("beamGroups", beamGroups);
    }
    TARVEL_SERIALIZE_FIELDS_THEN_AFTER_LOAD(Slab)
};

}  // namespace logic_model

// Versions 0 and 1 name their slabs on load, 0 also takes its level from the
// transform; 2 only sets the level mode.
BOOST_CLASS_VERSION(logic_model::Slab, 3)
BOOST_CLASS_EXPORT_KEY(logic_model::Slab)
