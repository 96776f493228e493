/*
 * Builds the two part lists of wall logs. Both builders set up the columns from a report mask,
 * collect groups of logs per axis through the walls mediator and turn them into WrittenRow values,
 * which are then sorted and written by shared code. The axis list makes one row of each group; the
 * row list first merges groups of the same shape across axes. Rows hold plain pointers to logs and
 * groups, so these must outlive the writing. Column setup has to come first, because the totals
 * row is laid out by the table's column count.
 */
#include "report/part_lists/wall_log_part_lists.h"

#include <algorithm>
#include <cctype>

#include <boost/make_shared.hpp>

#include "geometry/values/number_text.h"
#include "geometry/values/numeric.h"
#include "mediator2d/logic_2d_mediator.h"
#include "mediator2d/walls/walls_mediator.h"
#include "model/core/project.h"
#include "model/walls/beam.h"
#include "model/walls/beam_profile.h"
#include "model/walls/cut_length.h"
#include "model/walls/house_axis.h"
#include "report/part_lists/cutting_table_pieces.h"
#include "report/part_lists/part_list_blocks.h"
#include "view2d/elements/report/beam_with_dimensions_view.h"
#include "view2d/elements/report/beams_count_view.h"

namespace logic_model {
namespace report {
namespace {

using View2D::Service::numberToString;

// Lets a mask be written in either case: "%L" becomes "%l", the form searched for later. The cast
// to unsigned char is needed because tolower is undefined for negative char values.
std::string lowerCase(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The distinct marks of the logs in order of first appearance, counted.
void countMarks(const LogGroup& group, std::list<std::string>& marks, std::list<int>& counts)
{
    // Both lists are walked in step, so the count at a position belongs to the mark at the same
    // position. Logs marked A, B, A give the marks A, B and the counts 2, 1.
    for (const Beam* log : group) {
        const std::string label = log->getLabel();
        auto count = counts.begin();
        auto mark = marks.begin();
        for (; mark != marks.end() && *mark != label; ++mark, ++count) {
        }
        if (mark != marks.end()) {
            ++*count;
        } else {
            marks.push_back(label);
            counts.push_back(1);
        }
    }
}

// A row as the writer sees it: what stands for it, its marks and its count.
struct WrittenRow {
    // Must be set before writing, which reads the section and draws the sketch from it.
    Beam* beam = nullptr;
    double length = 0.0;
    int halfKind = 0;
    std::string firstMark;
    std::string markText;
    int count = 0;
    const LogGroup* group = nullptr;  // the axis list's logs, for the marks grid
};

// Half kind, then length, lengths of the same whole millimetre by their
// first mark (shorter first, then the text); "По убыванию" turns it round.
void orderRows(std::vector<WrittenRow>& rows)
{
    // Comparing rounded lengths keeps 2999.6 and 3000.4 together at 3000, so their marks decide.
    // The exact length counts only when the first marks are equal too.
    std::stable_sort(rows.begin(), rows.end(), [](const WrittenRow& a, const WrittenRow& b) {
        if (a.halfKind != b.halfKind)
            return a.halfKind < b.halfKind;
        const double ra = math::round(a.length, 0);
        const double rb = math::round(b.length, 0);
        if (ra != rb)
            return ra < rb;
        if (a.firstMark != b.firstMark)
            return markComesFirst(a.firstMark, b.firstMark);
        return a.length < b.length;
    });
    // Reversing the sorted rows turns the whole order round, half kinds and marks included, not
    // just the lengths.
    if (getProjectParams().basic.lengthMarkOrder == 1)
        std::reverse(rows.begin(), rows.end());
}

// Writes header, rows and totals, then arranges the table. The columns must already be set up from
// the same template; marks is null for a list without a marks grid.
void writeRows(const std::string& columnTemplate, const std::vector<WrittenRow>& rows, double pictogramLength,
               Table& table, Table* marks)
{
    const auto& params = getProjectParams();
    const bool lengthColumn = columnTemplate.find("%l") != std::string::npos;
    buildSpecHeaderRow(columnTemplate, table);
    // Every log of the list at one scale, set by the longest.
    double longest = pictogramLength;
    for (const WrittenRow& row : rows)
        longest = std::max(longest, row.length);
    const PictureScale pictures = partPictureScale(longest);
    // One record serves all rows: its number runs on from row to row, so whatever belongs to a
    // single row has to be overwritten or cleared in each pass.
    SpecRowRecord record;
    int totalCount = 0;
    double totalVolume = 0.0;
    for (const WrittenRow& row : rows) {
        // A log may have no profile; its row then has an empty name, zero sizes and zero volume,
        // but still counts.
        const BeamProfile* section = row.beam->getBeamProfile();
        record.clearPictures();
        record.number += 1;
        record.name = section ? section->name : std::string();
        record.mark = row.markText;
        record.height = section ? section->getFullHeight() : 0.0;
        record.width = section ? section->getWidth() : 0.0;
        record.length = row.length;
        record.countText = numberToString(row.count, 0);
        // The factor turns cubic millimetres into cubic metres: an area of 7500, a length of 3000
        // and 2 logs give 0.045.
        record.volume = (section ? section->getArea() : 0.0) * row.length * row.count * 0.000000001;
        totalCount += row.count;
        // The unrounded volumes are summed, so the total can differ in its last digit from the sum
        // of the volumes shown.
        totalVolume += record.volume;
        // The grid is filled here, after sorting, so its marks follow the order of the rows; a
        // mark is added once for each log that bears it.
        if (marks && row.group)
            for (const Beam* log : *row.group)
                addGridCell(log->getLabel(), *marks);

        View2D::BeamWithDimensionsView sketch(row.beam, 1.0, params.reports.dimensionAnchor,
                                              params.reports.notchMarking, 0);
        sketch.setDrawOption(lengthColumn);
        sketch.setLettering(pictures.lettering);
        addViewDrawing(sketch, record.sketch);
        scalePicture(record.sketch, pictures.sheetUnitsPerUnit);

        TableRow tableRow;
        // A single log gets no pictogram. The flag has to be set before the row is built, since it
        // makes the cells beside the sketch span two rows.
        if (params.reports.partCountMarks && row.count > 1) {
            record.twoRows = 1;
            buildSpecRow(columnTemplate, tableRow, record);
            table.addRowCopy(tableRow);
            DrawSnap pictogram;
            addViewDrawing(View2D::BeamsCountView(pictogramLength, row.count, pictures.lettering), pictogram);
            scalePicture(pictogram, pictures.sheetUnitsPerUnit);
            auto cell = boost::make_shared<TableCellSnap>(pictogram);
            cell->setPaddings(50, 50, 50, 50);
            cell->setHorizontalAlignment(0);
            // The pictogram is the only cell of its row; the spanning cells above take up the
            // other places once the table is arranged.
            TableRow pictogramRow;
            pictogramRow.addCell(cell);
            table.addRowCopy(pictogramRow);
            // The record is used again, so without this reset a following single log would be
            // built for two rows with no second row under it.
            record.twoRows = 0;
        } else {
            buildSpecRow(columnTemplate, tableRow, record);
            table.addRowCopy(tableRow);
        }
    }

    TableRow totals;
    auto cell = [](const std::string& text, int horizontal, int span) {
        DrawSnap drawing;
        drawing.addPrimitive(makeLabel(text));
        auto made = boost::make_shared<TableCellSnap>(drawing);
        made->setPaddings(50, 50, 50, 50);
        made->setHorizontalAlignment(horizontal);
        made->setColSpan(span);
        return made;
    };
    // The caption fills what count and volume leave: 5 columns give a span of 3. With fewer than
    // three columns it stays at 1.
    totals.addCell(cell("Итого:", 1, std::max(table.getColumnCount() - 2, 1)));
    totals.addCell(cell(numberToString(totalCount, 0), 2, 1));
    totals.addCell(cell(numberToString(totalVolume, 3), 2, 1));
    table.addRowCopy(totals);
    table.arrange();
}

View2D::WallsMediator& walls() { return *View2D::Logic2DMediatorImpl::Instance()->walls; }

}  // namespace

// Needs a count for each mark and a perLine of at least 1, which is used as a divisor. No marks
// give an empty text.
std::string markListText(const std::list<std::string>& marks, const std::list<int>& counts, int perLine)
{
    if (marks.size() == 1)
        return marks.front();
    std::string text;
    const int total = static_cast<int>(marks.size());
    int index = 0;
    auto count = counts.begin();
    for (auto mark = marks.begin(); mark != marks.end(); ++mark, ++count, ++index) {
        text += *mark;
        if (*count > 1)
            text += "(" + numberToString(*count, 0) + ")";
        // Leaves before a separator is added, so the text ends with the last mark.
        if (index + 1 == total)
            break;
        // With perLine 2, the marks m1 to m3 become "m1, m2," and "m3" on the next line.
        text += (index + 1) % perLine == 0 ? ",\r\n" : ", ";
    }
    return text;
}

bool compareRowGroupsByKey(const RowSpecEntry& a, const RowSpecEntry& b) { return a.halfKind < b.halfKind; }

// Orders only within one half kind; for entries of different half kinds the answer is false
// whichever comes first.
bool compareRowGroupsByKeyAndLength(const RowSpecEntry& a, const RowSpecEntry& b)
{
    return a.halfKind == b.halfKind && a.length < b.length;
}

bool compareRowGroupsByLengthAndFirstEntry(const RowSpecEntry& a, const RowSpecEntry& b)
{
    if (math::round(a.length, 0) != math::round(b.length, 0) || a.halfKind != b.halfKind)
        return compareRowGroupsByKeyAndLength(a, b);
    // The conditional yields a temporary string, which the reference keeps alive until the
    // function returns. An entry without marks is compared as an empty text.
    const std::string& first = a.marks.empty() ? std::string() : a.marks.front();
    const std::string& second = b.marks.empty() ? std::string() : b.marks.front();
    return markComesFirst(first, second);
}

void buildAxisSpecification(const math::geometry3D::Point& axisStart, const math::geometry3D::Point& axisEnd,
                            Table& table, Table& marks)
{
    const std::string columnTemplate = lowerCase(getProjectParams().reports.specMaskByAxes);
    // A mask without usable columns leaves both tables without new rows.
    if (!setupSpecColumns(columnTemplate, table))
        return;
    // The rows point into this list, so it must stay alive and unchanged until they are written.
    std::list<LogGroup> groups;
    walls().collectAxisBeams(axisStart, axisEnd, groups, 0, 0);
    std::vector<WrittenRow> rows;
    for (const LogGroup& group : groups) {
        if (group.empty())
            continue;
        WrittenRow row;
        // The first log stands for the group: length, half kind, sorting mark and sketch are all
        // taken from it.
        row.beam = group.front();
        row.length = cutLength(*row.beam);
        row.halfKind = partHalfKind(*row.beam);
        row.firstMark = row.beam->getLabel();
        row.count = static_cast<int>(group.size());
        row.group = &group;
        if (group.size() == 1) {
            row.markText = row.firstMark;
        } else {
            std::list<std::string> names;
            std::list<int> counts;
            countMarks(group, names, counts);
            // Up to 5 distinct marks go one to a line, 6 to 11 go two to a line.
            row.markText = markListText(names, counts, static_cast<int>(names.size()) / 6 + 1);
        }
        rows.push_back(row);
    }
    orderRows(rows);
    // A floor of 1000 keeps short logs from being drawn larger than that length allows, and gives
    // a scale even without rows.
    double pictogram = 1000.0;
    if (!rows.empty())
        pictogram = std::max({pictogram, rows.front().length, rows.back().length});
    writeRows(columnTemplate, rows, pictogram, table, &marks);
}

void buildRowSpecification(const std::list<HouseAxis>& axes, int firstCourse, int lastCourse, Table& table)
{
    const std::string columnTemplate = lowerCase(getProjectParams().reports.specMaskByRows);
    if (!setupSpecColumns(columnTemplate, table))
        return;
    std::list<RowSpecEntry> entries;
    for (const HouseAxis& axis : axes) {
        std::list<LogGroup> groups;
        walls().collectAxisBeams(axis.getStartPoint(), axis.getEndPoint(), groups, firstCourse, lastCourse);
        for (const LogGroup& group : groups) {
            // Skipping empty groups protects the front() calls below and ensures that each entry
            // has at least one mark.
            if (group.empty())
                continue;
            std::list<std::string> marks;
            std::list<int> counts;
            countMarks(group, marks, counts);
            // Groups are matched by the shape of their first logs, whatever their marks, so one
            // entry can gather different marks from several axes.
            auto entry = std::find_if(entries.begin(), entries.end(),
                                      [&](const RowSpecEntry& e) { return e.beam->isSameShape(*group.front()); });
            if (entry == entries.end()) {
                // The first group met supplies the log, length and half kind; groups merged later
                // add only marks and counts.
                entries.push_back({marks, counts, group.front(), cutLength(*group.front()),
                                   partHalfKind(*group.front())});
                continue;
            }
            auto count = counts.begin();
            // Merging A(1), B(3) into an entry holding A(2) gives A(3), B(3); a new mark goes to
            // the end, so the first mark never changes.
            for (auto mark = marks.begin(); mark != marks.end(); ++mark, ++count) {
                auto existingCount = entry->counts.begin();
                auto existing = entry->marks.begin();
                for (; existing != entry->marks.end() && *existing != *mark; ++existing, ++existingCount) {
                }
                if (existing != entry->marks.end()) {
                    *existingCount += *count;
                } else {
                    entry->marks.push_back(*mark);
                    entry->counts.push_back(*count);
                }
            }
        }
    }
    std::vector<WrittenRow> rows;
    double pictogram = 0.0;
    for (const RowSpecEntry& entry : entries) {
        WrittenRow row;
        row.beam = entry.beam;
        row.length = entry.length;
        row.halfKind = entry.halfKind;
        row.firstMark = entry.marks.front();
        // The row's count is the sum over its marks: A(3) and B(3) make 6 logs.
        for (int count : entry.counts)
            row.count += count;
        // Up to 6 distinct marks go one to a line here, 7 to 13 go two to a line.
        row.markText = markListText(entry.marks, entry.counts, static_cast<int>(entry.marks.size()) / 7 + 1);
        pictogram = std::max(pictogram, row.length);
        rows.push_back(row);
    }
    orderRows(rows);
    // No marks grid goes with this list, so the rows carry no group.
    writeRows(columnTemplate, rows, pictogram, table, nullptr);
}

}  // namespace report
}  // namespace logic_model
