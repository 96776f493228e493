/*
 * Places a roof beam by a guide line along the top centre of its section, at full height and half
 * width. setGuidePoints orders two world points, converts them to the parent's coordinates and
 * stores frame and length; the shift methods read the ends back, move one and go through
 * setGuidePoints again, so the ordering rule applies to them too.
 */
#include "model/roof/ridge_beam.h"

#include <cmath>

#include "geometry/values/numeric.h"
#include "model/core/profile.h"
#include "model/core/profile_library.h"
#include "model/core/profile_registration.h"
#include "model/core/update_guard.h"

namespace logic_model {

namespace {
constexpr double kTolerance = 0.00001;
}

RidgeBeam::RidgeBeam(ModelElement* parent) : RoofEdgeBeam(parent) {}

RidgeBeam::RidgeBeam(const RidgeBeam& other) : RoofEdgeBeam(other) { setProfile(other.getLibraryProfile()); }

// Unregisters from the profile while this class's moveLink can still be reached; in the base
// destructor it no longer could.
RidgeBeam::~RidgeBeam() { moveLink(nullptr); }

void RidgeBeam::moveLink(Profile* next)
{
    moveProfileRegistration(this, linkSlot(), next, &Profile::addRidgeBeam, &Profile::removeRidgeBeam);
}

math::geometry3D::Point RidgeBeam::getStartPoint() const
{
    return globalTransform().apply(math::geometry3D::Point(getWidth() / 2.0, getHeight(), 0.0));
}

math::geometry3D::Point RidgeBeam::getEndPoint() const
{
    return globalTransform().apply(math::geometry3D::Point(getWidth() / 2.0, getHeight(), getLength()));
}

void RidgeBeam::setGuidePoints(const math::geometry3D::Point& l, const math::geometry3D::Point& r)
{
    UpdateGuard guard(this);
    const math::geometry3D::Vector v = r - l;
    bool leftFirst = true;
    // A beam running mostly along z starts at the smaller z, but one running mostly along x starts
    // at the larger x: l = (0, 0, 0) and r = (8000, 0, 0) make r the start. Extents equal within
    // the tolerance go by z.
    if (math::isLessOrEqual(std::fabs(v.x), std::fabs(v.z), kTolerance))
        leftFirst = !math::isGreaterOrEqual(l.z(), r.z(), kTolerance);
    else
        leftFirst = math::isGreaterOrEqual(l.x(), r.x(), kTolerance);
    const math::geometry3D::Affine toRoof =
        getParent() ? getParent()->globalTransform().inverse() : math::geometry3D::Affine();
    const math::geometry3D::Point s = toRoof.apply(leftFirst ? l : r);
    const math::geometry3D::Point e = toRoof.apply(leftFirst ? r : l);
    setLocalTransform(ridgeBeamFrame(s, e, getHeight(), getWidth()));
    setLength((e - s).length());
}

bool RidgeBeam::isEquivalentTo(const CommonBeam* other) const
{
    return other && other->getKind() == kRidgeBeamKind && hasSameSize(*other);
}

std::unique_ptr<CommonBeam> RidgeBeam::clone() const { return std::make_unique<RidgeBeam>(*this); }

// A positive d moves the start towards the end, so 200 on a beam of 5000 leaves 4800, and a
// negative d lengthens it. A d beyond the length carries the start past the end, and
// setGuidePoints then swaps the two.
void RidgeBeam::shiftStartAlongAxis(double d)
{
    const math::geometry3D::Point s = getStartPoint();
    const math::geometry3D::Point e = getEndPoint();
    math::geometry3D::Vector u = e - s;
    u.normalize();
    setGuidePoints(s + u * d, e);
}

// Here a positive d lengthens the beam: 200 on 5000 gives 5200.
void RidgeBeam::shiftEndAlongAxis(double d)
{
    const math::geometry3D::Point s = getStartPoint();
    const math::geometry3D::Point e = getEndPoint();
    math::geometry3D::Vector u = e - s;
    u.normalize();
    setGuidePoints(s, e + u * d);
}

}  // namespace logic_model
