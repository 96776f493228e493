#include "report/report_snap.h"

#include <cmath>

#include <boost/make_shared.hpp>

#include "report/sheet_text_clearance.h"
#include "view2d/framework/text/label_metrics.h"
#include "view2d/framework/text/letter_metrics.h"

#include "view2d/annotations/angle_dimension.h"
#include "view2d/annotations/angle_dimension_view.h"
#include "view2d/annotations/axis_dim_view.h"
#include "view2d/annotations/axis_view.h"
#include "view2d/annotations/level_dimension.h"
#include "view2d/annotations/level_dimension_view.h"
#include "view2d/annotations/slab_level_view.h"
#include "view2d/annotations/slope_direction_dimension.h"
#include "view2d/annotations/slope_direction_dimension_view.h"
#include "view2d/annotations/text_label_view.h"
#include "view2d/annotations/three_points_dimension.h"
#include "view2d/annotations/three_points_dimension_view.h"
#include "view2d/annotations/vert_scale_view.h"

namespace logic_model {
namespace report {
namespace {

using namespace View2D;
using namespace View2D::Service;

// The view's report primitives, as they go on a sheet.
void appendReport(const model_editor::View& view, PrimitiveList& out) { view.getReportPrimitives(out); }

// The view drawing a dimension on a page, by its kind; none for kinds
// without a report view.
std::unique_ptr<model_editor::View> drawingView(Dimension& dimension, double textScale)
{
    switch (dimension.getKind()) {
    case kThreePointsDimension:
        return std::make_unique<ThreePointsDimensionView>(static_cast<ThreePointsDimension*>(&dimension), textScale);
    case kLevelDimension:
        return std::make_unique<LevelDimensionView>(static_cast<LevelDimension*>(&dimension), 1, textScale);
    case kAngleDimension:
        return std::make_unique<AngleDimensionView>(static_cast<AngleDimension*>(&dimension), textScale);
    case kSlopeDirectionDimension:
        return std::make_unique<SlopeDirectionDimensionView>(static_cast<SlopeDirectionDimension*>(&dimension), 0,
                                                             textScale);
    default:
        return nullptr;
    }
}

// A level mark on a sheet is its sheet picture, which stands on its point;
// every other view gives its report primitives. A level mark whose flag is
// off is not drawn, but the room for it is kept when measuring.
void appendDimension(Dimension& dimension, double textScale, bool measuring, PrimitiveList& out)
{
    if (dimension.getKind() == kLevelDimension && !dimension.getFlag() && !measuring)
        return;
    const auto view = drawingView(dimension, textScale);
    if (!view)
        return;
    if (dimension.getKind() == kLevelDimension)
        static_cast<const LevelDimensionView&>(*view).getSheetReportPrimitives(out);
    else
        view->getReportPrimitives(out);
}

void appendDrawnBoxes(const PrimitiveList& primitives, std::vector<math::Extent>& out)
{
    math::Extent box;
    for (const auto& primitive : primitives)
        if (primitive && Text::printedBox(*primitive, box))
            out.push_back(box);
}

// A slope's figure may stand this many of its letters' heights off its
// arrow's tail and still read as the arrow's: where slopes of small surfaces
// meet at one corner, their figures need room beside each other.
constexpr double kSlopeFigureAcross = 1.5;

// A dimension's figure: its first text, with the longest of its lines that
// runs the way the text reads (its dimension line). A figure that stands by
// its mark rather than on a line (a slope's, behind its arrow's tail) slides
// along itself instead, also when the arrow runs the way it reads: the
// arrow's shaft points at the figure's middle, it is no line to stand on.
void noteFigure(const PrimitiveList& drawn, bool slidesAlone, std::vector<DimensionFigure>& out)
{
    DimensionFigure figure;
    for (const auto& item : drawn)
        if (item->getTypeId() == kLabel2D && !static_cast<Label2D&>(*item).getText().empty()) {
            figure.text = static_cast<Label2D*>(item.get());
            break;
        }
    if (!figure.text)
        return;
    if (slidesAlone) {
        figure.alongItself = true;
        figure.across = kSlopeFigureAcross;
        out.push_back(figure);
        return;
    }
    const double a = figure.text->getAngle() * M_PI / 180.0;
    const math::geometry2D::Vector reads(std::cos(a), std::sin(a));
    double longest = 0.0;
    for (const auto& item : drawn) {
        if (item->getTypeId() != kLine2D)
            continue;
        const auto* line = static_cast<const Line2D*>(item.get());
        const math::geometry2D::Vector d = line->getEnd() - line->getStart();
        const double length = d.length();
        if (length > longest && std::fabs(d.x * reads.y - d.y * reads.x) < 0.02 * length) {
            longest = length;
            figure.line = line;
        }
    }
    out.push_back(figure);
}

template <class T>
void copyEach(const std::list<boost::shared_ptr<T>>& from, std::list<boost::shared_ptr<T>>& to)
{
    to.clear();
    for (const auto& object : from)
        if (object)
            to.push_back(boost::make_shared<T>(*object));
}

}  // namespace

ReportSnap& ReportSnap::operator=(const ReportSnap& other)
{
    if (&other == this)
        return *this;
    Report::operator=(other);
    copyContent(other);
    return *this;
}

void ReportSnap::copyContent(const ReportSnap& other)
{
    drawSnap = other.drawSnap;
    dimensions.clear();
    for (const auto& dimension : other.dimensions)
        if (dimension)
            dimensions.push_back(boost::shared_ptr<Dimension>(dimension->clone().release()));
    copyEach(other.textLabels, textLabels);
    copyEach(other.axes, axes);
    copyEach(other.dimensionedAxes, dimensionedAxes);
    copyEach(other.slabLevels, slabLevels);
    copyEach(other.vertScales, vertScales);
}

struct ReportSnap::Families {
    PrimitiveList dimensions;
    PrimitiveList textLabels;
    PrimitiveList axes;
    PrimitiveList axisChain;
    PrimitiveList slabLevels;
    PrimitiveList vertScales;
    // The texts of the labels the sheet generated (every log's), which a
    // page may set clear of the drawing; the user's stay where he put them.
    std::vector<Label2D*> generatedLabels;
    // The dimensions' figures with their lines, which a page sets clear of
    // every other line and text.
    std::vector<DimensionFigure> figures;

    void transform(const math::geometry2D::Affine& placement)
    {
        for (PrimitiveList* family : {&dimensions, &textLabels, &axes, &axisChain, &slabLevels, &vertScales})
            for (const auto& item : *family)
                item->transform(placement);
    }
    // Everything a page holds: the drawing's items, then the families.
    std::vector<const PrimitiveList*> withDrawing(const PrimitiveList& items) const
    {
        return {&items, &dimensions, &textLabels, &axes, &axisChain, &slabLevels, &vertScales};
    }
    void appendTo(PrimitiveList& out)
    {
        for (PrimitiveList* family : {&dimensions, &textLabels, &axes, &axisChain, &slabLevels, &vertScales})
            out.splice(out.end(), *family);
    }
};

namespace {

// The drawing's marks of members that run along them (a rafter's, level or
// sloped) and its other sloped texts, which may slide along themselves clear
// of other lines.
std::vector<DimensionFigure> memberMarks(const PrimitiveList& items)
{
    std::vector<DimensionFigure> marks;
    for (const auto& item : items)
        if (item && item->getTypeId() == kLabel2D) {
            auto* label = static_cast<Label2D*>(item.get());
            if (label->getSecondFlag() == Label2D::kRunsAlongItsMember || std::fmod(label->getAngle(), 180.0) != 0.0)
                marks.push_back({label, nullptr, true});
        }
    return marks;
}

}  // namespace

void ReportSnap::collectAnnotations(Families& out, Purpose purpose) const
{
    const TextScales& scales = getSheetParams().getTextScales();
    for (const auto& dimension : dimensions)
        if (dimension) {
            PrimitiveList drawn;
            appendDimension(*dimension, scales.dimensions, purpose == Purpose::kMeasure, drawn);
            noteFigure(drawn, dimension->getKind() == kSlopeDirectionDimension, out.figures);
            out.dimensions.splice(out.dimensions.end(), drawn);
        }
    for (const auto& label : textLabels) {
        if (!label)
            continue;
        PrimitiveList drawn;
        appendReport(TextLabelView(label.get(), 1, scales.labels), drawn);
        if (!label->isUserDefined())
            for (const auto& item : drawn)
                if (item->getTypeId() == kLabel2D)
                    out.generatedLabels.push_back(static_cast<Label2D*>(item.get()));
        out.textLabels.splice(out.textLabels.end(), drawn);
    }
    for (const auto& axis : axes)
        if (axis)
            appendReport(AxisView(axis.get(), 1, scales.axisMarks), out.axes);
    if (!dimensionedAxes.empty())
        appendReport(AxisDimView(dimensionedAxes, 1, scales.axisMarks), out.axisChain);
    for (const auto& level : slabLevels)
        if (level)
            appendReport(SlabLevelView(level.get(), 1), out.slabLevels);
    if (purpose != Purpose::kPrimitives)
        for (const auto& scale : vertScales)
            if (scale)
                appendReport(VertScaleView(scale.get(), 0, scales.verticalScales), out.vertScales);
}

void ReportSnap::appendAnnotations(PrimitiveList& out, Purpose purpose) const
{
    Families families;
    collectAnnotations(families, purpose);
    families.appendTo(out);
}

void ReportSnap::getPrimitives(PrimitiveList& out) const
{
    drawSnap.appendPrimitivesTo(out);
    appendAnnotations(out, Purpose::kPrimitives);
}

math::Extent ReportSnap::getExtent() const
{
    // Measured on what the page shows, texts at their printed size, so that
    // the layout's scale keeps every mark inside the frame.
    std::vector<math::Extent> extents;
    if (drawSnap.isEmpty())
        extents.push_back(drawSnap.getExtent());
    appendDrawnBoxes(drawSnap.getPrimitives(), extents);
    PrimitiveList annotations;
    appendAnnotations(annotations, Purpose::kMeasure);
    appendDrawnBoxes(annotations, extents);
    return math::Extent::unionOf(extents);
}

void ReportSnap::getSegments(std::vector<model_editor::Segment>& out) const { drawSnap.getSegments(out); }

int ReportSnap::layout(bool keepOrientation)
{
    math::geometry2D::Affine placement;
    const boost::shared_ptr<ReportSheet> page = layoutOnOnePage(keepOrientation, PageTurn::kMirrorY, placement);
    PrimitiveList items;
    drawSnap.appendPrimitivesTo(items);
    for (const auto& item : items)
        item->transform(placement);
    Families notes;
    collectAnnotations(notes, Purpose::kPage);
    notes.transform(placement);
    // Every text readable as printed: the logs' labels off the joints and
    // wall ends they stand at, a member's mark (a rafter's, level or sloped)
    // along its member off the lines that end on it; the drawing's lines
    // broken behind its own texts (a column's mark across the column) and
    // behind a label that found no clear place (a half log is lower than its
    // label) where their ink would meet the letters, a gap short of the
    // letters and no further, so that a line passing beside them (a
    // neighbouring log's edge) stays whole; then the slab levels and the axes
    // broken where they would run through a figure or a label.
    setLabelsClearOfStrokes(notes.generatedLabels, items, page->getDrawingArea());
    PrimitiveList extensions;
    setFiguresClear(memberMarks(items), notes.withDrawing(items), page->getDrawingArea(), extensions);
    Text::LetterMetrics letters;
    std::vector<TextFrame> labels;
    appendPrintedLetterFrames(items, letters, labels);
    for (const Label2D* label : notes.generatedLabels) {
        TextFrame frame;
        if (printedLetterFrame(*label, letters, frame))
            labels.push_back(frame);
    }
    breakStrokesAtTexts(items, labels, kStrokeGrazingText, kLineGapToText, Strokes::kAll, Reach::kInk);
    // The dimensions' figures off every line and text they meet; behind one
    // with no clear place every line is opened, stopping the gap short of its
    // letters (its own line runs on under it).
    const std::vector<Label2D*> unplaced =
        setFiguresClear(notes.figures, notes.withDrawing(items), page->getDrawingArea(), extensions);
    notes.dimensions.splice(notes.dimensions.end(), extensions);
    // A dimension's line opens behind a mark of the drawing that found no
    // clear place (a member's mark between the rafters crossing its member,
    // where the rafter's length is measured from its end), as the drawing's
    // own lines do.
    breakStrokesAtTexts(notes.dimensions, labels, kStrokeGrazingText, kLineGapToText, Strokes::kAll, Reach::kInk);
    std::vector<TextFrame> crowded;
    for (const Label2D* figure : unplaced) {
        TextFrame frame;
        if (printedSheetFrame(*figure, frame)) {
            frame.t0 = kLineGapToText;
            crowded.push_back(frame);
        }
    }
    breakStrokesAtTexts(items, crowded, kLineGapToText, kLineGapToText, Strokes::kAll);
    breakStrokesAtTexts(notes.dimensions, crowded, kLineGapToText, kLineGapToText, Strokes::kAll);
    // What no text could move from: a course number or a level mark that a
    // roof's line crosses opens the line behind its letters.
    std::vector<TextFrame> annotated;
    for (const PrimitiveList* family : {&notes.dimensions, &notes.textLabels, &notes.axes, &notes.axisChain,
                                        &notes.slabLevels, &notes.vertScales})
        appendPrintedLetterFrames(*family, letters, annotated);
    breakStrokesAtTexts(items, annotated, kStrokeGrazingText, kLineGapToText, Strokes::kAll, Reach::kInk);
    std::vector<math::AlignRect> texts;
    appendPrintedSheetBoxes(items, texts);
    for (const PrimitiveList* family :
         {&notes.dimensions, &notes.textLabels, &notes.axes, &notes.axisChain, &notes.vertScales})
        appendPrintedSheetBoxes(*family, texts);
    for (PrimitiveList* family : {&notes.axes, &notes.axisChain, &notes.slabLevels})
        breakStrokesAtTexts(*family, texts, kLineGapToText, kLineGapToText, Strokes::kLines);
    notes.appendTo(items);
    page->getItems().splice(page->getItems().end(), items);
    return 1;
}

void ReportSnap::onAfterLoad(unsigned version)
{
    if (version == 3)
        layout(true);
}

}  // namespace report
}  // namespace logic_model
