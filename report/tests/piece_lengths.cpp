/*
 * Measures the solid of each log, joist, column and roof beam and compares that length, as printed
 * text, with the part lists, truss sheets, DXF export, printed tables and cutting maps.
 * lengthFaults drives it: it collects the pieces, maps marks to lengths, then passes one fault
 * list through the checks in turn. Both sides of a comparison go through figure, so a difference
 * that does not show in print is no fault. The house passed in must be the one the mediators work
 * on, because roofs and slabs are matched with their tables by index.
 */
#include "report/tests/piece_lengths.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <list>
#include <map>
#include <set>
#include <sstream>

#include "geometry/values/number_text.h"
#include "mediator2d/logic_2d_mediator.h"
#include "mediator2d/plan/plan_mediator.h"
#include "mediator2d/roof/roof_mediator.h"
#include "mediator2d/slab/slab_mediator.h"
#include "model/core/house.h"
#include "model/core/slab.h"
#include "model/roof/enda_beam.h"
#include "model/roof/ridge_beam.h"
#include "model/roof/roof.h"
#include "model/roof/roof_beam.h"
#include "model/roof/truss.h"
#include "model/walls/beams_row.h"
#include "model/walls/column.h"
#include "model/walls/cover_beam.h"
#include "model/walls/wall.h"
#include "report/output/tests/dxf_test_support.h"
#include "report/report.h"
#include "report/report_mediator.h"
#include "view2d/annotations/three_points_dimension.h"

namespace piece_lengths {

namespace {

using logic_model::CommonBeam;
using View2D::Service::numberToString;

// A length as the documents print it.
std::string figure(double length) { return numberToString(length, 0); }

View2D::Logic2DMediatorImpl& mediator() { return *View2D::Logic2DMediatorImpl::Instance(); }

// One part of the house with what the mark checks need. The member is pointed at, not owned. The
// kind is the word used in fault messages and, joined to the mark, the key of the one-length
// check; an empty mark means that the mark checks pass the piece over.
struct Piece {
    CommonBeam* member = nullptr;
    std::string kind;
    std::string mark;
    std::string length;  // the solid's, as printed
};

// The solid is measured here, once, and kept as text, so a later change to the member does not
// reach the collected piece.
void take(CommonBeam& member, const std::string& kind, std::vector<Piece>& out)
{
    out.push_back({&member, kind, member.getLabel(), figure(solidLength(member))});
}

// Flattens the house into one list, from logs through joists and columns to the beams of each
// roof. It holds pointers to the members, so the house must not gain or lose any while the list is
// in use.
std::vector<Piece> piecesOf(logic_model::House& house)
{
    std::vector<Piece> pieces;
    for (logic_model::Wall* wall : house.getWalls())
        for (logic_model::BeamsRow& course : wall->getRows())
            for (logic_model::Beam& log : course.getBeams())
                take(log, "log", pieces);
    for (logic_model::Slab& slab : house.getSlabs())
        for (logic_model::CoverBeam& joist : slab.getCoverBeams())
            take(joist, "joist", pieces);
    for (logic_model::Column& column : house.getColumns())
        take(column, "column", pieces);
    for (int r = 0; r < house.getRoofsCount(); ++r) {
        const logic_model::Roof& roof = *house.getRoof(r);
        for (logic_model::Truss* truss : roof.getTrusses())
            for (logic_model::RoofBeam* rafter : truss->getBeams())
                take(*rafter, "rafter", pieces);
        for (logic_model::EndaBeam* beam : roof.getEndaBeams())
            take(*beam, "valley beam", pieces);
        for (logic_model::RidgeBeam* beam : roof.getRidgeBeams())
            take(*beam, "ridge beam", pieces);
    }
    return pieces;
}

std::vector<std::string> lengthsOf(const std::vector<CommonBeam*>& members)
{
    std::vector<std::string> out;
    for (CommonBeam* member : members)
        out.push_back(figure(solidLength(*member)));
    // This is text order, in which "1000" comes before "900". That does no harm, because
    // compareRows sorts its own list the same way and only asks whether the two are equal.
    std::sort(out.begin(), out.end());
    return out;
}

// A table's rows, each as many times as it counts, against its pieces.
template <class Row>
void compareRows(const std::string& what, const std::list<Row>& rows, const std::vector<CommonBeam*>& members,
                 std::vector<std::string>& faults)
{
    // Each row is spread out to one entry per piece it counts: a row of 2 at 3000 and a row of 1
    // at 2500 become 2500, 3000, 3000 after sorting. Comparing the full lists catches a wrong
    // count as well as a wrong length.
    std::vector<std::string> listed;
    for (const Row& row : rows)
        listed.insert(listed.end(), static_cast<std::size_t>(row.count), figure(row.length));
    std::sort(listed.begin(), listed.end());
    const std::vector<std::string> built = lengthsOf(members);
    if (listed == built)
        return;
    // The sorted lists are compared place by place, with "-" filling the shorter one, so one
    // absent entry also shifts the pairs after it. Listed 2500, 3000 against built 2500, 2500,
    // 3000 reads "3000 for 2500; - for 3000;". No further pair is added once the text has reached
    // 200 characters.
    std::string detail;
    for (std::size_t i = 0; i < std::max(listed.size(), built.size()) && detail.size() < 200; ++i) {
        const std::string a = i < listed.size() ? listed[i] : "-";
        const std::string b = i < built.size() ? built[i] : "-";
        if (a != b)
            detail += " " + a + " for " + b + ";";
    }
    faults.push_back(what + " lists other lengths than its pieces' solids:" + detail);
}

// A vector of derived pointers does not convert to a vector of base pointers, so each pointer is
// converted singly into a new vector.
template <class Member>
std::vector<CommonBeam*> asPieces(const std::vector<Member*>& members)
{
    return std::vector<CommonBeam*>(members.begin(), members.end());
}

// The part lists as the reports fill them.
void checkPartLists(logic_model::House& house, std::vector<std::string>& faults)
{
    View2D::Logic2DMediatorImpl& m = mediator();
    for (int r = 0; r < house.getRoofsCount(); ++r) {
        const logic_model::Roof& roof = *house.getRoof(r);
        const std::string name = "roof " + std::to_string(r + 1) + ": ";
        // The trusses table covers the whole roof, so the rafters of all its trusses go into one
        // list before the comparison.
        std::vector<CommonBeam*> rafters;
        for (logic_model::Truss* truss : roof.getTrusses())
            for (logic_model::RoofBeam* rafter : truss->getBeams())
                rafters.push_back(rafter);
        std::list<View2D::RoofBeamTableRow> rows;
        m.roof->fillTrussesTable(r, rows);
        compareRows(name + "the rafters' part list", rows, rafters, faults);
        // One list serves the three roof tables. It is emptied between them so that rows of one
        // table cannot be counted against the pieces of the next.
        rows.clear();
        m.roof->fillEndaBeamsTable(r, rows);
        compareRows(name + "the valley beams' part list", rows, asPieces(roof.getEndaBeams()), faults);
        rows.clear();
        m.roof->fillRidgeBeamsTable(r, rows);
        compareRows(name + "the ridge beams' part list", rows, asPieces(roof.getRidgeBeams()), faults);
    }
    // The table is asked for by the slab's position, so this counter must advance in step with the
    // loop; only the fault text counts from 1.
    int index = 0;
    for (logic_model::Slab& slab : house.getSlabs()) {
        std::vector<CommonBeam*> joists;
        for (logic_model::CoverBeam& joist : slab.getCoverBeams())
            joists.push_back(&joist);
        std::list<View2D::CoverBeamRecord> records;
        m.slab->fillCoveringsTable(index, records);
        compareRows("slab " + std::to_string(index + 1) + ": the joists' part list", records, joists, faults);
        ++index;
    }
    std::vector<CommonBeam*> columns;
    for (logic_model::Column& column : house.getColumns())
        columns.push_back(&column);
    std::list<View2D::ColumnTableRow> columnRows;
    m.plan->fillColumnsTable(columnRows);
    compareRows("the columns' part list", columnRows, columns, faults);
}

// The truss sheets as the roof report makes them: the dimension along each
// rafter of each truss group's first truss.
void checkTrussSheets(std::vector<std::string>& faults)
{
    for (const View2D::TrussGroup& group : mediator().roof->getTrussGroups()) {
        // A group without trusses has no first truss to draw, and front() on an empty container is
        // undefined.
        if (group.trusses.empty())
            continue;
        logic_model::Truss& truss = *group.trusses.front();
        model_editor::ViewList views;
        model_editor::EditorViewSet set;
        mediator().roof->makeTrussSheetViews(truss, views, set);
        // A sheet can carry dimensions of other kinds and modes; those are left out, so that only
        // the ones measured along an edge are paired with rafters.
        std::vector<double> along;
        for (const auto& dimension : set.dimensions)
            if (const auto* d = dynamic_cast<const View2D::Service::ThreePointsDimension*>(dimension.get()))
                if (d->getValueMode() == View2D::Service::kAlignedValue)
                    along.push_back(d->getValue());
        const std::vector<logic_model::RoofBeam*> rafters = truss.getBeams();
        // The values are paired with the rafters by position below, which relies on the sheet
        // adding its dimensions in the order of getBeams. With unequal counts that pairing would
        // mean nothing, so the count itself becomes the fault and the truss is left.
        if (along.size() != rafters.size()) {
            faults.push_back("truss " + std::to_string(group.number) + "'s sheet dimensions " +
                             std::to_string(along.size()) + " of its " + std::to_string(rafters.size()) +
                             " rafters");
            continue;
        }
        for (std::size_t i = 0; i < rafters.size(); ++i) {
            const std::string solid = figure(solidLength(*rafters[i]));
            if (figure(along[i]) != solid)
                faults.push_back("truss " + std::to_string(group.number) + "'s sheet gives " +
                                 rafters[i]->getLabel() + " " + figure(along[i]) + " along its edge, its solid " +
                                 solid);
        }
    }
}

// The whole word must equal the text: looking for "4200" does not find "14200", nor "4200" with
// other characters joined to it.
bool printsWord(const printed_pdf::PrintedPage& page, const std::string& text)
{
    for (const sheet_checks::PrintedWord& word : sheet_checks::wordsOf(page))
        if (word.text == text)
            return true;
    return false;
}

// The truss sheets as printed: each rafter's figure stands on its truss's
// sheet.
void checkPrintedTrussSheets(const printed_house::PrintedHouse& printed, std::vector<std::string>& faults)
{
    for (const View2D::TrussGroup& group : mediator().roof->getTrussGroups()) {
        if (group.trusses.empty())
            continue;
        const std::string title = "Стропильная пара - " + std::to_string(group.number);
        // Pages and sheets are parallel lists under one index, and the loop stops at the end of
        // the shorter. A group whose title is on no sheet adds no fault here.
        for (std::size_t p = 0; p < printed.pages.size() && p < printed.sheets.size(); ++p) {
            // The prefix test and the equal size together ask for the exact title, so the sheet of
            // truss 1 is not confused with that of truss 10.
            if (printed.sheets[p].title.rfind(title, 0) != 0 || printed.sheets[p].title.size() != title.size())
                continue;
            for (logic_model::RoofBeam* rafter : group.trusses.front()->getBeams()) {
                const std::string solid = figure(solidLength(*rafter));
                if (!printsWord(printed.pages[p], solid))
                    faults.push_back(printed.sheets[p].name() + " prints no " + solid + " for its " +
                                     rafter->getLabel());
            }
        }
    }
}

// The truss sheets as the DXF export writes them, side by side in one file:
// each sheet's frame holds its rafters' figures as the PDF does.
void checkDxfTrussSheets(const std::string& stem, std::vector<std::string>& faults)
{
    std::list<boost::shared_ptr<logic_model::report::Report>> sheets;
    // Each sheet's truss group: its number and its first truss.
    std::vector<std::pair<int, logic_model::Truss*>> groups;
    // A report and its group are added together, so entry k of one list belongs to entry k of the
    // other; the frames found later are matched by that same k. A group without a matching report
    // is left out of both.
    for (const View2D::TrussGroup& group : mediator().roof->getTrussGroups()) {
        if (group.trusses.empty())
            continue;
        const std::string title = "Стропильная пара - " + std::to_string(group.number);
        for (const auto& stored : *View2D::reportMediator()->getReports()) {
            auto report = boost::dynamic_pointer_cast<logic_model::report::Report>(stored);
            // Only a report of exactly one sheet is taken, because the frame count below expects
            // one frame for each report.
            if (report && report->getTitle() == title && report->getSheets().size() == 1) {
                sheets.push_back(report);
                groups.emplace_back(group.number, group.trusses.front());
                break;
            }
        }
    }
    if (sheets.empty())
        return;
    const std::filesystem::path file = output_test::artifactsDir() / (stem + "_trusses.dxf");
    if (!View2D::reportMediator()->exportReportsToDxf(sheets, file.string())) {
        faults.push_back("the truss sheets' DXF export failed");
        return;
    }
    // Frames: closed polylines from the sheet's bottom margin (5 mm) that no
    // other such polyline holds (a title block is held by its frame).
    struct Span {
        // from and to are the left and right edges. holds allows 0.001 on each side, so two spans
        // that coincide hold each other.
        double from, to, bottom, top;
        bool holds(const Span& o) const
        {
            return from <= o.from + 1e-3 && to >= o.to - 1e-3 && bottom <= o.bottom + 1e-3 && top >= o.top - 1e-3;
        }
    };
    std::vector<Span> frames;
    std::vector<std::pair<double, std::string>> texts;
    std::istringstream summary(output_test::dxfSummary(file));
    for (std::string line; std::getline(summary, line);) {
        std::istringstream in(line);
        std::string kind;
        in >> kind;
        // After the kind come the closed flag, the type and the two corners. The type is read only
        // to step over it, and y0 is the bottom edge that must lie within 0.001 of 5. A title
        // block standing on the same margin passes too and is removed below.
        if (kind == "polyline") {
            std::string closed, type;
            double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
            in >> closed >> type >> x0 >> y0 >> x1 >> y1;
            if (closed == "closed" && std::fabs(y0 - 5.0) < 1e-3)
                frames.push_back({x0, x1, y0, y1});
        } else if (kind == "text" && line.size() > 6 && line[5] == '\'') {
            const std::size_t end = line.find('\'', 6);
            if (end == std::string::npos)
                continue;
            std::istringstream rest(line.substr(end + 1));
            std::string layer;
            double x = 0;
            rest >> layer >> x;
            texts.emplace_back(x, line.substr(6, end - 6));
        }
    }
    // A span is dropped when another holds it without being held in return. A block from 230 to
    // 415 inside a frame from 20 to 415, no taller than the frame, goes. Two coinciding frames
    // both stay, since neither strictly holds the other, and then show up in the count.
    std::vector<Span> outer;
    for (const Span& f : frames)
        if (std::none_of(frames.begin(), frames.end(),
                         [&](const Span& g) { return &g != &f && g.holds(f) && !f.holds(g); }))
            outer.push_back(f);
    // Sorting by the left edge gives the order across the drawing. Matching frame k with group k
    // relies on the export laying out the sheets from left to right in list order.
    std::sort(outer.begin(), outer.end(), [](const Span& a, const Span& b) { return a.from < b.from; });
    if (outer.size() != groups.size()) {
        faults.push_back(file.filename().string() + " holds " + std::to_string(outer.size()) + " frames for " +
                         std::to_string(groups.size()) + " truss sheets");
        return;
    }
    for (std::size_t k = 0; k < groups.size(); ++k)
        for (logic_model::RoofBeam* rafter : groups[k].second->getBeams()) {
            const std::string solid = figure(solidLength(*rafter));
            // The text's x alone decides which sheet it is on, which is enough because the sheets
            // stand side by side.
            if (std::none_of(texts.begin(), texts.end(), [&](const std::pair<double, std::string>& t) {
                    return t.first >= outer[k].from && t.first <= outer[k].to && t.second == solid;
                }))
                faults.push_back(file.filename().string() + ": truss " + std::to_string(groups[k].first) +
                                 "'s sheet prints no " + solid + " for its " + rafter->getLabel());
        }
}

// Only the digits 0 to 9 count, so "4200" is a figure while "4200*" and the empty text are not.
// The bytes of a non-ASCII letter fall outside the range whether char is signed or not.
bool isFigure(const std::string& text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A printed table of parts with their lengths: on each of its rows that
// shows a piece's mark,
// the piece's length stands too (in a cell of its own, or under the part's
// sketch). A mark of figures alone (a log marked by its length) reads as a
// figure and is left aside.
void checkPrintedTables(const std::map<std::string, std::set<std::string>>& byMark,
                        const printed_house::PrintedHouse& printed, std::vector<std::string>& faults)
{
    for (std::size_t p = 0; p < printed.pages.size() && p < printed.sheets.size(); ++p) {
        const printed_pdf::PrintedPage& page = printed.pages[p];
        const sheet_checks::SheetOnPage& sheet = printed.sheets[p];
        if (!sheet.table)
            continue;
        const std::vector<sheet_checks::PrintedWord> words = sheet_checks::wordsOf(page);
        // A table with a length column: its header's "Длина" (a cutting
        // map's title block opens with the word too).
        const bool hasLengths = std::any_of(words.begin(), words.end(), [&](const sheet_checks::PrintedWord& word) {
            const printed_pdf::Box box = sheet_checks::fontBounds(word);
            return word.text == "Длина" && !sheet.titleBlock.contains(printed_pdf::Point{box.midX(), box.midY()}, 0.0);
        });
        if (!hasLengths)
            continue;
        const std::vector<printed_pdf::Box> cells = sheet_checks::tableCells(page, sheet);
        for (const sheet_checks::PrintedWord& word : words) {
            // Words that are not known marks end here, so a mark in the table that belongs to no
            // piece or slab record is not reported.
            const auto lengths = byMark.find(word.text);
            if (lengths == byMark.end() || isFigure(word.text))
                continue;
            const printed_pdf::Box box = sheet_checks::fontBounds(word);
            // The row: the smallest cell holding the mark, across the table.
            const printed_pdf::Box* cell = nullptr;
            // Cells can lie inside one another, so the smallest area wins: of a 200 by 50 cell and
            // a 200 by 10 cell around the same mark, the second is the row. Of equal areas the
            // first is kept.
            for (const printed_pdf::Box& c : cells)
                if (c.contains(printed_pdf::Point{box.midX(), box.midY()}, 0.0) &&
                    (!cell || c.width() * c.height() < cell->width() * cell->height()))
                    cell = &c;
            // A mark outside the cells, in a caption for example, has no row to check.
            if (!cell)
                continue;
            // Only the height of the other word's centre is compared, with y growing downward: in
            // a row from 40 to 60 a word centred at 52 counts in whatever column it stands. One of
            // the mark's known lengths is enough, and the mark itself is not accepted as its own
            // length.
            const bool shown = std::any_of(words.begin(), words.end(), [&](const sheet_checks::PrintedWord& other) {
                const double y = sheet_checks::fontBounds(other).midY();
                return &other != &word && y > cell->top && y < cell->bottom && lengths->second.count(other.text) > 0;
            });
            if (!shown)
                faults.push_back(sheet.name() + ": the row of " + word.text + " prints none of its lengths (" +
                                 *lengths->second.begin() + ")");
        }
    }
}

// A cutting map's page, or a page of the parts no stock length took.
bool isCuttingMapPage(const std::string& title)
{
    // The first two phrases must open the title, while the third may stand anywhere in it.
    return title.rfind("Длина ", 0) == 0 || title.rfind("Из остатков. ", 0) == 0 ||
           title.find("не вошедшие в оптимизацию") != std::string::npos;
}

// Every marked piece is cut from stock: each printed run of cutting maps (a
// file of them) shows its mark on a map, or lists it among the parts no
// stock took; the length on its row is held by checkPrintedTables. A mark of
// figures alone is left aside, as there.
void checkCuttingMaps(const std::vector<Piece>& pieces, const printed_house::PrintedHouse& printed,
                      std::vector<std::string>& faults)
{
    // Marks are pooled by file, so a mark on one page of a run serves for the whole run. A file
    // without such pages gets no entry and is not checked.
    std::map<std::string, std::set<std::string>> marksByFile;
    for (std::size_t p = 0; p < printed.pages.size() && p < printed.sheets.size(); ++p) {
        if (!isCuttingMapPage(printed.sheets[p].title))
            continue;
        std::set<std::string>& marks = marksByFile[printed.sheets[p].file];
        for (const sheet_checks::PrintedWord& word : sheet_checks::wordsOf(printed.pages[p])) {
            std::string text = word.text;
            // A part turned end for end on its bar.
            if (!text.empty() && text.back() == '*')
                text.pop_back();
            marks.insert(text);
        }
    }
    for (const auto& [file, marks] : marksByFile) {
        std::set<std::string> missing;
        // Inserting comes last in the condition, so only marks found absent are remembered, and
        // several pieces with the same mark give one fault per file. The kind named is that of the
        // first such piece.
        for (const Piece& piece : pieces)
            if (!piece.mark.empty() && !isFigure(piece.mark) && !marks.count(piece.mark) &&
                missing.insert(piece.mark).second)
                faults.push_back(file + ": no cutting map shows the " + piece.kind + " " + piece.mark);
    }
}

}  // namespace

double solidLength(CommonBeam& member)
{
    const math::geometry3D::Polyhedron& body = member.buildBody();
    // Without points the limits would keep their infinite starting values and the difference would
    // be minus infinity.
    if (body.points.empty())
        return 0.0;
    // The limits start inverted so that the first point sets both. Points from z = -30 to z = 4170
    // give 4200, wherever the origin lies along the piece.
    double low = std::numeric_limits<double>::infinity();
    double high = -low;
    for (const math::geometry3D::Point& p : body.points) {
        low = std::min(low, p.z());
        high = std::max(high, p.z());
    }
    return high - low;
}

std::vector<std::string> lengthFaults(logic_model::House& house, const printed_house::PrintedHouse& printed)
{
    std::vector<std::string> faults;
    const std::vector<Piece> pieces = piecesOf(house);
    // One mark, one length.
    std::map<std::string, std::set<std::string>> byKindAndMark;
    std::map<std::string, std::set<std::string>> byMark;
    for (const Piece& piece : pieces) {
        if (piece.mark.empty())
            continue;
        byKindAndMark[piece.kind + " " + piece.mark].insert(piece.length);
        byMark[piece.mark].insert(piece.length);
    }
    // The set is in text order and the message names its first and last entries, so with three or
    // more lengths those between are only counted.
    for (const auto& [mark, lengths] : byKindAndMark)
        if (lengths.size() > 1)
            faults.push_back("the " + mark + " marks pieces of " + std::to_string(lengths.size()) + " lengths: " +
                             *lengths.begin() + " and " + *lengths.rbegin());
    // The slab tables number their joists by length alone: their marks read
    // in the tables' own rows, whose lengths are checked against the solids.
    int index = 0;
    for (std::size_t s = 0; s < house.getSlabs().size(); ++s, ++index) {
        std::list<View2D::CoverBeamRecord> records;
        mediator().slab->fillCoveringsTable(index, records);
        // These lengths join byMark after the one-length check, which they therefore cannot trip,
        // and before checkPrintedTables, which reads them.
        for (const View2D::CoverBeamRecord& record : records)
            byMark[record.mark].insert(figure(record.length));
    }
    checkPartLists(house, faults);
    checkTrussSheets(faults);
    checkPrintedTrussSheets(printed, faults);
    // The DXF file is named after the first sheet's file: "house.pdf" gives the stem "house" and
    // then "house_trusses.dxf". With nothing printed there is no name, and the DXF check is left
    // out.
    if (!printed.sheets.empty()) {
        const std::string pdf = printed.sheets.front().file;
        checkDxfTrussSheets(pdf.substr(0, pdf.rfind('.')), faults);
    }
    checkPrintedTables(byMark, printed, faults);
    checkCuttingMaps(pieces, printed, faults);
    return faults;
}

}  // namespace piece_lengths
