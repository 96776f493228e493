/*
 * Keeps the work done along one log (dowels, inner flat cuts and notches) and decides whether two
 * logs are the same part. Section and library profile are looked up through the parent course on
 * each call, so a log outside a course has neither and matches no other. Dowels and notches must
 * stay sorted by position, because the comparisons pair them by index. Notches belong to their log
 * and do not follow a plain copy; copyDishesOf clones them separately.
 */
#include "model/walls/beam.h"

#include <algorithm>
#include <cmath>

#include "geometry/values/number_text.h"
#include "geometry/values/numeric.h"
#include "geometry/values/tolerances.h"
#include "model/core/profile.h"
#include "model/core/profile_library.h"
#include "model/core/profile_position.h"
#include "model/walls/beam_profile.h"
#include "model/walls/cut_length.h"
#include "model/walls/log_course.h"

namespace logic_model {

namespace {
// Positions of notches, dowels and flat cuts of two logs match within this.
constexpr double kSamePartPositionTolerance = 1.0;

// Null both for a missing parent and for a parent of another class, so callers need one test.
const LogCourse* courseOf(const ModelElement* element) { return dynamic_cast<const LogCourse*>(element); }

// The other position is passed apart from b so that a mirrored comparison can hand in length -
// position: in a 6000 log a dowel at 1000 then matches one at 5000.
bool sameDowel(const DowelHole& a, const DowelHole& b, double otherPosition)
{
    return math::isEqual(a.position, otherPosition, kSamePartPositionTolerance) && a.kind == b.kind;
}

// Turning a log end for end brings its back to the front, so a front cut must meet a back cut,
// while a cut on both faces meets its like.
bool facesSwap(int a, int b)
{
    return (a == FlatCut::kFront && b == FlatCut::kBack) || (a == FlatCut::kBack && b == FlatCut::kFront) ||
           (a == FlatCut::kBoth && b == FlatCut::kBoth);
}
}  // namespace

Beam::Beam() = default;

Beam::Beam(ModelElement* course, double length, const math::geometry3D::Point& origin)
    : CommonBeam(course, length, math::geometry3D::translation(origin.x(), origin.y(), origin.z()))
{
}

// Written by hand because the notch list holds unique pointers, which cannot be copied; left out
// here, it starts empty.
Beam::Beam(const Beam& other) : CommonBeam(other), dowels(other.dowels), flatCuts(other.flatCuts) {}

Beam& Beam::operator=(const Beam& other)
{
    // Without this test, assigning a log to itself would delete its own notches below.
    if (&other == this)
        return *this;
    CommonBeam::operator=(other);
    dowels = other.dowels;
    flatCuts = other.flatCuts;
    dishes.clear();
    return *this;
}

Beam::~Beam() = default;

const BeamProfile* Beam::getBeamProfile() const
{
    const LogCourse* course = courseOf(getParent());
    return course ? course->getLogSection() : nullptr;
}

void Beam::setGuidePoints(const math::geometry3D::Point& start, const math::geometry3D::Point& end)
{
    // Dowel positions are measured along the log, so they lose their meaning once its guide points
    // change.
    clearDowels();
    CommonBeam::setGuidePoints(start, end);
    // A label left in place would hide the new length, which getLabel shows only when no label is
    // stored.
    setLabel(std::string());
}

bool Beam::isEquivalentTo(const CommonBeam*) const { return true; }

Profile* Beam::getLibraryProfile() const
{
    const LogCourse* course = courseOf(getParent());
    return course ? course->getLogLibraryProfile() : nullptr;
}

std::string Beam::getLabel() const
{
    if (!storedLabel().empty())
        return storedLabel();
    // The number comes from cutLength, not straight from getLength.
    return View2D::Service::numberToString(cutLength(*this), 0);
}

int Beam::getKind() const { return kLogKind; }

void Beam::addDowel(double position, int kind)
{
    if (position < 0.0)
        return;
    auto found = std::find_if(dowels.begin(), dowels.end(), [position](const DowelHole& d) {
        return math::isEqual(d.position, position, math::kPointTolerance);
    });
    // The old hole goes because the new one is pushed below; two different kinds at one place
    // leave a single hole of the placed kind.
    if (found != dowels.end()) {
        if (found->kind != kind)
            kind = DowelHole::kPlacedKind;
        dowels.erase(found);
    }
    if (getLength() > position)
        dowels.push_back(DowelHole{position, kind});
    // The push went to the end of the list, so order is restored for the comparisons that pair
    // dowels by index.
    std::stable_sort(dowels.begin(), dowels.end(),
                     [](const DowelHole& a, const DowelHole& b) { return a.position < b.position; });
}

void Beam::removeDowelAt(double position)
{
    auto found = std::find_if(dowels.begin(), dowels.end(), [position](const DowelHole& d) {
        return math::isEqual(d.position, position, math::kPointTolerance);
    });
    if (found != dowels.end())
        dowels.erase(found);
}

// The pointer leads into the vector, so adding or removing a flat cut can leave it dangling.
FlatCut* Beam::getFlatCut(std::size_t index) { return index < flatCuts.size() ? &flatCuts[index] : nullptr; }

void Beam::removeFlatCut(std::size_t index)
{
    if (index < flatCuts.size())
        flatCuts.erase(flatCuts.begin() + static_cast<std::ptrdiff_t>(index));
}

void Beam::copyDishesOf(const Beam& other)
{
    // Copying from itself would clear the source before it is read.
    if (&other == this)
        return;
    dishes.clear();
    dishes.reserve(other.dishes.size());
    for (const std::unique_ptr<Dish>& dish : other.dishes)
        dishes.push_back(dish->clone());
}

Dish* Beam::getDish(std::size_t index) const { return index < dishes.size() ? dishes[index].get() : nullptr; }

std::unique_ptr<Dish> Beam::takeDishAt(double position)
{
    for (auto it = dishes.begin(); it != dishes.end(); ++it) {
        if (math::isEqual((*it)->getPosition(), position, math::kPointTolerance)) {
            // Ownership is moved out before the erase, which would otherwise destroy the notch;
            // the erase also invalidates the iterator, hence the immediate return.
            std::unique_ptr<Dish> taken = std::move(*it);
            dishes.erase(it);
            return taken;
        }
    }
    return nullptr;
}

// All tests come before the insertion, so a refusal leaves the log as it was. The outer limits and
// overlaps use the crossing section's width, the final whole-log test uses the requested width.
bool Beam::addDish(const NotchRequest& request)
{
    constexpr double eps = math::kPointTolerance;
    const double a = request.position;
    const double b = request.width;
    const double len = getLength();
    // The crossing member's whole section decides where the notch reaches.
    const double halfW = (request.profile ? request.profile->getWidth() : b) / 2.0;

    // A notch must leave an end treatment whole.
    if (getStartEnd() && (!(a - halfW > 0.0) || math::isZero(a - halfW, eps)))
        return false;
    // In a 6000 log with a treated finish and a half width of 110, a notch at 5890 reaches 6000
    // and is refused, one at 5889 passes. An untreated end lets the notch run past it.
    if (getFinishEnd() && (!(a + halfW <= len) || math::isEqual(a + halfW, len, eps)))
        return false;
    // A section that just touches an end from outside cuts nothing: with a half width of 110, that
    // is a centre at -110, or at 6110 on a 6000 log.
    if (math::isZero(a + halfW, eps) || math::isEqual(a - halfW, len, eps))
        return false;

    // Spans in whole millimetres may touch but not overlap.
    const double c = math::round(a, 0);
    // The centre is rounded before the edges, as for the notches already there, so fractions do
    // not make touching neighbours overlap: 1219.7 with half width 110 becomes 1220 and starts at
    // 1110.
    const double from = math::round(c - halfW, 0);
    const double to = math::round(c + halfW, 0);
    for (const std::unique_ptr<Dish>& dish : dishes) {
        const double q = math::round(dish->getPosition(), 0);
        const double w = dish->getWidth();
        const double spanFrom = math::round(q - w / 2.0, 0);
        const double spanTo = math::round(q + w / 2.0, 0);
        // The first two tests are strict, so a notch over 890..1110 admits a neighbour over
        // 1110..1330 but not one over 1090..1310. The third catches a new span that covers or
        // equals the old one, where neither new edge lies strictly inside.
        if ((spanFrom < from && from < spanTo) || (spanFrom < to && to < spanTo) ||
            (from <= spanFrom && spanTo <= to))
            return false;
    }

    // On a 200 long log a 220 wide notch at 100 would run from -10 to 210 and leave nothing of the
    // log.
    if (len <= a + b / 2.0 && a - b / 2.0 <= 0.0)
        return false;

    insertByPosition(dishes, makeDish(request));
    return true;
}

void Beam::relinkDishProfiles(ProfileLibrary* newLibrary, const ProfileLibrary* oldLibrary)
{
    for (const std::unique_ptr<Dish>& dish : dishes)
        dish->setProfile(relinkedProfile(dish->getProfile(), oldLibrary, newLibrary));
}

void Beam::resolveDishProfiles(const ProfileLibrary& library)
{
    for (const std::unique_ptr<Dish>& dish : dishes)
        dish->resolveProfileLink(library);
}

bool Beam::sameDirectly(const Beam& other) const
{
    if (!sameEnd(getStartEnd(), other.getStartEnd()) || !sameEnd(getFinishEnd(), other.getFinishEnd()))
        return false;
    // Equal counts let the loops below index both logs without further range checks.
    if (dishes.size() != other.dishes.size() || dowels.size() != other.dowels.size() ||
        flatCuts.size() != other.flatCuts.size())
        return false;
    for (std::size_t i = 0; i < dishes.size(); ++i)
        if (!dishes[i]->equals(*other.dishes[i]))
            return false;
    for (std::size_t i = 0; i < dowels.size(); ++i)
        if (!sameDowel(dowels[i], other.dowels[i], other.dowels[i].position))
            return false;
    for (std::size_t i = 0; i < flatCuts.size(); ++i)
        if (!flatCuts[i].equals(&other.flatCuts[i]))
            return false;
    return true;
}

// A position p on the other log becomes length - p, its start is compared with this log's finish,
// and its lists are read from the back.
bool Beam::sameMirrored(const Beam& other, double length) const
{
    constexpr double eps = math::kPointTolerance;
    if (!sameEndMirrored(getStartEnd(), other.getFinishEnd()) || !sameEndMirrored(getFinishEnd(), other.getStartEnd()))
        return false;
    if (dishes.size() != other.dishes.size() || dowels.size() != other.dowels.size() ||
        flatCuts.size() != other.flatCuts.size())
        return false;
    const std::size_t n = dishes.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Dish& t = *dishes[i];
        const Dish& o = *other.dishes[n - 1 - i];
        // With length 6000, notches at 1000, 2500 and 5000 match others at 1000, 3500 and 5000,
        // since the last one, 5000, maps to 1000 and so on. Profiles are compared by pointer, so
        // both logs must link to the same library.
        if (!math::isEqual(t.getPosition(), length - o.getPosition(), kSamePartPositionTolerance) ||
            t.getKind() != o.getKind() || t.getProfileConst() != o.getProfileConst() ||
            t.getSize1() != o.getSize1() || t.getDepth() != o.getDepth() || !math::isEqual(t.getAngle(), o.getAngle(), eps))
            return false;
    }
    const std::size_t m = dowels.size();
    for (std::size_t i = 0; i < m; ++i) {
        const DowelHole& o = other.dowels[m - 1 - i];
        if (!sameDowel(dowels[i], o, length - o.position))
            return false;
    }
    const std::size_t k = flatCuts.size();
    for (std::size_t i = 0; i < k; ++i) {
        const FlatCut& t = flatCuts[i];
        const FlatCut& o = other.flatCuts[k - 1 - i];
        if (!math::isEqual(t.getOffset(), length - o.getOffset(), kSamePartPositionTolerance) ||
            !math::isEqual(t.getWidth(), o.getWidth(), eps) || !math::isEqual(t.getDepth(), o.getDepth(), eps) ||
            !math::isEqual(t.getRadius(), o.getRadius(), eps) || t.isInner() != o.isInner() ||
            !facesSwap(t.getType(), o.getType()))
            return false;
    }
    return true;
}

bool Beam::isSameShape(const Beam& other) const
{
    // Rounding makes 5999.6 and 6000.3 the same length; the rounded value also serves as the
    // mirror length.
    const double length = math::round(getLength(), 0);
    if (length != math::round(other.getLength(), 0))
        return false;
    const BeamProfile* mine = getBeamProfile();
    const BeamProfile* theirs = other.getBeamProfile();
    if (!mine || !theirs || !mine->equals(*theirs))
        return false;
    if (mine->symmetric == theirs->symmetric && sameDirectly(other))
        return true;
    // Turning a log with an asymmetric section would also turn the section, so just symmetric ones
    // may match mirrored.
    if (!mine->symmetric || !theirs->symmetric)
        return false;
    return sameMirrored(other, length);
}

void Beam::onAfterLoad(unsigned version)
{
    // sameEnd tells a default end from a missing one, so without this conversion an old plain log
    // would not match a new one.
    if (version <= 3) {
        // Old archives stored a plain end as a default end without flat cut.
        auto isPlainEnd = [](const BeamEnd* end) {
            return end && end->getKind() == BeamEnd::kDefault && end->getFlatCut().getType() == FlatCut::kNone;
        };
        if (isPlainEnd(getStartEnd()))
            setStartEnd(nullptr);
        if (isPlainEnd(getFinishEnd()))
            setFinishEnd(nullptr);
    }
    setLabel(std::string());
}

}  // namespace logic_model
