#pragma once
// The cross-section of every straight timber member: logs and bars of wall
// courses, slab joists, columns, rafters, ridge and valley beams, cover and sill
// beams. A plain value: walls, members and notches each hold their own copy.
//
// Section frame: x runs across the member from 0 to the width, y upwards from
// the bearing line y = 0; the member's length runs along its local z.
#include <string>
#include <vector>

#include "geometry/values/point2d.h"
#include "geometry/values/point3d.h"
#include "geometry/polyhedra/polyhedron.h"
#include "model/core/geometry_serialization.h"
#include "model/core/serialization_support.h"

namespace logic_model {

class BeamProfile {
public:
    // Codes of halfPart; a course uses the same codes for its mode.
    enum HalfPart : int {
        kWholeSection = 0,
        kUpperHalf = 1,  // cut flat underneath: a wall's first half course
        kLowerHalf = 3,  // cut flat on top: a wall's last half course
    };

    // The default 150 x 150 tongue-and-groove bar outline; the sizes are left
    // for the caller (or the archive) to fill.
    BeamProfile();
    // Rectangular section: width, full height, row height, chamfer.
    BeamProfile(double width, double fullHeight, double rowHeight, double chamfer, const std::string& name,
                const std::string& abbreviation);
    // Calibrated round log of the diameter; overlap = diameter - row height.
    BeamProfile(double diameter, double rowHeight, const std::string& name, const std::string& abbreviation);
    // Any outline: width and full height are the outline's extent, floored.
    BeamProfile(std::vector<math::geometry2D::Point> outline, double rowHeight, const std::string& name,
                const std::string& abbreviation);

    double getWidth() const { return width; }
    double getRowHeight() const { return rowHeight; }
    // Row height plus overlap: the height of the whole section.
    double getFullHeight() const { return rowHeight + overlap; }
    // A round section's disc area (halved for a half section); otherwise
    // width x full height whatever the half part.
    double getArea() const;
    // Same outline (point by point), overlap, name and abbreviation; flags and
    // the other sizes do not count.
    bool equals(const BeamProfile& other) const;

    // Body of a member of this section and the length: the outline at z = 0
    // swept along +z.
    math::geometry3D::Polyhedron extrude(double length) const;
    // The same body with normals: radial about the section's centre for a round
    // log, one per side face otherwise.
    math::geometry3D::ShadedPolyhedron extrudeShaded(double length) const;

    // The six built-in sections of the profile library's kinds 0-5.
    static BeamProfile makeLogProfile();        // round 220, row height 170
    static BeamProfile makeFloorBeamProfile();  // 50 x 150
    static BeamProfile makePostProfile();       // round 220, row height 220
    static BeamProfile makeRafterProfile();     // 50 x 150
    static BeamProfile makeHipRafterProfile();  // 100 x 150
    static BeamProfile makeRidgeProfile();      // 150 x 150

    // Outline builders of the constructors.
    static std::vector<math::geometry2D::Point> rectangularOutline(double width, double rowHeight, double chamfer);
    static std::vector<math::geometry2D::Point> roundOutline(double diameter, double overlap);

    // Reads a section from the old text format ("nameProfile:", "descriptions:",
    // "lower:", "upper:", "points:" then X:Y items) and assigns it to target.
    // A file that cannot be opened leaves target unchanged and returns false.
    static bool readTextFile(const std::string& path, BeamProfile& target);

    // Archives of version 2 kept the outline as 3D points: move them over.
    void onAfterLoad(unsigned version);

    std::string name;
    std::string description;
    std::string abbreviation;  // prefix of part marks ("Б", "БП", ...)
    double overlap = 0.0;      // full height - row height
    double chamfer = 0.0;      // 45-degree corner chamfers of a rectangular section
    std::vector<math::geometry2D::Point> outline;  // closed, first point not repeated
    bool round = false;
    bool auxiliary = false;
    bool symmetric = true;  // a member turned end for end is the same part
    int halfPart = kWholeSection;
    bool autoHalfHeight = true;
    bool useHalfProfile = true;
    double width = 0.0;      // diameter of a round log
    double rowHeight = 0.0;  // the laying step of one course
    std::vector<math::geometry3D::Point> legacyOutline;  // only while a version-2 archive is read

private:
    friend class boost::serialization::access;
    template <class Archive>
    void fields(Archive& ar)
    {
        ar& boost::serialization::make_nvp("name", name);
        ar& boost::serialization::make_nvp("description", description);
        ar& boost::serialization::make_nvp("abbreviation", abbreviation);
        ar& boost::serialization::make_nvp("overlap", overlap);
        ar& boost::serialization::make_nvp("chamfer", chamfer);
        ar& boost::serialization::make_nvp("outline", outline);
        ar& boost::serialization::make_nvp("round", round);
        ar& boost::serialization::make_nvp("auxiliary", auxiliary);
        ar& boost::serialization::make_nvp("symmetric", symmetric);
        ar& boost::serialization::make_nvp("halfPart", halfPart);
        ar& boost::serialization::make_nvp("autoHalfHeight", autoHalfHeight);
        ar& boost::serialization::make_nvp("useHalfProfile", useHalfProfile);
        ar& boost::serialization::make_nvp("width", width);
        ar& boost::serialization::make_nvp("rowHeight", rowHeight);
        ar& boost::serialization::make_nvp("legacyOutline", legacyOutline);
    }
    TARVEL_SERIALIZE_FIELDS_THEN_AFTER_LOAD(BeamProfile)
};

}  // namespace logic_model

// Version 2 stored the outline in legacyOutline as 3D points.
BOOST_CLASS_VERSION(logic_model::BeamProfile, 3)
