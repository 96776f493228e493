/*
 * Turns a cutting map into a titled table of bars and parts, with drawings, lengths, losses and
 * machining notes. The project parameters choose between one row for each part and one row for a
 * whole bar, and a format string of "%" codes chooses the columns. buildCuttingMapTable first
 * settles format, order and picture scale, then walks the bars, filling the table and, alongside
 * it, a grid of part marks. The helpers above it make single cells and sketches, all scaled by the
 * one value taken from the longest piece.
 */
#include "report/part_lists/cutting_map_table.h"

#include <algorithm>

#include <boost/make_shared.hpp>

#include "geometry/values/number_text.h"
#include "model/core/project.h"
#include "model/walls/beam.h"
#include "model/walls/beam_profile.h"
#include "model/walls/cut_length.h"
#include "report/part_lists/cutting_table_pieces.h"
#include "report/part_lists/part_list_blocks.h"
#include "view2d/elements/report/beam_with_dimensions_view.h"
#include "view2d/elements/report/blank_with_beams_view.h"
#include "view2d/elements/report/common_beam_view.h"

namespace logic_model {
namespace report {
namespace {

using View2D::Service::numberToString;

// Removes the first occurrence only; a text without the piece is left untouched.
void eraseFirst(std::string& text, const std::string& piece)
{
    const auto at = text.find(piece);
    if (at != std::string::npos)
        text.erase(at, piece.size());
}

// `rowSpan` lets one cell stand beside several part rows; the rows below must then leave that cell
// out.
boost::shared_ptr<TableCellSnap> drawingCell(const DrawSnap& drawing, double padding, int horizontal, int rowSpan)
{
    auto cell = boost::make_shared<TableCellSnap>(drawing);
    cell->setPaddings(padding, padding, padding, padding);
    cell->setHorizontalAlignment(horizontal);
    cell->setVerticalAlignment(1);
    cell->setRowSpan(rowSpan);
    return cell;
}

boost::shared_ptr<TableCellSnap> textDrawingCell(const std::string& text, double padding, int rowSpan)
{
    DrawSnap drawing;
    drawing.addPrimitive(makeLabel(text));
    return drawingCell(drawing, padding, 2, rowSpan);
}

void addCell(const std::string& text, TableRow& row, int horizontal = 2)
{
    addTextCell(makeLabel(text), row, 1, horizontal, 1);
}

// `offset` is the part's start along its bar and matters only when reportDimensions is 1; a value
// of 2 instead switches on the last argument of the log view. Lettering is set before the view is
// drawn into the sketch, since scaling afterwards works on finished primitives.
DrawSnap partSketch(CommonBeam& part, double offset, const PictureScale& scale)
{
    const auto& params = getProjectParams();
    const int dimensions = params.optimization.reportDimensions;
    DrawSnap sketch;
    // Both tests are needed: a Beam of another kind is drawn by the general view.
    if (auto* log = dynamic_cast<Beam*>(&part); log && part.getKind() == CommonBeam::kLogKind) {
        View2D::BeamWithDimensionsView view(log, 1.0, params.reports.dimensionAnchor, params.reports.notchMarking,
                                            dimensions == 2 ? 1 : 0);
        view.setLettering(scale.lettering);
        if (dimensions == 1)
            view.setOrdinateOffset(offset);
        addViewDrawing(view, sketch);
    } else {
        View2D::CommonBeamView view(&part);
        view.setLettering(scale.lettering);
        if (dimensions == 1)
            view.setOrdinateOffset(offset);
        addViewDrawing(view, sketch);
    }
    scalePicture(sketch, scale.sheetUnitsPerUnit);
    return sketch;
}

DrawSnap barSketch(const CuttingBar& bar, const PictureScale& scale)
{
    View2D::BlankWithBeamsView::Bar record;
    record.stockLength = bar.pieceLength;
    record.remainingLength = bar.remaining;
    record.thirdValue = bar.cutLoss;
    record.parts = bar.parts;
    View2D::BlankWithBeamsView view(record);
    view.setLettering(scale.lettering);
    DrawSnap sketch;
    addViewDrawing(view, sketch);
    scalePicture(sketch, scale.sheetUnitsPerUnit);
    return sketch;
}

// Every drawing of a map at one scale, so that the workshop compares its
// bars and parts by eye: the longest of them sets it.
PictureScale mapPictureScale(const CuttingMap& map, bool perBar)
{
    // Parts of 3000 and 2000 with 995 remaining give 5995 when whole bars are drawn, but 3000 when
    // parts are drawn singly. A negative remainder counts as zero.
    double longest = 0.0;
    for (const CuttingBar& bar : map.bars) {
        double drawn = 0.0;
        for (const CommonBeam* part : bar.parts)
            if (part) {
                drawn += cutLength(*part);
                longest = std::max(longest, cutLength(*part));
            }
        if (perBar)
            longest = std::max(longest, drawn + std::max(bar.remaining, 0.0));
    }
    return partPictureScale(longest);
}

// Whether every part of the map is of the kind: a map of a roof's pieces
// is named after its valley or ridge beams only when it holds nothing else.
bool allOfKind(const CuttingMap& map, int kind)
{
    for (const CuttingBar& bar : map.bars)
        for (const CommonBeam* part : bar.parts)
            if (part && part->getKind() != kind)
                return false;
    return true;
}

}  // namespace

// The kind of `first` picks the wording, while the length and rows come from the map: stock of
// 6000 with whole logs from rows 1 to 3 reads "Длина 6000. Ряд 1-3. Бревна." and then the
// section's abbreviation. Without a section the title ends in a blank.
std::string cuttingMapTitle(const CuttingMap& map, const CommonBeam& first)
{
    std::string title =
        map.fromRemainders ? std::string("Из остатков. ") : "Длина " + numberToString(map.stockLength, 0) + ". ";
    switch (first.getKind()) {
    case CommonBeam::kColumnKind:
        title += "Столбы.";
        break;
    case CommonBeam::kLogKind:
        title += "Ряд " + numberToString(map.lowerRow, 0) + "-" + numberToString(map.upperRow, 0) + ". ";
        switch (partHalfKind(first)) {
        case BeamProfile::kUpperHalf:
            title += "Нижнее полубревно.";
            break;
        case BeamProfile::kLowerHalf:
            title += "Верхнее полубревно.";
            break;
        default:
            title += "Бревна.";
            break;
        }
        break;
    case CommonBeam::kCoverBeamKind:
        title += "Перекрытие";
        break;
    case CommonBeam::kEndaBeamKind:
        title += allOfKind(map, CommonBeam::kEndaBeamKind) ? "Ендовые балки" : "Стропила";
        break;
    case CommonBeam::kRidgeBeamKind:
        title += allOfKind(map, CommonBeam::kRidgeBeamKind) ? "Коньки" : "Стропила";
        break;
    default:
        title += "Стропила";
        break;
    }
    const BeamProfile* section = first.getBeamProfile();
    return title + " " + (section ? section->abbreviation : std::string());
}

// Sorting reorders the caller's map itself.
void buildCuttingMapTable(CuttingMap& map, Table& table, Table& marks)
{
    const auto& params = getProjectParams();
    const bool perBar = params.optimization.reportKind == 1;
    const int machine = params.machine.machineType;
    const double kerf = params.optimization.sawCut;
    std::string format = params.optimization.reportFormat;
    // A row for a whole bar has no single mark or length to show, so both codes go before the
    // columns are set up from the format.
    if (perBar) {
        eraseFirst(format, "%2");
        eraseFirst(format, "%3");
    }
    setupCuttingMapColumns(format, table);

    // Sorting has to precede the loop, because bar and part numbers are handed out in the order
    // met. Other values keep the map's own order.
    switch (params.optimization.stockSorting) {
    case 1:
        std::sort(map.bars.begin(), map.bars.end(), compareBarsByLowestCourse);
        break;
    case 2:
        std::sort(map.bars.begin(), map.bars.end(), compareBarsByRemaining);
        break;
    default:
        break;
    }

    const PictureScale pictures = mapPictureScale(map, perBar);
    int barNumber = 0;
    int partNumber = 0;
    for (const CuttingBar& bar : map.bars) {
        ++barNumber;
        const int count = static_cast<int>(bar.parts.size());
        // Bar-wide cells stretch over all its part rows; three parts give a span of 3.
        const int span = perBar ? 1 : std::max(count, 1);
        int position = 0;
        double offset = 0.0;
        for (CommonBeam* part : bar.parts) {
            ++position;
            // Part numbers run on through the whole map, while `position` restarts with each bar.
            ++partNumber;
            const bool firstRow = position == 1;
            auto row = boost::make_shared<TableRow>();
            if (firstRow)
                row->addCell(textDrawingCell(" " + numberToString(barNumber, 0) + " ", 20, span));
            if (!perBar)
                addCell(numberToString(partNumber, 0), *row);
            // Stopping one short keeps `i + 1` in range, so an empty format or a trailing "%"
            // yields nothing. In "%1%4" the codes are read at 0 and 2, and cells are added in that
            // order.
            for (std::size_t i = 0; i + 1 < format.size(); ++i) {
                if (format[i] != '%')
                    continue;
                switch (format[i + 1]) {
                case '1':
                    row->addCell(drawingCell(perBar ? barSketch(bar, pictures) : partSketch(*part, offset, pictures),
                                             50, 0, 1));
                    break;
                case '2':
                    addCell(part->getLabel() + (part->isReversed() ? "*" : ""), *row);
                    addGridCell(part->getLabel(), marks);
                    break;
                case '3':
                    addCell(numberToString(cutLength(*part), 0), *row);
                    break;
                case '4':
                    // The loss and remainder belong to the bar, so only its first row carries
                    // them, spanning the rest.
                    if (firstRow)
                        row->addCell(textDrawingCell(numberToString(bar.cutLoss, 0), 80, span));
                    break;
                case '5':
                    if (firstRow)
                        row->addCell(textDrawingCell(numberToString(bar.remaining, 0), 80, span));
                    break;
                default:
                    break;
                }
            }
            if (machine != 0)
                addCell(perBar ? describeBarMachining(machine, bar)
                               : describeLogMachining(machine, position, count, *part),
                        *row, 0);
            table.addRow(row);
            // The saw cut counts towards the next part's start: after a part of 3000 with a cut of
            // 5, it is 3005.
            offset += cutLength(*part) + kerf;
            // The break leaves one row per bar. A bar without parts never enters this loop, so it
            // takes a number but gets no row.
            if (perBar) {
                // One row draws the whole bar; its marks all join the grid.
                for (const CommonBeam* onBar : bar.parts)
                    addGridCell(onBar->getLabel(), marks);
                break;
            }
        }
    }
    // Arranged once, after the last row is in.
    table.arrange();
}

}  // namespace report
}  // namespace logic_model
