/*
 * Edits the slabs of the current house together with the joists, joist groups and floors that lie
 * on them. Plan points are turned into model points at an explicit height and written straight to
 * the model, so nothing about a slab is cached here. An index goes through slab() or isValidSlab()
 * first, and one that fails leaves the model as it was. Edits of several elements run inside a
 * HouseUpdateGuard, which makes them one undo step. Laying joists, and deleting joists or a slab,
 * ends with updateBeamGroupMarks, because the marks of groups are built from part numbers.
 */
#include "mediator2d/slab/slab_mediator.h"

#include <cmath>
#include <set>

#include "geometry/values/affine3d.h"
#include "mediator2d/editor_manager_services.h"
#include "mediator2d/logic_2d_mediator.h"
#include "mediator2d/mediator_dialogs.h"
#include "model/core/floor.h"
#include "model/core/house.h"
#include "model/core/profile.h"
#include "model/core/profile_library.h"
#include "model/core/slab.h"
#include "model/core/slab_beams_group.h"
#include "model/core/update_guard.h"
#include "model/walls/cover_beam.h"
#include "view2d/framework/view_kind.h"

namespace View2D {

namespace {

using math::geometry2D::Point;
using Point3 = math::geometry3D::Point;

// Levels closer than this are one level: the dialogs show whole millimetres.
constexpr double kLevelTolerance = 0.00001;

// A current house must exist before this is called, as the pointer is dereferenced directly. It is
// fetched anew each time, so a change of project is picked up.
logic_model::House& house() { return *logic_model::currentHouse(); }

// Null when the house has no profile library or no active floor beam profile; the methods that lay
// joists then lay nothing.
logic_model::Profile* activeJoistProfile()
{
    const logic_model::ProfileLibrary* library = house().getProfileLibrary();
    return library ? library->getActiveProfile(logic_model::Profile::kFloorBeams) : nullptr;
}

// The model's vertical axis is Y, so the plan point fixes the other two coordinates and the height
// replaces whatever Y the conversion gave.
Point3 atHeight(const Point& p, double height)
{
    Point3 q = Logic2DMediatorImpl::toModelPoint(p);
    q.setY(height);
    return q;
}

// Only the level needs the test: the other fields are integers and flags, which cannot be NaN or
// infinite.
bool finite(const SlabFillParams& f) { return std::isfinite(f.topLevel); }

// The positions across the fill, in laying order: from the starting edge at
// its offset (whole millimetres), step by step while a joist still fits
// before the far one, then the far edge's joist itself.
std::vector<double> fillPositions(double low, double high, bool upward, int a, int b, int step, double width)
{
    // With edges 10.7 and 3000, no offsets, step 500 and width 50, the upward loop starts at 10
    // and runs while p < 2950, giving 10, 510 up to 2510; 3000 is then added as the far joist. The
    // last gap may thus be shorter than the step.
    std::vector<double> positions;
    if (upward) {
        for (double p = std::trunc(low + a); p < high - b - width; p += step)
            positions.push_back(p);
        // Added whether or not the loop ran, so the result is never empty: between 0 and 40 a
        // joist 50 wide gives just 40.
        positions.push_back(high - b);
    } else {
        // The mirror image: from 4000 down to 0 with step 500 and width 50 it yields 4000 to 500
        // while p > 50, then 0.
        for (double p = std::trunc(high - a); p > low + b + width; p -= step)
            positions.push_back(p);
        positions.push_back(low + b);
    }
    return positions;
}

math::geometry3D::Affine planShift(const math::geometry2D::Vector& shift)
{
    const math::geometry3D::Vector d = Logic2DMediatorImpl::toModelVector(shift);
    return math::geometry3D::Affine::translation(d.x, d.y, d.z);
}

// Takes the points by value, so an element's own outline stays unchanged until the caller sets the
// result.
std::vector<Point3> transformed(std::vector<Point3> points, const math::geometry3D::Affine& m)
{
    for (Point3& p : points)
        p = p * m;
    return points;
}

// The cast is unchecked: the view must show an element of exactly the type asked for. Callers that
// edit the element cast the const away themselves.
template <class Element>
const Element* elementOf(const boost::shared_ptr<model_editor::View>& view)
{
    return static_cast<const Element*>(view->getModelElement());
}

}  // namespace

// The one place where an index becomes a pointer; callers test for null instead of checking the
// range again.
logic_model::Slab* SlabMediator::slab(int index) const { return isValidSlab(index) ? house().getSlab(index) : nullptr; }

// --- Slabs and their zone

int SlabMediator::addSlab(const SlabRecord& record) { return house().addSlab(record.level, record.name); }

void SlabMediator::setSlabLevel(int index, double level)
{
    if (logic_model::Slab* s = slab(index))
        s->setLevel(level);
}

void SlabMediator::deleteSlab(int index)
{
    if (!isValidSlab(index))
        return;
    // Opened only after the index check, so an invalid index leaves no undo step behind. The
    // joists are regrouped before the marks are refreshed, because the marks ask the house for
    // part numbers.
    logic_model::HouseUpdateGuard bracket;
    house().removeSlab(index);
    house().groupSlabBeams();
    updateBeamGroupMarks();
}

double SlabMediator::getSlabLevel(int index) const
{
    const logic_model::Slab* s = slab(index);
    return s ? s->getLevel() : -1.0;
}

// Appends to the caller's vector without clearing it, in the order of the house's list.
void SlabMediator::getSlabHeights(std::vector<double>& levels) const
{
    for (int i = 0; i < house().getSlabsCount(); ++i)
        levels.push_back(house().getSlab(i)->getLevel());
}

bool SlabMediator::isValidSlab(int index) const
{
    // One comparison covers both ends: as unsigned, -1 becomes a huge number and fails just as an
    // index past the end does.
    return static_cast<unsigned>(index) < static_cast<unsigned>(house().getSlabsCount());
}

// The index itself is tested too; otherwise -1 would claim slab 0 as its next slab.
bool SlabMediator::hasNextSlab(int index) const { return isValidSlab(index) && isValidSlab(index + 1); }

bool SlabMediator::hasPrevSlab(int index) const { return isValidSlab(index) && isValidSlab(index - 1); }

bool SlabMediator::isLevelFromBeams(int index) const
{
    const logic_model::Slab* s = slab(index);
    return s ? s->getLevelMode() : true;
}

void SlabMediator::setLevelFromBeams(int index, bool fromBeams)
{
    if (logic_model::Slab* s = slab(index))
        s->setLevelMode(fromBeams);
}

// This and getLevelTo read the stored limits whatever the level mode is; computeLevelFrom and
// computeLevelTo read the slab's bottom and top instead. getZone picks the pair that applies.
double SlabMediator::getLevelFrom(int index) const
{
    const logic_model::Slab* s = slab(index);
    return s ? s->getLowerLevel() : -1.0;
}

double SlabMediator::getLevelTo(int index) const
{
    const logic_model::Slab* s = slab(index);
    return s ? s->getUpperLevel() : -1.0;
}

void SlabMediator::setLevelFrom(int index, double level)
{
    if (logic_model::Slab* s = slab(index))
        s->setLowerLevel(level);
}

void SlabMediator::setLevelTo(int index, double level)
{
    if (logic_model::Slab* s = slab(index))
        s->setUpperLevel(level);
}

double SlabMediator::computeLevelFrom(int index) const
{
    const logic_model::Slab* s = slab(index);
    return s ? s->getBottom() : -1.0;
}

double SlabMediator::computeLevelTo(int index) const
{
    const logic_model::Slab* s = slab(index);
    return s ? s->getTop() : -1.0;
}

// An invalid index gives the default zone, -1 to -1.
SlabZone SlabMediator::getZone(int index) const
{
    SlabZone zone;
    const logic_model::Slab* s = slab(index);
    if (!s)
        return zone;
    if (s->getLevelMode()) {
        zone.from = s->getBottom();
        zone.to = s->getTop();
    } else {
        zone.from = s->getLowerLevel();
        zone.to = s->getUpperLevel();
    }
    return zone;
}

// --- Joists, groups and floors

void SlabMediator::addSlabBeam(const SlabBeamRecord& record)
{
    logic_model::Slab* s = slab(record.slab);
    logic_model::Profile* profile = activeJoistProfile();
    if (!s || !profile)
        return;
    // The record's level is the joist's top, while the joist is laid by its underside: a top at
    // 2800 with a section 200 high is laid at 2600.
    const double height = record.level - profile->getBeamProfile(logic_model::Profile::kFullSection)->getRowHeight();
    s->addCoverBeam(atHeight(record.p1, height), atHeight(record.p2, height), profile);
    updateBeamGroupMarks();
}

// Besides a bad step, infinite corners must be turned away, since minus infinity plus a step is
// still minus infinity and the laying loop would not end.
void SlabMediator::fillSlabSquare(int index, const Point& p1, const Point& p2, const SlabFillParams& f)
{
    // A step of zero or less would never reach the far edge.
    if (f.step <= 0 || !finite(f) || !std::isfinite(p1.x) || !std::isfinite(p1.y) || !std::isfinite(p2.x) ||
        !std::isfinite(p2.y))
        return;
    logic_model::HouseUpdateGuard bracket;
    logic_model::Slab* s = slab(index);
    logic_model::Profile* profile = activeJoistProfile();
    if (!s || !profile)
        return;
    const logic_model::BeamProfile& section = *profile->getBeamProfile(logic_model::Profile::kFullSection);
    const double width = section.getWidth();
    const double height = f.topLevel - section.getRowHeight();
    // Offsets belong to edges, not to the direction of laying, so they swap roles with it. With
    // offsets 100 and 300 across 0 to 3000, width 50 and step 500, vertical joists from the first
    // edge stand at 100, 600 to 2600, then 2700; from the other edge at 2700, 2200 to 200, then
    // 100.
    const int a = f.fromFirstEdge ? f.offsetFirst : f.offsetSecond;
    const int b = f.fromFirstEdge ? f.offsetSecond : f.offsetFirst;
    if (f.vertical) {
        for (double p : fillPositions(p1.x, p2.x, f.fromFirstEdge, a, b, f.step, width))
            s->addCoverBeam(atHeight(Point(p, p1.y - f.overhangStart), height),
                            atHeight(Point(p, p2.y + f.overhangEnd), height), profile);
    } else {
        // Horizontal joists are laid from the upper edge first.
        for (double q : fillPositions(p1.y, p2.y, !f.fromFirstEdge, a, b, f.step, width))
            s->addCoverBeam(atHeight(Point(p1.x - f.overhangStart, q), height),
                            atHeight(Point(p2.x + f.overhangEnd, q), height), profile);
    }
    updateBeamGroupMarks();
}

// Works like fillSlabSquare over the outline's bounding box, but hands each line to the slab along
// with the outline instead of adding joists itself. Fewer than three points enclose no area and
// lay nothing.
void SlabMediator::fillSlabOutline(const SlabOutlineFill& record)
{
    const SlabFillParams& f = record.params;
    if (f.step <= 0 || !finite(f) || record.outline.size() < 3)
        return;
    logic_model::HouseUpdateGuard bracket;
    logic_model::Slab* s = slab(record.slab);
    logic_model::Profile* profile = activeJoistProfile();
    if (!s || !profile)
        return;
    // Starting both corners at a real point avoids sentinel values; the size check above
    // guarantees that there is one.
    Point low = record.outline.front(), high = low;
    for (const Point& p : record.outline) {
        low.x = std::min(low.x, p.x);
        low.y = std::min(low.y, p.y);
        high.x = std::max(high.x, p.x);
        high.y = std::max(high.y, p.y);
    }
    const logic_model::BeamProfile& section = *profile->getBeamProfile(logic_model::Profile::kFullSection);
    const double width = section.getWidth();
    const double height = f.topLevel - section.getRowHeight();
    const int a = f.fromFirstEdge ? f.offsetFirst : f.offsetSecond;
    const int b = f.fromFirstEdge ? f.offsetSecond : f.offsetFirst;
    logic_model::SlabBeamLine line;
    for (const Point& p : record.outline)
        line.outline.push_back(atHeight(p, height));
    // Closes the outline by repeating its first point, so four corners become five points.
    line.outline.push_back(line.outline.front());
    // The overhangs travel as separate fields and are not added to the line's ends, which stay on
    // the bounding box. Only first and second change from one position to the next.
    line.startExtension = f.overhangStart;
    line.endExtension = f.overhangEnd;
    if (f.vertical) {
        for (double p : fillPositions(low.x, high.x, f.fromFirstEdge, a, b, f.step, width)) {
            line.first = atHeight(Point(p, low.y), height);
            line.second = atHeight(Point(p, high.y), height);
            s->layBeamsAlongX(line);
        }
    } else {
        for (double q : fillPositions(low.y, high.y, !f.fromFirstEdge, a, b, f.step, width)) {
            line.first = atHeight(Point(low.x, q), height);
            line.second = atHeight(Point(high.x, q), height);
            s->layBeamsAlongZ(line);
        }
    }
    updateBeamGroupMarks();
}

// The regrouping runs once after the whole list is removed, and the marks are refreshed last from
// the resulting part numbers.
void SlabMediator::deleteSlabBeams(int index, const BeamList& beams)
{
    logic_model::Slab* s = slab(index);
    if (!s || beams.empty())
        return;
    logic_model::HouseUpdateGuard bracket;
    for (logic_model::CoverBeam* beam : beams)
        s->removeCoverBeam(beam);
    house().groupSlabBeams();
    updateBeamGroupMarks();
}

void SlabMediator::setLevelOfSelection(const model_editor::ViewList& beamViews,
                                       const model_editor::ViewList& floorViews, int index)
{
    std::vector<logic_model::CoverBeam*> beams;
    std::vector<logic_model::Floor*> floors;
    std::vector<double> levels;
    for (const auto& view : beamViews) {
        auto* beam = const_cast<logic_model::CoverBeam*>(elementOf<logic_model::CoverBeam>(view));
        beams.push_back(beam);
        levels.push_back(beam->getTopLevel());
    }
    for (const auto& view : floorViews) {
        auto* floor = const_cast<logic_model::Floor*>(elementOf<logic_model::Floor>(view));
        floors.push_back(floor);
        levels.push_back(floor->getLevel());
    }
    // Used as the common level when the selected levels differ; an invalid index counts as level
    // 0.
    const double slabLevel = isValidSlab(index) ? getSlabLevel(index) : 0.0;
    double common = 0.0;
    // Every level is compared with the first. Joists at 2600 and 2600 give 2600; 2600 and 2700 on
    // a slab at 2800 give 2800, so the dialog opens with an offset of 0 from the slab.
    if (!levels.empty()) {
        common = levels.front();
        for (double level : levels)
            if (std::fabs(level - levels.front()) > kLevelTolerance)
                common = slabLevel;
    }
    // The offset is taken from the already rounded slab level, so the whole numbers shown agree:
    // slab 2800 and common level 2600 give -200 and 2600.
    BeamLevelRequest request;
    request.slabLevel = std::round(slabLevel);
    request.fromSlab = std::round(common - request.slabLevel);
    request.fromBase = std::round(common);
    // The dialog is asked even when nothing is selected, and its answer is then dropped. The guard
    // comes after it, so cancelling leaves no undo step.
    if (!mediatorDialogs().askBeamLevel(request) || (beams.empty() && floors.empty()))
        return;
    logic_model::HouseUpdateGuard bracket;
    // Only fromBase is read back. It was rounded beforehand, so confirming an unchanged 2600.4
    // writes 2600.
    for (logic_model::CoverBeam* beam : beams)
        beam->setTopLevel(request.fromBase);
    for (logic_model::Floor* floor : floors)
        floor->setLevel(request.fromBase);
}

void SlabMediator::setProfileOfSelectedBeams(logic_model::Profile* profile)
{
    model_editor::ViewList selected;
    // Asking for this one kind of view is what makes the unchecked cast to CoverBeam below valid.
    editorManager().getSelectedViews(model_editor::kSlabBeamKind, selected);
    if (!profile || selected.empty())
        return;
    logic_model::HouseUpdateGuard bracket;
    for (const auto& view : selected)
        const_cast<logic_model::CoverBeam*>(elementOf<logic_model::CoverBeam>(view))->setProfile(profile);
}

// Does not call updateBeamGroupMarks; a caller that wants the mark to carry the part number calls
// it afterwards.
void SlabMediator::addBeamsGroup(const BeamsGroupRecord& r)
{
    logic_model::Slab* s = slab(r.slab);
    if (!s)
        return;
    logic_model::HouseUpdateGuard bracket;
    s->addBeamsGroup(r.slab, r.beamIndices, r.extent, r.orientation, r.text, r.position);
}

void SlabMediator::deleteBeamsGroups(int index, const GroupList& groups)
{
    logic_model::Slab* s = slab(index);
    if (!s || groups.empty())
        return;
    logic_model::HouseUpdateGuard bracket;
    for (logic_model::SlabBeamsGroup* group : groups) {
        // Looks the group up by pointer among this slab's own groups, so one that is not there is
        // skipped. The search stops after a removal because the count and indices have changed.
        for (int i = 0; i < s->getBeamsGroupsCount(); ++i) {
            if (s->getBeamsGroup(i) == group) {
                s->removeBeamsGroup(group);
                break;
            }
        }
    }
}

// Walks every group of every slab, since one edit can change part numbers anywhere in the house. A
// group is represented by its first joist alone.
void SlabMediator::updateBeamGroupMarks()
{
    logic_model::House& h = house();
    for (int i = 0; i < h.getSlabsCount(); ++i) {
        logic_model::Slab& s = *h.getSlab(i);
        for (int g = 0; g < s.getBeamsGroupsCount(); ++g) {
            logic_model::SlabBeamsGroup& group = *s.getBeamsGroup(g);
            if (group.getBeamIndices()->empty())
                continue;
            const logic_model::CoverBeam* beam = s.getCoverBeam(group.getBeamIndices()->front());
            const int n = beam ? h.getSlabBeamPartNumber(beam) : 0;
            // With no such joist or no part number yet, the group keeps its earlier mark. The slab
            // index is written again as well, because removing a slab can shift those after it.
            if (n > 0) {
                group.setSlabIndex(i);
                group.setNumber(n);
            }
        }
    }
}

void SlabMediator::addFloor(int index, const logic_model::Floor& floor)
{
    if (logic_model::Slab* s = slab(index))
        s->addFloor(floor);
}

void SlabMediator::deleteFloors(int index, const FloorList& floors)
{
    logic_model::Slab* s = slab(index);
    if (!s || floors.empty())
        return;
    logic_model::HouseUpdateGuard bracket;
    for (logic_model::Floor* floor : floors)
        s->removeFloor(floor);
}

void SlabMediator::editFloorThickness(const FloorList& floors)
{
    if (floors.empty())
        return;
    // The dialog starts from the first floor's thickness, and its answer goes to all the floors
    // even if they differed before.
    double thickness = floors.front()->getThickness();
    if (!mediatorDialogs().editFloorThickness(thickness))
        return;
    logic_model::HouseUpdateGuard bracket;
    for (logic_model::Floor* floor : floors)
        floor->setThickness(thickness);
}

void SlabMediator::moveSelection(const BeamList& beams, const FloorList& floors,
                                 const math::geometry2D::Vector& shift)
{
    if (beams.empty() && floors.empty())
        return;
    logic_model::HouseUpdateGuard bracket;
    const math::geometry3D::Affine m = planShift(shift);
    // Both ends are computed from the old position before setGuidePoints changes the joist.
    for (logic_model::CoverBeam* beam : beams)
        beam->setGuidePoints(beam->getStartPoint() * m, beam->getEndPoint() * m);
    for (logic_model::Floor* floor : floors)
        floor->setOutline(transformed(floor->getOutline(), m));
}

void SlabMediator::copySelection(int index, const BeamList& beams, const FloorList& floors,
                                 const math::geometry2D::Vector& shift)
{
    logic_model::Slab* s = slab(index);
    if (!s || (beams.empty() && floors.empty()))
        return;
    logic_model::HouseUpdateGuard bracket;
    const math::geometry3D::Affine m = planShift(shift);
    for (logic_model::CoverBeam* beam : beams) {
        // Taken from the source joist before the list grows, so the copy's position does not
        // depend on what the push does.
        const Point3 start = beam->getStartPoint() * m, end = beam->getEndPoint() * m;
        s->getCoverBeams().push_back(*beam);
        logic_model::CoverBeam& copy = s->getCoverBeams().back();
        // The source may belong to another slab, so the copy is tied to the slab that now holds
        // it.
        copy.setParent(s);
        copy.setGuidePoints(start, end);
    }
    for (logic_model::Floor* floor : floors) {
        logic_model::Floor copy(*floor);
        copy.setOutline(transformed(floor->getOutline(), m));
        s->addFloor(copy);
    }
}

// The angle is in degrees. Turning a joist from (0, 0) to (0, 4000) by 90 about (0, 2000) puts its
// ends at x -2000 and 2000 on y 2000. Heights stay as they were, since the turn is about the
// vertical and the pivot's own height cancels out.
void SlabMediator::rotateSelection(const BeamList& beams, const FloorList& floors, const Point& centre, double angle)
{
    if (beams.empty() && floors.empty())
        return;
    const Point3 pivot = Logic2DMediatorImpl::toModelPoint(centre);
    // Applied right to left: to the pivot, turned about the vertical, back.
    const math::geometry3D::Affine m = math::geometry3D::translation(pivot.x(), pivot.y(), pivot.z()) *
                                       math::geometry3D::Affine::rotationY(angle) *
                                       math::geometry3D::translation(-pivot.x(), -pivot.y(), -pivot.z());
    logic_model::HouseUpdateGuard bracket;
    for (logic_model::CoverBeam* beam : beams)
        beam->setGuidePoints(beam->getStartPoint() * m, beam->getEndPoint() * m);
    for (logic_model::Floor* floor : floors)
        floor->setOutline(transformed(floor->getOutline(), m));
}

}  // namespace View2D
