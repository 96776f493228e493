/*
 * Keeps the logs of one course in order, passes their change reports on to the parent and answers
 * questions about sizes and position. The section is not stored here: it is looked up through the
 * parent wall with the course mode, so a course outside a wall has neither height nor width. Logs
 * are identified by address, and they live in a std::list so that sorting, adding or removing
 * others does not move them. Methods that change the list hold an UpdateGuard while they do so.
 */
#include "model/walls/beams_row.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "model/core/profile.h"
#include "model/core/list_positions.h"
#include "model/core/profile_position.h"
#include "model/core/update_guard.h"
#include "model/walls/beam_profile.h"
#include "model/walls/course_span.h"
#include "model/walls/wall.h"

namespace logic_model {

using course_span::startOf;

BeamsRow::BeamsRow() { resetUpdateState(); }

// The parent is attached only after the update state has been reset.
BeamsRow::BeamsRow(ModelElement* parent) : ModelElement(nullptr)
{
    resetUpdateState();
    setParent(parent);
}

BeamsRow::BeamsRow(const BeamsRow& other) : ModelElement(other), LogCourse(other)
{
    resetUpdateState();
    assign(other);
}

BeamsRow& BeamsRow::operator=(const BeamsRow& other)
{
    assign(other);
    return *this;
}

BeamsRow::~BeamsRow() { clearDishes(); }
// The notches are unique_ptr and cannot be copied along; the target keeps the ones it had, and
// copyNotchesOf is the separate step for them.
void BeamsRow::assign(const BeamsRow& other)
{
    if (&other != this)
        ModelElement::operator=(other);
    mode = other.mode;
    frame = other.localTransform();
    if (&other != this)
        logs = other.logs;
    // Comes after the logs are copied, so that the copies name this course as parent and not the
    // source.
    relinkChildren();
}
math::geometry3D::Affine BeamsRow::localTransform() const { return frame; }
void BeamsRow::onChildChanged(ModelElement* source)
{
    const auto found = std::find_if(logs.begin(), logs.end(), [source](const Beam& log) { return &log == source; });
    // A report from anything but a log of this course ends here and does not reach the parent.
    if (found == logs.end())
        return;
    // List sorting relinks nodes without moving the logs, so found still refers to the same log
    // for the next step.
    sortLogs();
    fitNotches(*found);
    notifyParent();
}
void BeamsRow::relinkChildren()
{
    for (Beam& log : logs)
        log.setParent(this);
}
const BeamProfile* BeamsRow::getLogSection() const
{
    const Wall* wall = getWall();
    return wall ? wall->getCourseSection(mode) : nullptr;
}
Profile* BeamsRow::getLogLibraryProfile() const
{
    const Wall* wall = getWall();
    return wall ? wall->getLinkedProfile() : nullptr;
}
// Gives null both without a parent and with a parent that is not a wall; the callers in this class
// test for it.
Wall* BeamsRow::getWall() const { return dynamic_cast<Wall*>(getParent()); }
double BeamsRow::getWallLength() const
{
    const Wall* wall = getWall();
    return wall ? wall->getLength() : 0.0;
}
void BeamsRow::setMode(int m)
{
    if (m != mode)
        mode = m;
}
math::geometry3D::Point BeamsRow::getOrigin() const { return frame.apply(math::geometry3D::Point()); }
double BeamsRow::getHeight() const
{
    const BeamProfile* section = getLogSection();
    return section ? section->getRowHeight() : 0.0;
}
double BeamsRow::getWidth() const
{
    const BeamProfile* section = getLogSection();
    return section ? section->getWidth() : 0.0;
}
Beam* BeamsRow::getBeam(std::size_t index) { return elementAt(logs, index); }
const Beam* BeamsRow::getBeam(std::size_t index) const { return elementAt(logs, index); }
// Compares addresses, so an equal copy of a log counts as missing and gives the count, 3 in a
// course of three logs.
std::size_t BeamsRow::indexOf(const CommonBeam* log) const
{
    std::size_t index = 0;
    for (const Beam& entry : logs) {
        if (&entry == log)
            return index;
        ++index;
    }
    return index;
}
// Gaps do not count: logs covering 0 to 2000 and 2500 to 4000 give 3500.
double BeamsRow::getTotalLength() const
{
    double total = 0.0;
    for (const Beam& log : logs)
        total += log.getLength();
    return total;
}
bool BeamsRow::getFirstAndLast(Beam*& first, Beam*& last)
{
    if (logs.empty()) {
        first = nullptr;
        last = nullptr;
        return false;
    }
    // With a single log both pointers name the same one.
    first = &logs.front();
    last = &logs.back();
    return true;
}
int BeamsRow::getIndexInWall() const
{
    const Wall* wall = getWall();
    if (!wall)
        return 0;
    int index = 0;
    for (const BeamsRow& course : wall->getRows()) {
        if (&course == this)
            return index;
        ++index;
    }
    return index;
}
// The first course gives 1, and so does a course outside a wall, whose index is 0.
std::string BeamsRow::getNumberText() const { return std::to_string(getIndexInWall() + 1); }
Beam& BeamsRow::addBeam(double start, double length)
{
    // The new log's first report waits until it is in the list.
    UpdateGuard guard(this);
    // Appended at the back whatever its start is; the reference returned stays valid while other
    // logs come and go.
    logs.emplace_back(this, length, math::geometry3D::Point(0.0, 0.0, start));
    return logs.back();
}
Beam& BeamsRow::appendBeam(const Beam& log)
{
    UpdateGuard guard(this);
    logs.push_back(log);
    Beam& copy = logs.back();
    // Set before the report, so that the copy reports to this course.
    copy.setParent(this);
    copy.notifyParent();
    return copy;
}
void BeamsRow::removeBeam(const CommonBeam* log)
{
    const auto found = findLog(log);
    if (found == logs.end())
        return;
    UpdateGuard guard(this);
    // Pointers to the removed log dangle from here on. The course notches stay, even those that
    // lie on its span.
    logs.erase(found);
}
void BeamsRow::removeBeamAt(std::size_t index)
{
    // Checked first because advancing the iterator past the end of the list is undefined.
    if (index >= logs.size())
        return;
    UpdateGuard guard(this);
    logs.erase(std::next(logs.begin(), static_cast<std::ptrdiff_t>(index)));
}
void BeamsRow::clear()
{
    UpdateGuard guard(this);
    logs.clear();
}
// The logs' notches go before the course's own. The destructor calls this because plain member
// destruction would take the course notches first, as they are declared after the logs.
void BeamsRow::clearDishes()
{
    for (Beam& log : logs)
        log.clearDishes();
    notches.clear();
}
void BeamsRow::relinkProfiles(ProfileLibrary* newLibrary, const ProfileLibrary* oldLibrary)
{
    // Course notches and log notches hold their profile links separately, so both sets have to be
    // switched; one left out would still refer to the old library.
    for (const std::unique_ptr<Dish>& notch : notches)
        notch->setProfile(relinkedProfile(notch->getProfile(), oldLibrary, newLibrary));
    for (Beam& log : logs)
        log.relinkDishProfiles(newLibrary, oldLibrary);
}
void BeamsRow::resolveProfileLinks(const ProfileLibrary& library)
{
    for (const std::unique_ptr<Dish>& notch : notches)
        notch->resolveProfileLink(library);
    for (Beam& log : logs)
        log.resolveDishProfiles(library);
}
void BeamsRow::onAfterLoad(unsigned)
{
    // Re-linking a loaded log is no change of the course.
    SerializingScope scope;
    relinkChildren();
}
void BeamsRow::sortLogs()
{
    // Logs with the same start keep their relative order, since list sorting is stable.
    logs.sort([](const Beam& x, const Beam& y) { return startOf(x) < startOf(y); });
}
std::list<Beam>::iterator BeamsRow::findLog(const CommonBeam* log)
{
    // Gives end() for a log that is not in this course; the caller must test for that before
    // erasing.
    return std::find_if(logs.begin(), logs.end(), [log](const Beam& entry) { return &entry == log; });
}

}  // namespace logic_model
