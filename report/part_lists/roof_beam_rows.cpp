/*
 * Counts the members of one roof into table rows, one row per kind. Each of the three fill
 * functions walks one collection of the roof and hands its members to a shared helper, which
 * either raises the count of a matching row or appends a new one. Nothing is cleared first, so
 * rows already in the list take part in the matching and calls for several roofs add up.
 */
#include "report/part_lists/roof_beam_rows.h"

#include <algorithm>

#include "geometry/values/numeric.h"
#include "model/core/house.h"
#include "model/roof/enda_beam.h"
#include "model/roof/ridge_beam.h"
#include "model/roof/roof.h"
#include "model/roof/roof_beam.h"
#include "model/roof/truss.h"
#include "model/walls/beam_profile.h"

namespace logic_model {
namespace report {
namespace {

Roof* roofAt(int index)
{
    House* house = currentHouse();
    if (!house || index < 0 || index >= house->getRoofsCount())
        return nullptr;
    return house->getRoof(index);
}

// The length is compared in whole millimetres: 2999.6 and 3000.4 both round to 3000 and share a
// row, which keeps the length of the first member that came.
void addMember(const CommonBeam& member, std::list<RoofBeamTableRow>& rows)
{
    const BeamProfile* section = member.getBeamProfile();
    RoofBeamTableRow row;
    // A member without a section is still counted, with an empty name and zero sizes.
    row.profileName = section ? section->name : std::string();
    row.rowHeight = section ? section->getRowHeight() : 0.0;
    row.width = section ? section->getWidth() : 0.0;
    row.length = member.getLength();
    row.area = section ? section->getArea() : 0.0;
    row.count = 1;
    row.mark = member.getLabel();
    auto same = std::find_if(rows.begin(), rows.end(), [&](const RoofBeamTableRow& r) {
        return math::isEqual(r.rowHeight, row.rowHeight, 0.00001) &&
               math::round(r.length, 0) == math::round(row.length, 0) && r.profileName == row.profileName &&
               math::isEqual(r.width, row.width, 0.00001) && r.mark == row.mark;
    });
    if (same != rows.end())
        ++same->count;
    else
        rows.push_back(row);
}

}  // namespace

// Members of different trusses meet in the same rows, so two equal trusses double the counts, not
// the rows.
void fillTrussesTable(int roofIndex, std::list<RoofBeamTableRow>& rows)
{
    if (Roof* roof = roofAt(roofIndex))
        for (const Truss* truss : roof->getTrusses())
            for (const RoofBeam* member : truss->getBeams())
                addMember(*member, rows);
}

void fillEndaBeamsTable(int roofIndex, std::list<RoofBeamTableRow>& rows)
{
    if (Roof* roof = roofAt(roofIndex))
        for (const EndaBeam* beam : roof->getEndaBeams())
            addMember(*beam, rows);
}

void fillRidgeBeamsTable(int roofIndex, std::list<RoofBeamTableRow>& rows)
{
    if (Roof* roof = roofAt(roofIndex))
        for (const RidgeBeam* beam : roof->getRidgeBeams())
            addMember(*beam, rows);
}

}  // namespace report
}  // namespace logic_model
