#pragma once
// A floor or ceiling beam of a slab, lying level on the walls, its section a
// copy of a library profile of the floor-beam kind. The given guide points are
// the middle of its bottom face; its guide line is the section's centre.
#include <boost/serialization/export.hpp>

#include "geometry/values/affine3d.h"
#include "geometry/values/point3d.h"
#include "model/core/profile.h"
#include "model/core/profile_position.h"
#include "model/core/serialization_support.h"
#include "model/walls/beam_profile.h"
#include "model/walls/common_beam.h"

namespace logic_model {

class ProfileLibrary;

class CoverBeam : public CommonBeam {
public:
    // No parent, no length, no profile; the built-in floor-beam section.
    CoverBeam();
    // Linked to profile and laid level from p1 to p2, the middle of its bottom
    // face on the points; turned in plan towards p2, as long as the points are
    // apart.
    CoverBeam(ModelElement* parent, Profile* profile, const math::geometry3D::Point& p1,
              const math::geometry3D::Point& p2);
    CoverBeam(const CoverBeam& other);
    CoverBeam& operator=(const CoverBeam& other);
    // Leaves its profile.
    ~CoverBeam() override;

    // --- CommonBeam
    const BeamProfile* getBeamProfile() const override { return &section; }
    // In an update bracket: level between the points taken into the parent's
    // frame (their z as given), the section centred on the line.
    void setGuidePoints(const math::geometry3D::Point& start, const math::geometry3D::Point& end) override;
    bool isEquivalentTo(const CommonBeam*) const override { return true; }
    Profile* getLibraryProfile() const override { return profile; }
    int getKind() const override { return kCoverBeamKind; }

    // A read beam leaves any profile it had: the link comes back through
    // resolveProfileLink.
    void onAfterLoad(unsigned version);

    // Moves the registration to p and copies its whole section; null leaves
    // the profile and keeps the section.
    void linkProfile(Profile* p);
    // In an update bracket: as linkProfile, and a linked beam taking another
    // section keeps its top where it was.
    void setProfile(Profile* p);
    // Takes the profile at the position in newLibrary that oldLibrary gives for
    // the current one; a profile oldLibrary does not hold leaves the beam
    // without one.
    void relinkProfile(const ProfileLibrary& newLibrary, const ProfileLibrary& oldLibrary);
    // After a load: links to the profile of library at the place the archive
    // named (none when the library lacks it). Nothing for a beam not read.
    void resolveProfileLink(const ProfileLibrary& library);

    // Level of the beam's top in the parent's frame.
    double getTopLevel() const;
    // Lays the beam level with its top at level, over the same plan line.
    void setTopLevel(double level);

    // Level frame between two points: the section centred on p1 and turned in
    // plan towards p2 (the height difference is ignored).
    static math::geometry3D::Affine levelFrame(const math::geometry3D::Point& p1, const math::geometry3D::Point& p2,
                                               double width, double height);

private:
    // A point of the centre line in the parent's frame.
    math::geometry3D::Point centreInParent(double z) const;

    BeamProfile section;
    Profile* profile = nullptr;  // not owned
    // The place of the profile an archive named, until the house resolves it.
    ProfilePosition storedProfile;

    friend class boost::serialization::access;
    template <class Archive>
    void fields(Archive& ar)
    {
        ar& boost::serialization::make_nvp("CommonBeam", boost::serialization::base_object<CommonBeam>(*this));
        ar& boost::serialization::make_nvp("section", section);
    }
    // The profile is stored by its place in the library, never by pointer; a
    // read beam is unlinked until resolveProfileLink.
    template <class Archive>
    void save(Archive& ar, const unsigned int) const
    {
        const_cast<CoverBeam*>(this)->fields(ar);
        ProfilePosition place = profile ? ProfilePosition::of(profile) : storedProfile;
        ar& boost::serialization::make_nvp("profile", place);
    }
    template <class Archive>
    void load(Archive& ar, const unsigned int version)
    {
        if (version < 1)
            throwUnsupportedVersion();
        fields(ar);
        ar& boost::serialization::make_nvp("profile", storedProfile);
        onAfterLoad(version);
    }
    BOOST_SERIALIZATION_SPLIT_MEMBER()
    // Version 0 stored the profile as a pointer, which this reader does not take.
    [[noreturn]] static void throwUnsupportedVersion();
};

}  // namespace logic_model

// Version 1: the profile is stored as its place in the library.
BOOST_CLASS_VERSION(logic_model::CoverBeam, 1)
BOOST_CLASS_EXPORT_KEY(logic_model::CoverBeam)
