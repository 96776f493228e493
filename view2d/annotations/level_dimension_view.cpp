#include "view2d/annotations/level_dimension_view.h"

#include "geometry/values/numeric.h"
#include "view2d/annotations/annotation_primitives.h"
#include "view2d/annotations/window_mapping.h"

namespace View2D {

using math::geometry2D::Point;

namespace {

struct Offsets {
    int rise, run, vHeight, vWidth, lineLength, textDy, textDx;
};

// By mark position: above left, above right, below left, below right.
const Offsets kWindowOffsets[4] = {
    {20, -30, 10, 10, -20, 25, -30},
    {20, 30, 10, 10, 20, 25, 0},
    {-20, -30, -10, 10, -20, -65, -30},
    {-20, 30, -10, 10, 20, -35, 0},
};
// On sheets; the text's x offset stays that of the window table.
const Offsets kSheetOffsets[4] = {
    {40, -200, 20, 20, -100, 50, 0},
    {40, 200, 20, 20, 100, 50, 0},
    {-40, -200, -20, -20, -100, -30, 0},
    {-40, 200, -20, 20, 100, -30, 0},
};
// Sheet marks stand this far right of their point.
const double kSheetAnchorShift = 150.0;

// A position outside the four takes the first-floor default, above right.
int tableIndex(int markPosition)
{
    return markPosition >= 0 && markPosition <= 3 ? markPosition : Service::kMarkAboveRight;
}

}  // namespace

LevelDimensionView::LevelDimensionView(Service::LevelDimension* dimension, int mode, double scale)
    : View(nullptr), dimension_(dimension), mode_(mode), scale_(scale)
{
    // Keyed by the dimension so that each mark keeps its own state across
    // the editor's rebuilds.
    setKey(dimension);
    updateGeometry();
}

void LevelDimensionView::updateGeometry()
{
    const Offsets& o = kWindowOffsets[tableIndex(dimension_ ? dimension_->getMarkPosition() : 1)];
    editorOffsets_.anchor = dimension_ ? dimension_->getSecondPoint() : Point();
    editorOffsets_.rise = o.rise;
    editorOffsets_.run = o.run;
    editorOffsets_.vHeight = o.vHeight;
    editorOffsets_.vWidth = o.vWidth;
    editorOffsets_.lineLength = o.lineLength;
    editorOffsets_.textDy = o.textDy;
    editorOffsets_.textDx = o.textDx;
}

LevelDimensionView::Layout LevelDimensionView::layout() const
{
    Layout g = editorOffsets_;
    if (!dimension_)
        return g;
    const Point second = dimension_->getSecondPoint();
    if (mode_ != kSheetMode) {
        g.anchor = toWindow(*this, second);
        return g;
    }
    // The sheet picture grows with its text: whole units at the view's scale.
    const Offsets& o = kSheetOffsets[tableIndex(dimension_->getMarkPosition())];
    const auto onSheet = [this](int units) { return static_cast<int>(math::round(units * scale_, 0)); };
    g.rise = onSheet(o.rise);
    g.run = onSheet(o.run);
    g.vHeight = onSheet(o.vHeight);
    g.vWidth = onSheet(o.vWidth);
    g.lineLength = onSheet(o.lineLength);
    g.textDy = onSheet(o.textDy);
    g.anchor = Point(second.x + kSheetAnchorShift * scale_, second.y);
    return g;
}

// The mark stands off its point on the side of its leader.
Point LevelDimensionView::shifted(const Layout& g) const
{
    const double step = mode_ == kSheetMode ? 400.0 * scale_ : 25.0;
    return Point(g.anchor.x + (g.run >= 0 ? 2.0 : -1.0) * step, g.anchor.y);
}

void LevelDimensionView::getPrimitives(PrimitiveList& out) const
{
    if (!dimension_)
        return;
    const Layout g = layout();
    const Color color = isHighlighted() ? getHighlightColor() : annotationColor();
    const Point q = shifted(g);
    // Halves of the offsets are whole units, as the marks were always drawn.
    const int halfLine = g.lineLength / 2;
    const int halfV = g.vWidth / 2;
    out.push_back(makeLine(Point(q.x - halfLine, q.y), Point(q.x + halfLine, q.y), color));
    out.push_back(makePolyline({q, Point(q.x, q.y + g.rise), Point(q.x + g.run, q.y + g.rise)}, color));
    out.push_back(makePolyline({Point(q.x - halfV, q.y + g.vHeight), q, Point(q.x + halfV, q.y + g.vHeight)}, color));
    out.push_back(makeLabel(dimension_->getText(), Point(q.x + g.textDx, q.y + g.textDy), color, scale_));
}

void LevelDimensionView::getSheetReportPrimitives(PrimitiveList& out) const
{
    if (!dimension_)
        return;
    const Layout g = layout();
    const Color black = Color::black();
    const Point q = g.anchor;
    const int halfV = g.vWidth / 2;
    out.push_back(makeLine(Point(q.x - g.lineLength, q.y), Point(q.x + g.lineLength, q.y), black));
    out.push_back(makePolyline({q, Point(q.x, q.y + 2 * g.rise), Point(q.x + g.run, q.y + 2 * g.rise)}, black));
    out.push_back(
        makePolyline({Point(q.x - halfV, q.y + 3 * g.vHeight), q, Point(q.x + halfV, q.y + 3 * g.vHeight)}, black));
    const Point text(g.run < 0 ? q.x + g.run : q.x, q.y + 2 * g.textDy);
    out.push_back(makeLabel(dimension_->getText(), text, black, scale_));
}

math::Extent LevelDimensionView::pickBox(const Layout& g) const
{
    return boxOf(Point(g.anchor.x + g.run, g.anchor.y + g.textDy + g.rise), Point(g.anchor.x - g.vWidth, g.anchor.y));
}

bool LevelDimensionView::hitTest(const Point& p) const
{
    return dimension_ && boxesMeet(pickBox(layout()), math::AlignRect(p, p));
}

bool LevelDimensionView::hitTestRect(const math::Extent& e) const
{
    return dimension_ && boxesMeet(pickBox(layout()), e);
}

math::Extent LevelDimensionView::getExtent() const
{
    if (!dimension_)
        return math::Extent();
    const Layout g = layout();
    return boxOf(Point(g.anchor.x + g.run, g.anchor.y + g.textDy + g.rise), Point(g.anchor.x - g.run, g.anchor.y));
}

}  // namespace View2D
