#include "view2d/annotations/slope_direction_dimension_view.h"

#include <algorithm>
#include <cmath>

#include "geometry/label_point/label_point.h"
#include "geometry/polygons/polygon3d.h"
#include "geometry/values/affine2d.h"
#include "view2d/annotations/annotation_primitives.h"
#include "view2d/annotations/slope_mark_place.h"
#include "view2d/annotations/window_mapping.h"
#include "view2d/framework/plan_mapping.h"
#include "view2d/framework/text/label_metrics.h"

namespace View2D {

using math::geometry2D::Point;

namespace {

const double kPi = 3.14159265358979323846;

// The arrow along +x before it is turned and placed: in model units on
// sheets, and a tenth of that (30 px long) in the window.
struct ArrowShape {
    double tip, barbX, barbY, tail, cross;
};
const ArrowShape kSheetArrow = {300.0, 150.0, 75.0, -100.0, 150.0};
const ArrowShape kWindowArrow = {30.0, 15.0, 7.5, -10.0, 15.0};

SlopeDirectionDimensionView::Arrow place(const Point& anchor, double theta, const ArrowShape& s)
{
    const math::geometry2D::Affine t =
        math::geometry2D::translation(anchor.x, anchor.y) * math::geometry2D::Affine::rotation(theta);
    SlopeDirectionDimensionView::Arrow a;
    a.anchor = anchor;
    a.tip = t.apply(Point(s.tip, 0.0));
    a.barb1 = t.apply(Point(s.barbX, s.barbY));
    a.barb2 = t.apply(Point(s.barbX, -s.barbY));
    a.tail = t.apply(Point(s.tail, 0.0));
    return a;
}

// Beyond this share of a turn off an axis (22.5 degrees), an arrow leans
// far enough across that axis that its figure steps aside along it too.
const double kAcross = 0.38268343236;  // sin 22.5

// The alignment (0 before the anchor, 1 centred on it, 2 after it) that sets
// a text on the side of its anchor away from the arrow along one axis, given
// the arrow's share of that axis.
int awayFrom(double share, int before, int after)
{
    if (share > kAcross)
        return before;
    if (share < -kAcross)
        return after;
    return 1;
}

// On a sheet the figure stands wholly beyond the tail, on the side away from
// the arrow, so that neither its shaft nor its barbs run through the
// figure's letters, whichever way the slope falls.
void alignBehindTheTail(Label2D& label, double degrees)
{
    const double turn = degrees * kPi / 180.0;
    label.setHorizontalAlignment(awayFrom(std::cos(turn), 0, 2));
    label.setVerticalAlignment(awayFrom(std::sin(turn), 0, 2));
}

// A mark keeps this many of its figure's heights off its face's edges (their
// ink and the gap a line keeps from a text), and beyond the enough stands
// nearest the face's deepest point.
constexpr double kClearanceInFigures = 0.5;
constexpr double kEnoughInFigures = 1.0;
// Placed among the marks of neighbouring faces, a mark keeps a quarter of
// its figure's height off their lines (more than the gap a line keeps from
// a text, with their ink), and its figure more than a whole height off
// theirs, so that two figures never read as one column.
constexpr double kStrokesApartInFigures = 0.25;
constexpr double kFiguresApartInFigures = 1.15;

ArrowShape scaled(const ArrowShape& s, double k)
{
    return {s.tip * k, s.barbX * k, s.barbY * k, s.tail * k, s.cross * k};
}

}  // namespace

SlopeDirectionDimensionView::SlopeDirectionDimensionView(Service::SlopeDirectionDimension* dimension, int mode,
                                                         double scale, bool placedWithOthers)
    : View(nullptr), dimension_(dimension), mode_(mode), scale_(scale), awaitsPlace_(placedWithOthers)
{
    // Keyed by the dimension, so that each mark keeps its own state across
    // the editor's rebuilds.
    setKey(dimension);
    updateGeometry();
}

bool SlopeDirectionDimensionView::sheetRoom(SlopeMarkRoom& room) const
{
    if (mode_ != kSheetMode || !drawable() || !dimension_->isPlanar() || room_.face.size() < 3)
        return false;
    room = room_;
    return true;
}

void SlopeDirectionDimensionView::setSheetPlace(const SlopeMarkPlace& place)
{
    given_ = place;
    updateGeometry();
}

bool SlopeDirectionDimensionView::drawable() const { return dimension_ && dimension_->getPoints().size() >= 3; }

void SlopeDirectionDimensionView::updateGeometry()
{
    arrow_ = Arrow();
    extent_ = math::Extent();
    figureAt_ = SlopeFigureAt::kBehindTheTail;
    cramped_ = noRoom_ = false;
    room_ = SlopeMarkRoom();
    if (!drawable())
        return;
    const std::vector<math::geometry3D::Point>& points = dimension_->getPoints();
    math::geometry3D::Vector n = math::geometry3D::polygonNormal(points);
    if (n.y < 0.0)
        n = n * -1.0;
    // The plan's x is the model's z and its y the model's x. Full turns in
    // exact degrees, so that slopes facing along the axes point exactly along
    // them and their texts land on whole units.
    // A level plane has no downhill side; its normal, turned up from below,
    // carries signed zeros that atan2 would read as half a turn.
    const double horizontal = std::hypot(n.x, n.z);
    theta_ = horizontal <= 1e-9 * std::fabs(n.y) ? 0.0 : std::atan2(n.x, n.z) * 180.0 / kPi;
    if (theta_ < 0.0)
        theta_ += 360.0;
    std::vector<Point> plan;
    toPlanPoints(points, plan);
    // On a sheet the arrow grows with its figure.
    const ArrowShape sheetArrow = scaled(kSheetArrow, scale_);
    const Point deepest = math::geometry2D::innerPoint(plan);
    arrow_ = place(deepest, theta_, sheetArrow);
    if (mode_ == kSheetMode) {
        // The whole mark inside its own face, clear of its edges: a mark
        // standing on its face's label point may reach past the face's edge
        // where the face narrows (a hip's end, a face at an inner corner).
        SlopeMarkRoom& room = room_;
        room.face = plan;
        room.text = dimension_->getText();
        room.deepest = deepest;
        room.direction = theta_;
        room.arrow = {sheetArrow.tail, sheetArrow.barbX, sheetArrow.barbY, sheetArrow.tip};
        auto figure = makeLabel(dimension_->getText(), Point(0.0, 0.0), Color::black(), scale_);
        alignBehindTheTail(*figure, theta_);
        math::Extent box;
        if (Text::printedBox(*figure, box) && box.height() > 0.0) {
            room.withFigure = true;
            room.figure = math::AlignRect(box.left, box.bottom, box.right, box.top);
            room.clearance = kClearanceInFigures * box.height();
            room.enough = kEnoughInFigures * box.height();
            room.strokesApart = kStrokesApartInFigures * box.height();
            room.figuresApart = kFiguresApartInFigures * box.height();
        }
        // A mark to be placed among the plan's others waits for its place.
        if (given_ || !awaitsPlace_) {
            const SlopeMarkPlace at = given_ ? *given_ : placeSlopeMark(room);
            arrow_ = place(at.anchor, theta_, scaled(sheetArrow, at.size));
            figureAt_ = at.figure;
            figureMiddle_ = at.figureMiddle;
            cramped_ = !at.inside;
            noRoom_ = !at.fits && room.withFigure;
        }
    }
    extent_ = boxOf(arrow_.anchor, arrow_.tip);
    for (const Point& p : {arrow_.barb1, arrow_.barb2}) {
        extent_.left = std::min(extent_.left, p.x);
        extent_.right = std::max(extent_.right, p.x);
        extent_.bottom = std::min(extent_.bottom, p.y);
        extent_.top = std::max(extent_.top, p.y);
    }
}

void SlopeDirectionDimensionView::getPrimitives(PrimitiveList& out) const
{
    if (!drawable())
        return;
    const bool window = mode_ == kWindowMode;
    const Arrow a = window ? place(toWindow(*this, arrow_.anchor), theta_, kWindowArrow) : arrow_;
    if (!dimension_->isPlanar()) {
        const double r = window ? kWindowArrow.cross : kSheetArrow.cross * scale_;
        const Color red(1.0, 0.0, 0.0, 1.0);
        for (const auto& d : {Point(r, r), Point(-r, r)}) {
            auto line = makeLine(Point(a.anchor.x - d.x, a.anchor.y - d.y), Point(a.anchor.x + d.x, a.anchor.y + d.y),
                                 red);
            line->setLineWidth(2.0);
            out.push_back(line);
        }
        return;
    }
    // A face too small at the sheet's scale for even the smallest arrow
    // shows no mark rather than one over its edges.
    if (!window && noRoom_)
        return;
    const Color color = !isEnabled()      ? annotationColor()
                        : isHighlighted() ? getHighlightColor()
                        : isSelected()    ? getSelectedColor()
                                          : annotationColor();
    out.push_back(makeLine(a.anchor, a.tip, color));
    out.push_back(makePolyline({a.barb1, a.tip, a.barb2}, color));
    if (!window && figureAt_ == SlopeFigureAt::kToldNextDoor)
        return;
    auto label = makeLabel(dimension_->getText(), a.tail, color, scale_);
    if (window) {
        label->setHorizontalAlignment(1);
        label->setVerticalAlignment(1);
    } else if (figureAt_ == SlopeFigureAt::kLeftOfTheShaft || figureAt_ == SlopeFigureAt::kRightOfTheShaft ||
               figureAt_ == SlopeFigureAt::kBeyondTheEave) {
        // Centred on its place beside the shaft or past the eave: the printed box's middle
        // there, whatever the font's ascent and descent.
        label->setHorizontalAlignment(1);
        label->setVerticalAlignment(1);
        label->setPosition(Point(0.0, 0.0));
        math::Extent box;
        if (Text::printedBox(*label, box))
            label->setPosition(Point(figureMiddle_.x - (box.left + box.right) / 2.0,
                                     figureMiddle_.y - (box.bottom + box.top) / 2.0));
        else
            label->setPosition(figureMiddle_);
    } else {
        alignBehindTheTail(*label, theta_);
    }
    if (!window && (cramped_ || figureAt_ == SlopeFigureAt::kLeftToTheSheet || figureAt_ == SlopeFigureAt::kBeyondTheEave))
        label->setFlags(0, kFigureWithoutRoom);
    out.push_back(label);
}

void SlopeDirectionDimensionView::getReportPrimitives(PrimitiveList& out) const
{
    const std::size_t before = out.size();
    getPrimitives(out);
    recolorFrom(out, before, Color::black());
}

}  // namespace View2D
