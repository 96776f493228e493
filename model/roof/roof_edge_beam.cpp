#include "model/roof/roof_edge_beam.h"

#include <cmath>

#include "geometry/values/numeric.h"
#include "model/core/profile.h"
#include "model/core/profile_library.h"
#include "model/core/update_guard.h"

namespace logic_model {

RoofEdgeBeam::RoofEdgeBeam(ModelElement* parent) : CommonBeam(parent) { resetUpdateState(); }

RoofEdgeBeam::RoofEdgeBeam(const RoofEdgeBeam& other)
    : CommonBeam(other),
      labelPosition_(other.labelPosition_),
      labelDirection_(other.labelDirection_),
      labelPlaced_(other.labelPlaced_),
      section_(other.section_),
      storedProfile_(other.storedProfile_)
{
    // The link itself is made by the derived copy, whose registration hook
    // exists only once it is constructed. An unlinked source's section is kept:
    // a copy (an undo snapshot among them) must not change the beam's size.
}

void RoofEdgeBeam::setProfile(Profile* p)
{
    if (!p && !profile_)
        return;
    moveLink(p);
    if (p)
        section_ = *p->getBeamProfile(Profile::kFullSection);
}

void RoofEdgeBeam::relinkProfile(Profile* p)
{
    UpdateGuard guard(this);
    if (!p || !profile_) {
        setProfile(p);
        return;
    }
    // The guide points stay where they are; the frame follows the new section.
    const math::geometry3D::Point start = getStartPoint();
    const math::geometry3D::Point end = getEndPoint();
    setProfile(p);
    setGuidePoints(start, end);
}

void RoofEdgeBeam::relinkToLibrary(const ProfileLibrary* newLibrary, const ProfileLibrary* oldLibrary)
{
    // A profile the old library does not hold has no place to carry over: the
    // beam stays unlinked with its section.
    setProfile(relinkedProfile(profile_, oldLibrary, newLibrary));
}

void RoofEdgeBeam::resolveProfileLink(const ProfileLibrary& library)
{
    if (storedProfile_.isNone())
        return;
    setProfile(storedProfile_.resolve(library));
    storedProfile_ = ProfilePosition();
}

void RoofEdgeBeam::setLabelPlacement(const math::geometry2D::Point& position, const math::geometry2D::Vector& direction)
{
    labelPosition_ = position;
    labelDirection_ = direction;
    labelPlaced_ = true;
}

void RoofEdgeBeam::resetLabelPlacement()
{
    labelPlaced_ = false;
    setLabel("");
    labelPosition_ = math::geometry2D::Point(0.0, 0.0);
    labelDirection_ = math::geometry2D::Vector(0.0, 0.0);
}

void RoofEdgeBeam::shiftHeight(int dz)
{
    math::geometry3D::Affine frame = localTransform();
    frame *= math::geometry3D::translation(0.0, 0.0, static_cast<double>(dz));
    setLocalTransform(frame);
}

namespace {

// Row vectors: s, e in roof coordinates; the rightmost step applies first.
math::geometry3D::Affine slopedFrame(const math::geometry3D::Point& s, const math::geometry3D::Point& e,
                                     const math::geometry3D::Affine& sectionShift)
{
    const math::geometry3D::Vector v = e - s;
    const double pitch = math::radToDeg(std::atan2(v.z, std::sqrt(v.x * v.x + v.y * v.y)));
    const double yaw = math::radToDeg(std::atan2(v.y, v.x));
    return math::geometry3D::translation(s.x(), s.y(), s.z()) * math::geometry3D::Affine::rotationZ(yaw + 90.0) *
           math::geometry3D::Affine::rotationX(90.0 - pitch) * sectionShift;
}

}  // namespace

math::geometry3D::Affine valleyBeamFrame(const math::geometry3D::Point& s, const math::geometry3D::Point& e,
                                         double width)
{
    return slopedFrame(s, e, math::geometry3D::translation(-width / 2.0, 0.0, 0.0));
}

math::geometry3D::Affine ridgeBeamFrame(const math::geometry3D::Point& s, const math::geometry3D::Point& e,
                                        double height, double width)
{
    return slopedFrame(s, e, math::geometry3D::translation(-width / 2.0, -height, 0.0));
}

}  // namespace logic_model
