/*
 * Keeps three things of an upright post in step: its frame, its own copy of a section, and its
 * registration with a library profile. The frame is always built by columnFrame from a base point,
 * the section's size and the rotation, and basePoint reads the base back out of it, so a change of
 * section has to fetch the base first. Profile changes go through linkProfile, which moves the
 * registration and copies the section but leaves the frame alone. After loading, a column stays
 * unlinked until resolveProfileLink finds its profile.
 */
#include "model/walls/column.h"

#include "model/core/profile_registration.h"

#include <stdexcept>

#include "geometry/values/numeric.h"
#include "geometry/values/tolerances.h"
#include "model/core/profile_library.h"
#include "model/core/profile_position.h"
#include "model/core/update_guard.h"

namespace logic_model {

namespace {

constexpr int kFullTurn = 360;

math::geometry3D::Affine parentToLocal(const ModelElement* element)
{
    const ModelElement* parent = element->getParent();
    return parent ? parent->globalTransform().inverse() : math::geometry3D::Affine();
}

}  // namespace

Column::Column() : CommonBeam(nullptr) {}

Column::Column(const Column& other)
    : CommonBeam(other),
      markPoint(other.markPoint),
      markDirection(other.markDirection),
      markPlaced(other.markPlaced),
      rotation(other.rotation),
      section(other.section),
      storedProfile(other.storedProfile)
{
    // The section comes from the library profile when there is one; a column
    // without a profile keeps the source's.
    linkProfile(other.profile);
}

Column& Column::operator=(const Column& other)
{
    if (&other == this)
        return *this;
    CommonBeam::operator=(other);
    markPoint = other.markPoint;
    markDirection = other.markDirection;
    markPlaced = other.markPlaced;
    rotation = other.rotation;
    section = other.section;
    storedProfile = other.storedProfile;
    // Assigning the pointer directly would leave this column registered with its old profile;
    // linkProfile moves the registration.
    linkProfile(other.profile);
    return *this;
}

Column::Column(ModelElement* parent, Profile* p, double len, const math::geometry3D::Point& base)
    : CommonBeam(nullptr)
{
    // The profile comes first because the frame below is centred with the size of its section.
    linkProfile(p);
    setLength(len);
    setLocalTransform(columnFrame(base, section.getRowHeight(), section.getWidth(), rotation));
    resetUpdateState();
    setParent(parent);
}

Column::~Column()
{
    if (profile)
        profile->removeColumn(this);
}

math::geometry3D::Affine Column::columnFrame(const math::geometry3D::Point& base, double height, double width,
                                             int degrees)
{
    using math::geometry3D::Affine;
    // Row vectors: the rightmost step applies first.
    return math::geometry3D::translation(base.x(), base.y(), base.z()) * Affine::rotationY(degrees) *
           Affine::rotationX(-90.0) * Affine::rotationZ(90.0) *
           math::geometry3D::translation(-width / 2.0, -height / 2.0, 0.0);
}

math::geometry3D::Point Column::basePoint() const
{
    // The inverse view of columnFrame: the centre of the lower section, such as (100, 75, 0) for a
    // width of 200 and a height of 150, is the point that was placed on the base.
    return localTransform().apply(math::geometry3D::Point(getWidth() / 2.0, getHeight() / 2.0, 0.0));
}

void Column::setGuidePoints(const math::geometry3D::Point& start, const math::geometry3D::Point& end)
{
    UpdateGuard guard(this);
    const math::geometry3D::Affine toParent = parentToLocal(this);
    const math::geometry3D::Point base = toParent.apply(start);
    const math::geometry3D::Point top = toParent.apply(end);
    setLocalTransform(columnFrame(base, section.getRowHeight(), section.getWidth(), rotation));
    // The length is the full distance between the points, not the difference in height: points 300
    // apart sideways and 400 apart in height give 500.
    setLength((top - base).length());
}

void Column::rotate(int degrees)
{
    if (degrees <= 0)
        return;
    UpdateGuard guard(this);
    const math::geometry3D::Point base = basePoint();
    // Turning by 20 from 350 gives 370, which wraps to 10.
    rotation = (rotation + degrees) % kFullTurn;
    setLocalTransform(columnFrame(base, section.getRowHeight(), section.getWidth(), rotation));
}

bool Column::isEquivalentTo(const CommonBeam* other) const
{
    const auto* column = dynamic_cast<const Column*>(other);
    if (!column)
        return false;
    const double a = getLength();
    const double b = column->getLength();
    // Lengths of 2999.6 and 3000.4 both round to 3000 and match. The tolerance catches nearly
    // equal lengths on either side of a rounding step, such as 3000.499999 and 3000.500001.
    const bool sameLength = math::isEqual(a, b, math::kPointTolerance) || math::round(a, 0) == math::round(b, 0);
    return sameLength && section.equals(column->section);
}

void Column::onAfterLoad(unsigned)
{
    moveProfileRegistration(this, profile, nullptr, &Profile::addColumn, &Profile::removeColumn);
}

void Column::resolveProfileLink(const ProfileLibrary& library)
{
    // A column with no stored place keeps its present link.
    if (storedProfile.isNone())
        return;
    linkProfile(storedProfile.resolve(library));
    storedProfile = ProfilePosition();
}

void Column::throwUnsupportedVersion()
{
    throw std::runtime_error("column archived with a profile pointer: format no longer read");
}

void Column::linkProfile(Profile* p)
{
    moveProfileRegistration(this, profile, p, &Profile::addColumn, &Profile::removeColumn);
    // A copy, so later edits of the profile reach the column only when it is linked again.
    if (p)
        section = *p->getBeamProfile(Profile::kFullSection);
}

void Column::setProfile(Profile* p)
{
    if (!p) {
        linkProfile(nullptr);
        return;
    }
    // The section's centre stands on the base point whatever its size, so the
    // frame is rebuilt on the same base for the new section.
    const math::geometry3D::Point base = basePoint();
    linkProfile(p);
    setLocalTransform(columnFrame(base, section.getRowHeight(), section.getWidth(), rotation));
}

void Column::relinkProfile(const ProfileLibrary& newLibrary, const ProfileLibrary& oldLibrary)
{
    // The helper takes the old library before the new one, the reverse of this method's order.
    linkProfile(relinkedProfile(profile, &oldLibrary, &newLibrary));
}

void Column::setMarkPlacement(const math::geometry2D::Point& point, const math::geometry2D::Vector& direction)
{
    markPoint = point;
    markDirection = direction;
    markPlaced = true;
}

void Column::resetMarkPlacement()
{
    markPlaced = false;
    markPoint = math::geometry2D::Point(0.0, 0.0);
    markDirection = math::geometry2D::Vector(0.0, 0.0);
}

}  // namespace logic_model
