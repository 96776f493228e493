#pragma once
// One rafter set of a roof: a polyline in a vertical plane through the roof,
// held in the plane's own coordinates, with one rafter on each segment and
// mitred or plumb cuts at the joints and ends.
#include <list>
#include <memory>
#include <string>
#include <vector>

#include <boost/serialization/export.hpp>
#include <boost/serialization/unique_ptr.hpp>

#include "geometry/values/affine3d.h"
#include "geometry/values/extent.h"
#include "geometry/values/point2d.h"
#include "geometry/values/point3d.h"
#include "geometry/values/vector2d.h"
#include "geometry/values/vector3d.h"
#include "model/core/geometry_serialization.h"
#include "model/core/model_element.h"
#include "model/core/profile_position.h"
#include "model/core/serialization_support.h"
#include "model/roof/roof_beam.h"
#include "model/walls/beam_profile.h"

namespace logic_model {

class Profile;
class ProfileLibrary;

class Truss : public ModelElement {
public:
    explicit Truss(ModelElement* parent = nullptr);
    Truss(const Truss& other);
    Truss& operator=(const Truss& other);
    // Leaves its profile.
    ~Truss() override;

    // --- ModelElement
    math::geometry3D::Affine localTransform() const override { return frame_; }
    void onChildChanged(ModelElement*) override {}
    void relinkChildren() override;

    // Rebuilds the rafters from the outline; without a profile link, or with
    // fewer than two outline points, the rafters stay as they are.
    virtual void createRafters();
    virtual std::unique_ptr<Truss> clone() const;

    // A read truss leaves any profile it had; the link comes back through
    // resolveProfileLink. Archives below version 2 get their rafters rebuilt,
    // at once when the truss has a profile, else once the link is resolved.
    void onAfterLoad(unsigned version);
    // After a load: links to the profile of library at the place the archive
    // named (none when the library lacks it). Nothing for a truss not read.
    void resolveProfileLink(const ProfileLibrary& library);

    std::vector<RoofBeam*> getBeams() const;
    const std::vector<math::geometry2D::Point>& getOutline() const { return outline_; }
    math::geometry2D::Vector getStartDirection() const { return startDirection_; }
    math::geometry2D::Vector getEndDirection() const { return endDirection_; }
    void setFrame(const math::geometry3D::Affine& frame) { frame_ = frame; }
    std::string getName() const { return name_; }
    void setName(const std::string& name) { name_ = name; }
    math::geometry2D::Point getLabelPosition() const { return labelPosition_; }
    math::geometry2D::Vector getLabelDirection() const { return labelDirection_; }
    void setLabelPlacement(const math::geometry2D::Point& position, const math::geometry2D::Vector& direction);
    bool isLabelPlaced() const { return labelPlaced_; }
    void resetLabel();
    math::Extent getExtent() const { return extent_; }
    math::geometry3D::Point getStartPoint() const;
    math::geometry3D::Point getEndPoint() const;
    double getLength() const;
    bool isSameShape(const Truss& other) const;
    const BeamProfile& getSection() const { return section_; }
    double getOriginHeight() const { return frame_.m[3][2]; }
    // Moves the truss by dy along its own y (up).
    void shiftHeight(double dy);
    std::vector<double> getAxisCrossings() const { return axisCrossings_; }
    std::vector<int> getAxisCrossingRefs() const { return axisCrossingRefs_; }
    std::vector<math::geometry2D::Vector> getRidgeCrossings() const { return ridgeCrossings_; }
    std::vector<int> getRidgeCrossingList() const { return ridgeCrossingList_; }
    // Drawing data filled by the mediator; also for tests.
    void setAxisCrossings(std::vector<double> crossings, std::vector<int> refs);

    Profile* getLibraryProfile() const { return profile_; }
    // Moves the registration to p and copies its section; null unlinks and
    // keeps the section.
    void setProfile(Profile* p);
    // The same inside an update bracket.
    void relinkProfile(Profile* p);
    // The profile at the place in newLibrary that the current one has in
    // oldLibrary; one oldLibrary does not hold leaves the truss unlinked with
    // its section.
    void relinkToLibrary(const ProfileLibrary* newLibrary, const ProfileLibrary* oldLibrary);
    // The cut polyline in the roof frame with the cut directions at its ends.
    void setGeometry(std::vector<math::geometry3D::Point> points, math::geometry3D::Vector startDir,
                     math::geometry3D::Vector endDir);
    void updateExtent();
    void updateCrossings();
    void reanchorAtFirstMember();

private:
    void deleteMembers();

    math::geometry3D::Affine frame_;
    std::vector<std::unique_ptr<RoofBeam>> members_;
    std::vector<math::geometry2D::Point> outline_;
    math::geometry2D::Vector startDirection_{0.0, -1.0};
    math::geometry2D::Vector endDirection_{0.0, -1.0};
    std::string name_;
    math::geometry2D::Point labelPosition_;
    math::geometry2D::Vector labelDirection_;
    bool labelPlaced_ = false;
    std::vector<double> axisCrossings_;
    std::vector<int> axisCrossingRefs_;
    std::vector<math::geometry2D::Vector> ridgeCrossings_;
    std::vector<int> ridgeCrossingList_;
    BeamProfile section_;
    Profile* profile_ = nullptr;  // not owned
    math::Extent extent_;
    // The place of the profile an archive named, until the house resolves it.
    ProfilePosition storedProfile_;
    bool rebuildPending_ = false;

    friend class boost::serialization::access;
    template <class Archive>
    void fields(Archive& ar)
    {
        ar& boost::serialization::make_nvp("ModelElement", boost::serialization::base_object<ModelElement>(*this));
        ar& boost::serialization::make_nvp("frame", frame_);
        ar& boost::serialization::make_nvp("members", members_);
        ar& boost::serialization::make_nvp("outline", outline_);
        ar& boost::serialization::make_nvp("startDirection", startDirection_);
        ar& boost::serialization::make_nvp("endDirection", endDirection_);
        ar& boost::serialization::make_nvp("name", name_);
        ar& boost::serialization::make_nvp("labelPosition", labelPosition_);
        ar& boost::serialization::make_nvp("labelDirection", labelDirection_);
        ar& boost::serialization::make_nvp("labelPlaced", labelPlaced_);
        ar& boost::serialization::make_nvp("axisCrossings", axisCrossings_);
        ar& boost::serialization::make_nvp("axisCrossingRefs", axisCrossingRefs_);
        ar& boost::serialization::make_nvp("ridgeCrossings", ridgeCrossings_);
        ar& boost::serialization::make_nvp("ridgeCrossingList", ridgeCrossingList_);
        ar& boost::serialization::make_nvp("section", section_);
    }
    // The profile is stored as its place in the library, never as a pointer.
    template <class Archive>
    void save(Archive& ar, const unsigned int) const
    {
        const_cast<Truss*>(this)->fields(ar);
        ProfilePosition place = profile_ ? ProfilePosition::of(profile_) : storedProfile_;
        ar& boost::serialization::make_nvp("profile", place);
    }
    template <class Archive>
    void load(Archive& ar, const unsigned int version)
    {
        fields(ar);
        ar& boost::serialization::make_nvp("profile", storedProfile_);
        onAfterLoad(version);
    }
    BOOST_SERIALIZATION_SPLIT_MEMBER()
};

// The triangle cut off one end of a rafter: `first` along its axis, `second`
// (the row height) across it, from above or from below (BeamEnd cut types).
struct RafterCut {
    bool set = false;
    double first = 0.0;
    double second = 0.0;
    int cutType = 0;
};

// One end of a rafter: how far its box runs past the outline point, and the
// cut there.
struct RafterEnd {
    double extension = 0.0;
    RafterCut cut;
};

// The end of a rafter running along `along` whose underside ends (atStart:
// starts) at a point, cut along the line through that point in direction
// `line`; h the row height. A line along the rafter cuts it square.
RafterEnd computeRafterEndCut(const math::geometry2D::Vector& along, const math::geometry2D::Vector& line, double h,
                              bool atStart);

// The joint of the rafter along a (ending at the joint) with the rafter along b
// (starting there): the cut plane bisects the angle between them. Members in
// line (equal whole-degree directions) are not cut; the apex of two rafters
// mirroring each other keeps its lap while the lap runs at most twice the
// row height along the other rafter.
void computeRafterJointCut(const math::geometry2D::Vector& a, const math::geometry2D::Vector& b, double h,
                           RafterEnd& endOfA, RafterEnd& startOfB);

// The inner point of the outline where a truss is parted in two, each part
// ending there on the roof's line: an apex whose cut, with the cut at the
// other end of a member meeting it, would run that member past its piece by
// more than a workshop cuts away (a rafter crossing a steep hip end at a
// slant, bent over one hip and meeting the far slope at the other); 0 when
// none. h is the row height.
std::size_t apexToPart(const std::vector<math::geometry2D::Point>& outline, double h);

// Local transform of a rafter laid on the segment from p to next, starting
// startExt before p.
math::geometry3D::Affine computeRafterPlacement(const math::geometry2D::Point& p, const math::geometry2D::Point& next,
                                                const RoofBeam& rafter, double startExt);

}  // namespace logic_model

// Version 2 stores the rafters as built; older archives rebuild them.
BOOST_CLASS_VERSION(logic_model::Truss, 2)
BOOST_CLASS_EXPORT_KEY(logic_model::Truss)
