#include "report/snaps/report_snap.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include <boost/make_shared.hpp>

#include "report/sheet_layout/axis_bubble_stagger.h"
#include "report/sheet_layout/sheet_text_clearance.h"
#include "view2d/framework/text/label_metrics.h"
#include "view2d/framework/text/letter_metrics.h"
#include "geometry/lines/lines2d.h"
#include "geometry/values/numeric.h"
#include "report/pages/report_params.h"
#include "report/sheet_layout/continuation_note.h"
#include "report/sheet_layout/drawing_legibility.h"
#include "report/sheet_layout/drawing_pieces.h"
#include "report/sheet_layout/mark_clearance.h"
#include "report/sheet_layout/sheet_number.h"
#include "report/sheet_layout/standard_scales.h"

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

// What a sheet generated beyond its drawing's lines (a chain's points and
// tiers, an axis's bubble, a level mark beside a wall) stands off them in the
// sheet's steps, which grow with the lettering: its distance beyond the
// lines' box is scaled with the texts. What stands within the box, and what
// the user placed, stays.
// Where marks crowded between the lines stand out beyond a side on their
// leaders, the row they stand in is a band of its own: what stands beyond
// that side goes out past it as well, so that no leader crosses a chain.
struct Margins {
    math::AlignRect lines;
    bool any = false;
    // The marks' rows beyond the lines' box, in the drawing's units: left,
    // right, below, above.
    double rowLeft = 0.0, rowRight = 0.0, rowLow = 0.0, rowHigh = 0.0;

    bool rowed() const { return rowLeft > 0.0 || rowRight > 0.0 || rowLow > 0.0 || rowHigh > 0.0; }
    double along(double v, double low, double high, double factor, double lowRow, double highRow) const
    {
        if (v < low)
            return low - lowRow - (low - v) * factor;
        return v > high ? high + highRow + (v - high) * factor : v;
    }
    math::geometry2D::Point place(const math::geometry2D::Point& p, double factor) const
    {
        if (!any)
            return p;
        return {along(p.x, lines.left, lines.right, factor, rowLeft, rowRight),
                along(p.y, lines.bottom, lines.top, factor, rowLow, rowHigh)};
    }
    // How far the rows alone move a point beyond the box.
    math::geometry2D::Vector rowShift(const math::geometry2D::Point& p) const
    {
        if (!any)
            return {0.0, 0.0};
        const auto by = [](double v, double low, double high, double lowRow, double highRow) {
            return v < low ? -lowRow : v > high ? highRow : 0.0;
        };
        return {by(p.x, lines.left, lines.right, rowLeft, rowRight), by(p.y, lines.bottom, lines.top, rowLow, rowHigh)};
    }
};

// A generated chain at the sheet's size: its points off the lines, its tier
// the sheet's steps off its points. A dimension along a member measures the
// member: it moves whole, by as much as its middle, so that it tells the
// length it was made with (a rafter's end beyond the drawn lines, where its
// top is cut away, would else stretch or shrink it).
std::unique_ptr<Dimension> atSheetSize(const Dimension& dimension, double factor, const Margins& margins)
{
    if (dimension.isUserDefined() || (factor == 1.0 && !margins.rowed()))
        return nullptr;
    if (dimension.getKind() == kThreePointsDimension) {
        const auto& chain = static_cast<const ThreePointsDimension&>(dimension);
        if (chain.getMode() < 1)
            return nullptr;
        auto moved = std::make_unique<ThreePointsDimension>(chain);
        const math::geometry2D::Point middle =
            math::geometry2D::midpoint(chain.getFirstPoint(), chain.getSecondPoint());
        const math::geometry2D::Vector whole = margins.place(middle, factor) - middle;
        const bool aligned = chain.getValueMode() == kAlignedValue;
        const math::geometry2D::Point first =
            aligned ? chain.getFirstPoint() + whole : margins.place(chain.getFirstPoint(), factor);
        const math::geometry2D::Point second =
            aligned ? chain.getSecondPoint() + whole : margins.place(chain.getSecondPoint(), factor);
        moved->setFirstPoint(first);
        moved->setSecondPoint(second);
        math::geometry2D::Point third =
            math::geometry2D::midpoint(first, second) + (chain.getThirdPoint() - middle) * factor;
        // A chain whose points stand on the lines goes out past the marks'
        // row by its tier alone.
        if (margins.rowed())
            third = third + (margins.rowShift(chain.getThirdPoint()) - margins.rowShift(middle));
        moved->setThirdPoint(third);
        return moved;
    }
    if (dimension.getKind() == kLevelDimension) {
        // Sideways only: its height is what it tells.
        const auto& level = static_cast<const LevelDimension&>(dimension);
        auto moved = std::make_unique<LevelDimension>(level);
        const double x = margins.place(level.getSecondPoint(), factor).x;
        moved->setFirstPoint({x, level.getFirstPoint().y});
        moved->setSecondPoint({x, level.getSecondPoint().y});
        return moved;
    }
    return nullptr;
}

// An axis within this many degrees of the plan's x or y is one of the
// grid's; a slanted axis going out along its line no further than this
// share of the way its margin's edge went (one nearly along that edge)
// stays where it is.
constexpr double kSlantedAxis = 1e-5;
constexpr double kLeastPushAlong = 0.2;

boost::shared_ptr<Axis> axisAtSheetSize(const boost::shared_ptr<Axis>& axis, double factor, const Margins& margins)
{
    if (axis->isUserDefined() || (factor == 1.0 && !margins.rowed()))
        return axis;
    auto moved = boost::make_shared<Axis>(*axis);
    const math::geometry2D::Point at = axis->getPosition();
    const math::geometry2D::Vector push = margins.place(at, factor) - at;
    const double angle = axis->getAngle();
    const bool slanted = angle != -1.0 && std::fabs(std::remainder(angle, 90.0)) > kSlantedAxis;
    if (!slanted) {
        moved->setPosition(at + push);
        return moved;
    }
    // A slanted axis's bubble stands where its line crosses the margin's
    // edge: pushed out square to that edge it would leave the line, its
    // leader pointing past the axis (two slanted axes' leaders crossing
    // where nothing is drawn). It goes out along its own line as far as the
    // edge went.
    const double a = angle * M_PI / 180.0;
    const math::geometry2D::Vector along(std::cos(a), std::sin(a));
    const double towards = push.dot(along);
    if (std::fabs(towards) > kLeastPushAlong * push.length())
        moved->setPosition(at + along * (push.dot(push) / towards));
    return moved;
}

// A level mark on a sheet is its sheet picture, which stands on its point;
// every other view gives its report primitives. A level mark whose flag is
// off is not drawn, but the room for it is kept when measuring.
void appendDimension(Dimension& stored, double textScale, const Margins& margins, bool measuring,
                     PrimitiveList& out)
{
    if (stored.getKind() == kLevelDimension && !stored.getFlag() && !measuring)
        return;
    const std::unique_ptr<Dimension> moved = atSheetSize(stored, textScale, margins);
    Dimension& dimension = moved ? *moved : stored;
    const auto view = drawingView(dimension, textScale);
    if (!view)
        return;
    if (dimension.getKind() == kLevelDimension)
        static_cast<const LevelDimensionView&>(*view).getSheetReportPrimitives(out);
    else
        view->getReportPrimitives(out);
}

// The slope marks of a plan, placed together: each keeps off the marks of
// the faces round it, and a figure its face cannot hold is left to a
// touching face telling the same. In the order of the dimensions.
std::vector<std::unique_ptr<SlopeDirectionDimensionView>> placedSlopeMarks(const ReportSnap::DimensionList& dimensions,
                                                                          double textScale)
{
    std::vector<std::unique_ptr<SlopeDirectionDimensionView>> views;
    std::vector<SlopeMarkRoom> rooms;
    std::vector<SlopeDirectionDimensionView*> placed;
    for (const auto& dimension : dimensions)
        if (dimension && dimension->getKind() == kSlopeDirectionDimension) {
            views.push_back(std::make_unique<SlopeDirectionDimensionView>(
                static_cast<SlopeDirectionDimension*>(dimension.get()), 0, textScale, true));
            SlopeMarkRoom room;
            if (views.back()->sheetRoom(room)) {
                rooms.push_back(std::move(room));
                placed.push_back(views.back().get());
            }
        }
    const std::vector<SlopeMarkPlace> places = placeSlopeMarks(rooms);
    for (std::size_t i = 0; i < placed.size(); ++i)
        placed[i]->setSheetPlace(places[i]);
    return views;
}

// A text's box grown by the room a mark may take to step off a line passing
// it (mark_clearance.h), so that the page leaves it that room at the
// drawing's edge.
math::Extent withMarkRoom(const math::Extent& box, double room)
{
    return math::Extent(box.left - room, box.bottom - room, box.right + room, box.top + room, box.zmin, box.zmax);
}

void appendDrawnBoxes(const PrimitiveList& primitives, double markRoom, std::vector<math::Extent>& out)
{
    math::Extent box;
    for (const auto& primitive : primitives)
        if (primitive && Text::printedBox(*primitive, box))
            out.push_back(primitive->getTypeId() == kLabel2D ? withMarkRoom(box, markRoom) : box);
}

// The page staggers the bubbles of close axes out along their axes, as far
// as they need (axis_bubble_stagger.h): measured so, the drawing keeps room
// for them within the frame wherever it stands on its sheet. They are
// staggered as the page places them, at the scale and turned over, so that
// they take the same rows.
void staggerBubblesAsPrinted(PrimitiveList& axes, PrimitiveList& chain, double printScale)
{
    const double k = printScale > 0.0 ? printScale : 1.0;
    const math::geometry2D::Affine onPage = math::geometry2D::scaling(1.0, -1.0) * math::geometry2D::scaling(k, k);
    const math::geometry2D::Affine back =
        math::geometry2D::scaling(1.0 / k, 1.0 / k) * math::geometry2D::scaling(1.0, -1.0);
    for (PrimitiveList* family : {&axes, &chain})
        for (const auto& item : *family)
            item->transform(onPage);
    staggerCloseBubbles({&axes, &chain});
    for (PrimitiveList* family : {&axes, &chain})
        for (const auto& item : *family)
            item->transform(back);
}

// Beyond this (100 mm) of the outline nothing stands in the way of the marks
// set out: their rows reach far less.
constexpr double kClearOfMarkRows = 10000.0;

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

// A slope's figure that found no clear place and prints over the same
// figure of a neighbouring surface (small surfaces of one slope meeting at a
// corner) tells the reader nothing the other does not: it is left out, its
// arrow kept.
void dropRepeatedSlopeFigures(const std::vector<DimensionFigure>& figures, std::vector<Label2D*>& unplaced)
{
    for (const DimensionFigure& repeated : figures) {
        if (!repeated.alongItself || std::find(unplaced.begin(), unplaced.end(), repeated.text) == unplaced.end())
            continue;
        TextFrame own;
        if (!printedSheetFrame(*repeated.text, own))
            continue;
        const bool covered = std::any_of(figures.begin(), figures.end(), [&](const DimensionFigure& other) {
            TextFrame frame;
            return other.alongItself && other.text != repeated.text &&
                   other.text->getText() == repeated.text->getText() && printedSheetFrame(*other.text, frame) &&
                   frame.overlaps(own);
        });
        if (!covered)
            continue;
        repeated.text->setText("");
        unplaced.erase(std::find(unplaced.begin(), unplaced.end(), repeated.text));
    }
}

// A slope's figure that found no room of its own in its face (a small face
// on a sheet of small scale) and tells what the figure of a face that holds its
// own already tells is left out, its arrow kept: set beside the marks of
// the faces round it, it would only crowd them or stand on their arrows.
void dropSlopeFiguresOutOfTheirFaces(std::vector<DimensionFigure>& figures)
{
    const auto outside = [](const DimensionFigure& f) {
        return f.alongItself && f.text->getSecondFlag() == SlopeDirectionDimensionView::kFigureWithoutRoom;
    };
    for (const DimensionFigure& figure : figures) {
        if (!outside(figure))
            continue;
        const bool told = std::any_of(figures.begin(), figures.end(), [&](const DimensionFigure& other) {
            return other.alongItself && !outside(other) && other.text->getText() == figure.text->getText();
        });
        if (told)
            figure.text->setText("");
    }
    figures.erase(std::remove_if(figures.begin(), figures.end(),
                                 [](const DimensionFigure& f) { return f.text->getText().empty(); }),
                  figures.end());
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
    leastScale = other.leastScale;
    pieceOverlap = other.pieceOverlap;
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

// What the drawing's strokes cover on the page, its texts left out: the
// outline its crowded marks stand out beyond.
math::AlignRect strokesBox(const PrimitiveList& items)
{
    std::vector<math::Extent> extents;
    for (const auto& item : items)
        if (item && item->getTypeId() != kLabel2D)
            extents.push_back(item->getExtent());
    return extents.empty() ? math::AlignRect() : math::AlignRect(math::Extent::unionOf(extents));
}

}  // namespace

struct ReportSnap::Sizing {
    AnnotationScales scales;
    Margins margins;
};

ReportSnap::Sizing ReportSnap::sizingAt(double printScale, const MarkRows& rows) const
{
    Sizing sizing;
    sizing.scales = AnnotationScales::at(printScale, getSheetParams().getTextScales());
    for (const auto& item : drawSnap.getPrimitives())
        if (item && item->getTypeId() != kLabel2D) {
            const math::Extent e = item->getExtent();
            if (!sizing.margins.any)
                sizing.margins.lines = e;
            else
                sizing.margins.lines = math::AlignRect(std::min(e.left, sizing.margins.lines.left),
                                                       std::min(e.bottom, sizing.margins.lines.bottom),
                                                       std::max(e.right, sizing.margins.lines.right),
                                                       std::max(e.top, sizing.margins.lines.top));
            sizing.margins.any = true;
        }
    // The sheet's y runs down: the row above the drawing is beyond its top.
    const double k = printScale > 0.0 ? printScale : 1.0;
    sizing.margins.rowLeft = rows[kMarksLeft] / k;
    sizing.margins.rowRight = rows[kMarksRight] / k;
    sizing.margins.rowHigh = rows[kMarksAbove] / k;
    sizing.margins.rowLow = rows[kMarksBelow] / k;
    return sizing;
}

void ReportSnap::collectAnnotations(Families& out, Purpose purpose, const Sizing& sizing) const
{
    const AnnotationScales& scales = sizing.scales;
    const auto slopeMarks = placedSlopeMarks(dimensions, scales.dimensions);
    auto nextSlopeMark = slopeMarks.begin();
    for (const auto& dimension : dimensions)
        if (dimension) {
            PrimitiveList drawn;
            if (dimension->getKind() == kSlopeDirectionDimension)
                (*nextSlopeMark++)->getReportPrimitives(drawn);
            else
                appendDimension(*dimension, scales.dimensions, sizing.margins, purpose == Purpose::kMeasure, drawn);
            noteFigure(drawn, dimension->getKind() == kSlopeDirectionDimension, out.figures);
            out.dimensions.splice(out.dimensions.end(), drawn);
        }
    for (const auto& label : textLabels) {
        if (!label)
            continue;
        PrimitiveList drawn;
        appendReport(TextLabelView(label.get(), 1, scales.textLabel(label->getTextStyle().height)), drawn);
        if (!label->isUserDefined())
            for (const auto& item : drawn)
                if (item->getTypeId() == kLabel2D)
                    out.generatedLabels.push_back(static_cast<Label2D*>(item.get()));
        out.textLabels.splice(out.textLabels.end(), drawn);
    }
    for (const auto& axis : axes)
        if (axis)
            appendReport(AxisView(axisAtSheetSize(axis, scales.axisMarks, sizing.margins).get(), 1, scales.axisMarks),
                         out.axes);
    if (!dimensionedAxes.empty()) {
        AxisList placed;
        for (const auto& axis : dimensionedAxes)
            if (axis)
                placed.push_back(axisAtSheetSize(axis, scales.axisMarks, sizing.margins));
        appendReport(AxisDimView(placed, 1, scales.axisMarks), out.axisChain);
    }
    for (const auto& level : slabLevels)
        if (level)
            appendReport(SlabLevelView(level.get(), 1), out.slabLevels);
    if (purpose != Purpose::kPrimitives)
        for (const auto& scale : vertScales)
            if (scale) {
                // The ruler stands at twice its x on a sheet.
                VertScale placed = *scale;
                placed.setX(sizing.margins.place({2.0 * scale->getX(), 0.0}, scales.verticalScales).x / 2.0);
                appendReport(VertScaleView(&placed, 0, scales.verticalScales), out.vertScales);
            }
}

void ReportSnap::appendAnnotations(PrimitiveList& out, Purpose purpose, const Sizing& sizing) const
{
    Families families;
    collectAnnotations(families, purpose, sizing);
    families.appendTo(out);
}

void ReportSnap::setLegibility(double least, double overlap)
{
    leastScale = least > 0.0 && std::isfinite(least) ? least : 0.0;
    pieceOverlap = overlap > 0.0 && std::isfinite(overlap) ? overlap : 0.0;
}

AnnotationScales ReportSnap::annotationScales() const
{
    const double scale = getPrintScale();
    return AnnotationScales::at(scale > 0.0 ? scale : 1.0, getSheetParams().getTextScales());
}

PrimitiveList ReportSnap::letteredDrawing(double printScale) const
{
    PrimitiveList items;
    drawSnap.appendPrimitivesTo(items);
    for (const auto& item : items)
        if (item->getTypeId() == kLabel2D)
            SheetLettering::letter(static_cast<Label2D&>(*item), printScale);
    return items;
}

void ReportSnap::getPrimitives(PrimitiveList& out) const
{
    out.splice(out.end(), letteredDrawing(annotationScales().printScale));
    appendAnnotations(out, Purpose::kPrimitives, sizingAt(annotationScales().printScale));
}

math::Extent ReportSnap::letteredExtent(double printScale) const
{
    return letteredExtent(printScale, marksOutRows(printScale));
}

math::Extent ReportSnap::letteredExtent(double printScale, const MarkRows& rows) const
{
    // Measured on what the page shows, texts at their printed size, so that
    // the layout's scale keeps every mark inside the frame.
    std::vector<math::Extent> extents;
    if (drawSnap.isEmpty())
        extents.push_back(drawSnap.getExtent());
    const double markRoom = 2.0 * kMarkClearance / (printScale > 0.0 ? printScale : 1.0);
    math::Extent box;
    for (const auto& item : drawSnap.getPrimitives()) {
        if (!item)
            continue;
        if (item->getTypeId() == kLabel2D) {
            Label2D label = static_cast<const Label2D&>(*item);
            SheetLettering::letter(label, printScale);
            if (Text::printedBox(label, box))
                extents.push_back(withMarkRoom(box, markRoom));
        } else if (Text::printedBox(*item, box)) {
            extents.push_back(box);
        }
    }
    const Sizing sizing = sizingAt(printScale, rows);
    // The marks' rows take their room beyond the outline whatever stands
    // past them.
    if (sizing.margins.any && sizing.margins.rowed()) {
        const math::AlignRect& lines = sizing.margins.lines;
        extents.push_back(math::Extent(lines.left - sizing.margins.rowLeft, lines.bottom - sizing.margins.rowLow,
                                       lines.right + sizing.margins.rowRight, lines.top + sizing.margins.rowHigh, 0.0,
                                       0.0));
    }
    Families notes;
    collectAnnotations(notes, Purpose::kMeasure, sizing);
    staggerBubblesAsPrinted(notes.axes, notes.axisChain, printScale);
    PrimitiveList annotations;
    notes.appendTo(annotations);
    appendDrawnBoxes(annotations, markRoom, extents);
    return math::Extent::unionOf(extents);
}

math::Extent ReportSnap::getExtent() const { return letteredExtent(annotationScales().printScale); }

void ReportSnap::getSegments(std::vector<model_editor::Segment>& out) const { drawSnap.getSegments(out); }

namespace {

// Within this of zero a print scale is automatic.
constexpr double kAutomatic = 0.00001;

// What the drawing's lines alone cover, its texts left out: what the scale
// the drawing can take at most is found from.
math::Extent linesExtent(const DrawSnap& drawing)
{
    std::vector<math::Extent> extents;
    for (const auto& item : drawing.getPrimitives())
        if (item && item->getTypeId() != kLabel2D)
            extents.push_back(item->getExtent());
    return extents.empty() ? math::Extent() : math::Extent::unionOf(extents);
}

constexpr double kNoteBand = kContinuationNoteBand;
constexpr double kBreakZigzag = kBreakLineZigzag;
// A break line this long at the least shows its zigzag (appendBreakLine).
constexpr double kLeastBreakLine = 3.2 * kBreakZigzag;

// The printed box of a note at a cut, its sheet number as wide as any.
math::AlignRect noteBox(const Label2D& note)
{
    Label2D widest = note;
    widest.setText(withWidestSheetNumbers(note.getText()));
    math::AlignRect box;
    printedSheetBox(widest, box);
    return box;
}

// The note naming the sheet above stands in the band between the notes at
// the sides, a blank clear of each; on a narrow piece it starts a blank past
// the left one.
void keepNoteAboveClearOfSideNotes(const std::array<boost::shared_ptr<Label2D>, 4>& notes)
{
    const auto& above = notes[SheetPiece::kTop];
    if (!above)
        return;
    const double blank = SheetLettering::kNormFont;
    const math::AlignRect box = noteBox(*above);
    const auto& left = notes[SheetPiece::kLeft];
    const auto& right = notes[SheetPiece::kRight];
    const double low = left ? noteBox(*left).right + blank : -std::numeric_limits<double>::max();
    const double high = right ? noteBox(*right).left - blank : std::numeric_limits<double>::max();
    if (box.left >= low && box.right <= high)
        return;
    const double half = box.width() / 2.0;
    // Between the two where they leave room, else after the left one, else
    // before the right one.
    const double x = !left ? high - half : (!right || high - low >= box.width()) ? std::max(low + half, std::min(box.center().x, high - half)) : low + half;
    above->setHorizontalAlignment(1);
    above->setPosition(math::geometry2D::Point(x, above->getPosition().y));
}

}  // namespace

// A drawing whose marks find no room between the lines running past them
// takes a larger scale of the row, up to this many steps (1:200 to 1:75).
constexpr int kMarkScaleSteps = 3;

DrawingSheetChoice ReportSnap::automaticSheet() const
{
    const auto choose = [this](double least) {
        return chooseDrawingSheet(getSheetParams(), getFrameParams(), linesExtent(drawSnap),
                                  [this](double scale) { return letteredExtent(scale); }, least);
    };
    DrawingSheetChoice choice = choose(leastScale);
    for (int step = 0; step < kMarkScaleSteps && (marksCrowdedAt(choice.scale) || labelsPiledAt(choice.scale));
         ++step) {
        const double larger = standardScaleAtLeast(choice.scale * (1.0 + 1e-6));
        if (larger <= choice.scale)
            break;
        choice = choose(larger);
    }
    return choice;
}

bool ReportSnap::marksCrowdedAt(double printScale) const
{
    // A course plan, whose logs' labels ask for no larger scale, is laid out
    // once.
    const bool marked = textLabels.empty() &&
                        std::any_of(drawSnap.getPrimitives().begin(), drawSnap.getPrimitives().end(),
                                    [](const auto& item) { return item && item->getTypeId() == kLabel2D; });
    if (!marked || !(printScale > 0.0))
        return false;
    // Laid out whole from the origin, as the pieces are, with room round it
    // for the marks at its edges.
    const double k = printScale;
    const math::Extent extent = letteredExtent(k);
    const math::geometry2D::Affine placement = math::geometry2D::scaling(1.0, -1.0) *
                                               math::geometry2D::scaling(k, k) *
                                               math::geometry2D::translation(-extent.left, -extent.top);
    const double margin = 10.0 * SheetLettering::kNormFont;
    const math::AlignRect whole(-margin, -margin, extent.width() * k + margin, extent.height() * k + margin);
    std::size_t crowded = 0;
    arrange(k, placement, whole, nullptr, &crowded);
    return crowded > 0;
}

namespace {

// The lowest course of a course plan's vertical scales; 0 for a drawing
// with none.
double lowestCourse(const ReportSnap::VertScaleList& scales)
{
    double lowest = 0.0;
    for (const auto& scale : scales)
        if (scale && scale->getRowHeight() > 0.0)
            lowest = lowest > 0.0 ? std::min(lowest, scale->getRowHeight()) : scale->getRowHeight();
    return lowest;
}

}  // namespace

bool ReportSnap::labelsPiledAt(double printScale) const
{
    const double lowest = lowestCourse(vertScales);
    if (!(lowest > 0.0) || !(printScale > 0.0))
        return false;
    // Capitals keep their room course by course at the plan's least scale:
    // only taller letters are laid out to see whether they pile.
    const double k = printScale;
    Families notes;
    collectAnnotations(notes, Purpose::kPage, sizingAt(k));
    notes.transform(math::geometry2D::scaling(k, k));
    Text::LetterMetrics& letters = Text::LetterMetrics::ofThisThread();
    double tallest = 0.0;
    for (const Label2D* label : notes.generatedLabels) {
        TextFrame frame;
        if (printedLetterFrame(*label, letters, frame))
            tallest = std::max(tallest, frame.t1 - frame.t0);
    }
    if (tallest + kMarkClearance <= lowest * k)
        return false;
    // Laid out whole from the origin, as the pieces are.
    const math::Extent extent = letteredExtent(k);
    const math::geometry2D::Affine placement = math::geometry2D::scaling(1.0, -1.0) *
                                               math::geometry2D::scaling(k, k) *
                                               math::geometry2D::translation(-extent.left, -extent.top);
    const math::AlignRect whole(0.0, 0.0, extent.width() * k, extent.height() * k);
    std::size_t piled = 0;
    arrange(k, placement, whole, nullptr, nullptr, marksOutRows(k), nullptr, &piled);
    return piled > 0;
}

ReportSnap::MarkRows ReportSnap::marksOutRows(double printScale) const
{
    MarkRows rows{};
    const bool marked = textLabels.empty() &&
                        std::any_of(drawSnap.getPrimitives().begin(), drawSnap.getPrimitives().end(),
                                    [](const auto& item) { return item && item->getTypeId() == kLabel2D; });
    if (!marked || !(printScale > 0.0))
        return rows;
    if (rowsOfScales_) {
        const auto known = rowsOfScales_->find(printScale);
        if (known != rowsOfScales_->end())
            return known->second;
    }
    // Laid out whole from the origin, as the pieces are: the marks find
    // room between the lines within what the drawing covers without rows.
    const double k = printScale;
    const math::Extent extent = letteredExtent(k, MarkRows{});
    const math::geometry2D::Affine placement = math::geometry2D::scaling(1.0, -1.0) *
                                               math::geometry2D::scaling(k, k) *
                                               math::geometry2D::translation(-extent.left, -extent.top);
    const math::AlignRect whole(0.0, 0.0, extent.width() * k, extent.height() * k);
    MarkRows clear;
    clear.fill(kClearOfMarkRows);
    arrange(k, placement, whole, nullptr, nullptr, clear, &rows);
    if (rowsOfScales_)
        rowsOfScales_->emplace(printScale, rows);
    return rows;
}

int ReportSnap::layout(bool)
{
    clearSheets();
    // Each scale's rows of marks set out are found once while the pages are
    // laid out.
    std::map<double, MarkRows> rowsOfScales;
    struct Remembered {
        std::map<double, MarkRows>*& at;
        ~Remembered() { at = nullptr; }
    } remembered{rowsOfScales_};
    rowsOfScales_ = &rowsOfScales;
    // A scale typed off the standard row is read as the row's next smaller
    // one: the drawing takes no more paper than the user allowed it.
    const double typed = getPrintScale();
    const double fixed = math::isZero(typed, kAutomatic) || isStandardScale(typed) ? typed : standardScaleAtMost(typed);
    if (!math::isZero(fixed, kAutomatic) && fixed > 0.0) {
        const ReportSheet page(getSheetParams(), getFrameParams());
        // A scale the user typed or a rebuild carried stays while it keeps
        // the drawing's texts legible and the drawing fits one sheet at it;
        // else the sheet is chosen anew.
        const bool legible = leastScale <= 0.0 || fixed >= standardScaleAtLeast(leastScale) * (1.0 - 1e-9);
        const math::Extent extent = legible ? letteredExtent(fixed) : math::Extent();
        if (legible && fitsArea(extent, fixed, page.getDrawingArea())) {
            if (fixed != typed)
                setSheetSettings(getSheetParams(), getFrameParams(), fixed);
            layOutOnePage({getSheetParams(), fixed, true, extent, true});
            return static_cast<int>(getSheets().size());
        }
    }
    const DrawingSheetChoice choice = automaticSheet();
    // The paper's position is chosen with the scale and stays with it.
    setSheetSettings(choice.paper, getFrameParams(), choice.scale);
    if (choice.onePage)
        layOutOnePage(choice);
    else
        layOutPieces(choice);
    return static_cast<int>(getSheets().size());
}

void ReportSnap::layOutOnePage(const DrawingSheetChoice& choice)
{
    auto page = boost::make_shared<ReportSheet>(choice.paper, getFrameParams());
    writeScaleText(*page, choice.scale);
    const math::geometry2D::Affine placement =
        placementOnPage(*page, choice.measured ? choice.lettered : letteredExtent(choice.scale), choice.scale,
                        PageTurn::kMirrorY);
    page->getItems() =
        arrange(choice.scale, placement, page->getDrawingArea(), nullptr, nullptr, marksOutRows(choice.scale));
    getSheets().push_back(page);
}

void ReportSnap::layOutPieces(const DrawingSheetChoice& choice)
{
    const double k = choice.scale;
    // The whole drawing laid out from the origin, then cut.
    const math::Extent extent = choice.measured ? choice.lettered : letteredExtent(k);
    const math::geometry2D::Affine placement = math::geometry2D::scaling(1.0, -1.0) *
                                               math::geometry2D::scaling(k, k) *
                                               math::geometry2D::translation(-extent.left, -extent.top);
    const math::AlignRect whole(0.0, 0.0, extent.width() * k, extent.height() * k);
    std::vector<FigureOnLine> figures;
    const PrimitiveList items = arrange(k, placement, whole, &figures, nullptr, marksOutRows(k));
    const PieceSource source(items, figures);

    const ReportSheet blank(choice.paper, getFrameParams());
    const math::Extent area = blank.getDrawingArea();
    const PieceRoom room = pieceRoom(area, whole.height());
    // A break line's zigzag stands out half its height either side of a cut
    // down the sheet: the pieces keep that far in from the area's sides. (The
    // note bands make room for it above and below.)
    const double inset = kBreakZigzag / 2.0;
    const PieceGrid grid = cutIntoPieces(whole, room.width, room.height, pieceOverlap * k, source.textBoxes());

    // A piece showing nothing of the drawing's own lines (only a roof's
    // section line running over the walls) joins its neighbour.
    for (const SheetPiece& placed : piecesOnSheets(grid, source, room.width, room.height)) {
        const DrawingPiece& piece = placed.piece;
        auto page = boost::make_shared<ReportSheet>(choice.paper, getFrameParams());
        writeScaleText(*page, k);
        std::vector<const Label2D*> moved;
        PrimitiveList content = source.clippedTo(piece, &moved);
        // A text moved in off a cut stands where the drawing's lines were
        // not opened for it: they open behind its letters as they did where
        // it stood.
        std::vector<TextFrame> movedFrames;
        for (const Label2D* text : moved) {
            TextFrame frame;
            if (printedLetterFrame(*text, Text::LetterMetrics::ofThisThread(), frame))
                movedFrames.push_back(frame);
        }
        if (!movedFrames.empty())
            breakStrokesAtTexts(content, movedFrames, kStrokeGrazingText, kLineGapToText, Strokes::kAll, Reach::kInk);
        // A break line is long enough for its zigzag: across a thin drawing
        // (a 200 m wall's foundation strip) it runs on past its edges, the
        // piece set off the note band by as much.
        const bool cutDown = placed.cut[SheetPiece::kLeft] || placed.cut[SheetPiece::kRight];
        const bool cutAcross = placed.cut[SheetPiece::kTop] || placed.cut[SheetPiece::kBottom];
        const double past = [](bool cut, double length) {
            return cut ? std::max(0.0, (kLeastBreakLine - length) / 2.0) : 0.0;
        }(cutDown, piece.window.height());
        const double pastAcross = cutAcross ? std::max(0.0, (kLeastBreakLine - piece.window.width()) / 2.0) : 0.0;
        // area.bottom is the area's upper edge: sheet y runs down.
        const double top = area.bottom + kNoteBand + past;
        const double left = area.left + inset + pastAcross, right = left + piece.window.width();
        const math::geometry2D::Affine shift =
            math::geometry2D::translation(left - piece.window.left, top - piece.window.bottom);
        for (const auto& item : content)
            item->transform(shift);
        const double bottom = top + piece.window.height();
        // A shortened drawing's far end past the gap, beside the piece or
        // below it, a break line at its cut.
        if (placed.farEnd) {
            const DrawingPiece& far = *placed.farEnd;
            PrimitiveList end = source.clippedTo(far);
            const bool beside = placed.cut[SheetPiece::kRight];
            const double farLeft = beside ? right + kShorteningGap : left;
            const double farTop = beside ? top : bottom + kShorteningGap;
            const math::geometry2D::Affine farShift =
                math::geometry2D::translation(farLeft - far.window.left, farTop - far.window.bottom);
            for (const auto& item : end)
                item->transform(farShift);
            content.splice(content.end(), end);
            using math::geometry2D::Point;
            if (beside)
                appendBreakLine(Point(farLeft, top - past), Point(farLeft, bottom + past), kBreakZigzag, content);
            else
                appendBreakLine(Point(left - pastAcross, farTop), Point(right + pastAcross, farTop), kBreakZigzag,
                                content);
        }
        const double noteLine = area.bottom + SheetLettering::kNormFont * 1.1;
        using math::geometry2D::Point;
        // Clear of the zigzag at the middle of a break line across.
        const double middle = left + (right - left) / 4.0;
        std::array<boost::shared_ptr<Label2D>, 4> notes;
        const auto note = [&](SheetPiece::Side s, const Point& at, int alignment) {
            if (placed.cut[s] && placed.pagesAway[s] != 0)
                notes[s] = continuationNote(placed.pagesAway[s], at, alignment, SheetLettering::kNormFont);
        };
        note(SheetPiece::kLeft, Point(left, noteLine), 2);
        note(SheetPiece::kRight, Point(right, noteLine), 0);
        note(SheetPiece::kTop, Point(middle, noteLine), 1);
        note(SheetPiece::kBottom, Point(middle, bottom + SheetLettering::kNormFont * 1.3), 1);
        keepNoteAboveClearOfSideNotes(notes);
        // A zigzag stands where no text of the piece is by it, nor a note at
        // a cut: across a narrow piece the note above spans its middle.
        std::vector<math::AlignRect> texts;
        appendPrintedSheetBoxes(content, texts);
        for (const auto& n : notes)
            if (n)
                texts.push_back(noteBox(*n));
        const auto side = [&](SheetPiece::Side s, const Point& from, const Point& to) {
            if (placed.cut[s])
                appendBreakLine(from, to, kBreakZigzag, content,
                                clearZigzagPlace(from, to, kBreakZigzag, texts, kLineGapToText));
        };
        side(SheetPiece::kLeft, Point(left, top - past), Point(left, bottom + past));
        side(SheetPiece::kRight, Point(right, top - past), Point(right, bottom + past));
        side(SheetPiece::kTop, Point(left - pastAcross, top), Point(right + pastAcross, top));
        side(SheetPiece::kBottom, Point(left - pastAcross, bottom), Point(right + pastAcross, bottom));
        for (const auto& n : notes)
            if (n)
                content.push_back(n);
        page->getItems() = std::move(content);
        getSheets().push_back(page);
    }
}

PrimitiveList ReportSnap::arrange(double printScale, const math::geometry2D::Affine& placement,
                                  const math::AlignRect& area, std::vector<FigureOnLine>* figures,
                                  std::size_t* crowdedMarks, const MarkRows& rows, MarkRows* rowsTaken,
                                  std::size_t* piledLabels) const
{
    PrimitiveList items = letteredDrawing(printScale);
    for (const auto& item : items)
        item->transform(placement);
    Families notes;
    collectAnnotations(notes, Purpose::kPage, sizingAt(printScale, rows));
    dropSlopeFiguresOutOfTheirFaces(notes.figures);
    notes.transform(placement);
    // The lines as placed, before any is broken behind a text.
    if (figures)
        for (const DimensionFigure& figure : notes.figures)
            if (figure.line && !figure.alongItself)
                figures->push_back({figure.text, figure.line->getStart(), figure.line->getEnd()});
    staggerCloseBubbles({&notes.axes, &notes.axisChain}, area);
    // Every text readable as printed: the logs' labels off the joints and
    // wall ends they stand at, a member's mark (a rafter's, level or sloped)
    // along its member off the lines that end on it; the drawing's lines
    // broken behind its own texts (a column's mark across the column) and
    // behind a label that found no clear place (a half log is lower than its
    // label) where their ink would meet the letters, a gap short of the
    // letters and no further, so that a line passing beside them (a
    // neighbouring log's edge) stays whole; then the slab levels and the axes
    // broken where they would run through a figure or a label.
    setLabelsClearOfStrokes(notes.generatedLabels, items, area);
    // A member's mark stands clear of the dimension chains: no leader of one
    // crosses a chain, and none stands in a chain's band, between its line
    // and its figure's top or just past its end, where it reads as the
    // chain's (a short piece's mark slid along it to the tick of the
    // rafter's chain).
    DimensionChains chains{&notes.dimensions, {}};
    for (const DimensionFigure& figure : notes.figures)
        if (figure.line && !figure.alongItself)
            chains.figures.push_back({figure.text, figure.line});
    // Asked only whether the marks crowd, the chains' bands are left out:
    // a mark kept out of them stands on a leader, at the scale it found.
    const std::vector<TextFrame> bands = chainBands(chains);
    const std::vector<TextFrame>* keptOut = crowdedMarks ? nullptr : &bands;
    PrimitiveList extensions;
    setFiguresClear(memberMarks(items), notes.withDrawing(items), area, extensions, keptOut);
    // Then every mark of the drawing a fifth of a millimetre and more off the
    // lines running past it and off the other texts; behind one with no such
    // room the lines open that far. A log's label on a course plan stands in
    // its log's band, lower than its letters at the scales a wall is drawn
    // at: it moves off the other labels only, and the lines open behind its
    // letters alone, below. Tried against every line, a plan's thousand
    // labels found no room and took F9 three times as long; asking for a
    // larger scale, they cost the plan half again its sheets.
    std::vector<Label2D*> marks;
    for (const auto& item : items)
        if (item && item->getTypeId() == kLabel2D && !static_cast<Label2D&>(*item).getText().empty())
            marks.push_back(static_cast<Label2D*>(item.get()));
    // Asked whether the marks need a larger scale, two equal numbers close
    // together do not: laid out, they go out on leaders.
    std::vector<Label2D*> unroomed =
        setMarksClear(marks, notes.withDrawing(items), area,
                      crowdedMarks ? MarkRoom::kClearOfLinesAndUnlikeTexts : MarkRoom::kClearOfLinesAndTexts, keptOut);
    // Asked only whether the marks crowd, or whether the logs' labels pile,
    // the layout has its answer: the rest sets the other texts and opens the
    // lines, which no page shows.
    if (crowdedMarks) {
        *crowdedMarks = unroomed.size();
        return items;
    }
    const std::size_t piled =
        setMarksClear(notes.generatedLabels, notes.withDrawing(items), area, MarkRoom::kClearOfTexts).size();
    if (piledLabels) {
        *piledLabels = piled;
        return items;
    }
    // A mark that found no room even at the larger scales stands out of the
    // drawing beyond its outline, its leader running to it from its member;
    // a course plan, whose logs' marks ask for no larger scale, opens its
    // lines behind them.
    if (!unroomed.empty() && textLabels.empty()) {
        PrimitiveList leaders;
        // Asked how far the rows reach, the page is taken to leave them
        // room.
        const math::AlignRect outArea = rowsTaken ? math::AlignRect(area.left - kClearOfMarkRows,
                                                                    area.bottom - kClearOfMarkRows,
                                                                    area.right + kClearOfMarkRows,
                                                                    area.top + kClearOfMarkRows)
                                                  : area;
        unroomed = setMarksOut(unroomed, notes.withDrawing(items), strokesBox(items), outArea, leaders, rowsTaken,
                               &chains);
        items.splice(items.end(), leaders);
    }
    // Asked only how far the rows reach, likewise.
    if (rowsTaken)
        return items;
    Text::LetterMetrics& letters = Text::LetterMetrics::ofThisThread();
    std::vector<TextFrame> crowdedInk;
    for (const Label2D* mark : unroomed) {
        TextFrame frame;
        if (printedLetterFrame(*mark, letters, frame))
            crowdedInk.push_back(frame);
    }
    breakStrokesAtTexts(items, crowdedInk, kMarkClearance, kLineGapToText, Strokes::kAll, Reach::kInk);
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
    std::vector<Label2D*> unplaced = setFiguresClear(notes.figures, notes.withDrawing(items), area, extensions);
    dropRepeatedSlopeFigures(notes.figures, unplaced);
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
    return items;
}

double ReportSnap::savedLeastScale() const
{
    const double lowest = lowestCourse(vertScales);
    if (lowest > 0.0)
        return leastCoursePlanScale(lowest);
    const ReportParam* param = getParam();
    const bool plan = dynamic_cast<const ReportFloorParam*>(param) || dynamic_cast<const ReportBasementParam*>(param) ||
                      dynamic_cast<const ReportSubBeamParam*>(param) || dynamic_cast<const ReportSlabParam*>(param) ||
                      dynamic_cast<const ReportRoofParam*>(param);
    return plan ? kLeastPlanScale : 0.0;
}

void ReportSnap::onAfterLoad(unsigned version)
{
    if (version < 4) {
        if (!isStandardScale(getPrintScale()))
            setPrintScale(0.0);
        // A drawing saved before carries no legibility: a scale it kept that
        // cannot hold its lettering gives way as a typed one does.
        setLegibility(savedLeastScale(), pieceOverlap);
    }
    layout(true);
}

}  // namespace report
}  // namespace logic_model
