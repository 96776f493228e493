/*
 * Holds the building blocks shared by the part lists: columns chosen by a template, header and
 * data rows, the marks grid, and the scaling of part drawings. A template such as "%p%n%c" is
 * parsed into letters, and column setup, header and rows each walk those letters and skip the
 * unknown ones, which keeps cells and columns in step as long as all three get the same template.
 * Drawings are collected from a view into a record's pictures, scaled, and then placed in a row.
 * Marks go into a separate grid that fills row by row.
 */
#include "report/part_lists/part_list_blocks.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <utility>

#include <boost/make_shared.hpp>

#include "geometry/values/number_text.h"
#include "model/core/project.h"
#include "report/pages/report_base.h"
#include "report/pages/report_sheet.h"
#include "view2d/framework/composite_view.h"

namespace logic_model {
namespace report {
namespace {

using View2D::Service::numberToString;

// One table drives both the column setup and the header. A new letter also needs a case in
// cellText or picture, or its column would have a header while its data cells are skipped.
struct ColumnCode {
    char code;
    const char* header;
    double width;
    int group;
};

// The columns a template may name, their header texts and initial widths
// (the widths only hold until the table is arranged).
constexpr ColumnCode kColumnCodes[] = {
    {'p', "№", 100, Table::kTextColumn},
    {'n', "Наименование", 3000, Table::kTextColumn},
    {'m', "Марк.", 900, Table::kTextColumn},
    {'h', "Высота\r\n(мм)", 500, Table::kTextColumn},
    {'w', "Ширина\r\n(мм)", 500, Table::kTextColumn},
    {'l', "Длина\r\n(мм)", 500, Table::kTextColumn},
    {'c', "Кол-во\r\n(шт)", 500, Table::kTextColumn},
    {'v', "Объем\r\n(м.куб.) ", 500, Table::kTextColumn},
    {'i', "Эскиз детали", 4000, Table::kPictureColumn},
    {'f', "Вид спереди", 4000, Table::kPictureColumn},
    {'u', "Вид сверху", 4000, Table::kPictureColumn},
};

// Null for a letter that names no column; callers skip such a letter.
const ColumnCode* findCode(char code)
{
    for (const auto& column : kColumnCodes)
        if (column.code == code)
            return &column;
    return nullptr;
}

// Stands in for an empty picture, so that the column still gets a cell and the cells after it
// don't move to the left.
const std::string kTenBlanks = "          ";

boost::shared_ptr<TableCellSnap> labelCell(const View2D::Label2D& label, double padding, int horizontal,
                                           int vertical)
{
    DrawSnap drawing;
    drawing.addPrimitive(label);
    auto cell = boost::make_shared<TableCellSnap>(drawing);
    cell->setPaddings(padding, padding, padding, padding);
    cell->setHorizontalAlignment(horizontal);
    cell->setVerticalAlignment(vertical);
    return cell;
}

// The text of a text column; "Error" for a letter that names none.
std::string cellText(char code, const SpecRowRecord& record)
{
    switch (code) {
    case 'p':
        return numberToString(record.number, 0);
    case 'n':
        return record.name;
    case 'm':
        return record.mark;
    case 'h':
        // Height and length of exactly 0 print as blanks, for parts where they don't apply. A
        // width of 0 is printed as "0".
        return record.height == 0.0 ? "  " : numberToString(record.height, 0);
    case 'w':
        return numberToString(record.width, 0);
    case 'l':
        return record.length == 0.0 ? "  " : numberToString(record.length, 0);
    case 'c':
        return record.countText;
    case 'v':
        return numberToString(record.volume, 3);
    default:
        return "Error";
    }
}

// Null tells the caller that the letter is no picture column, while a pointer to an empty drawing
// means a picture column with nothing to show.
const DrawSnap* picture(char code, const SpecRowRecord& record)
{
    switch (code) {
    case 'i':
        return &record.sketch;
    case 'f':
        return &record.frontView;
    case 'u':
        return &record.topView;
    default:
        return nullptr;
    }
}

}  // namespace

// For a record reused from row to row: the drawings go, while number, mark and the other values
// stay.
void SpecRowRecord::clearPictures()
{
    sketch.clear();
    frontView.clear();
    topView.clear();
}

std::vector<char> templateCodes(const std::string& columnTemplate)
{
    std::vector<char> codes;
    // Stopping one short of the end means a lone % at the end is ignored. In "%P, %n%" the letters
    // found are p and n; the text between them is passed over. Letters past the limit are dropped.
    for (std::size_t i = 0; i + 1 < columnTemplate.size() && codes.size() < kMaxTemplateCodes; ++i) {
        if (columnTemplate[i] != '%')
            continue;
        // The character is made unsigned first, because tolower is undefined for the negative
        // values a plain char can have with non-ASCII text.
        codes.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(columnTemplate[i + 1]))));
        // Steps over the letter just read, so "%%p" yields the code % alone and its p counts as
        // plain text.
        ++i;
    }
    return codes;
}

bool setupSpecColumns(const std::string& columnTemplate, Table& table)
{
    std::vector<double> widths;
    std::vector<int> groups;
    for (char code : templateCodes(columnTemplate)) {
        if (const ColumnCode* column = findCode(code)) {
            widths.push_back(column->width);
            groups.push_back(column->group);
        }
    }
    // False means no letter was known; the table has not been touched, and the caller can leave it
    // empty.
    if (widths.empty())
        return false;
    table.setColumns(static_cast<int>(widths.size()), widths.data(), groups.data());
    return true;
}

bool setupSixColumns(Table& table)
{
    const double widths[6] = {400, 400, 400, 400, 400, 400};
    const int groups[6] = {Table::kTextColumn, Table::kTextColumn, Table::kTextColumn,
                           Table::kTextColumn, Table::kTextColumn, Table::kTextColumn};
    table.setColumns(6, widths, groups);
    return true;
}

int countSpecColumns(const std::string& columnTemplate)
{
    // The front and top views are not counted: "%p%n%i%u" gives 3 although four columns are set
    // up. For the full width of a table, ask the table itself.
    const std::string counted = "pnmhwlcvi";
    int count = 0;
    for (char code : templateCodes(columnTemplate))
        if (counted.find(code) != std::string::npos)
            ++count;
    return count;
}

View2D::Label2D makeLabel(const std::string& text, bool bold, bool italic)
{
    View2D::Label2D label;
    label.setText(text);
    TextStyle style;
    style.height = kTableTextHeight;
    style.bold = bold ? 1 : 0;
    style.italic = italic ? 1 : 0;
    label.setTextStyle(style);
    return label;
}

// The label is a copy, so restyling it leaves the caller's own as it was. Its text keeps, but
// height, bold and italic are overwritten, whatever was passed to makeLabel.
void addTextCell(View2D::Label2D label, TableRow& row, int colSpan, int horizontalAlignment, int verticalAlignment)
{
    TextStyle style = label.getTextStyle();
    style.height = kTableTextHeight;
    style.bold = 1;
    style.italic = 1;
    label.setTextStyle(style);
    auto cell = labelCell(label, 80, horizontalAlignment, verticalAlignment);
    cell->setColSpan(colSpan);
    row.addCell(boost::make_shared<TableCellSnap>(*cell));
}

void buildSpecHeaderRow(const std::string& columnTemplate, Table& table)
{
    TableRow row;
    for (char code : templateCodes(columnTemplate)) {
        const ColumnCode* column = findCode(code);
        if (!column)
            continue;
        row.addCell(labelCell(makeLabel(column->header, true), 50, 2, 1));
    }
    table.addRowCopy(row);

    const std::string& projectName = getProjectParams().reports.projectName;
    if (!projectName.empty()) {
        TableRow nameRow;
        auto cell = labelCell(makeLabel("Название проекта: " + projectName, true), 50, 2, 1);
        // The project name spans the table's own column count, so the columns must be set up
        // before the header is built.
        cell->setColSpan(table.getColumnCount());
        nameRow.addCell(cell);
        table.addRowCopy(nameRow);
    }
    // Comes after both rows, so that the project name row is already in the table when the heading
    // is marked.
    table.markHeading();
}

void buildSpecRow(const std::string& columnTemplate, TableRow& row, const SpecRowRecord& record)
{
    for (char code : templateCodes(columnTemplate)) {
        // A picture letter gets "Error" at first, which is then overtaken by its drawing or by
        // blanks. For an unknown letter nothing replaces it, and the letter is skipped below just
        // as it was in the column setup.
        std::string text = cellText(code, record);
        if (const DrawSnap* drawing = picture(code, record)) {
            if (!drawing->isEmpty()) {
                auto cell = boost::make_shared<TableCellSnap>(*drawing);
                const bool sketch = code == 'i';
                const double padding = sketch ? 100 : 50;
                cell->setPaddings(padding, padding, padding, padding);
                cell->setHorizontalAlignment(sketch ? 0 : 2);
                row.addCell(cell);
                continue;
            }
            text = kTenBlanks;
        }
        if (text == "Error")
            continue;
        auto cell = labelCell(makeLabel(text), 50, 2, 1);
        // When a part takes two rows, its label cells reach down over both. The sketch column is
        // left out, so it has room for a cell of its own in the second row. Cells holding a
        // drawing have already been added above and keep a single row.
        if (record.twoRows && code != 'i')
            cell->setRowSpan(2);
        row.addCell(cell);
    }
}

int markGridColumns()
{
    // The setting is held between one column and the most a table can have: 0 gives 1, so the grid
    // can always take a cell.
    return std::clamp(getProjectParams().basic.markSpecColumns, 1, Table::kMaxColumns);
}

namespace {

void placeGridCell(const boost::shared_ptr<TableCell>& cell, Table& table)
{
    const int columns = markGridColumns();
    const auto& rows = table.getRows();
    // Fills the last row before starting another: with 3 columns, four marks make a row of three
    // and a row of one.
    if (!rows.empty() && static_cast<int>(rows.back()->getCellCount()) < columns) {
        rows.back()->addCell(cell);
        return;
    }
    // The first cell sets up the columns. Later ones find rows and leave them alone, so a table
    // for marks is passed in without rows.
    if (rows.empty()) {
        std::vector<double> widths(static_cast<std::size_t>(columns), 1000.0);
        std::vector<int> groups(static_cast<std::size_t>(columns), Table::kTextColumn);
        table.setColumns(columns, widths.data(), groups.data());
    }
    auto row = boost::make_shared<TableRow>();
    row->addCell(cell);
    table.addRow(row);
}

}  // namespace

void addGridCell(const std::string& text, Table& table)
{
    DrawSnap drawing;
    drawing.addPrimitive(makeLabel(text));
    auto cell = boost::make_shared<TableCellSnap>(drawing);
    // Marks side by side keep more than a blank between them.
    cell->setPaddings(50, 10, 50, 20);
    cell->setHorizontalAlignment(2);
    cell->setVerticalAlignment(1);
    placeGridCell(cell, table);
}

// Cells are placed one by one, not row by row, so they carry on in the last unfinished row of the
// target. Both tables then share the same cell objects.
void appendGridCells(const Table& from, Table& to)
{
    for (const auto& row : from.getRows())
        for (const auto& cell : row->getCells())
            placeGridCell(cell, to);
}

void addViewDrawing(const model_editor::View& view, DrawSnap& picture)
{
    View2D::PrimitiveList primitives;
    view.getPrimitives(primitives);
    // A composite view has further primitives to collect besides its own; for a plain view the
    // cast gives null and this step is skipped.
    if (const auto* composite = dynamic_cast<const model_editor::CompositeView*>(&view))
        composite->collectPrimitives(primitives);
    picture.takePrimitives(std::move(primitives));
}

namespace {

// The reductions of ГОСТ 2.302 a part's drawing is printed at, largest
// first: 1:N as sheet units per millimetre of the part.
constexpr double kReductions[] = {1, 2, 2.5, 4, 5, 10, 15, 20, 25, 40, 50, 75, 100, 200, 400, 500, 800, 1000};
// The finest of them a part list prints a part at: its drawings are
// sketches, and a short part at 1:1 would dwarf its row.
constexpr double kFinestPartScale = 5.0;
// A sheet unit is a hundredth of a millimetre on paper, so 1:5 gives 100 / 5 = 20 units per
// millimetre of the part.
constexpr double kSheetUnitsPerMillimetre = 100.0;

double sheetUnitsAt(double ratio) { return kSheetUnitsPerMillimetre / ratio; }

}  // namespace

// Picks the largest scale, 1:5 at most, at which the longest part fits half the drawing width of
// the upright sheet. With a room of 9000 units, a part of 3000 mm needs 12000 at 1:25 and 7500 at
// 1:40, so it gets 1:40.
PictureScale partPictureScale(double longest)
{
    const auto& params = getProjectParams();
    // Works on a copy, turned upright if need be, so the project's sheet stays as set and drawings
    // have the same scale in either orientation.
    SheetParams upright = params.sheet;
    if (upright.getOrientation() == SheetParams::Landscape)
        upright = Report::turnedPaper(upright);
    const double room = 0.5 * ReportSheet(upright, params.frame).getDrawingArea().width();
    // The smallest scale is the fallback: a part too long even for 1:1000 is still drawn at it.
    double ratio = kReductions[std::size(kReductions) - 1];
    for (const double candidate : kReductions)
        if (candidate >= kFinestPartScale && !(longest * sheetUnitsAt(candidate) > room)) {
            ratio = candidate;
            break;
        }
    PictureScale scale;
    scale.sheetUnitsPerUnit = sheetUnitsAt(ratio);
    // The lettering is derived from the chosen scale, so it has to be set after it.
    scale.lettering = View2D::Lettering::printedAt(scale.sheetUnitsPerUnit);
    return scale;
}

// Picks the smallest scale at which the letters still reach the norm height. If that were 250
// units, letters of height 50 would come to 250 at 1:20 and 200 at 1:25, so 1:20 would be taken.
// Letters too small even at 1:1 get 1:1.
double textPictureScale(int textHeight)
{
    // Largest ratio first: the first too small for the letters ends the run.
    double chosen = sheetUnitsAt(kReductions[0]);
    for (const double candidate : kReductions) {
        const double units = sheetUnitsAt(candidate);
        // The small allowance keeps a height that meets the norm exactly from failing through
        // rounding.
        if (textHeight * units < Text::kNormSheetTextHeight - 1e-9)
            break;
        chosen = units;
    }
    return chosen;
}

// Scales both directions alike and in place, so a second call on the same picture would multiply
// the scales.
void scalePicture(DrawSnap& picture, double sheetUnitsPerUnit)
{
    picture.transform(math::geometry2D::scaling(sheetUnitsPerUnit, sheetUnitsPerUnit));
}

// A shorter mark goes first, which puts numbers in their natural order: "K2" comes before "K10",
// where plain text order would reverse them. Equal marks give false both ways, as sorting
// requires.
bool markComesFirst(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return a.size() < b.size();
    return a < b;
}

}  // namespace report
}  // namespace logic_model
