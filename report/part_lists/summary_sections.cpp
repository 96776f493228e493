/*
 * Gathers the parts of the current house into summary records and writes them as blocks of table
 * rows. The collect functions empty the record list they are given, turn groups or rows into
 * records and, where equal parts can occur, pass them through one merge step. The section builder
 * then prints such a list with a title and a volume total. The remaining functions keep no
 * records: they read the house or the mediator directly and append full-width or two-cell rows, or
 * nothing when there is no quantity to show. Sizes are in millimetres throughout and are converted
 * only for volumes, areas and running metres.
 */
#include "report/part_lists/summary_sections.h"

#include <algorithm>

#include <boost/make_shared.hpp>

#include "geometry/polygons/polygon3d.h"
#include "geometry/values/number_text.h"
#include "geometry/values/numeric.h"
#include "mediator2d/foundation/basement_mediator.h"
#include "mediator2d/logic_2d_mediator.h"
#include "mediator2d/plan/plan_mediator.h"
#include "mediator2d/slab/slab_mediator.h"
#include "mediator2d/walls/walls_mediator.h"
#include "model/core/house.h"
#include "model/core/profile.h"
#include "model/core/profile_library.h"
#include "model/core/project.h"
#include "model/walls/beam.h"
#include "model/walls/beam_profile.h"
#include "model/walls/cut_length.h"
#include "model/walls/embrasure.h"
#include "model/walls/house_axis.h"
#include "model/walls/substrate_beam.h"
#include "model/walls/wall.h"
#include "report/part_lists/part_list_blocks.h"

namespace logic_model {
namespace report {
namespace {

using View2D::Service::numberToString;
// From mm³ to m³: a bar of 150 x 200 x 6000 is 180000000 mm³, which gives 0.18.
constexpr double kCubicMetres = 0.000000001;
constexpr double kPi = 3.141592653589793;

View2D::Logic2DMediatorImpl& mediator() { return *View2D::Logic2DMediatorImpl::Instance(); }

// A row of one cell across the part list.
void addWideRow(Table& table, const View2D::Label2D& label, int span, int horizontal, double left, double top,
                double right, double bottom)
{
    DrawSnap drawing;
    drawing.addPrimitive(label);
    auto cell = boost::make_shared<TableCellSnap>(drawing);
    cell->setPaddings(left, top, right, bottom);
    cell->setHorizontalAlignment(horizontal);
    cell->setVerticalAlignment(1);
    // A span below one is raised to one, so the cell always covers at least one column.
    cell->setColSpan(std::max(span, 1));
    TableRow row;
    row.addCell(cell);
    table.addRowCopy(row);
}

// Both lengths are rounded before the comparison, so 2999.6 matches 3000.4, while 3000.4 and
// 3000.6 stay apart although they are closer.
bool lengthsMatch(double a, double b) { return math::isEqual(math::round(a, 0), math::round(b, 0), 0.00001); }

// Works for any group type with a name, width, length and mark. The height is left at zero for the
// caller to fill in; the area serves the volume alone and is not kept in the record.
template <class Group>
SummaryRecord groupRecord(const Group& group, double area, int count, int kind)
{
    SummaryRecord record;
    record.name = group.name;
    record.width = group.width;
    record.length = group.length;
    record.count = static_cast<unsigned>(count);
    record.mark = group.mark;
    record.kind = kind;
    record.value = area * group.length * count * kCubicMetres;
    record.runningLength = group.length * count;
    return record;
}

}  // namespace

// Records of different kinds are never joined. Dowels and the embedded board have no merge rule,
// so they are appended as they come. On a merge the existing record keeps its own length, mark and
// place in the list; only count, running length and volume grow.
void mergeSummaryRecord(const SummaryRecord& record, SummaryRecordList& records)
{
    for (SummaryRecord& existing : records) {
        if (existing.kind != record.kind)
            continue;
        // Wall logs merge by profile and name whatever their length, so the length left in the
        // record is just that of the first group. Half logs stay separate from whole ones because
        // their name carries a suffix.
        if (record.kind == SummaryRecord::kWallLogs) {
            if (existing.owner == record.owner && existing.name == record.name) {
                existing.count += record.count;
                existing.runningLength += record.runningLength;
                existing.value += record.value;
                return;
            }
            continue;
        }
        if (record.kind != SummaryRecord::kSlabBeams && record.kind != SummaryRecord::kColumns &&
            record.kind != SummaryRecord::kRoofBeams)
            continue;
        // The mark separates roof members only. Slab beams or columns of equal size and name but
        // different marks become one record under the first mark, so the order in which records
        // arrive decides which mark is shown.
        if (lengthsMatch(existing.length, record.length) && existing.name == record.name &&
            math::isEqual(existing.height, record.height, 0.00001) &&
            math::isEqual(existing.width, record.width, 0.00001) &&
            (record.kind != SummaryRecord::kRoofBeams || existing.mark == record.mark)) {
            existing.count += record.count;
            existing.runningLength += record.runningLength;
            existing.value += record.value;
            return;
        }
    }
    records.push_back(record);
}

// The groups of all axes are collected first and converted afterwards, since the same list is
// handed on from axis to axis. It stays filled for the caller. The embedded board is appended
// last, as a record of its own.
void collectWallLogRecords(const std::list<HouseAxis>& axes, std::list<LogGroup>& groups, SummaryRecordList& records)
{
    records.clear();
    groups.clear();
    for (const HouseAxis& axis : axes)
        mediator().walls->collectAxisBeams(axis.getStartPoint(), axis.getEndPoint(), groups, 0, 0);
    for (const LogGroup& group : groups) {
        if (group.empty())
            continue;
        // The first log stands for its whole group: its section and cut length are multiplied by
        // the group's size below. The empty check above must come first, because front() needs an
        // element.
        const Beam& log = *group.front();
        const BeamProfile* section = log.getBeamProfile();
        const Profile* profile = log.getLibraryProfile();
        // The name comes from the profile's full section even when the log is a half, so that both
        // share a base name and differ by the suffix. A log without a library profile uses its own
        // section for both roles.
        const BeamProfile* whole = profile ? profile->getBeamProfile(Profile::kFullSection) : section;
        if (!section || !whole)
            continue;
        SummaryRecord record;
        record.name = whole->name;
        if (section->halfPart != 0)
            record.name += section->round ? " полубревно" : " полубрус";
        record.width = section->getWidth();
        const BeamProfile* lowerHalf = profile ? profile->getBeamProfile(Profile::kLowerHalfSection) : section;
        // A half log takes the row height of the lower half section, a whole log its full height.
        record.height = section->halfPart != 0 && lowerHalf ? lowerHalf->getRowHeight() : whole->getFullHeight();
        record.length = cutLength(log);
        record.count = static_cast<unsigned>(group.size());
        record.round = section->round ? 1 : 0;
        record.halfKind = section->halfPart;
        record.mark = section->abbreviation;
        record.owner = profile;
        record.kind = SummaryRecord::kWallLogs;
        record.value = section->getArea() * cutLength(log) * group.size() * kCubicMetres;
        record.runningLength = cutLength(log) * group.size();
        mergeSummaryRecord(record, records);
    }

    House* house = currentHouse();
    // By now the wall records are complete, so leaving here only omits the board.
    if (!house || house->getSubstrateBeams().empty())
        return;
    // All substrate beams go into a single record: length and running length grow together, and
    // the volume is summed beam by beam with each beam's own width. A beam without a section adds
    // length but no volume.
    SummaryRecord board;
    board.name = "Закладная доска";
    board.mark = "ЗД";
    board.kind = SummaryRecord::kEmbeddedBoard;
    board.height = getProjectParams().basement.boardHeight;
    for (const SubstrateBeam& beam : house->getSubstrateBeams()) {
        const BeamProfile* section = beam.getBeamProfile();
        board.width = section ? section->getWidth() : 0.0;
        board.length += cutLength(beam);
        board.runningLength += cutLength(beam);
        board.count += 1;
        board.value += cutLength(beam) * board.width * board.height * kCubicMetres;
    }
    records.push_back(board);
}

void collectSlabBeamRecords(std::list<View2D::CoverBeamRecord>& groups, SummaryRecordList& records, int slabCount)
{
    records.clear();
    groups.clear();
    // The list is cleared once, before the loop, and then passed to the call for each slab from 0
    // to slabCount - 1.
    for (int i = 0; i < slabCount; ++i)
        mediator().slab->fillCoveringsTable(i, groups);
    // Sorting comes before merging because the merge keeps the first record's place and mark; the
    // section is then ordered by the earliest mark of each kind.
    groups.sort([](const View2D::CoverBeamRecord& a, const View2D::CoverBeamRecord& b) {
        return markComesFirst(a.mark, b.mark);
    });
    for (const auto& group : groups) {
        SummaryRecord record = groupRecord(group, group.area, group.count, SummaryRecord::kSlabBeams);
        record.height = group.height;
        mergeSummaryRecord(record, records);
    }
}

// Unlike the other collectors, this one takes its rows ready made from the caller: they are not
// cleared, but they are reordered in place by length. The sort of std::list is stable, so rows of
// equal length keep their order and the first of them gives a merged record its place.
void collectRoofBeamRecords(std::list<RoofBeamTableRow>& rows, SummaryRecordList& records)
{
    records.clear();
    rows.sort([](const RoofBeamTableRow& a, const RoofBeamTableRow& b) { return a.length < b.length; });
    for (const auto& row : rows) {
        SummaryRecord record;
        record.name = row.profileName;
        record.width = row.width;
        record.height = row.rowHeight;
        record.length = row.length;
        record.count = static_cast<unsigned>(row.count);
        record.mark = row.mark;
        record.kind = SummaryRecord::kRoofBeams;
        record.value = row.area * row.length * row.count * kCubicMetres;
        record.runningLength = row.length * row.count;
        mergeSummaryRecord(record, records);
    }
}

void collectColumnRecords(std::list<View2D::ColumnTableRow>& rows, SummaryRecordList& records)
{
    records.clear();
    rows.clear();
    mediator().plan->fillColumnsTable(rows);
    rows.sort([](const View2D::ColumnTableRow& a, const View2D::ColumnTableRow& b) {
        return markComesFirst(a.mark, b.mark);
    });
    for (const auto& row : rows) {
        SummaryRecord record;
        record.name = row.profileName;
        record.width = row.width;
        record.height = row.rowHeight;
        record.length = row.length;
        record.count = static_cast<unsigned>(row.count);
        // The section builder reads this flag to leave out the height of a round column.
        record.round = row.round ? 1 : 0;
        record.mark = row.mark;
        record.kind = SummaryRecord::kColumns;
        record.value = row.area * row.length * row.count * kCubicMetres;
        record.runningLength = row.length * row.count;
        mergeSummaryRecord(record, records);
    }
}

// Makes at most one record, and leaves the list empty without a house or without dowels. The
// volume is pi * d² / 4 * length * count, and the divisor 4e9 joins the quarter with the step from
// mm³ to m³: 100 dowels of diameter 25 and length 200 give about 0.0098 m³.
void collectDowelRecord(SummaryRecordList& records)
{
    records.clear();
    House* house = currentHouse();
    if (!house)
        return;
    // The counting has to run before the count is read from the house.
    house->countDowels();
    const unsigned count = house->getDowelCount();
    if (count == 0)
        return;
    const auto& dowel = getProjectParams().nagel;
    SummaryRecord record;
    record.name = "Нагель";
    record.mark = "  ";
    record.width = dowel.diameter;
    record.height = dowel.diameter;
    record.length = dowel.length;
    record.count = count;
    record.kind = SummaryRecord::kDowels;
    record.runningLength = dowel.length * count;
    // n cylinders of the dowel's length and diameter.
    record.value = kPi * dowel.diameter * (dowel.length * count * dowel.diameter) / 4e9;
    records.push_back(record);
}

// Appends a title row, one row per record and a total row. An empty record list still gets its
// title and a total of zero. Numbering starts again from 1 in each section, because the reused row
// record is local to the call.
void buildSummarySection(const std::string& title, const std::string& columnTemplate, const SummaryRecordList& records,
                         Table& table)
{
    const int span = countSpecColumns(columnTemplate);
    addWideRow(table, makeLabel(title, true, true), span, 0, 50, 50, 50, 50);
    SpecRowRecord record;
    double total = 0.0;
    for (const SummaryRecord& summary : records) {
        record.clearPictures();
        record.number += 1;
        record.name = summary.name;
        record.mark = summary.mark;
        record.width = summary.width;
        record.height = summary.round ? 0.0 : summary.height;
        // A wall log record joins pieces of many lengths, so it has no single length to print; its
        // piece count is replaced by a blank for the same reason.
        record.length = summary.kind == SummaryRecord::kWallLogs ? 0.0 : summary.length;
        record.countText = summary.kind == SummaryRecord::kWallLogs || summary.kind == SummaryRecord::kEmbeddedBoard
                               ? std::string(" ")
                               : numberToString(summary.count, 0);
        record.volume = summary.value;
        // The total adds unrounded volumes, so it can differ from the sum of the printed ones: two
        // rows of 0.0004 each print as 0.000, but their total as 0.001.
        total += summary.value;
        TableRow row;
        buildSpecRow(columnTemplate, row, record);
        table.addRowCopy(row);
    }
    addWideRow(table, makeLabel("Итого: " + numberToString(total, 3), true), span, 1, 50, 10, 50, 10);
}

void addFoundationRow(const std::string& columnTemplate, Table& table)
{
    const double volume = mediator().basement->getFoundationVolume() * kCubicMetres;
    if (math::isZero(volume, 0.00001))
        return;
    TableRow row;
    // The label takes all columns but the last, which holds the volume. With a template of one
    // column or none the label still spans one.
    addTextCell(makeLabel("Фундамент "), row, std::max(countSpecColumns(columnTemplate) - 1, 1), 0, 1);
    addTextCell(makeLabel(numberToString(volume, 3)), row, 1, 2, 1);
    table.addRowCopy(row);
}

void addFloorCoveringRows(const std::string& columnTemplate, Table& table)
{
    // The area arrives in mm², hence the factor 0.000001 for square metres below; a zero area
    // leaves out the whole block, title included.
    const double area = mediator().slab->getAllFloorsArea();
    if (math::isZero(area, 0.00001))
        return;
    const int span = countSpecColumns(columnTemplate);
    addWideRow(table, makeLabel("Напольные покрытия", true, true), span, 0, 50, 50, 50, 50);
    addWideRow(table, makeLabel("Общая площадь покрытий: " + numberToString(area * 0.000001, 3) + "м.кв."), span,
               0, 50, 50, 50, 50);
    addWideRow(table,
               makeLabel("Общий объем покрытий: " +
                             numberToString(mediator().slab->getAllFloorsVolume() * kCubicMetres, 3) + "м.куб."),
               span, 0, 50, 50, 50, 50);
    // A row holding just a space sets the block apart from what follows.
    addWideRow(table, makeLabel(" "), span, 2, 50, 50, 50, 50);
}

// For each library profile of kind 0, adds up the logs of the walls linked to it and prints one
// line for whole logs and one for halves: metres, side surface and end surface. Two whole round
// logs of width 200 and length 6000 with a section area of 31416 mm² give 12 m, 7.540 m² of side
// and 0.126 m² of ends. A profile without logs prints zeros.
void addProfileTotalRows(const std::string& columnTemplate, Table& table)
{
    House* house = currentHouse();
    if (!house || !house->getProfileLibrary())
        return;
    const int span = countSpecColumns(columnTemplate);
    for (const Profile* profile : house->getProfileLibrary()->getProfiles()) {
        if (!profile || profile->getKind() != 0)
            continue;
        const BeamProfile* whole = profile->getBeamProfile(Profile::kFullSection);
        const BeamProfile* lowerHalf = profile->getBeamProfile(Profile::kLowerHalfSection);
        int fullCount = 0, halfCount = 0;
        double fullLength = 0.0, halfLength = 0.0;
        for (const Wall* wall : house->getWalls()) {
            if (wall->getLinkedProfile() != profile)
                continue;
            for (const auto& course : wall->getRows())
                for (const Beam& log : course.getBeamsConst()) {
                    const BeamProfile* section = log.getBeamProfile();
                    // A log without a section is counted among the whole ones.
                    if (section && section->halfPart != 0) {
                        ++halfCount;
                        halfLength += cutLength(log);
                    } else {
                        ++fullCount;
                        fullLength += cutLength(log);
                    }
                }
        }
        const double lf = fullLength * 0.001;
        const double lh = halfLength * 0.001;
        const double d = whole->getWidth();
        // The surface is perimeter times length: a rectangular section 150 wide and 200 high has 2
        // * (150 + 200) = 700 mm around it, so 0.7 m² per running metre.
        const double fullPerimeter = whole->round ? kPi * d : 2 * (d + whole->getFullHeight());
        const double halfPerimeter = whole->round ? kPi * d / 2 : 2 * (d + whole->getRowHeight());
        const double sf = fullPerimeter * 0.001 * lf;
        const double sh = halfPerimeter * 0.001 * lh;
        // Doubled because each log has two end faces.
        const double ef = whole->getArea() * 2 * fullCount * 0.000001;
        const double eh = (lowerHalf ? lowerHalf->getArea() : 0.0) * 2 * halfCount * 0.000001;
        auto line = [&](const char* kind, double length, double surface, double ends) {
            return std::string(kind) + "(" + whole->abbreviation + "): длина - " + numberToString(length, 3) +
                   "м, пл. поверх - " + numberToString(surface, 3) + "м2, пл. торцов - " + numberToString(ends, 3) +
                   "м2";
        };
        addWideRow(table, makeLabel(line("Профиль", lf, sf, ef)), span, 0, 50, 50, 50, 50);
        addWideRow(table, makeLabel(line("Полупрофиль", lh, sh, eh)), span, 0, 50, 50, 50, 50);
    }
}

// Sums the contour polygons of the openings of all walls and prints nothing when the sum is zero.
// One opening of 900 x 2100 is 1890000 mm², shown as 1.890.
void addOpeningAreaRow(const std::string& columnTemplate, Table& table)
{
    House* house = currentHouse();
    if (!house)
        return;
    double area = 0.0;
    for (const Wall* wall : house->getWalls())
        for (const auto& opening : wall->getEmbrasures())
            area += math::geometry3D::polygonArea(opening.getContourPoints());
    if (math::isZero(area, 0.00001))
        return;
    addWideRow(table, makeLabel("Общая площадь проемов: " + numberToString(area * 0.000001, 3) + "м.кв."),
               countSpecColumns(columnTemplate), 0, 50, 50, 50, 50);
}

}  // namespace report
}  // namespace logic_model
