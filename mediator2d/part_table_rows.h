#pragma once
// Counting parts into table rows: parts of one profile, section, mark and
// length (to the whole millimetre) are one row.
#include <list>

#include "geometry/values/numeric.h"
#include "model/walls/beam_profile.h"
#include "model/walls/common_beam.h"
#include "model/walls/cut_length.h"

namespace View2D {

// Equal sections read from the library differ only by rounding noise.
constexpr double kTableSizeTolerance = 0.00001;

// A row of count 1 for the part: its section's name, row height, width and
// area, its length and mark.
template <class Row>
Row partTableRow(const logic_model::CommonBeam& part)
{
    const logic_model::BeamProfile* section = part.getBeamProfile();
    Row row;
    row.profileName = section->name;
    row.rowHeight = section->getRowHeight();
    row.width = section->getWidth();
    row.area = section->getArea();
    row.length = logic_model::cutLength(part);
    row.mark = part.getLabel();
    row.count = 1;
    return row;
}

// The first row of equal row height, rounded length, profile name, width and
// mark counts the part once more; else the row is appended.
template <class Row>
void countTableRow(std::list<Row>& rows, const Row& row)
{
    for (Row& other : rows) {
        if (math::isEqual(other.rowHeight, row.rowHeight, kTableSizeTolerance) &&
            math::round(other.length, 0) == math::round(row.length, 0) && other.profileName == row.profileName &&
            math::isEqual(other.width, row.width, kTableSizeTolerance) && other.mark == row.mark) {
            ++other.count;
            return;
        }
    }
    rows.push_back(row);
}

}  // namespace View2D
