/*
 * Places a beam level between two points and keeps its section as a copy taken from a library
 * profile. Changes of profile go through linkProfile, which moves the beam's registration and
 * refreshes the copy; the destructor ends the registration. Placement by points goes through
 * levelFrame, which expects points on the section's centre line in the parent's coordinates.
 */
#include "model/walls/cover_beam.h"

#include "model/core/profile_registration.h"

#include <cmath>
#include <stdexcept>

#include "geometry/values/numeric.h"
#include "geometry/values/vector3d.h"
#include "model/core/profile_library.h"
#include "model/core/profile_position.h"
#include "model/core/update_guard.h"

namespace logic_model {

CoverBeam::CoverBeam() : CommonBeam(nullptr), section(Profile::defaultSection(Profile::kFloorBeams)) {}

CoverBeam::CoverBeam(ModelElement* parent, Profile* p, const math::geometry3D::Point& p1,
                     const math::geometry3D::Point& p2)
    : CommonBeam(nullptr)
{
    setParent(parent);
    linkProfile(p);
    // The given points lie on the underside, whereas levelFrame expects the centre line: at row
    // height 200, y = 0 is raised to 100. linkProfile has to run before this, since it fills the
    // section.
    const math::geometry3D::Vector halfUp(0.0, section.getRowHeight() / 2.0, 0.0);
    const math::geometry3D::Point q1 = p1 + halfUp;
    const math::geometry3D::Point q2 = p2 + halfUp;
    setLength((q2 - q1).length());
    setLocalTransform(levelFrame(q1, q2, section.getWidth(), section.getRowHeight()));
}

CoverBeam::CoverBeam(const CoverBeam& other)
    : CommonBeam(other), section(other.section), storedProfile(other.storedProfile)
{
    // The section comes from the library profile when there is one; a beam
    // without a profile keeps the source's.
    linkProfile(other.profile);
}

CoverBeam& CoverBeam::operator=(const CoverBeam& other)
{
    if (&other == this)
        return *this;
    CommonBeam::operator=(other);
    section = other.section;
    storedProfile = other.storedProfile;
    linkProfile(other.profile);
    return *this;
}

CoverBeam::~CoverBeam()
{
    // Otherwise the profile would keep a pointer to a destroyed beam.
    if (profile)
        profile->removeCoverBeam(this);
}

math::geometry3D::Affine CoverBeam::levelFrame(const math::geometry3D::Point& p1, const math::geometry3D::Point& p2,
                                               double width, double height)
{
    const math::geometry3D::Vector d = p2 - p1;
    // The height difference is left out, so the beam stays level. Points that share x and z give
    // angle 0.
    const double plan = math::radToDeg(std::atan2(d.x, d.z));
    // Row vectors: the rightmost step applies first.
    return math::geometry3D::translation(p1.x(), p1.y(), p1.z()) * math::geometry3D::Affine::rotationY(plan) *
           math::geometry3D::translation(-width / 2.0, -height / 2.0, 0.0);
}

math::geometry3D::Point CoverBeam::centreInParent(double z) const
{
    return localTransform().apply(math::geometry3D::Point(getWidth() / 2.0, getHeight() / 2.0, z));
}

void CoverBeam::setGuidePoints(const math::geometry3D::Point& start, const math::geometry3D::Point& end)
{
    UpdateGuard guard(this);
    const math::geometry3D::Affine toParent =
        getParent() ? getParent()->globalTransform().inverse() : math::geometry3D::Affine();
    math::geometry3D::Point s = toParent.apply(start);
    math::geometry3D::Point e = toParent.apply(end);
    // A slab moves its beams only up and down: the plan coordinates along the
    // beam stay those given.
    s.setZ(start.z());
    e.setZ(end.z());
    setLocalTransform(levelFrame(s, e, section.getWidth(), section.getRowHeight()));
    setLength((e - s).length());
}

void CoverBeam::onAfterLoad(unsigned)
{
    // Must not run after resolveProfileLink, whose new link it would drop.
    moveProfileRegistration(this, profile, nullptr, &Profile::addCoverBeam, &Profile::removeCoverBeam);
}

void CoverBeam::resolveProfileLink(const ProfileLibrary& library)
{
    if (storedProfile.isNone())
        return;
    linkProfile(storedProfile.resolve(library));
    // Clearing the position makes this a one-time step, so a later call cannot replace a profile
    // set since.
    storedProfile = ProfilePosition();
}

void CoverBeam::throwUnsupportedVersion()
{
    throw std::runtime_error("cover beam archived with a profile pointer: format no longer read");
}

void CoverBeam::linkProfile(Profile* p)
{
    moveProfileRegistration(this, profile, p, &Profile::addCoverBeam, &Profile::removeCoverBeam);
    // Without a profile the last section stays, and the beam keeps its size.
    if (p)
        section = *p->getBeamProfile(Profile::kFullSection);
}

void CoverBeam::setProfile(Profile* p)
{
    UpdateGuard guard(this);
    if (!p || !profile) {
        linkProfile(p);
        return;
    }
    // Lifting the new section by the difference of the row heights keeps the
    // beam's top, where the floor boards lie.
    const double dh = section.getRowHeight() - p->getBeamProfile(Profile::kFullSection)->getRowHeight();
    // dh has to be taken before linkProfile overwrites the section. From height 200 to 150 it is
    // 50: an underside at 0 rises to 50 and the top stays at 200.
    setLocalTransform(localTransform() * math::geometry3D::translation(0.0, dh, 0.0));
    linkProfile(p);
}

void CoverBeam::relinkProfile(const ProfileLibrary& newLibrary, const ProfileLibrary& oldLibrary)
{
    // Unlike setProfile this does not lift the beam: its underside stays if the row height
    // differs.
    linkProfile(relinkedProfile(profile, &oldLibrary, &newLibrary));
}

// With row vectors the translation is in the fourth row, so m[3][1] is the height of the beam's
// origin corner in the parent.
double CoverBeam::getTopLevel() const { return section.getRowHeight() + localTransform().m[3][1]; }

void CoverBeam::setTopLevel(double level)
{
    // Level 3000 at row height 200 gives centre 2900; levelFrame then puts the underside at 2800,
    // and getTopLevel returns 3000.
    const double centre = level - section.getRowHeight() / 2.0;
    math::geometry3D::Point s = centreInParent(0.0);
    math::geometry3D::Point e = centreInParent(getLength());
    s.setY(centre);
    e.setY(centre);
    setLocalTransform(levelFrame(s, e, section.getWidth(), section.getRowHeight()));
}

}  // namespace logic_model
