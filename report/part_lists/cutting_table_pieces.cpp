/*
 * Supplies the shared pieces of the cutting tables: columns and header of a map, the cells of a
 * totals row, machining notes and sort orders. The header is built from the same format string and
 * project settings as the columns, so that cells and widths agree. Notes are composed from the bar
 * down: each part gets its place on the bar, its end types are noted, and then each of its
 * notches, with positions mirrored for a reversed part. The comparisons rest on the half kind, cut
 * length, mark and course of the parts.
 */
#include "report/part_lists/cutting_table_pieces.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "geometry/values/numeric.h"
#include "geometry/values/number_text.h"
#include "model/core/project.h"
#include "model/walls/beam.h"
#include "model/walls/beam_end.h"
#include "model/walls/beam_profile.h"
#include "model/walls/beams_row.h"
#include "model/walls/common_beam.h"
#include "model/walls/cut_length.h"
#include "model/walls/dish.h"
#include "report/part_lists/part_list_blocks.h"

namespace logic_model {
namespace report {
namespace {

using View2D::Service::numberToString;

void addCentredCell(const std::string& text, TableRow& row) { addTextCell(makeLabel(text), row, 1, 2, 1); }

// Null for an unknown code, which makes the header skip it instead of adding an empty cell.
const char* mapCodeHeader(char digit)
{
    switch (digit) {
    case '1':
        return "Эскиз";
    case '2':
        return "Марк";
    case '3':
        return "Длина";
    case '4':
        return "Отход";
    case '5':
        return "Ост";
    default:
        return nullptr;
    }
}

std::string whole(double value) { return numberToString(value, 0); }

// Rounded to whole millimetres like the notch positions, so that mirroring one against the other
// gives a whole number.
double roundedLength(const CommonBeam& part) { return math::round(cutLength(part), 0); }

const BeamProfile* sectionOf(const CommonBeam& part) { return part.getBeamProfile(); }

// The notes of one notch on a wall log.
std::string notchNote(const Dish& notch, int position, int count, double length, bool reversed,
                      double sectionHeight)
{
    // Positions are turned into distances from the left end of the part as it lies on the bar. On
    // a reversed part of 3000, a notch at 2950 becomes 50.
    double at = math::round(notch.getPosition(), 0);
    if (reversed)
        at = length - at;
    const double halfWidth = notch.getWidth() / 2.0;
    // An end is named only where another part adjoins it: the first part has no left neighbour and
    // the last no right one. With a width of 200 and a distance of 50, the second part gets the
    // left end note, while the first gets the distance, 50.
    auto halfBowl = [&](const std::string& side) {
        if (position != 1 && halfWidth > at)
            return side + " получашка на левом торце\r\n";
        if (position != count && length - halfWidth < at)
            return side + " получашка на правом торце\r\n";
        return side + " получашка на " + whole(at) + "мм\r\n";
    };
    switch (notch.getKind()) {
    case Dish::kLowerHalfBowl:
        return halfBowl("Нижняя");
    case Dish::kUpperHalfBowl:
        return halfBowl("Верхняя");
    case Dish::kBowl:
        // Unlike half bowls, a full bowl is noted at either end whatever the part's place on the
        // bar, and not at all in between. The limits are inclusive: a width of 200 at 100 still
        // counts as the left end.
        if (halfWidth >= at)
            return "Чашка на левом торце(" + whole(at) + "мм)\r\n";
        if (length - halfWidth <= at)
            return "Чашка на правом торце(" + whole(at) + "мм)\r\n";
        return "";
    case Dish::kDovetail:
        if (notch.getFlag())
            return "Чаша ласточкин хвост спереди на " + whole(notch.getPosition()) + "мм\r\n";
        // A socket of no size, or one cut through the whole log, is no
        // machining of its own.
        if (math::isZero(notch.getSize1(), 0.00001) || math::isEqual(notch.getDepth(), sectionHeight, 0.00001))
            return "";
        return "Чаша ласточкин хвост сзади на " + whole(at) + "мм\r\n";
    default:
        return "";
    }
}

// A bar without parts yields the largest int. A part outside a course counts as course 0 and so
// pulls its bar to the lowest value.
int lowestCourse(const CuttingBar& bar)
{
    int lowest = std::numeric_limits<int>::max();
    for (const CommonBeam* part : bar.parts)
        lowest = std::min(lowest, partCourse(*part));
    return lowest;
}

}  // namespace

int partHalfKind(const CommonBeam& part)
{
    const BeamProfile* section = sectionOf(part);
    return section ? section->halfPart : 0;
}

int partCourse(const CommonBeam& part)
{
    const auto* course = dynamic_cast<const BeamsRow*>(part.getParent());
    return course ? course->getIndexInWall() : 0;
}

bool setupCuttingMapColumns(const std::string& reportFormat, Table& table)
{
    // The conditions for the optional columns, reportKind 0 and a nonzero machineType, are
    // repeated in buildCuttingMapHeader; change both together, or the cells no longer match the
    // widths.
    const auto& params = getProjectParams();
    std::vector<double> widths{200};
    if (params.optimization.reportKind == 0)
        widths.push_back(500);
    std::vector<int> groups(widths.size(), Table::kTextColumn);
    const struct {
        const char* code;
        double width;
        int group;
    } fixed[] = {{"%1", 4000, Table::kPictureColumn},
                 {"%2", 900, Table::kTextColumn},
                 {"%3", 600, Table::kTextColumn},
                 {"%4", 1000, Table::kTextColumn},
                 {"%5", 900, Table::kTextColumn}};
    // Widths follow the order of this list, whereas header cells follow the order of codes in the
    // format. The two agree when the format names its codes in ascending order, each once. For
    // "%1%3" with reportKind 0 and no machine the widths are 200, 500, 4000 and 600.
    for (const auto& column : fixed) {
        if (reportFormat.find(column.code) == std::string::npos)
            continue;
        widths.push_back(column.width);
        groups.push_back(column.group);
    }
    if (params.machine.machineType != 0) {
        widths.push_back(900);
        groups.push_back(Table::kTextColumn);
    }
    table.setColumns(static_cast<int>(widths.size()), widths.data(), groups.data());
    buildCuttingMapHeader(reportFormat, table);
    return true;
}

void buildCuttingMapHeader(const std::string& reportFormat, Table& table)
{
    const auto& params = getProjectParams();
    TableRow row;
    addCentredCell("№", row);
    if (params.optimization.reportKind == 0)
        addCentredCell("№", row);
    // Comparing i + 1 with the size keeps the look at the next character inside the string and
    // also copes with an empty format, where size() - 1 would wrap round.
    for (std::size_t i = 0; i + 1 < reportFormat.size(); ++i) {
        if (reportFormat[i] != '%')
            continue;
        if (const char* header = mapCodeHeader(reportFormat[i + 1]))
            addCentredCell(header, row);
    }
    if (params.machine.machineType != 0)
        addCentredCell("Примечание", row);
    table.addRowCopy(row);
}

// Appends to the row without adding it to a table. The record's volumes come in as mm³ and are
// converted only for display.
void addCuttingTotalsRow(const CuttingTotalsRecord& record, TableRow& row, bool blankFirst)
{
    const double toCubicMetres = 0.000000001;
    addCentredCell(blankFirst ? " " : whole(record.stockLength), row);
    addCentredCell(whole(record.barCount), row);
    addCentredCell(whole(record.totalStockLength), row);
    addCentredCell(numberToString(record.stockVolume * toCubicMetres, 3), row);
    addCentredCell(whole(record.partCount), row);
    addCentredCell(whole(record.partsLength), row);
    addCentredCell(numberToString(record.partsVolume * toCubicMetres, 3), row);
    addCentredCell(whole(record.cutLossLength), row);
    addCentredCell(numberToString(record.cutLossVolume * toCubicMetres, 3), row);
    addCentredCell(whole(record.remainderLength), row);
    addCentredCell(numberToString(record.remainderVolume * toCubicMetres, 3), row);
}

std::string describeLogMachining(int mode, int position, int count, const CommonBeam& part)
{
    // The single blank doubles as the "no note" mark that describeBarMachining compares with, so
    // both must change together.
    std::string note = " ";
    if (mode != 1 || part.getKind() != CommonBeam::kLogKind)
        return note;
    // Reversal swaps the ends: the start end lies on the right of a reversed part, so its note
    // names the right end.
    const bool reversed = part.isReversed();
    const BeamEnd* start = part.getStartEnd();
    const BeamEnd* finish = part.getFinishEnd();
    if (start && start->getKind() != 0)
        note += reversed ? "Доработка правый торец\r\n" : "Доработка левый торец\r\n";
    if (finish && finish->getKind() != 0)
        note += reversed ? "Доработка левый торец\r\n" : "Доработка правый торец\r\n";
    const auto* log = dynamic_cast<const Beam*>(&part);
    if (!log)
        return note;
    const double length = roundedLength(part);
    const BeamProfile* section = sectionOf(part);
    // Without a section the height is 0, and the cut-through test for dovetails then matches only
    // a depth of 0.
    const double height = section ? section->getFullHeight() : 0.0;
    for (const auto& notch : log->getDishes())
        if (notch)
            note += notchNote(*notch, position, count, length, reversed, height);
    return note;
}

std::string describeBarMachining(int mode, const CuttingBar& bar)
{
    std::string text;
    const int count = static_cast<int>(bar.parts.size());
    int position = 0;
    for (const CommonBeam* part : bar.parts) {
        // Counted before parts without a note are skipped, since the notches need the true place
        // on the bar.
        ++position;
        const std::string note = describeLogMachining(mode, position, count, *part);
        if (note == " ")
            continue;
        text += part->getLabel() + (part->isReversed() ? "*" : "") + ":\r\n" + note;
    }
    return text;
}

// Considers courses only when both bars hold parts and the first part of a is a wall log;
// otherwise neither bar is put ahead by this call.
bool compareBarsByLowestCourse(const CuttingBar& a, const CuttingBar& b)
{
    if (a.parts.empty() || b.parts.empty() || a.parts.front()->getKind() != CommonBeam::kLogKind)
        return false;
    return lowestCourse(a) < lowestCourse(b);
}

// Puts the bar with the longest leftover first.
bool compareBarsByRemaining(const CuttingBar& a, const CuttingBar& b) { return a.remaining > b.remaining; }

// Every group compared here or below must hold at least one log, as front() on an empty group is
// undefined.
bool compareGroupsByHalfKind(const LogGroup& a, const LogGroup& b)
{
    return partHalfKind(*a.front()) < partHalfKind(*b.front());
}

bool compareGroupsByLength(const LogGroup& a, const LogGroup& b)
{
    return partHalfKind(*a.front()) == partHalfKind(*b.front()) && cutLength(*a.front()) < cutLength(*b.front());
}

// Lengths that round to the same millimetre count as equal, so 2999.6 and 3000.3 are ordered by
// mark if their half kinds match. Otherwise the unrounded lengths decide.
bool compareGroupsByLengthAndLabel(const LogGroup& a, const LogGroup& b)
{
    const Beam& first = *a.front();
    const Beam& second = *b.front();
    if (math::round(cutLength(first), 0) == math::round(cutLength(second), 0) &&
        partHalfKind(first) == partHalfKind(second))
        return markComesFirst(first.getLabel(), second.getLabel());
    return compareGroupsByLength(a, b);
}

}  // namespace report
}  // namespace logic_model
