/*
 * Places a roof beam by a guide line halfway across its width, at height zero of its section.
 * setGuidePoints takes the two ends in world coordinates, chooses the start and stores a local
 * frame and a length, from which getStartPoint and getEndPoint work back to world points. moveLink
 * keeps the beam registered with its current profile.
 */
#include "model/roof/enda_beam.h"

#include <cmath>

#include "model/core/profile.h"
#include "model/core/profile_library.h"
#include "model/core/profile_registration.h"
#include "model/core/update_guard.h"

namespace logic_model {

EndaBeam::EndaBeam(ModelElement* parent) : RoofEdgeBeam(parent) {}

EndaBeam::EndaBeam(const EndaBeam& other) : RoofEdgeBeam(other) { setProfile(other.getLibraryProfile()); }

// Must happen here: once the base destructor runs, a virtual call no longer reaches this class's
// moveLink.
EndaBeam::~EndaBeam() { moveLink(nullptr); }

void EndaBeam::moveLink(Profile* next)
{
    moveProfileRegistration(this, linkSlot(), next, &Profile::addEndaBeam, &Profile::removeEndaBeam);
}

math::geometry3D::Point EndaBeam::getStartPoint() const
{
    return globalTransform().apply(math::geometry3D::Point(getWidth() / 2.0, 0.0, 0.0));
}

math::geometry3D::Point EndaBeam::getEndPoint() const
{
    return globalTransform().apply(math::geometry3D::Point(getWidth() / 2.0, 0.0, getLength()));
}

void EndaBeam::setGuidePoints(const math::geometry3D::Point& l, const math::geometry3D::Point& r)
{
    UpdateGuard guard(this);
    const math::geometry3D::Vector v = r - l;
    bool leftFirst = true;
    // With l = (5000, 0, 0) and r = (0, 0, 2000) the beam runs more along x, and r, having the
    // smaller x, becomes the start. Equal x and z extents are decided by z.
    if (std::fabs(v.z) < std::fabs(v.x))
        leftFirst = l.x() <= r.x();
    else
        leftFirst = l.z() < r.z();
    const math::geometry3D::Affine toRoof =
        getParent() ? getParent()->globalTransform().inverse() : math::geometry3D::Affine();
    const math::geometry3D::Point s = toRoof.apply(leftFirst ? l : r);
    const math::geometry3D::Point e = toRoof.apply(leftFirst ? r : l);
    setLocalTransform(valleyBeamFrame(s, e, getWidth()));
    setLength((e - s).length());
}

bool EndaBeam::isEquivalentTo(const CommonBeam* other) const
{
    return other && other->getKind() == kEndaBeamKind && hasSameSize(*other);
}

std::unique_ptr<CommonBeam> EndaBeam::clone() const { return std::make_unique<EndaBeam>(*this); }

}  // namespace logic_model
