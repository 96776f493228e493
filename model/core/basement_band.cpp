/*
 * Stores a band as a frame in its parent's coordinates plus length, offset, width and height; the
 * guide points are derived, not stored. Reading them maps x = width / 2 + offset at either end
 * through the global transform, while setGuidePoints goes the other way and rebuilds frame and
 * length through bandTransform. Width and offset therefore have to be final before guide points
 * are written.
 */
#include "model/core/basement_band.h"

#include "model/core/project_params.h"
#include "model/core/update_guard.h"

namespace logic_model {

using math::geometry3D::Affine;
using math::geometry3D::Point;
using math::geometry3D::Vector;

// Needs ends that differ in plan, since y cross z vanishes for a vertical line. From (0, 0, 0) to
// (0, 0, 4000) with distance 200, x is (1, 0, 0), and a body 400 wide spans -200 to 200 across the
// line.
Affine bandTransform(const Point& start, const Point& end, double distance)
{
    Vector z = end - start;
    z.normalize();
    const Vector y(0.0, 1.0, 0.0);
    Vector x = y.cross(z);
    x.normalize();
    Affine axes;
    axes.setAxes(x, y, z, start);
    // The first factor applies first, so the shift runs along the band's own x before the axes
    // turn it.
    return Affine::product(Affine::makeTranslation(-distance, 0.0, 0.0), axes);
}

BasementBand::BasementBand(ModelElement* parent)
    : ObjectGuidedBy2Points(parent), width(getFoundationThickness()), height(getFoundationHeight())
{
}

BasementBand::BasementBand(const Vector& position, double angle, double bandLength)
    : ObjectGuidedBy2Points(nullptr),
      transform(Affine::product(Affine::rotationY(angle), Affine::makeTranslation(position.x, position.y, position.z))),
      length(bandLength),
      width(getFoundationThickness()),
      height(getFoundationHeight())
{
}

BasementBand::BasementBand(const BasementBand& other)
    : ObjectGuidedBy2Points(other),
      transform(other.transform),
      length(other.length),
      offset(other.offset),
      width(other.width),
      height(other.height)
{
}

BasementBand& BasementBand::operator=(const BasementBand& other)
{
    if (&other == this)
        return *this;
    ObjectGuidedBy2Points::operator=(other);
    transform = other.transform;
    length = other.length;
    offset = other.offset;
    width = other.width;
    height = other.height;
    return *this;
}

BasementBand::~BasementBand() = default;

void BasementBand::setLocalTransform(const Affine& t)
{
    UpdateGuard guard(this);
    transform = t;
}

Point BasementBand::guidePointAt(double z) const
{
    return globalTransform().apply(Point(getWidth() / 2.0 + offset, 0.0, z));
}

Point BasementBand::getStartPoint() const { return guidePointAt(0.0); }

Point BasementBand::getEndPoint() const { return guidePointAt(getLength()); }

void BasementBand::setGuidePoints(const Point& start, const Point& end)
{
    UpdateGuard guard(this);
    // The frame is kept in the parent's coordinates, so the points are taken
    // there first; an edit that reads the points and writes them back then
    // leaves the band where it was.
    const Affine toParent = getParent() ? getParent()->globalTransform().inverse() : Affine();
    const Point s = toParent.apply(start);
    const Point e = toParent.apply(end);
    setLocalTransform(bandTransform(s, e, getWidth() / 2.0 + offset));
    length = (e - s).length();
}

void BasementBand::setOffset(double value)
{
    UpdateGuard guard(this);
    offset = value;
}

void BasementBand::setWidth(double value)
{
    UpdateGuard guard(this);
    width = value;
}

void BasementBand::setHeight(double value)
{
    UpdateGuard guard(this);
    height = value;
}

// The points are read first because they depend on the width and offset about to change. Left 150
// and right 250 give width 400 and offset 50, so the guide line sits at x = 200 + 50 = 250 and the
// rewritten frame moves the body instead of the line.
void BasementBand::setWidths(double left, double right)
{
    UpdateGuard guard(this);
    const Point s = getStartPoint();
    const Point e = getEndPoint();
    setWidth(left + right);
    setOffset((right - left) / 2.0);
    setGuidePoints(s, e);
}

}  // namespace logic_model
