/*
 * Keeps a log wall consistent: a stack of courses, openings, a frame, and a section that comes
 * from a linked profile or, without one, from the wall's own copy. Heights flow from
 * getCourseSection to the courses, and placeRows turns them into course levels, so a change of
 * profile, type or stacking order has to be followed by placeRows. A child's change arrives in
 * onChildChanged, which re-fits the wall for a course and drops the view caches. The link to a
 * profile is mirrored by a registration in that profile, so linkProfile and detachProfile change
 * both together and the destructor withdraws it.
 */
#include "model/walls/wall.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "geometry/values/numeric.h"
#include "geometry/values/vector3d.h"
#include "model/core/house.h"
#include "model/core/list_positions.h"
#include "model/core/profile.h"
#include "model/core/profile_library.h"
#include "model/core/profile_registration.h"
#include "model/core/update_guard.h"

namespace logic_model {

namespace {

// Newell sums shorter than this count as degenerate faces in getSurfaceArea.
constexpr double kEps = 0.00001;

bool hasBottomHalf(int type) { return type == Wall::kBottomHalf || type == Wall::kBothHalves; }
bool hasTopHalf(int type) { return type == Wall::kTopHalf || type == Wall::kBothHalves; }

}  // namespace

const char* const Wall::kUnnamed = "Не назначена";

Wall::Wall() : ObjectGuidedBy2Points(nullptr), name(kUnnamed)
{
    // Without a link getCourseSection answers from these halves, so they must exist before a
    // course asks for its height.
    deriveDetachedHalves();
    resetUpdateState();
}

Wall::Wall(ModelElement* parent, const math::geometry3D::Affine& wallFrameValue, double wallLength, Profile* profile,
           int type, int firstFilledRow, int lastRow)
    : ObjectGuidedBy2Points(nullptr), name(kUnnamed), wallType(type)
{
    deriveDetachedHalves();
    resetUpdateState();
    setParent(parent);
    // The link comes before the courses: placeRows below stacks them by heights that
    // getCourseSection takes from the profile.
    linkProfile(profile);
    frame = wallFrameValue;
    buildCourses(firstFilledRow, lastRow, wallLength);
    placeRows();
    length = wallLength;
    name = kUnnamed;
}

Wall::Wall(const Wall& other) : ObjectGuidedBy2Points(nullptr), name(kUnnamed)
{
    deriveDetachedHalves();
    resetUpdateState();
    // With the parent already equal, assign skips its own setParent.
    setParent(other.getParent());
    assign(other);
}

Wall& Wall::operator=(const Wall& other)
{
    assign(other);
    return *this;
}

Wall::~Wall()
{
    // The profile holds a plain pointer to this wall, which would dangle if the registration
    // stayed.
    if (linkedProfile)
        linkedProfile->removeWall(this);
}

void Wall::assign(const Wall& source)
{
    if (&source == this)
        return;
    if (source.getParent() != getParent())
        setParent(source.getParent());
    wallType = source.wallType;
    // The section first: a source whose profile went away keeps its own copy.
    section = source.section;
    if (source.linkedProfile) {
        // Registers this wall with the source's profile as well and takes the section afresh from
        // that profile.
        linkProfile(source.linkedProfile);
    } else {
        // Leaves the old profile, if there was one; the halves are then derived from the source's
        // section, not from the one held before.
        detachProfile();
        section = source.section;
        deriveDetachedHalves();
    }
    storedHeight = source.getHeight();
    length = source.getLength();
    courses = source.courses;
    // A course copy leaves out its own notch list and its logs' cuts; a wall
    // copy (an undo snapshot among others) must keep both, or the next re-fit
    // of a log or the division of long logs no longer sees the joints, and the
    // restored logs show no cuts until the joints are fitted again.
    auto from = source.courses.begin();
    // The list was copied just above, so both lists have the same length and order and the source
    // iterator cannot run past its end.
    for (BeamsRow& course : courses)
        course.copyNotchesOf(*from++);
    openings = source.openings;
    frame = source.localTransform();
    name = source.name;
    invalidateCaches();
    // The copied children must report their changes to this wall, not to the source.
    relinkChildren();
}

// For p1 (0,0,0), p2 (0,0,6000) and width 200, d is (0,0,1) and side is up x d = (1,0,0); the
// shift by -100 puts local x = 100 on the guide line and the faces at -100 and 100. The points
// must differ in plan, since a vertical d makes the cross product zero, and must share a level for
// y to stay square to z.
math::geometry3D::Affine Wall::wallFrame(const math::geometry3D::Point& p1, const math::geometry3D::Point& p2,
                                         double width)
{
    using math::geometry3D::Vector;
    const Vector d = (p2 - p1).getNormalized();
    const Vector up(0.0, 1.0, 0.0);
    const Vector side = up.cross(d).getNormalized();
    math::geometry3D::Affine axes;
    axes.setAxes(side, up, d, p1);
    // Row vectors: the translation applies first, in wall coordinates.
    return axes * math::geometry3D::translation(-0.5 * width, 0.0, 0.0);
}

// --- ModelElement

math::geometry3D::Affine Wall::localTransform() const { return frame; }

void Wall::onChildChanged(ModelElement* child)
{
    if (auto* course = dynamic_cast<BeamsRow*>(child)) {
        // indexOfRow gives the count for a course that is not in the list, so such a course causes
        // no re-fit.
        if (indexOfRow(course) < getRowCount())
            refitRows(course);
    }
    invalidateCaches();
}

void Wall::relinkChildren()
{
    for (Embrasure& opening : openings)
        opening.setParent(this);
    for (BeamsRow& course : courses)
        course.setParent(this);
}

// --- ObjectGuidedBy2Points

double Wall::getWidth() const { return section.getWidth(); }

double Wall::getHeight() const
{
    double sum = 0.0;
    for (const BeamsRow& course : courses)
        sum += course.getHeight();
    return sum;
}

void Wall::setLocalTransform(const math::geometry3D::Affine& transform)
{
    UpdateGuard guard(this);
    frame = transform;
}

math::geometry3D::Point Wall::getStartPoint() const
{
    // The guide line is found through the current section width, so a new section shifts this
    // point unless the frame is set again; setProfile relies on reading it beforehand.
    return globalTransform().apply(math::geometry3D::Point(getWidth() / 2.0, 0.0, 0.0));
}

math::geometry3D::Point Wall::getEndPoint() const
{
    return globalTransform().apply(math::geometry3D::Point(getWidth() / 2.0, 0.0, length));
}

void Wall::onAfterLoad(unsigned)
{
    linkedProfile = nullptr;
    // The halves are not archived and are rebuilt from the section just read; they serve until
    // resolveProfile links a profile.
    deriveDetachedHalves();
    relinkChildren();
    invalidateCaches();
}

void Wall::resolveProfile(ProfileLibrary& library)
{
    // If the stored place resolves to nothing, the wall stays unlinked and keeps using its own
    // section.
    if (Profile* p = profilePosition.resolve(library))
        linkProfile(p);
}

// --- Courses

BeamsRow* Wall::getRow(int index) { return elementAt(courses, index); }

const BeamsRow* Wall::getRow(int index) const { return elementAt(courses, index); }

// Compares addresses, so an equal copy of a course is not found.
int Wall::indexOfRow(const BeamsRow* course) const
{
    int index = 0;
    for (const BeamsRow& c : courses) {
        if (&c == course)
            return index;
        ++index;
    }
    return index;
}

int Wall::getFirstFilledRow() const
{
    int index = 0;
    for (const BeamsRow& course : courses) {
        if (!course.isEmpty())
            return index;
        ++index;
    }
    return index;
}

// With five courses and logs only in courses 1 to 3, the walk from the top passes 4 and returns 3.
// Without any logs the result is the count, not -1, so callers must compare it with the count
// before using it as an index.
int Wall::getLastFilledRow() const
{
    int index = getRowCount() - 1;
    for (auto it = courses.rbegin(); it != courses.rend(); ++it, --index) {
        if (!it->isEmpty())
            return index;
    }
    return getRowCount();
}

double Wall::getRowsHeightBelow(int n) const
{
    double sum = 0.0;
    int index = 0;
    for (const BeamsRow& course : courses) {
        if (index++ >= n)
            break;
        sum += course.getHeight();
    }
    return sum;
}

// Three courses of height 170 give index 0 for h = 169, 1 for h = 170 and 3 for h = 510, where no
// band matches and the index has run to the count. On false the index is left untouched.
bool Wall::findRowAtLevel(double h, int& index) const
{
    if (h < 0.0 || h > getHeight())
        return false;
    double bottom = 0.0;
    index = 0;
    for (const BeamsRow& course : courses) {
        const double top = bottom + course.getHeight();
        if (h >= bottom && h < top)
            return true;
        bottom = top;
        ++index;
    }
    return true;
}

// The pointer leads into the linked profile or into this wall, so it should be fetched again after
// a relink. Without a link, a mode that is neither full nor lower half gets the upper half.
const BeamProfile* Wall::getCourseSection(int mode) const
{
    if (linkedProfile)
        return linkedProfile->getBeamProfile(mode);
    if (mode == Profile::kFullSection)
        return &section;
    if (mode == Profile::kLowerHalfSection)
        return &detachedLowerHalf;
    return &detachedUpperHalf;
}

double Wall::getCourseHeight(int mode) const { return getCourseSection(mode)->getRowHeight(); }

// --- Openings

Embrasure* Wall::getEmbrasure(int index) { return elementAt(openings, index); }

const Embrasure* Wall::getEmbrasure(int index) const { return elementAt(openings, index); }

// --- Other queries

double Wall::getAxisOffset() const
{
    const House* house = getHouse();
    return house ? house->distanceToWallNode(this) : -1.0;
}

House* Wall::getHouse() const { return dynamic_cast<House*>(getParent()); }

double Wall::getFullLogLength() const
{
    double sum = 0.0;
    for (const BeamsRow& course : courses) {
        // The section's own half mark decides, not the mode number; getHalfLogLength uses the
        // opposite test, so each course counts in exactly one of the two sums.
        if (getCourseSection(course.getMode())->halfPart == BeamProfile::kWholeSection)
            sum += course.getTotalLength();
    }
    return sum;
}

double Wall::getHalfLogLength() const
{
    double sum = 0.0;
    for (const BeamsRow& course : courses) {
        if (getCourseSection(course.getMode())->halfPart != BeamProfile::kWholeSection)
            sum += course.getTotalLength();
    }
    return sum;
}

void Wall::setBody(const WallBody& b)
{
    body = b;
    bodyValid = true;
}

void Wall::setOutlineCache(const std::vector<math::geometry3D::Point>& points)
{
    outlineCache = points;
    outlineValid = true;
}

// Only the flags fall; the old points and faces stay in place, so a reader has to check the flag
// first.
void Wall::invalidateCaches()
{
    bodyValid = false;
    outlineValid = false;
}

double Wall::getSurfaceArea() const
{
    // Newell's normal of a planar face has the length of twice its area.
    double area = 0.0;
    // A 1000 by 2000 rectangle gives a normal of length 4000000 and so adds 2000000. The direction
    // in which a face is wound does not matter, because only the length is used.
    for (const std::vector<int>& face : body.faces) {
        math::geometry3D::Vector normal;
        const std::size_t n = face.size();
        bool valid = n >= 3;
        for (std::size_t i = 0; valid && i < n; ++i) {
            const int a = face[i];
            const int b = face[(i + 1) % n];
            if (a < 0 || b < 0 || a >= static_cast<int>(body.points.size()) ||
                b >= static_cast<int>(body.points.size())) {
                // One index outside the point list drops the whole face, as a partial sum would
                // give a false area.
                valid = false;
                break;
            }
            const math::geometry3D::Point& p = body.points[a];
            const math::geometry3D::Point& q = body.points[b];
            normal.x += (p.y() - q.y()) * (p.z() + q.z());
            normal.y += (p.z() - q.z()) * (p.x() + q.x());
            normal.z += (p.x() - q.x()) * (p.y() + q.y());
        }
        if (!valid || normal.length() < kEps)
            continue;
        area += normal.length() / 2.0;
    }
    return area;
}

// --- Type and profile

int Wall::modeForIndex(int index, int count) const
{
    int mode = BeamsRow::kFullCourse;
    if (index == 0 && hasBottomHalf(wallType))
        mode = BeamsRow::kLowerHalfCourse;
    // A single course is both bottom and top; this test runs last, so with type 4 it becomes an
    // upper half course.
    if (index == count - 1 && hasTopHalf(wallType))
        mode = BeamsRow::kUpperHalfCourse;
    return mode;
}

// Only turns end courses into halves; it never sets a course back to full.
void Wall::applyEndModes()
{
    if (courses.empty())
        return;
    if (hasBottomHalf(wallType))
        courses.front().setMode(BeamsRow::kLowerHalfCourse);
    if (hasTopHalf(wallType))
        courses.back().setMode(BeamsRow::kUpperHalfCourse);
}

void Wall::setWallType(int type)
{
    if (type == wallType || courses.empty())
        return;
    UpdateGuard guard(this);
    // An end is touched only if its half state is involved in the old or the new type. The type
    // number serves directly as the mode where the two agree: 0 is full, 1 lower half, 3 upper
    // half. Going from type 1 to 3 sets the bottom to full here and the top to 3 below.
    if (hasBottomHalf(wallType) || hasBottomHalf(type)) {
        int mode = type;
        if (type == kTopHalf)
            mode = BeamsRow::kFullCourse;
        else if (type == kBothHalves)
            mode = BeamsRow::kLowerHalfCourse;
        courses.front().setMode(mode);
    }
    if (hasTopHalf(wallType) || hasTopHalf(type)) {
        int mode = type;
        if (type == kBottomHalf)
            mode = BeamsRow::kFullCourse;
        else if (type == kBothHalves)
            mode = BeamsRow::kUpperHalfCourse;
        courses.back().setMode(mode);
    }
    wallType = type;
    // Half and full courses may differ in height, which moves the courses above.
    placeRows();
}

// Changes only the link, the section copy and the halves; re-stacking the courses and refitting
// the openings is left to the caller, as setProfile does.
bool Wall::linkProfile(Profile* p)
{
    if (!p && linkedProfile && !courses.empty())
        return false;
    // Noted before the registration moves, because the old link is gone afterwards.
    const bool unlinking = !p && linkedProfile;
    moveProfileRegistration(this, linkedProfile, p, &Profile::addWall, &Profile::removeWall);
    if (p)
        section = *p->getBeamProfile(Profile::kFullSection);
    // From here on getCourseSection answers from the wall's own halves, which were not kept up to
    // date while a profile was linked.
    if (unlinking)
        deriveDetachedHalves();
    return true;
}

bool Wall::setProfile(Profile* p)
{
    if (!p) {
        if (linkedProfile && !courses.empty())
            return false;
        UpdateGuard guard(this);
        linkProfile(nullptr);
        return true;
    }
    UpdateGuard guard(this);
    if (!linkedProfile) {
        linkProfile(p);
    } else {
        // Read while the old width still applies. Going from width 200 to 240, the unchanged frame
        // would put the line at local x = 120 instead of 100, 20 to the side, so the same points
        // are set again after the link.
        const math::geometry3D::Point start = getStartPoint();
        const math::geometry3D::Point end = getEndPoint();
        linkProfile(p);
        setGuidePoints(start, end);
    }
    // Courses are stacked before the openings refit, so that both follow the new row height.
    placeRows();
    refitEmbrasures();
    invalidateCaches();
    return true;
}

// Unlike linkProfile with null, this also works on a wall that holds courses, because the section
// copy and the halves derived from it take over their heights.
void Wall::detachProfile()
{
    if (linkedProfile) {
        linkedProfile->removeWall(this);
        linkedProfile = nullptr;
    }
    deriveDetachedHalves();
}

// Has to run after each change of section on an unlinked wall, or the half courses keep the old
// shape and height.
void Wall::deriveDetachedHalves()
{
    detachedUpperHalf = Profile::upperHalfSection(section);
    detachedLowerHalf = Profile::lowerHalfSection(section);
}

void Wall::relinkProfiles(ProfileLibrary* newLibrary, const ProfileLibrary* oldLibrary)
{
    // Without a counterpart in the new library the wall detaches instead of keeping a pointer into
    // the old one.
    Profile* next = relinkedProfile(linkedProfile, oldLibrary, newLibrary);
    if (next)
        linkProfile(next);
    else
        detachProfile();
    for (BeamsRow& course : courses)
        course.relinkProfiles(newLibrary, oldLibrary);
}

void Wall::refitEmbrasures()
{
    for (Embrasure& opening : openings)
        opening.refitToRowHeight();
}

// --- Building the courses

void Wall::placeRows()
{
    // Three courses of height 170 get the levels 0, 170 and 340.
    double y = 0.0;
    for (BeamsRow& course : courses) {
        course.setLocalTransform(math::geometry3D::translation(0.0, y, 0.0));
        y += course.getHeight();
    }
    invalidateCaches();
}

void Wall::buildCourses(int first, int last, double wallLength)
{
    length = wallLength;
    // Runs from the top down and inserts at the front, so course i ends at index i of an empty
    // list. With first = 2 and last = 4, courses 0 and 1 stay empty and 2 to 4 get a log; a
    // negative last builds nothing. The levels are not set here, so placeRows must follow.
    for (int i = last; i >= 0; --i) {
        BeamsRow& course = courses.emplace_front(this);
        if (i == 0)
            course.setMode(hasBottomHalf(wallType) ? BeamsRow::kLowerHalfCourse : BeamsRow::kFullCourse);
        if (i == last)
            course.setMode(hasTopHalf(wallType) ? BeamsRow::kUpperHalfCourse : BeamsRow::kFullCourse);
        if (i >= first && wallLength > 0.0)
            course.addBeam(0.0, wallLength);
    }
    invalidateCaches();
}

void Wall::appendRow()
{
    UpdateGuard guard(this);
    courses.emplace_back(this);
    invalidateCaches();
}

void Wall::clearNotches()
{
    for (BeamsRow& course : courses)
        course.clearDishes();
}

void Wall::splitLogAtNotch(const math::geometry3D::Point& point)
{
    BeamsRow* hit = nullptr;
    for (BeamsRow& course : courses) {
        const double bottom = course.getOrigin().y();
        // Both bounds are strict, so a point exactly on the joint between two courses hits
        // neither.
        if (bottom < point.y() && point.y() < bottom + course.getHeight()) {
            hit = &course;
            break;
        }
    }
    if (!hit)
        return;
    for (Beam& log : hit->getBeams()) {
        // The point is in the wall frame; the log's origin is in its course's.
        const double start = hit->getOrigin().z() + log.getOrigin().z();
        // The log length is rounded to a whole number for this test, so the far end may lie
        // slightly off the exact one.
        if (!(start < point.z() && point.z() < start + math::round(log.getLength(), 0)))
            continue;
        const double local = point.z() - start;
        for (const std::unique_ptr<Dish>& notch : log.getDishes()) {
            // Notches of kinds 4 and 5 never split a log.
            if (notch->getKind() == 4 || notch->getKind() == 5)
                continue;
            // A notch 180 wide at position 1000 is hit between 910 and 1090, both ends excluded;
            // the first match in the list wins.
            if (std::fabs(notch->getPosition() - local) < 0.5 * notch->getWidth()) {
                UpdateGuard guard(this);
                // A gap of zero width divides the log at the notch's own position, not at the
                // point given, and removes no timber. The return must follow at once, because the
                // cut changes the logs that both loops are walking.
                hit->cutGap(&log, notch->getPosition(), 0.0);
                return;
            }
        }
        // The log under the point has no matching notch, so nothing is split and the other logs
        // are not tried.
        return;
    }
}

}  // namespace logic_model
