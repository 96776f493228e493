#pragma once
// A vertical post of the house: a member standing upright on its base point,
// its length running upwards, with its own copy of the section of a library
// profile of the column kind. The plan views draw it with a mark label whose
// placement the column keeps.
#include <boost/serialization/export.hpp>

#include "geometry/values/affine3d.h"
#include "geometry/values/point2d.h"
#include "geometry/values/point3d.h"
#include "geometry/values/vector2d.h"
#include "model/core/geometry_serialization.h"
#include "model/core/profile.h"
#include "model/core/profile_position.h"
#include "model/core/serialization_support.h"
#include "model/walls/beam_profile.h"
#include "model/walls/common_beam.h"

namespace logic_model {

class ProfileLibrary;

class Column : public CommonBeam {
public:
    // No parent, no profile, the default section, rotation 0, no mark placed.
    Column();
    // Linked to the source's library profile, with its mark and rotation.
    Column(const Column& other);
    Column& operator=(const Column& other);
    // Linked to profile and standing on base (parent coordinates) with that
    // length.
    Column(ModelElement* parent, Profile* profile, double length, const math::geometry3D::Point& base);
    // Leaves its profile.
    ~Column() override;

    // --- CommonBeam
    const BeamProfile* getBeamProfile() const override { return &section; }
    // Stands the column on start (in an update bracket); only the distance to
    // end counts: a column is always upright.
    void setGuidePoints(const math::geometry3D::Point& start, const math::geometry3D::Point& end) override;
    // Another column of an equal section whose length agrees within 0.00001 or
    // in whole millimetres.
    bool isEquivalentTo(const CommonBeam* other) const override;
    Profile* getLibraryProfile() const override { return profile; }
    int getKind() const override { return kColumnKind; }

    // A read column leaves any profile it had: the link comes back through
    // resolveProfileLink.
    void onAfterLoad(unsigned version);

    // Moves the registration to p and copies its whole section; null leaves
    // the profile and keeps the section.
    void linkProfile(Profile* p);
    // The sections of p were edited (or the user gave the column p): as
    // linkProfile, and the column keeps standing on its base point.
    void setProfile(Profile* p);
    // Takes the profile at the position in newLibrary that oldLibrary gives for
    // the current one; a profile oldLibrary does not hold leaves the column
    // without one.
    void relinkProfile(const ProfileLibrary& newLibrary, const ProfileLibrary& oldLibrary);
    // After a load: links to the profile of library at the place the archive
    // named (none when the library lacks it). Nothing for a column not read.
    void resolveProfileLink(const ProfileLibrary& library);

    // Turns the column about its vertical axis by whole degrees (nothing for
    // 0 or less), keeping the rotation within 0..359.
    void rotate(int degrees);
    int getRotation() const { return rotation; }

    void setMarkPlacement(const math::geometry2D::Point& point, const math::geometry2D::Vector& direction);
    void resetMarkPlacement();
    bool isMarkPlaced() const { return markPlaced; }
    math::geometry2D::Point getMarkPoint() const { return markPoint; }
    math::geometry2D::Vector getMarkDirection() const { return markDirection; }

    // Frame of a column on base: the section (width along the parent's z,
    // height along x before rotation) centred on the vertical through base,
    // local z pointing up, then turned by rotation degrees about the vertical.
    static math::geometry3D::Affine columnFrame(const math::geometry3D::Point& base, double height, double width,
                                                int rotation);

private:
    // The base point in the parent's coordinates.
    math::geometry3D::Point basePoint() const;

    math::geometry2D::Point markPoint{0.0, 0.0};
    math::geometry2D::Vector markDirection{0.0, 0.0};
    bool markPlaced = false;
    int rotation = 0;
    BeamProfile section;
    Profile* profile = nullptr;  // not owned
    // The place of the profile an archive named, until the house resolves it.
    ProfilePosition storedProfile;

    friend class boost::serialization::access;
    template <class Archive>
    void fields(Archive& ar)
    {
        ar& boost::serialization::make_nvp("CommonBeam", boost::serialization::base_object<CommonBeam>(*this));
        ar& boost::serialization::make_nvp("markPoint", markPoint);
        ar& boost::serialization::make_nvp("markDirection", markDirection);
        ar& boost::serialization::make_nvp("markPlaced", markPlaced);
        ar& boost::serialization::make_nvp("rotation", rotation);
        ar& boost::serialization::make_nvp("section", section);
    }
    // The profile is stored by its place in the library, never by pointer; a
    // read column is unlinked until resolveProfileLink.
    template <class Archive>
    void save(Archive& ar, const unsigned int) const
    {
        const_cast<Column*>(this)->fields(ar);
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
    // Version 0 stored the profile as a pointer, which this reader does not take.
    [[noreturn]] static void throwUnsupportedVersion();
    BOOST_SERIALIZATION_SPLIT_MEMBER()
};

}  // namespace logic_model

// Version 1: the profile is stored as its place in the library.
BOOST_CLASS_VERSION(logic_model::Column, 1)
BOOST_CLASS_EXPORT_KEY(logic_model::Column)
