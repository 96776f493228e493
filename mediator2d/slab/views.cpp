// The read-only side of the slab part: the views of a slab plan and the slab
// quantities of the part lists.
#include <cmath>

#include <boost/make_shared.hpp>

#include "geometry/lines/lines3d.h"
#include "geometry/polygons/polygon3d.h"
#include "geometry/values/numeric.h"
#include "mediator2d/logic_2d_mediator.h"
#include "mediator2d/slab/slab_mediator.h"
#include "mediator2d/walls/walls_mediator.h"
#include "model/core/floor.h"
#include "model/core/house.h"
#include "model/core/slab.h"
#include "model/core/slab_beams_group.h"
#include "model/walls/beam_profile.h"
#include "model/walls/cover_beam.h"
#include "model/walls/cut_length.h"
#include "view2d/annotations/text_label.h"
#include "view2d/elements/slabs/floor_view.h"
#include "view2d/elements/slabs/slab_beam_view.h"
#include "view2d/elements/slabs/slab_group_view.h"

namespace View2D {

namespace {

// Records of the joist list agree when their sizes agree this closely.
constexpr double kSizeTolerance = 0.00001;

// There is no null test here, so a current house must exist before anything below calls this.
logic_model::House& house() { return *logic_model::currentHouse(); }

// Two joists share a row only when all six values agree; count is left out because it is the tally
// itself. Widths of 50 and 50.000001 agree, 50 and 50.0001 do not. Lengths go through math::round
// first, so small differences in cut length need not split a row.
bool sameRecord(const CoverBeamRecord& a, const CoverBeamRecord& b)
{
    return std::fabs(a.height - b.height) <= kSizeTolerance && math::round(a.length, 0) == math::round(b.length, 0) &&
           a.name == b.name && std::fabs(a.width - b.width) <= kSizeTolerance && a.mark == b.mark &&
           std::fabs(a.area - b.area) <= kSizeTolerance;
}

// A number of zero or less means no number is shown: "БП" with 3 gives "БП3", with 0 it stays
// "БП".
std::string partMark(const std::string& abbreviation, int number)
{
    return number > 0 ? abbreviation + std::to_string(number) : abbreviation;
}

}  // namespace

// Appends to the list and keeps what is in it, so a caller that adds the underlay first has the
// slab's own views after it. An invalid index adds nothing.
void SlabMediator::makeViews(int index, model_editor::ViewList& views)
{
    if (!isValidSlab(index))
        return;
    makeBeamViews(index, views);
    makeFloorViews(index, views);
    makeGroupViews(index, views);
}

void SlabMediator::makeBeamViews(int index, model_editor::ViewList& views)
{
    if (!isValidSlab(index))
        return;
    // The joists' points are in house coordinates, the zone in the slab's.
    const double shift = house().getSlab(index)->localTransform().m[3][1];
    const SlabZone zone = getZone(index);
    // A zone of 2600 to 2800 with a shift of 300 is searched as 2900 to 3100, which can be
    // compared with the joists' own y.
    const double from = zone.from + shift, to = zone.to + shift;
    // All slabs are searched, since a joist that belongs to another slab may still reach into this
    // zone.
    for (int i = 0; i < house().getSlabsCount(); ++i) {
        for (logic_model::CoverBeam& beam : house().getSlab(i)->getCoverBeams()) {
            const double y = beam.getStartPoint().y();
            // The start point is taken as the middle of the joist's height: a row height of 200 at
            // y 2700 covers 2600 to 2800.
            const double half = beam.getBeamProfile()->getRowHeight() / 2.0;
            // The view gets the address of the joist, not a copy. The flag is true just for joists
            // of the slab being shown.
            if (math::intervalsOverlap(y - half, y + half, from, to))
                views.push_back(boost::make_shared<SlabBeamView>(&beam, i == index));
        }
    }
}

void SlabMediator::makeFloorViews(int index, model_editor::ViewList& views)
{
    if (!isValidSlab(index))
        return;
    const SlabZone zone = getZone(index);
    for (int i = 0; i < house().getSlabsCount(); ++i) {
        logic_model::Slab& s = *house().getSlab(i);
        for (int f = 0; f < s.getFloorsCount(); ++f) {
            logic_model::Floor& floor = *s.getFloor(f);
            // A floor rises from its level by its thickness, so level 2800 and thickness 50 span
            // 2800 to 2850. As with the joists, the flag marks the shown slab's own floors.
            if (math::intervalsOverlap(floor.getLevel(), floor.getLevel() + floor.getThickness(), zone.from, zone.to))
                views.push_back(boost::make_shared<FloorView>(&floor, i == index));
        }
    }
}

// Unlike joists and floors, groups come from this slab alone and are not tested against the zone.
void SlabMediator::makeGroupViews(int index, model_editor::ViewList& views)
{
    if (!isValidSlab(index))
        return;
    logic_model::Slab& s = *house().getSlab(index);
    for (int g = 0; g < s.getBeamsGroupsCount(); ++g)
        views.push_back(boost::make_shared<SlabGroupView>(s.getBeamsGroup(g)));
}

// Kept out of makeViews so that a caller can treat the walls and columns apart, for example
// disable them before adding the slab's views.
void SlabMediator::makeUnderlayViews(int index, model_editor::ViewList& views)
{
    if (!isValidSlab(index))
        return;
    const SlabZone zone = getZone(index);
    mediator->walls->makeWallViewsForLevel(views, zone.from, zone.to, math::Extent());
    mediator->walls->makeColumnViewsForLevel(views, zone.from, zone.to, math::Extent());
}

void SlabMediator::addAxisViews(model_editor::EditorViewSet& set, const std::optional<math::Extent>& drawing)
{
    mediator->walls->addAxisViews(set, drawing);
}

// Adds up the outlines one by one, so floors that overlap are counted twice. An invalid index
// gives 0.
double SlabMediator::getFloorsArea(int index) const
{
    if (!isValidSlab(index))
        return 0.0;
    const logic_model::Slab& s = *house().getSlab(index);
    double area = 0.0;
    for (int f = 0; f < s.getFloorsCount(); ++f)
        area += math::geometry3D::polygonArea(s.getFloor(f)->getOutlineRef());
    return area;
}

double SlabMediator::getAllFloorsArea() const
{
    double area = 0.0;
    for (int i = 0; i < house().getSlabsCount(); ++i)
        area += getFloorsArea(i);
    return area;
}

double SlabMediator::getFloorsVolume(int index) const
{
    if (!isValidSlab(index))
        return 0.0;
    const logic_model::Slab& s = *house().getSlab(index);
    double volume = 0.0;
    // Thickness may differ from floor to floor, so it is multiplied in per floor and not applied
    // to the summed area. An outline of 3900 by 2900 with thickness 50 adds 565500000.
    for (int f = 0; f < s.getFloorsCount(); ++f)
        volume += math::geometry3D::polygonArea(s.getFloor(f)->getOutlineRef()) * s.getFloor(f)->getThickness();
    return volume;
}

double SlabMediator::getAllFloorsVolume() const
{
    double volume = 0.0;
    for (int i = 0; i < house().getSlabsCount(); ++i)
        volume += getFloorsVolume(i);
    return volume;
}

// The list is not cleared first, so calls for several slabs with one list merge their equal joists
// into common rows. An invalid index leaves it as it was.
void SlabMediator::fillCoveringsTable(int index, std::list<CoverBeamRecord>& records) const
{
    if (!isValidSlab(index))
        return;
    for (const logic_model::CoverBeam& beam : house().getSlab(index)->getCoverBeams()) {
        const logic_model::BeamProfile& section = *beam.getBeamProfile();
        CoverBeamRecord record;
        record.name = section.name;
        record.height = section.getRowHeight();
        record.width = section.getWidth();
        record.length = logic_model::cutLength(beam);
        // The mark takes part in the comparison below, so joists of equal size but different part
        // numbers get separate rows.
        record.mark = partMark(section.abbreviation, house().getSlabBeamPartNumber(&beam));
        record.area = section.getArea();
        bool counted = false;
        for (CoverBeamRecord& known : records) {
            if (sameRecord(known, record)) {
                ++known.count;
                counted = true;
                break;
            }
        }
        // The first joist of its kind brings a row with the record's default count; each later one
        // raises that count by one.
        if (!counted)
            records.push_back(record);
    }
}

}  // namespace View2D
