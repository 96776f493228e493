#include "view2d/annotations/vert_scale_view.h"

#include "geometry/values/number_text.h"
#include "view2d/annotations/annotation_primitives.h"
#include "view2d/annotations/window_mapping.h"

namespace View2D {

using math::geometry2D::Point;

namespace {
// The ruler's steps: a long mark with its height every 500, a short one every 100.
const double kHeightStep = 500.0;
const double kTickStep = 100.0;
// In the window the ruler never leaves this far from the left edge.
const double kLeftMarginPixels = 20.0;
// A sheet text of the default height prints about 110 mm of the drawing
// tall; a height text closer than this below the top would run into the top
// text, which gives the height anyway. The editors leave the same texts out,
// so that the ruler on screen reads as the printed one.
const double kTopTextClearance = 150.0;
}  // namespace

VertScaleView::VertScaleView(Service::VertScale* scale, int mode, double textScale)
    : View(nullptr), scale_(scale), mode_(mode), textScale_(textScale)
{
    setKey(scale);
    updateGeometry();
}

void VertScaleView::updateGeometry()
{
    rowTexts_.clear();
    heightTexts_.clear();
    clearSegments();
    if (!scale_)
        return;
    const double h = scale_->getHeight();
    const double r = scale_->getRowHeight();
    topText_ = Service::numberToString(h, 0);
    for (double v = 0.0; v < h; v += kHeightStep)
        heightTexts_.push_back(Service::numberToString(v, 0));
    // A row height of zero or less would never reach the top: no course marks.
    if (r > 0.0) {
        int i = 0;
        for (double v = 0.0; v < h; v += r)
            rowTexts_.push_back(Service::numberToString(++i, 0));
    }
}

void VertScaleView::getPrimitives(PrimitiveList& out) const
{
    if (!scale_)
        return;
    const double h = scale_->getHeight();
    const double r = scale_->getRowHeight();
    const double base = scale_->getBaseY();
    const bool window = mode_ == kWindowMode;
    const Color color = window ? Color(0.0, 0.0, static_cast<double>(0.8f), 1.0) : Color::black();
    const double g = window ? scale_->getX() : 2.0 * scale_->getX();

    // The ruler's x and the height of a mark at the model height v, in the
    // mode's units. Offsets are millimetres on sheets, grown with the texts;
    // in the window they are a fifth as many pixels, and texts sit at their
    // mark's height.
    double x = g;
    double unit = textScale_;
    if (window) {
        const Point b = toWindow(*this, Point(g, base));
        const Point w20 = fromWindow(*this, Point(kLeftMarginPixels, 0.0));
        x = scale_->getX() <= w20.x ? kLeftMarginPixels : b.x;
        unit = 0.2;
    }
    auto y = [&](double v) { return window ? toWindow(*this, Point(g, v + base)).y : v + base; };
    auto label = [&](const std::string& text, double at, double v, int alignment) {
        auto l = makeLabel(text, Point(at, y(v) + (window ? 0.0 : 10.0 * unit)), color, textScale_);
        if (alignment >= 0)
            l->setHorizontalAlignment(alignment);
        out.push_back(l);
    };

    out.push_back(makeLine(Point(x, y(h)), Point(x, y(0.0)), color));
    if (h > 0.0) {
        for (std::size_t k = 0; k < heightTexts_.size(); ++k) {
            const double v = kHeightStep * k;
            const Point axis(x, y(v)), end(x + 30.0 * unit, y(v));
            out.push_back(window ? makeLine(end, axis, color) : makeLine(axis, end, color));
            if (h - v >= kTopTextClearance * textScale_)
                label(heightTexts_[k], x + 15.0 * unit, v, -1);
        }
    }
    if (r > 0.0 && h > 0.0) {
        for (std::size_t k = 0; k < rowTexts_.size(); ++k) {
            const double v = r * k;
            out.push_back(makeLine(Point(x - 60.0 * unit, y(v)), Point(x, y(v)), color));
            label(rowTexts_[k], x - 15.0 * unit, v, 0);
        }
    }
    if (h > 0.0)
        for (double v = 0.0; v < h; v += kTickStep)
            out.push_back(makeLine(Point(x, y(v)), Point(x + 15.0 * unit, y(v)), color));
    out.push_back(makeLine(Point(x, y(h)), Point(x + 30.0 * unit, y(h)), color));
    label(topText_, x + 30.0 * unit, h, -1);
}

math::Extent VertScaleView::getExtent() const
{
    if (!scale_)
        return math::Extent();
    const double x = scale_->getX();
    return math::Extent(x, 0.0, 2.0 * x, scale_->getHeight() + scale_->getBaseY(), 0.0, 0.0);
}

}  // namespace View2D
