/*
 * Places a straight member of a truss between two points and gives its outline and box seen from
 * the side. In the beam's own frame x is the width, y the height and z the length, and the guide
 * line runs at half the width and y = 0. The section and the library profile are not held here but
 * read from the parent truss, so a beam outside a truss has neither. rafterFrame() builds the
 * placement for both the constructor and setGuidePoints(), and the outline feeds getSideExtent().
 */
#include "model/roof/roof_beam.h"

#include <algorithm>
#include <cmath>

#include "geometry/values/numeric.h"
#include "geometry/values/vector3d.h"
#include "model/core/update_guard.h"
#include "model/roof/truss.h"
#include "model/walls/beam_end_kinds.h"

namespace logic_model {

namespace {

// A slant end's width, height and cut type; false for any other end.
bool slantEnd(const BeamEnd* end, double& width, double& height, int& cutType)
{
    if (!end || end->getKind() != BeamEnd::kSlant)
        return false;
    // A slant end with missing parameters counts as having size 0 there. On a false result the
    // three outputs keep their old values.
    width = end->getParams().size() > 0 ? end->getParams()[0].value : 0.0;
    height = end->getParams().size() > 1 ? end->getParams()[1].value : 0.0;
    cutType = end->getCutType();
    return true;
}

}  // namespace

RoofBeam::RoofBeam(ModelElement* parent) : CommonBeam(parent) { resetUpdateState(); }

RoofBeam::RoofBeam(Truss* parent, Profile*, const math::geometry3D::Point& p1, const math::geometry3D::Point& p2)
    : CommonBeam(nullptr)
{
    // getBeamProfile() finds the section through the parent, so the truss is set before height and
    // width are asked for.
    setParent(parent);
    // p1 and p2 are in the truss's coordinates and both rise by half the height: with height 200,
    // a point at y 1000 gives a guide point at 1100. The length is not affected.
    const math::geometry3D::Vector halfUp(0.0, getHeight() / 2.0, 0.0);
    const math::geometry3D::Point q1 = p1 + halfUp;
    const math::geometry3D::Point q2 = p2 + halfUp;
    setLength((q2 - q1).length());
    setLocalTransform(rafterFrame(q1, q2, getWidth()));
}

const Truss* RoofBeam::truss() const { return dynamic_cast<const Truss*>(getParent()); }

const BeamProfile* RoofBeam::getBeamProfile() const
{
    const Truss* t = truss();
    // Points into the truss, so its members share one section and the pointer must not outlive the
    // truss.
    return t ? &t->getSection() : nullptr;
}

Profile* RoofBeam::getLibraryProfile() const
{
    const Truss* t = truss();
    return t ? t->getLibraryProfile() : nullptr;
}

math::geometry3D::Point RoofBeam::getStartPoint() const
{
    return globalTransform().apply(math::geometry3D::Point(getWidth() / 2.0, 0.0, 0.0));
}

math::geometry3D::Point RoofBeam::getEndPoint() const
{
    return globalTransform().apply(math::geometry3D::Point(getWidth() / 2.0, 0.0, getLength()));
}

math::geometry3D::Affine RoofBeam::rafterFrame(const math::geometry3D::Point& p1, const math::geometry3D::Point& p2,
                                               double width)
{
    const math::geometry3D::Vector d = p2 - p1;
    // For d = (1000, 1000, 0), e is 45 and g is 90: the beam is tilted by -45 about x, then turned
    // by 90 about y. The shift by half the width comes first, which puts the middle of the beam's
    // width, not its side face, on p1.
    const double e = math::radToDeg(std::atan2(d.x, d.y));
    const double g = math::radToDeg(std::atan2(d.x, d.z));
    // Row vectors: the rightmost step applies first.
    return math::geometry3D::translation(p1.x(), p1.y(), p1.z()) * math::geometry3D::Affine::rotationY(g) *
           math::geometry3D::Affine::rotationX(e - 90.0) * math::geometry3D::translation(-width / 2.0, 0.0, 0.0);
}

void RoofBeam::setGuidePoints(const math::geometry3D::Point& start, const math::geometry3D::Point& end)
{
    // The points come in world coordinates and are stored relative to the parent. Unlike in the
    // constructor, no half height is added, so getStartPoint() gives back the start passed in.
    UpdateGuard guard(this);
    const math::geometry3D::Affine toParent =
        getParent() ? getParent()->globalTransform().inverse() : math::geometry3D::Affine();
    const math::geometry3D::Point s = toParent.apply(start);
    const math::geometry3D::Point e = toParent.apply(end);
    setLocalTransform(rafterFrame(s, e, getWidth()));
    setLength((e - s).length());
}

bool RoofBeam::isEquivalentTo(const CommonBeam* other) const
{
    return other && other->getKind() == kRoofBeamKind && hasSameSize(*other);
}

std::unique_ptr<CommonBeam> RoofBeam::clone() const { return std::make_unique<RoofBeam>(*this); }

std::vector<math::geometry2D::Point> RoofBeam::getSideOutline() const
{
    using P = math::geometry2D::Point;
    const double h = getHeight();
    const double len = getLength();
    std::vector<P> out;
    double ws = 0.0;
    double hs = 0.0;
    int type = 0;
    if (slantEnd(getStartEnd(), ws, hs, type)) {
        // With h 200, ws 50 and hs 80, a cut from above gives (50, 200), (0, 120), (0, 0), and one
        // from below (0, 200), (0, 80), (50, 0). The order is from top to bottom.
        if (type == BeamEnd::kFromAbove)
            out.insert(out.end(), {P(ws, h), P(0.0, h - hs), P(0.0, 0.0)});
        else if (type == BeamEnd::kFromBelow)
            out.insert(out.end(), {P(0.0, h), P(0.0, hs), P(ws, 0.0)});
        else
            out.insert(out.end(), {P(0.0, h), P(0.0, 0.0)});
    } else {
        out.insert(out.end(), {P(0.0, h), P(0.0, 0.0)});
    }
    // The finish goes from bottom to top, so the outline continues round without crossing itself.
    // With length 3000 and the same sizes, a cut from above gives (3000, 0), (3000, 120), (2950,
    // 200).
    if (slantEnd(getFinishEnd(), ws, hs, type)) {
        if (type == BeamEnd::kFromAbove)
            out.insert(out.end(), {P(len, 0.0), P(len, h - hs), P(len - ws, h)});
        else if (type == BeamEnd::kFromBelow)
            out.insert(out.end(), {P(len - ws, 0.0), P(len, hs), P(len, h)});
    } else {
        out.insert(out.end(), {P(len, 0.0), P(len, h)});
    }
    return out;
}

math::Extent RoofBeam::getSideExtent() const
{
    const std::vector<math::geometry2D::Point> outline = getSideOutline();
    const math::geometry3D::Affine frame = localTransform();
    double minX = 0.0;
    double maxX = 0.0;
    double minY = 0.0;
    double maxY = 0.0;
    bool first = true;
    for (const math::geometry2D::Point& p : outline) {
        // The outline's x is the length and so becomes local z. The frame is the local one, which
        // makes the box relative to the parent, not the world.
        const math::geometry3D::Point q = frame.apply(math::geometry3D::Point(0.0, p.y, p.x));
        // The first corner seeds the box; starting from the zeros would stretch a beam lying
        // between x 2000 and 5000 to 0 to 5000.
        if (first) {
            minX = maxX = q.x();
            minY = maxY = q.y();
            first = false;
        }
        minX = std::min(minX, q.x());
        maxX = std::max(maxX, q.x());
        minY = std::min(minY, q.y());
        maxY = std::max(maxY, q.y());
    }
    return math::Extent(minX, minY, maxX, maxY, 0.0, 0.0);
}

}  // namespace logic_model
