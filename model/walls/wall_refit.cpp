// Keeping a wall's extent equal to the extent of its logs, and the editing of
// its course stack. When the user drags a guide point the logs and openings
// stay where they are in the house; when logs change inside a course the wall
// moves its start and end to the logs.
#include <algorithm>
#include <iterator>
#include <utility>

#include "geometry/values/numeric.h"
#include "geometry/values/vector3d.h"
#include "model/core/update_guard.h"
#include "model/walls/wall.h"

namespace logic_model {

namespace {

constexpr double kEps = 0.00001;
// Change of length up to which moveTo accepts the new points as a plain move.
constexpr double kRigidMoveTolerance = 0.01;

// The signed length of v along d; 0 for a zero d.
double signedProjection(const math::geometry3D::Vector& v, const math::geometry3D::Vector& d)
{
    const double len = d.length();
    return len < 1e-12 ? 0.0 : v.dot(d) / len;
}

// Guide points arrive in global coordinates, while the wall's own transform is relative to its
// parent.
math::geometry3D::Affine parentToLocal(const ModelElement* element)
{
    const ModelElement* parent = element->getParent();
    return parent ? parent->globalTransform().inverse() : math::geometry3D::Affine();
}

}  // namespace

// Moves the frame to the new points, then compares how far each end moved along the old direction.
// Equal amounts mean a shift, and the logs travel with the wall. Different amounts mean a changed
// extent, so the courses are trimmed and the openings moved back to stay in place in the house.
void Wall::setGuidePoints(const math::geometry3D::Point& p1, const math::geometry3D::Point& p2)
{
    UpdateGuard guard(this);
    // Both old points have to be read before the frame and length change, since the displacements
    // are measured against them.
    const math::geometry3D::Point oldStart = getStartPoint();
    const math::geometry3D::Point oldEnd = getEndPoint();

    const math::geometry3D::Affine toParent = parentToLocal(this);
    const math::geometry3D::Point q1 = toParent.apply(p1);
    const math::geometry3D::Point q2 = toParent.apply(p2);
    setLocalTransform(wallFrame(q1, q2, getWidth()));
    length = (q2 - q1).length();

    const math::geometry3D::Vector d = oldEnd - oldStart;
    const double dStart = signedProjection(p1 - oldStart, d);
    const double dEnd = signedProjection(p2 - oldEnd, d);

    if (!math::isEqual(dStart, dEnd, kEps)) {
        for (BeamsRow& course : courses) {
            if (!math::isZero(dStart, kEps))
                course.trimStart(dStart);
            if (!math::isZero(dEnd, kEps))
                course.trimEnd(dEnd);
        }
        // Positions count from the wall's start. If the start moves 300 inwards, an opening at
        // 1000 goes to 700 and so stays where it was.
        if (!math::isZero(dStart, kEps))
            shiftEmbrasures(-dStart);
    }
    removeMisfitEmbrasures();
}

void Wall::shiftEmbrasures(double dz)
{
    for (Embrasure& opening : openings) {
        const math::geometry3D::Point p = opening.getPosition();
        opening.setPosition(math::geometry3D::Point(p.x(), p.y(), p.z() + dz));
    }
}

// Moves the wall with its logs and openings untouched. Points whose distance differs from the
// current length by more than the tolerance are refused, and nothing changes.
bool Wall::moveTo(const math::geometry3D::Point& p1, const math::geometry3D::Point& p2)
{
    if (!math::isEqual((p2 - p1).length(), length, kRigidMoveTolerance))
        return false;
    UpdateGuard guard(this);
    const math::geometry3D::Affine toParent = parentToLocal(this);
    const math::geometry3D::Point q1 = toParent.apply(p1);
    const math::geometry3D::Point q2 = toParent.apply(p2);
    setLocalTransform(wallFrame(q1, q2, getWidth()));
    length = (q2 - q1).length();
    return true;
}

// Takes the first and last log of a course as its extent, so logs have to be ordered along the
// wall. Without a log it returns false and leaves both arguments as they were; otherwise their
// incoming values are overwritten.
bool Wall::logExtent(double& minZ, double& maxEnd) const
{
    bool found = false;
    for (const BeamsRow& course : courses) {
        const std::list<Beam>& logs = course.getBeamsConst();
        if (logs.empty())
            continue;
        const double start = logs.front().getOrigin().z();
        const double end = logs.back().getOrigin().z() + logs.back().getLength();
        if (!found || start < minZ)
            minZ = start;
        if (!found || end > maxEnd)
            maxEnd = end;
        found = true;
    }
    return found;
}

// Makes the wall's start and length follow its logs after a change in the given course. A null or
// empty course means that the extent is taken from the whole wall.
void Wall::refitRows(BeamsRow* course)
{
    if (courses.empty())
        return;
    double minZ = length;
    double maxEnd = 0.0;
    Beam* first = nullptr;
    Beam* last = nullptr;
    const bool courseHoldsLogs = course && course->getFirstAndLast(first, last);
    if (courseHoldsLogs) {
        minZ = first->getOrigin().z();
        maxEnd = last->getOrigin().z() + last->getLength();
        if (math::isEqual(minZ, 0.0, kEps) && math::isEqual(maxEnd, length, kEps))
            return;
        // The changed course falls short of the wall at one end, where another course may still
        // reach further, so the extent of the whole stack is joined in.
        if (minZ > 0.0 || maxEnd < length) {
            double allMin = minZ;
            double allEnd = maxEnd;
            if (logExtent(allMin, allEnd)) {
                minZ = std::min(minZ, allMin);
                maxEnd = std::max(maxEnd, allEnd);
            }
        }
    } else if (!logExtent(minZ, maxEnd)) {
        // No course holds a log: there is no extent to follow, and the house
        // removes such a wall; frame and length stay.
        return;
    }

    // The logs have to start at 0 again. With length 5000 and logs from 300 to 4800, the logs
    // shift by -300, the length becomes 4700 for the move, and the check after this block sets it
    // to 4500.
    if (!math::isZero(minZ, kEps)) {
        length = courseHoldsLogs ? length - minZ : maxEnd - minZ;
        if (course)
            course->shiftAlong(-minZ);
        for (BeamsRow& other : courses) {
            if (&other != course)
                other.shiftAlong(-minZ);
        }
        const math::geometry3D::Vector v =
            globalTransform().applyToVector(math::geometry3D::Vector(0.0, 0.0, minZ));
        // Both points move by the same vector, so setGuidePoints sees equal displacements and does
        // not trim the logs that were just shifted.
        setGuidePoints(getStartPoint() + v, getEndPoint() + v);
        for (Embrasure& opening : openings) {
            const math::geometry3D::Point p = opening.getPosition();
            opening.setPlacement(EmbrasurePlacement{p.z() - minZ, p.y(), false});
        }
    }
    if (!math::isEqual(length, maxEnd - minZ, kEps))
        length = maxEnd - minZ;
    invalidateCaches();
}

void Wall::duplicateRow(int index)
{
    BeamsRow* source = getRow(index);
    if (!source)
        return;
    UpdateGuard guard(this);
    const int oldCount = getRowCount();
    auto at = std::next(courses.begin(), index);
    // The copy goes in before the source, so it takes over index and the source moves up to index
    // + 1. Inserting into a list leaves the source pointer valid.
    BeamsRow& copy = *courses.emplace(at, *source);
    const int count = oldCount + 1;
    // The two copies take the modes of their new places where the source was
    // the bottom or the top course; a half course stays at the wall's ends.
    if (index == 0) {
        copy.setMode(modeForIndex(0, count));
        source->setMode(modeForIndex(1, count));
    }
    // For a wall of one course both branches run and agree: the copy becomes 0 of 2 and the source
    // 1 of 2.
    if (index == oldCount - 1) {
        copy.setMode(modeForIndex(index, count));
        source->setMode(modeForIndex(index + 1, count));
    }
    placeRows();
}

void Wall::deleteRow(int index)
{
    if (!getRow(index))
        return;
    UpdateGuard guard(this);
    courses.erase(std::next(courses.begin(), index));
    // The erased course may have been the bottom or the top one, so its neighbour has to take over
    // the end mode before the courses are placed.
    applyEndModes();
    placeRows();
}

void Wall::extendRows(double from, double to, int firstRow, int lastRow)
{
    // The negated comparison also turns away a span that is not a number.
    if (firstRow > lastRow || firstRow < 0 || !(to - from > kEps))
        return;
    UpdateGuard guard(this);
    // Adds courses until lastRow exists. Those below firstRow are created too, but this call does
    // not lay logs in them.
    while (getRowCount() <= lastRow) {
        const int i = getRowCount();
        // The course below stops being the top course.
        if (!courses.empty() && courses.back().getMode() == BeamsRow::kUpperHalfCourse)
            courses.back().setMode(modeForIndex(i - 1, i + 1));
        courses.emplace_back(this).setMode(modeForIndex(i, i + 1));
    }
    auto course = std::next(courses.begin(), firstRow);
    for (int i = firstRow; i <= lastRow; ++i, ++course)
        course->coverSpan(from, to);
    placeRows();
}

void Wall::setRows(std::list<BeamsRow> rows)
{
    courses = std::move(rows);
    for (BeamsRow& course : courses) {
        course.setParent(this);
        course.relinkChildren();
        refitRows(&course);
    }
    invalidateCaches();
}

}  // namespace logic_model
