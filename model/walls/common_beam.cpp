/*
 * Holds the placement, length, ends and solid of a straight member, while derived classes supply
 * the section through getBeamProfile. Width and height are read from that section on each call
 * and, with the frame and length, give the guide points; setGuidePoints turns two global points
 * back into frame and length. The solid is a stored result that buildBody has to renew after a
 * change to the section, length or ends.
 */
#include "model/walls/common_beam.h"

#include <cmath>

#include "geometry/values/numeric.h"
#include "geometry/values/tolerances.h"
#include "geometry/values/vector3d.h"
#include "model/core/update_guard.h"
#include "model/walls/beam_end_kinds.h"
#include "model/walls/beam_profile.h"
#include "model/walls/log_course.h"
#include "model/walls/slant_end_shear.h"

namespace logic_model {

namespace {
// Sizes of two members agree when they differ by less than this and round to
// the same whole millimetre.
constexpr double kSizeTolerance = 0.1;

bool sameSize(double a, double b)
{
    // Both tests count: 100.1 and 100.4 round alike but lie 0.3 apart, while 100.46 and 100.54 are
    // 0.08 apart but round to 100 and 101.
    return math::isEqual(a, b, kSizeTolerance) && math::round(a, 0) == math::round(b, 0);
}

std::unique_ptr<BeamEnd> cloneOf(const std::unique_ptr<BeamEnd>& end) { return end ? end->clone() : nullptr; }

int kindOf(const BeamEnd* end) { return end ? end->getKind() : BeamEnd::kPlain; }
}  // namespace

CommonBeam::CommonBeam(ModelElement* parent) : ObjectGuidedBy2Points(parent) {}

CommonBeam::CommonBeam(ModelElement* parent, double len, const math::geometry3D::Affine& f)
    : ObjectGuidedBy2Points(nullptr), length(len), frame(f)
{
    resetUpdateState();
    setParent(parent);
}

CommonBeam::CommonBeam(const math::geometry3D::Polyhedron& b, const math::geometry3D::Affine& f)
    : ObjectGuidedBy2Points(nullptr), frame(f), body(b)
{
    // The length starts at 0, so a body with no point at y >= 0 and z > 0 keeps length 0. Points
    // below y = 0 do not count, however far along z they reach.
    for (const math::geometry3D::Point& p : body.points)
        if (p.y() >= 0.0 && p.z() > length)
            length = p.z();
}

CommonBeam::CommonBeam(const CommonBeam& other) : ObjectGuidedBy2Points(other)
{
    copyFieldsFrom(other);
    // Read through the virtual getLength, so a class that overrides it passes on the length it
    // reports; copyFieldsFrom leaves this step to its callers.
    length = other.getLength();
}

CommonBeam& CommonBeam::operator=(const CommonBeam& other)
{
    if (&other == this)
        return *this;
    ObjectGuidedBy2Points::operator=(other);
    copyFieldsFrom(other);
    length = other.getLength();
    return *this;
}

CommonBeam::~CommonBeam() = default;

void CommonBeam::copyFieldsFrom(const CommonBeam& other)
{
    reversed = other.reversed;
    startEnd = cloneOf(other.startEnd);
    finishEnd = cloneOf(other.finishEnd);
    frame = other.frame;
    label = other.label;
    body = other.body;
}

math::geometry3D::Affine CommonBeam::localTransform() const { return frame; }

BeamProfile* CommonBeam::getProfile()
{
    // Every section a member reads is owned by a non-const object (the member
    // itself or a library profile), so handing it out for change is sound.
    return const_cast<BeamProfile*>(getBeamProfile());
}

double CommonBeam::getWidth() const
{
    const BeamProfile* section = getBeamProfile();
    return section ? section->getWidth() : 0.0;
}

double CommonBeam::getHeight() const
{
    const BeamProfile* section = getBeamProfile();
    return section ? section->getRowHeight() : 0.0;
}

double CommonBeam::getLength() const { return length; }

void CommonBeam::setLocalTransform(const math::geometry3D::Affine& transform) { frame = transform; }

math::geometry3D::Point CommonBeam::centrePoint(double z) const
{
    // The local origin is the section's corner, so half the width and height lead to its centre
    // line.
    return globalTransform().apply(math::geometry3D::Point(getWidth() / 2.0, getHeight() / 2.0, z));
}

math::geometry3D::Point CommonBeam::getStartPoint() const { return centrePoint(0.0); }

math::geometry3D::Point CommonBeam::getEndPoint() const { return centrePoint(length); }

void CommonBeam::setGuidePoints(const math::geometry3D::Point& start, const math::geometry3D::Point& end)
{
    using math::geometry3D::Affine;
    UpdateGuard guard(this);
    const Affine toParent = getParent() ? getParent()->globalTransform().inverse() : Affine();
    const math::geometry3D::Point s = toParent.apply(start);
    const math::geometry3D::Point e = toParent.apply(end);
    // Only the plan direction turns the member: a height difference does not tilt it.
    const double theta = math::radToDeg(std::atan2(e.x() - s.x(), e.z() - s.z()));
    // The rightmost step applies first: the section's centre moves onto the local z axis, then
    // comes the turn, then the shift to s. A direction along +z gives theta 0, along +x 90.
    frame = math::geometry3D::translation(s.x(), s.y(), s.z()) * Affine::rotationY(theta) *
            math::geometry3D::translation(-getWidth() / 2.0, -getHeight() / 2.0, 0.0);
    // From (0, 0, 0) to (0, 300, 400) the length is 500, although the member stays level.
    length = (end - start).length();
}

bool CommonBeam::hasSameEnds(const CommonBeam& other) const
{
    const BeamProfile* mine = getBeamProfile();
    const BeamProfile* theirs = other.getBeamProfile();
    if (!mine || !theirs || mine->symmetric != theirs->symmetric)
        return true;  // ends of members with differently symmetric sections are not compared
    if (sameEnd(startEnd.get(), other.startEnd.get()) && sameEnd(finishEnd.get(), other.finishEnd.get()))
        return true;
    // Turning a member end for end swaps and mirrors its ends, which only a symmetric section
    // allows. Both flags are equal by this point, so testing one is enough.
    return mine->symmetric && sameEndMirrored(startEnd.get(), other.finishEnd.get()) &&
           sameEndMirrored(finishEnd.get(), other.startEnd.get());
}

bool CommonBeam::hasSameSize(const CommonBeam& other) const
{
    if (!sameSize(getWidth(), other.getWidth()) || !sameSize(getHeight(), other.getHeight()) ||
        !sameSize(getLength(), other.getLength()))
        return false;
    if (!hasSameEnds(other))
        return false;
    const BeamProfile* mine = getBeamProfile();
    const BeamProfile* theirs = other.getBeamProfile();
    // Two missing sections count as equal, a single missing one does not; hasSameEnds lets both
    // cases through.
    if (!mine || !theirs)
        return mine == theirs;
    return mine->equals(*theirs);
}

const math::geometry3D::Polyhedron& CommonBeam::buildBody()
{
    const BeamProfile* section = getBeamProfile();
    body = section ? section->extrude(getLength()) : math::geometry3D::Polyhedron();
    // The shear reworks the stored body, so it has to follow the extrusion.
    if (shearsSlantEnds())
        shearSlantEnds(*this, body);
    return body;
}

bool CommonBeam::shearsSlantEnds() const { return false; }

std::string CommonBeam::getLabel() const { return label; }

void CommonBeam::setLabel(const std::string& text) { label = text; }

int CommonBeam::getKind() const { return kCommonBeamKind; }

std::unique_ptr<CommonBeam> CommonBeam::clone() const { return nullptr; }

void CommonBeam::setStartEnd(std::unique_ptr<BeamEnd> end) { startEnd = std::move(end); }

void CommonBeam::setFinishEnd(std::unique_ptr<BeamEnd> end) { finishEnd = std::move(end); }

void CommonBeam::setStartEndKind(int kind) { startEnd = makeBeamEnd(kind); }

void CommonBeam::setFinishEndKind(int kind) { finishEnd = makeBeamEnd(kind); }

int CommonBeam::getStartEndKind() const { return kindOf(startEnd.get()); }

int CommonBeam::getFinishEndKind() const { return kindOf(finishEnd.get()); }

bool CommonBeam::canApplyEnd(const BeamEnd* end) const
{
    if (!end)
        return true;
    namespace n = beam_end_names;
    const double w = getWidth();
    const double h = getHeight();
    const double len = getLength();
    bool fits = true;
    switch (end->getKind()) {
    // The width of these ends runs along the member; for the rectangular slot and tenon below it
    // lies across the section and the depth runs along.
    case BeamEnd::kSlant:
    case BeamEnd::kStep:
        fits = len >= end->paramValue(n::kWidth) && h >= end->paramValue(n::kHeight);
        break;
    case BeamEnd::kArc:
        fits = len >= end->paramValue(n::kRadius) && h >= end->paramValue(n::kRadius);
        break;
    case BeamEnd::kRectSlot:
    case BeamEnd::kRectTenon:
        fits = w >= end->paramValue(n::kWidth) && len >= end->paramValue(n::kDepth);
        break;
    case BeamEnd::kDovetailSlot:
    case BeamEnd::kDovetailTenon:
        // One bevel plus half the neck must fit in half the width: with w = 200, a bevel of 30 and
        // a neck of 100 take 80 of the 100 available.
        fits = len >= end->paramValue(n::kDepth) &&
               w / 2.0 >= end->paramValue(n::kBevelWidth) + end->paramValue(n::kNeckWidth) / 2.0;
        break;
    default:
        break;
    }
    // The flat cut is checked for every kind, including those the switch leaves to its default.
    const FlatCut& cut = end->getFlatCut();
    return fits && len >= cut.getWidth() && w >= cut.getDepth();
}

math::geometry3D::Point CommonBeam::getOrigin() const { return frame.apply(math::geometry3D::Point()); }

void CommonBeam::shiftStart(double d)
{
    if (math::isZero(d, math::kPointTolerance))
        return;
    // A positive d shortens the member here: at length 1000, 300 is accepted, 1000 is refused and
    // -200 lengthens.
    if (d > 0.0 && !(d < length))
        return;
    UpdateGuard guard(this);
    // The guide points are global, so the shift along local z is first turned into a global
    // direction.
    const math::geometry3D::Vector along = globalTransform().applyToVector(math::geometry3D::Vector(0.0, 0.0, d));
    setStartPoint(getStartPoint() + along);
}

void CommonBeam::shiftFinish(double d)
{
    if (d == 0.0)
        return;
    // The sign is opposite to shiftStart: at the finish a negative d shortens.
    if (d < 0.0 && !(-d < length))
        return;
    UpdateGuard guard(this);
    const math::geometry3D::Vector along = globalTransform().applyToVector(math::geometry3D::Vector(0.0, 0.0, d));
    setEndPoint(getEndPoint() + along);
}

void CommonBeam::split(double x)
{
    // Both limits are excluded, so neither piece gets length 0; written as negations, the tests
    // also turn away NaN.
    if (!(x > 0.0) || !(x < getLength()))
        return;
    if (LogCourse* course = dynamic_cast<LogCourse*>(getParent()))
        course->cutGap(this, x, 0.0);
}

void CommonBeam::splitFromEnd(double x)
{
    if (!(x > 0.0) || !(getLength() > x))
        return;
    // The cut position counts from the start: at length 4000, x = 1000 cuts at 3000.
    if (LogCourse* course = dynamic_cast<LogCourse*>(getParent()))
        course->cutGap(this, getLength() - x, 0.0);
}

}  // namespace logic_model
