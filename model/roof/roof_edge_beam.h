#pragma once
// What ridge and valley beams share: a label placement on the plan, the own
// copy of the section, and the link to the library profile it comes from.
#include <boost/serialization/export.hpp>

#include "geometry/values/point2d.h"
#include "geometry/values/vector2d.h"
#include "model/core/geometry_serialization.h"
#include "model/core/profile_position.h"
#include "model/walls/beam_profile.h"
#include "model/walls/common_beam.h"

namespace logic_model {

class ProfileLibrary;

class RoofEdgeBeam : public CommonBeam {
public:
    // --- CommonBeam
    const BeamProfile* getBeamProfile() const override { return &section_; }
    Profile* getLibraryProfile() const override { return profile_; }

    // Links p (null unlinks, the section stays) and copies its section.
    void setProfile(Profile* p);
    // The same in an update bracket; a linked beam is placed again between its
    // guide points so that it follows the new section.
    void relinkProfile(Profile* p);
    // The profile at the place in newLibrary that the current one has in
    // oldLibrary; one oldLibrary does not hold leaves the beam unlinked with
    // its section.
    void relinkToLibrary(const ProfileLibrary* newLibrary, const ProfileLibrary* oldLibrary);
    // After a load: links to the profile of library at the place the archive
    // named (none when the library lacks it). Nothing for a beam not read.
    void resolveProfileLink(const ProfileLibrary& library);

    void setLabelPlacement(const math::geometry2D::Point& position, const math::geometry2D::Vector& direction);
    math::geometry2D::Point getLabelPosition() const { return labelPosition_; }
    math::geometry2D::Vector getLabelDirection() const { return labelDirection_; }
    bool isLabelPlaced() const { return labelPlaced_; }
    void resetLabelPlacement();
    // Moves the beam by dz along the roof's height.
    void shiftHeight(int dz);

protected:
    explicit RoofEdgeBeam(ModelElement* parent);
    // The member copied; the section default and linked to the source's profile.
    RoofEdgeBeam(const RoofEdgeBeam& other);
    RoofEdgeBeam& operator=(const RoofEdgeBeam&) = delete;

    // Moves the registration from the current profile to next in the profile
    // list of this kind (moveProfileRegistration on linkSlot()).
    virtual void moveLink(Profile* next) = 0;
    Profile*& linkSlot() { return profile_; }
    // A read beam leaves any profile it had; the link comes back through
    // resolveProfileLink.
    void leaveProfileAfterLoad() { moveLink(nullptr); }

private:
    math::geometry2D::Point labelPosition_;
    math::geometry2D::Vector labelDirection_;
    bool labelPlaced_ = false;
    BeamProfile section_;
    Profile* profile_ = nullptr;  // not owned
    // The place of the profile an archive named, until the house resolves it.
    ProfilePosition storedProfile_;

    friend class boost::serialization::access;
    template <class Archive>
    void fields(Archive& ar)
    {
        ar& boost::serialization::make_nvp("CommonBeam", boost::serialization::base_object<CommonBeam>(*this));
        ar& boost::serialization::make_nvp("labelPosition", labelPosition_);
        ar& boost::serialization::make_nvp("labelDirection", labelDirection_);
        ar& boost::serialization::make_nvp("labelPlaced", labelPlaced_);
        ar& boost::serialization::make_nvp("section", section_);
    }
    // The profile is stored as its place in the library, never as a pointer.
    template <class Archive>
    void save(Archive& ar, const unsigned int) const
    {
        const_cast<RoofEdgeBeam*>(this)->fields(ar);
        ProfilePosition place = profile_ ? ProfilePosition::of(profile_) : storedProfile_;
        ar& boost::serialization::make_nvp("profile", place);
    }
    template <class Archive>
    void load(Archive& ar, const unsigned int)
    {
        fields(ar);
        ar& boost::serialization::make_nvp("profile", storedProfile_);
    }
    BOOST_SERIALIZATION_SPLIT_MEMBER()
};

// Frames in roof coordinates (z up) from s to e: local z along e - s, local x
// level to the left of the plan direction; the guide line is the bottom
// centre (valley) or the top centre (ridge) of the section.
math::geometry3D::Affine valleyBeamFrame(const math::geometry3D::Point& s, const math::geometry3D::Point& e,
                                         double width);
math::geometry3D::Affine ridgeBeamFrame(const math::geometry3D::Point& s, const math::geometry3D::Point& e,
                                        double height, double width);

}  // namespace logic_model

BOOST_SERIALIZATION_ASSUME_ABSTRACT(logic_model::RoofEdgeBeam)
