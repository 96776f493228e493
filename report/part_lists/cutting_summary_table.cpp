/*
 * Builds the two closing tables of a cutting run from the maps the optimiser returned, group by
 * group. For each group, the first part found supplies the section for the title and both areas,
 * and every map becomes a row through a fresh CuttingTotalsRecord that is then added to a running
 * total. Maps cut from new stock are handled before maps cut from remainders, because the second
 * pass takes away from the leftovers that the first has summed. Lengths stay in mm and volumes in
 * mm³ until the text of a cell is made. Columns are set first, rows are added next and the table
 * is arranged last.
 */
#include "report/part_lists/cutting_summary_table.h"

#include "geometry/values/number_text.h"
#include "model/core/profile.h"
#include "model/core/project.h"
#include "model/walls/beam_profile.h"
#include "model/walls/common_beam.h"
#include "model/walls/cut_length.h"
#include "report/part_lists/cutting_table_pieces.h"
#include "report/part_lists/part_list_blocks.h"

namespace logic_model {
namespace report {
namespace {

using View2D::Service::numberToString;

// The header texts stand in the same order as the cells addCuttingTotalsRow appends, so a column
// added, dropped or moved here must change there too, along with the widths in
// buildCuttingSummaryTable.
constexpr int kSummaryColumns = 11;
const char* const kSummaryHeaders[kSummaryColumns] = {
    "Длина\r\nзаготовки\r\n(мм)",    "Количество\r\nзаготовок\r\n(шт)", "Общая длина\r\nзаготовок\r\n(мм)",
    "Объем\r\nзаготовок\r\n(м.куб)", "Количество\r\nдеталей\r\n(шт)",   "Длина\r\nдеталей\r\n(мм)",
    "Объем\r\nдеталей\r\n(м.куб)",   "Длина\r\nотходов\r\n(мм)",        "Объем\r\nотходов\r\n(м.куб)",
    "Деловые\r\nостатки\r\n(мм)",    "Деловые\r\nостатки\r\n(м.куб)"};

void addSpanningRow(Table& table, const std::string& text, int span, int horizontalAlignment)
{
    TableRow row;
    addTextCell(makeLabel(text), row, span, horizontalAlignment, 1);
    table.addRowCopy(row);
}

// A part without a section has area 0, so its length still counts in the sums while its volume is
// 0.
double sectionArea(const CommonBeam& part)
{
    const BeamProfile* section = part.getBeamProfile();
    return section ? section->getArea() : 0.0;
}

// Stock of half logs is priced at the whole section when the workshop cuts
// them from whole logs ("Из целого").
double stockArea(const CommonBeam& part)
{
    // Only a half section with the setting at 0 takes the full section's area. If the library
    // profile or its full section is missing, the code falls through to the part's own area.
    if (partHalfKind(part) != 0 && getProjectParams().optimization.halfProfileStock == 0) {
        if (const Profile* profile = part.getLibraryProfile())
            if (const BeamProfile* whole = profile->getBeamProfile(Profile::kFullSection))
                return whole->getArea();
    }
    return sectionArea(part);
}

// Bars without parts are passed over, so the result is null only when no bar of the group holds a
// part.
const CommonBeam* firstPart(const std::vector<CuttingMap>& maps)
{
    for (const auto& map : maps)
        for (const auto& bar : map.bars)
            if (!bar.parts.empty())
                return bar.parts.front();
    return nullptr;
}

std::string groupTitle(const CommonBeam& part)
{
    const BeamProfile* section = part.getBeamProfile();
    const std::string abbreviation = section ? section->abbreviation : std::string();
    switch (partHalfKind(part)) {
    case BeamProfile::kUpperHalf:
        return "нижнее полубревно " + abbreviation;
    case BeamProfile::kLowerHalf:
        return "верхнее полубревно " + abbreviation;
    default:
        return abbreviation;
    }
}

// Adds to the counts already in the record, then derives the volume from the accumulated length.
// One area serves all parts, which relies on the parts of a group sharing a section.
void addParts(const CuttingMap& map, double partsArea, CuttingTotalsRecord& record)
{
    for (const auto& bar : map.bars)
        for (const CommonBeam* part : bar.parts) {
            ++record.partCount;
            record.partsLength += cutLength(*part);
        }
    record.partsVolume = record.partsLength * partsArea;
}

// Leaves out two fields on purpose: stock lengths of different maps have no meaningful sum, and
// the remainders need the correction for reuse that buildCuttingSummaryTable makes group by group.
void accumulate(const CuttingTotalsRecord& row, CuttingTotalsRecord& total)
{
    total.barCount += row.barCount;
    total.totalStockLength += row.totalStockLength;
    total.stockVolume += row.stockVolume;
    total.partCount += row.partCount;
    total.partsLength += row.partsLength;
    total.partsVolume += row.partsVolume;
    total.cutLossLength += row.cutLossLength;
    total.cutLossVolume += row.cutLossVolume;
}

}  // namespace

double partVolume(const CommonBeam& part) { return sectionArea(part) * cutLength(part); }

void buildCuttingSummaryTable(const CuttingResults& groups, const std::list<CuttingPartList>& leftOut, Table& table)
{
    const double widths[kSummaryColumns] = {1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000};
    int kinds[kSummaryColumns];
    for (int& kind : kinds)
        kind = Table::kTextColumn;
    table.setColumns(kSummaryColumns, widths, kinds);
    TableRow header;
    for (const char* text : kSummaryHeaders)
        addTextCell(makeLabel(text), header, 1, 2, 1);
    table.addRowCopy(header);

    // The shortest leftover, in mm, that still counts as a remainder and not as waste.
    const double useful = getProjectParams().optimization.usefulRemainder;
    CuttingTotalsRecord total;
    for (const auto& maps : groups) {
        // A group without a single part gives neither title nor rows, and its bars stay out of the
        // totals.
        const CommonBeam* first = firstPart(maps);
        if (!first)
            continue;
        addSpanningRow(table, groupTitle(*first), kSummaryColumns, 0);
        // Parts and stock can differ in area: for halves sawn from whole logs the bar is counted
        // at the full section and the part at its half.
        const double partsArea = sectionArea(*first);
        const double barArea = stockArea(*first);
        // What stays unused at the end: every useful remainder a bar left,
        // less the remainders that later maps were cut from.
        double unused = 0.0;
        for (const auto& map : maps) {
            if (map.fromRemainders)
                continue;
            CuttingTotalsRecord record;
            record.stockLength = map.stockLength;
            record.barCount = static_cast<int>(map.bars.size());
            // Three bars of 6000 give 18000 here; with an area of 30000 mm² the volume is
            // 540000000 mm³, shown as 0.54 m³.
            record.totalStockLength = record.barCount * map.stockLength;
            record.stockVolume = record.totalStockLength * barArea;
            addParts(map, partsArea, record);
            for (const auto& bar : map.bars) {
                record.cutLossLength += bar.cutLoss;
                // With a useful remainder of 500, a bar that leaves 300 adds it to the cut loss,
                // while one that leaves exactly 500 keeps it as a remainder.
                if (bar.remaining < useful)
                    record.cutLossLength += bar.remaining;
                else
                    record.remainderLength += bar.remaining;
            }
            record.cutLossVolume = record.cutLossLength * barArea;
            record.remainderVolume = record.remainderLength * barArea;
            unused += record.remainderLength;
            TableRow row;
            addCuttingTotalsRow(record, row, false);
            table.addRowCopy(row);
            accumulate(record, total);
        }
        // Has to follow the loop over new stock, so that unused already holds the remainders these
        // maps draw on.
        for (const auto& map : maps) {
            if (!map.fromRemainders)
                continue;
            // Stock length, bar count and stock volume stay 0 in these rows: the material was
            // counted with the bars it was left from, and counting it again would inflate the
            // totals.
            CuttingTotalsRecord record;
            addParts(map, partsArea, record);
            for (const auto& bar : map.bars) {
                record.cutLossLength += bar.cutLoss;
                record.remainderLength += bar.remaining;
                // The piece used up goes out of the sum and its own leftover comes back if long
                // enough. With 2100 unused and a useful length of 500, a piece of 1200 that leaves
                // 600 gives 1500; one that leaves 300 gives 900.
                unused -= bar.pieceLength;
                if (bar.remaining >= useful)
                    unused += bar.remaining;
            }
            record.cutLossVolume = record.cutLossLength * barArea;
            record.remainderVolume = record.remainderLength * barArea;
            TableRow row;
            addCuttingTotalsRow(record, row, false);
            table.addRowCopy(row);
            accumulate(record, total);
        }
        // Added once per group, while barArea is still that of the group's stock; the volume could
        // not be worked out from the total length after groups of different sections are mixed.
        total.remainderLength += unused;
        total.remainderVolume += unused * barArea;
    }
    addSpanningRow(table, "Итого:", kSummaryColumns, 0);
    TableRow totals;
    addCuttingTotalsRow(total, totals, true);
    table.addRowCopy(totals);

    // Parts left out are measured by their own sections, not by a group's, and do not enter the
    // totals row above. The factor turns mm³ into m³.
    if (!leftOut.empty()) {
        double volume = 0.0;
        for (const auto& parts : leftOut)
            for (const CommonBeam* part : parts)
                volume += partVolume(*part);
        addSpanningRow(table, "В оптимизации не учтено: " + numberToString(volume * 0.000000001, 3) + " м.куб.",
                       kSummaryColumns, 0);
    }
    table.arrange();
}

// Lists each unplaced part on a row of its own with a count of 1, so equal parts are not merged.
// The table gets no rows if its columns cannot be set up.
void buildLeftOutPartsTable(const std::list<CuttingPartList>& leftOut, Table& table)
{
    const std::string columnTemplate = "%P%M%L%H%W%C%V";
    if (!setupSpecColumns(columnTemplate, table))
        return;
    buildSpecHeaderRow(columnTemplate, table);
    // Shared by all rows, so numbering runs on from one list to the next: lists of two and three
    // parts are numbered 1 to 5. Every other field used must therefore be set anew for each part.
    SpecRowRecord record;
    double total = 0.0;
    for (const auto& parts : leftOut) {
        for (const CommonBeam* part : parts) {
            const BeamProfile* section = part->getBeamProfile();
            record.number += 1;
            record.name = section ? section->name : std::string();
            record.mark = part->getLabel();
            record.length = cutLength(*part);
            record.height = section ? section->getFullHeight() : 0.0;
            record.width = section ? section->getWidth() : 0.0;
            record.countText = "1";
            // Already in m³ here, so the total below is printed without another conversion, unlike
            // the volume in the summary.
            record.volume = partVolume(*part) * 0.000000001;
            total += record.volume;
            TableRow row;
            buildSpecRow(columnTemplate, row, record);
            table.addRowCopy(row);
        }
    }
    addSpanningRow(table, "Итого: " + numberToString(total, 3) + " м.куб.", table.getColumnCount(), 1);
    table.arrange();
}

}  // namespace report
}  // namespace logic_model
