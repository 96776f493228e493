#pragma once
// The building blocks every part list shares: a column template ("%p%n%m..."
// where each letter after a "%" names one column), the columns and header it
// gives, the row record and the row built from it, the standard text cell and
// the grid of marks that becomes a mark-list sheet.
#include <string>
#include <vector>

#include "report/snaps/draw_snap.h"
#include "report/tables/table.h"
#include "view2d/elements/report/lettering.h"
#include "view2d/framework/label_2d.h"
#include "view2d/framework/text/paper_lettering.h"
#include "view2d/framework/view.h"

namespace logic_model {
namespace report {

// The content of one part-list row; builders reuse it from row to row.
struct SpecRowRecord {
    int number = 0;
    std::string name;
    std::string mark;
    double height = 0.0;
    double width = 0.0;
    double length = 0.0;
    std::string countText;
    double volume = 0.0;  // m³
    DrawSnap sketch;
    DrawSnap frontView;
    DrawSnap topView;
    // Every text cell but the sketch's spans two table rows (a count
    // pictogram row follows).
    unsigned char twoRows = 0;

    void clearPictures();
};

// The working arrays of a part list hold nine columns: a longer template is
// read to its ninth code everywhere, so header, rows and spans agree.
constexpr int kMaxTemplateCodes = 9;

// The codes of a template in order, lower case, at most nine.
std::vector<char> templateCodes(const std::string& columnTemplate);

// False, with the table unchanged, when the template names no column.
bool setupSpecColumns(const std::string& columnTemplate, Table& table);
// Six text columns 400 wide (the flat-cut table).
bool setupSixColumns(Table& table);
// The codes p, n, m, h, w, l, c, v, i: the span of a full-width row.
int countSpecColumns(const std::string& columnTemplate);

// The style height of every text of a part list: a table is printed at its
// own size, and a workshop reads it in the usual 3.5 mm letters.
inline constexpr int kTableTextHeight = Text::kNormSheetTextHeight;

// The table's lettering, bold and italic whatever the label's style;
// paddings 80.
void addTextCell(View2D::Label2D label, TableRow& row, int colSpan, int horizontalAlignment,
                 int verticalAlignment);
// A label of the text in "Arial" of the table's lettering (bold when asked).
View2D::Label2D makeLabel(const std::string& text, bool bold = false, bool italic = false);

// The header row, then the project-name row when the project has a name.
void buildSpecHeaderRow(const std::string& columnTemplate, Table& table);
void buildSpecRow(const std::string& columnTemplate, TableRow& row, const SpecRowRecord& record);

// One text into a grid of the mark lists' column count (the project's
// setting, clamped to 1..255); the first cell sets up the columns.
void addGridCell(const std::string& text, Table& table);
// The cells of one such grid, in order, go on filling another as if added
// to it one by one (grids made apart, joined in their order).
void appendGridCells(const Table& from, Table& to);
// The mark lists' column count of the project, clamped to 1..255.
int markGridColumns();

// A view's whole drawing, and its tree's, into a table's picture. The views
// drawn into tables are made for them: their drawing is what the cell shows.
// Their report primitives may be less (a log's part drawing reports only the
// bare log, without its dimensions and marks).
void addViewDrawing(const model_editor::View& view, DrawSnap& picture);

// The scale a table prints the drawings of its parts at, one of the
// standard row, and the lettering the drawings set their texts in so that
// they print in the table's letters.
struct PictureScale {
    double sheetUnitsPerUnit = 1.0;  // a part's millimetre on the sheet, in hundredths of a millimetre
    View2D::Lettering lettering;
};
// For drawings of parts up to `longest` (drawing units) long: the largest
// standard scale, up to 1:5, at which they take no more than half the
// width of an upright sheet of the project's report paper, so that the
// table keeps to the upright sheet, which holds the most rows.
PictureScale partPictureScale(double longest);
// For drawings whose texts have the height given: the smallest standard
// scale at which those print in the table's letters.
double textPictureScale(int textHeight);
// The picture brought to the scale, from the drawing's units to the table's.
void scalePicture(DrawSnap& picture, double sheetUnitsPerUnit);

// Part groups sort by their mark: the shorter text first, then by plain
// character order (so C2 comes before C10).
bool markComesFirst(const std::string& a, const std::string& b);

}  // namespace report
}  // namespace logic_model
