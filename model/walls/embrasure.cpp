/*
 * Keeps an opening's contour, kind, orientation and place in its parent wall. Level is the local y
 * and offset the local z, and both localTransform and getPosition are built from them. The wall's
 * section is looked up through the parent on each call, so depth and row height follow the wall's
 * current profile.
 */
#include "model/walls/embrasure.h"

#include "model/core/object_guided_by_2_points.h"
#include "model/core/update_guard.h"
#include "model/walls/beam_profile.h"

namespace logic_model {

namespace {

// The section of the wall holding the opening; null outside a wall.
const BeamProfile* wallSection(ModelElement* parent)
{
    auto* wall = dynamic_cast<ObjectGuidedBy2Points*>(parent);
    return wall ? wall->getProfile() : nullptr;
}

}  // namespace

Embrasure::Embrasure(ModelElement* parent) : ModelElement(parent)
{
    resetUpdateState();
    clearChangePending();
}

Embrasure::Embrasure(const Embrasure& other)
    : ModelElement(other),
      contour(other.contour),
      placement(other.placement),
      kind(other.kind),
      orientation(other.orientation)
{
}

Embrasure::Embrasure(const EmbrasurePlacement& p, const EmbrasureContour& c, int k)
    : ModelElement(nullptr), contour(c), placement(p), kind(k)
{
    resetUpdateState();
    clearChangePending();
}

Embrasure& Embrasure::operator=(const Embrasure& other)
{
    if (&other == this)
        return *this;
    ModelElement::operator=(other);
    contour = other.contour;
    placement = other.placement;
    kind = other.kind;
    orientation = other.orientation;
    return *this;
}

Embrasure::~Embrasure() = default;

math::geometry3D::Affine Embrasure::localTransform() const
{
    return math::geometry3D::Affine::translation(0.0, placement.level, placement.offset);
}

void Embrasure::setPlacement(const EmbrasurePlacement& p)
{
    UpdateGuard guard(this);
    placement = p;
}

math::geometry3D::Point Embrasure::getPosition() const
{
    return math::geometry3D::Point(0.0, placement.level, placement.offset);
}

// The x of the point is ignored, since an opening has no freedom across the wall. Unlike
// setPlacement, which takes inCourses from its argument, this clears it.
void Embrasure::setPosition(const math::geometry3D::Point& p)
{
    UpdateGuard guard(this);
    placement.offset = p.z();
    placement.level = p.y();
    placement.inCourses = false;
}

void Embrasure::flipOrientation()
{
    // The orientation indexes the four-entry tables below, so a value outside 0 to 3 is left as it
    // is.
    if (orientation < 0 || orientation > 3)
        return;
    if (kind == kWindow) {
        static const int nextWindow[] = {1, 0, 3, 2};
        orientation = nextWindow[orientation];
    } else if (kind == kDoor) {
        // A door turns through all four positions: 0, 2, 3, 1.
        static const int nextDoor[] = {2, 0, 3, 1};
        orientation = nextDoor[orientation];
    }
}

void Embrasure::setContour(const EmbrasureContour& c, bool keepOffset)
{
    UpdateGuard guard(this);
    // Read the old width before the contour is replaced. Without keepOffset the sum of offset and
    // width is held: offset 1000 with width 900 changed to 700 gives a shift of 200 and offset
    // 1200, so the sum stays 1900.
    const double shift = keepOffset ? 0.0 : contour.getWidth() - c.getWidth();
    contour = c;
    UpdateGuard placementGuard(this);
    placement.offset += shift;
    placement.inCourses = false;
}

void Embrasure::refitToRowHeight()
{
    // Outside a wall, or with no profile, the contour keeps the scale it has.
    if (const BeamProfile* section = wallSection(getParent()))
        contour.setScale(section->getRowHeight());
}

double Embrasure::getDepth() const
{
    const BeamProfile* section = wallSection(getParent());
    return section ? section->getWidth() : 0.0;
}

}  // namespace logic_model
