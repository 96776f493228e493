#pragma once
// One straight log wall: a stack of courses laid between two guide points, with
// its openings. The house draws, copies, re-fits and removes walls; views,
// reports, joints and marks read them.
//
// Wall frame: local z runs along the wall from its start (0) to its end (the
// length), y up from the wall bottom, x across the wall from one face (0) to the
// other (the section width); the guide line lies at x = width / 2, y = 0.
// Positions along the wall are z values, levels are y values.
//
// Course modes follow the wall type: the bottom course is a lower half course
// (mode 1) for types 1 and 4, the top course an upper half course (mode 3) for
// types 3 and 4; every other course is full (mode 0).
#include <cstddef>
#include <list>
#include <string>
#include <vector>

#include <boost/serialization/export.hpp>

#include "geometry/values/affine3d.h"
#include "geometry/lines/arcs2d.h"
#include "geometry/values/point3d.h"
#include "model/core/geometry_serialization.h"
#include "model/core/object_guided_by_2_points.h"
#include "model/core/profile_position.h"
#include "model/core/serialization_support.h"
#include "model/walls/beam_profile.h"
#include "model/walls/beams_row.h"
#include "model/walls/cut_edge.h"
#include "model/walls/embrasure.h"
#include "model/walls/flat_cut.h"
#include "model/walls/opening_cut_params.h"

namespace logic_model {

class Beam;
class House;
class Profile;
class ProfileLibrary;
struct EmbrasurePlacement;
class EmbrasureContour;

// The wall's solid as the 3D view builds it: points and faces (point indices).
struct WallBody {
    std::vector<math::geometry3D::Point> points;
    std::vector<std::vector<int>> faces;
};

class Wall : public ObjectGuidedBy2Points {
public:
    enum WallType : int {
        kAllFull = 0,
        kBottomHalf = 1,
        kTopHalf = 3,
        kBothHalves = 4,
    };

    // The name of a wall that the house's axis naming has not named yet.
    static const char* const kUnnamed;  // "Не назначена"

    // No parent, default section, no profile, no courses, type 0, identity frame.
    Wall();
    // A wall as the house draws it: linked to profile, courses 0 .. lastRow of
    // which firstFilledRow .. lastRow hold one log over the whole length.
    Wall(ModelElement* parent, const math::geometry3D::Affine& frame, double length, Profile* profile, int wallType,
         int firstFilledRow, int lastRow);
    Wall(const Wall& other);
    Wall& operator=(const Wall& other);
    // Leaves its profile.
    ~Wall() override;

    // Parent, type, profile, length, copies of courses and openings, frame, name.
    void assign(const Wall& source);

    // The frame of a wall from p1 to p2 (parent coordinates): origin p1, z along
    // the wall, y up, shifted half the width across so that the guide line
    // lies at x = width / 2.
    static math::geometry3D::Affine wallFrame(const math::geometry3D::Point& p1, const math::geometry3D::Point& p2,
                                              double width);

    // --- ModelElement
    math::geometry3D::Affine localTransform() const override;
    // A course's report re-fits the wall's extent; every child's report
    // invalidates the caches.
    void onChildChanged(ModelElement* child) override;
    void relinkChildren() override;

    // --- ObjectGuidedBy2Points
    // The wall's own copy of its profile's whole section.
    BeamProfile* getProfile() override { return &section; }
    const BeamProfile& getSection() const { return section; }
    double getWidth() const override;
    // Sum of the course heights.
    double getHeight() const override;
    double getLength() const override { return length; }
    // In an update bracket.
    void setLocalTransform(const math::geometry3D::Affine& transform) override;
    math::geometry3D::Point getStartPoint() const override;
    math::geometry3D::Point getEndPoint() const override;
    // New guide points (world coordinates): courses and openings follow so
    // that logs and openings stay where they are in the house.
    void setGuidePoints(const math::geometry3D::Point& p1, const math::geometry3D::Point& p2) override;

    // An archive names the profile by its place in the house's library; a wall
    // read from one answers from its own section until the house resolves the
    // place against its library, then links and registers.
    void onAfterLoad(unsigned version);
    void resolveProfile(ProfileLibrary& library);
    const ProfilePosition& getStoredProfilePosition() const { return profilePosition; }

    // --- Courses (index 0 is the bottom course)
    std::list<BeamsRow>& getRows() { return courses; }
    const std::list<BeamsRow>& getRows() const { return courses; }
    int getRowCount() const { return static_cast<int>(courses.size()); }
    // Null outside the list.
    BeamsRow* getRow(int index);
    const BeamsRow* getRow(int index) const;
    // Index of the course in the list; the count when it is not there.
    int indexOfRow(const BeamsRow* course) const;
    // The lowest / highest course holding a log; the count when none does.
    int getFirstFilledRow() const;
    int getLastFilledRow() const;
    // Level of course n's bottom: heights of courses 0 .. n-1 (all of them when
    // n is not below the count).
    double getRowsHeightBelow(int n) const;
    // False for h < 0 or h > height; else the course whose band [bottom, top)
    // holds h, the count when h is the total height.
    bool findRowAtLevel(double h, int& index) const;

    // The section of a course of the given mode: from the linked profile, or,
    // once the profile is gone, from the wall's own section with the halves
    // derived as the library derives them. The courses take theirs from here.
    const BeamProfile* getCourseSection(int mode) const;
    // Row height of that section.
    double getCourseHeight(int mode) const;

    // --- Openings, in insertion order
    std::list<Embrasure>& getEmbrasures() { return openings; }
    const std::list<Embrasure>& getEmbrasures() const { return openings; }
    int getEmbrasureCount() const { return static_cast<int>(openings.size()); }
    // Null outside the list.
    Embrasure* getEmbrasure(int index);
    const Embrasure* getEmbrasure(int index) const;

    // --- Other queries
    int getWallType() const { return wallType; }
    Profile* getLinkedProfile() const { return linkedProfile; }
    const std::string& getName() const { return name; }
    void setName(const std::string& text) { name = text; }
    // The course-height sum a copy took from its source; nothing reads it.
    double getStoredHeight() const { return storedHeight; }
    // Plan distance from the start of the house axis holding the wall to the
    // wall's start; -1 outside a house or when no axis holds the wall.
    double getAxisOffset() const;
    // The parent house; null when the parent is not a house.
    House* getHouse() const;
    // Total length of the logs of the full courses / of the half courses.
    double getFullLogLength() const;
    double getHalfLogLength() const;

    // Caches of the views: cleared by every change of a course or an opening.
    const WallBody& getBody() const { return body; }
    bool isBodyValid() const { return bodyValid; }
    void setBody(const WallBody& b);
    const std::vector<math::geometry3D::Point>& getOutlineCache() const { return outlineCache; }
    bool isOutlineCacheValid() const { return outlineValid; }
    void setOutlineCache(const std::vector<math::geometry3D::Point>& points);
    void invalidateCaches();
    // Sum of the areas of the body's faces, degenerate faces skipped.
    double getSurfaceArea() const;

    // --- Type and profile
    // Sets the bottom and top course modes for the type and re-stacks the
    // courses. Nothing for an unchanged type or a wall without courses.
    void setWallType(int type);
    // Moves the registration to p and copies its whole section. Null unlinks
    // and keeps the section, but a wall holding courses reads their heights
    // through its link and refuses it (false).
    bool linkProfile(Profile* p);
    // linkProfile in an update bracket; the guide line stays, the courses are
    // re-stacked and the openings refit to the new row height. Null as above.
    bool setProfile(Profile* p);
    // The profile is going away (the library detaches its users): the wall
    // keeps answering from its own section copy.
    void detachProfile();
    // After a library was replaced: the profile of newLibrary at the index
    // that oldLibrary gives the current one; the courses relink their notches.
    void relinkProfiles(ProfileLibrary* newLibrary, const ProfileLibrary* oldLibrary);
    // Every opening refits its contour to the wall's row height.
    void refitEmbrasures();

    // --- Building the courses
    // Each course's frame is the translation by the heights below it.
    void placeRows();
    // Courses 0 .. last, those from first on holding one log 0..length.
    void buildCourses(int first, int last, double length);
    // An empty course on top (not re-placed).
    void appendRow();
    // Every course deletes its notches and those of its logs.
    void clearNotches();
    // Splits the log under the point (wall frame: y level, z along the wall)
    // at the notch there.
    void splitLogAtNotch(const math::geometry3D::Point& point);

    // --- Re-fit and editing
    // A rigid move to world points whose distance equals the length within
    // 0.01; false and nothing otherwise.
    bool moveTo(const math::geometry3D::Point& p1, const math::geometry3D::Point& p2);
    // After course's logs changed: the wall's start and length follow the
    // extent of the logs of all courses. A wall without any log keeps its
    // frame and length.
    void refitRows(BeamsRow* course);
    // A copy of the course is inserted below it (nothing outside the list).
    void duplicateRow(int index);
    // Nothing outside the list.
    void deleteRow(int index);
    // Courses firstRow .. lastRow (those missing appended on top) get logs
    // over `from` .. `to` (positions along the wall, beyond its ends too)
    // where they hold none beyond their logs' ends (BeamsRow::coverSpan); the
    // wall's ends follow the logs.
    void extendRows(double from, double to, int firstRow, int lastRow);
    // The course list becomes a copy of rows, each course re-fitting the wall.
    void setRows(std::list<BeamsRow> rows);

    // --- Openings
    bool canPlaceEmbrasure(const Embrasure& opening) const;
    // False and nothing when the opening does not fit or its contour crosses
    // itself.
    bool addEmbrasure(const EmbrasurePlacement& placement, const EmbrasureContour& contour, int kind);
    void removeEmbrasure(const Embrasure* opening);
    void removeEmbrasureAt(int index);
    void removeMisfitEmbrasures();
    void clearEmbrasures();

    // --- Cuts along an outline in the wall's elevation
    // The contour of one of the wall's own openings (nothing for another's).
    void cutOpening(const Embrasure& opening, const OpeningCutParams& params);
    // points: the closed outline (x 0, y up, z along) in its own frame whose
    // bottom-left corner is at position (y level, z offset along the wall);
    // arcs: empty, or parallel to points, arc i (radius > 0) bending the
    // segment from point i-1 to point i (centre in plan axis distance and
    // height above the wall bottom); w, h: the outline's size. slant makes the
    // ends at slanted outline edges slanted.
    void cutByOutline(const std::vector<math::geometry3D::Point>& points,
                      const std::vector<math::geometry2D::Arc>& arcs, const math::geometry3D::Point& position,
                      double w, double h, OpeningCutParams params, bool slant);
    // The edges (relative to the outline's left edge) where the outline cuts the
    // course band [lo, hi] (levels above the wall bottom); always true.
    bool intersectCourseWithOutline(double lo, double hi, std::vector<CutEdge>& edges,
                                    const std::vector<math::geometry3D::Point>& points,
                                    const std::vector<math::geometry2D::Arc>& arcs,
                                    const math::geometry3D::Point& position, double w) const;
    // The casing band of flat cuts on courses first .. last-1.
    void applyFlatCutBand(int first, int last, FlatCut flatCut);

    // --- Closing cuts (point in the wall frame: y level, z along the wall)
    // Restores the logs of the cut column under the point; acts only for
    // 0 < z < length and 0 < y < height.
    void closeCutAt(const math::geometry3D::Point& point);
    void closeGapAt(double a, double b, std::size_t rowIndex);
    void removeFlatCutAt(double a, double b, std::size_t rowIndex);

    // --- Dowels
    // Lays the dowels of the whole wall from the project's six dowel settings;
    // the dowels laid are counted into the wall's own house.
    void placeDowels(double step, double fromEnds, double fromNotches, double minDistance, double length,
                     double diameter);
    void clearDowels();
    // Removes the dowel within 50 mm of the point (wall frame), if any.
    void removeDowelNear(const math::geometry3D::Point& point);

private:
    // Mode of the course at index by the wall-type rule.
    int modeForIndex(int index, int count) const;
    void applyEndModes();
    // The start of the first log and the end of the last log over all courses
    // holding logs; false when none does.
    bool logExtent(double& minZ, double& maxEnd) const;
    void shiftEmbrasures(double dz);
    // Halves of the own section for a wall whose profile went away.
    void deriveDetachedHalves();

    BeamProfile section;
    Profile* linkedProfile = nullptr;  // not owned
    // The link's place in the library as last stored or read.
    ProfilePosition profilePosition;
    double storedHeight = 0.0;
    double length = 0.0;
    std::string name;
    std::list<BeamsRow> courses;
    std::list<Embrasure> openings;
    int wallType = kAllFull;
    math::geometry3D::Affine frame;
    // Not stored.
    std::vector<math::geometry3D::Point> outlineCache;
    bool outlineValid = false;
    WallBody body;
    bool bodyValid = false;
    BeamProfile detachedUpperHalf;
    BeamProfile detachedLowerHalf;

    friend class boost::serialization::access;
    template <class Archive>
    void fields(Archive& ar);
    TARVEL_SERIALIZE_FIELDS_THEN_AFTER_LOAD(Wall)
};

template <class Archive>
void Wall::fields(Archive& ar)
{
    ar& boost::serialization::make_nvp("ObjectGuidedBy2Points",
                                       boost::serialization::base_object<ObjectGuidedBy2Points>(*this));
    ar& boost::serialization::make_nvp("section", section);
    if (Archive::is_saving::value)
        profilePosition = ProfilePosition::of(linkedProfile);
    ar& boost::serialization::make_nvp("profile", profilePosition);
    ar& boost::serialization::make_nvp("storedHeight", storedHeight);
    ar& boost::serialization::make_nvp("length", length);
    ar& boost::serialization::make_nvp("name", name);
    ar& boost::serialization::make_nvp("courses", courses);
    ar& boost::serialization::make_nvp("openings", openings);
    ar& boost::serialization::make_nvp("wallType", wallType);
    ar& boost::serialization::make_nvp("frame", frame);
}

}  // namespace logic_model

BOOST_CLASS_VERSION(logic_model::Wall, 0)
BOOST_CLASS_EXPORT_KEY(logic_model::Wall)
