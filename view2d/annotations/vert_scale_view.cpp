#include "view2d/annotations/vert_scale_view.h"

#include "geometry/values/number_text.h"
#include "view2d/annotations/annotation_primitives.h"
#include "view2d/annotations/window_mapping.h"
#include "view2d/framework/text/label_metrics.h"
#include "view2d/framework/text/paper_lettering.h"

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
// On a sheet a course's number stands this far left of the ruler, clear of
// the height beside it (its figures start 15 right of the ruler): two blanks
// and more apart, so that "1" and "0" at the base never read as "10".
const double kSheetNumberEnd = 45.0;
const double kWindowNumberEnd = 15.0;
// Course numbers whose baselines stand closer than this many of their
// capitals' heights would run into each other; the lowest two log marks of
// a course plan stand as close at the least scale it is drawn at.
const double kNumbersApart = 1.25;

// The least step of 1, 2, 5, 10, 20, 50, ... courses whose numbers stand
// clear of each other: a step of two numbers the odd courses, a longer one
// the first and every step-th, so that its nearest two numbers stand a
// course less than the step apart. None longer than the courses.
std::size_t numberingStep(std::size_t count, double rowHeight, double apart)
{
    const auto nearest = [](std::size_t step) { return step <= 2 ? step : step - 1; };
    for (std::size_t decade = 1;; decade *= 10)
        for (const std::size_t m : {1, 2, 5}) {
            const std::size_t step = m * decade;
            if (static_cast<double>(nearest(step)) * rowHeight >= apart || step >= count)
                return step;
        }
}

// How many of the ruler's 500 steps a sheet's height figure stands apart:
// 1, 2, 5, 10, ..., the least at which they stand clear of each other.
std::size_t heightStep(double apart)
{
    for (std::size_t decade = 1;; decade *= 10)
        for (const std::size_t m : {1, 2, 5})
            if (static_cast<double>(m * decade) * kHeightStep >= apart || decade > 1000000)
                return m * decade;
}

// Which courses a sheet's ruler numbers: every one where the numbers stand
// clear of each other, else those of the least step that does. The last
// course is always numbered, the number below it left out where the two
// would meet (the first stays).
std::vector<bool> numberedCourses(std::size_t count, double rowHeight, double apart)
{
    std::vector<bool> numbered(count, false);
    if (count == 0)
        return numbered;
    const std::size_t step = numberingStep(count, rowHeight, apart);
    for (std::size_t n = 1; n <= count; ++n)
        numbered[n - 1] = step == 1 || (step == 2 ? n % 2 == 1 : n == 1 || n % step == 0);
    numbered[count - 1] = true;
    for (std::size_t below = count - 1; below-- > 0;)
        if (numbered[below]) {
            if (static_cast<double>(count - 1 - below) * rowHeight < apart)
                numbered[below == 0 ? count - 1 : below] = false;
            break;
        }
    return numbered;
}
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
    // On a sheet the figures keep clear of each other at the drawing's scale
    // (their size in model units grows as it shrinks); the window shows
    // every one.
    const double apart =
        kNumbersApart * Text::kCapitalsPerFont * Text::printedFontSize(*makeLabel("1", Point(), color, textScale_));
    if (h > 0.0) {
        const std::size_t every = window ? 1 : heightStep(apart);
        for (std::size_t k = 0; k < heightTexts_.size(); ++k) {
            const double v = kHeightStep * k;
            const Point axis(x, y(v)), end(x + 30.0 * unit, y(v));
            out.push_back(window ? makeLine(end, axis, color) : makeLine(axis, end, color));
            if (k % every == 0 && h - v >= kTopTextClearance * textScale_)
                label(heightTexts_[k], x + 15.0 * unit, v, -1);
        }
    }
    if (r > 0.0 && h > 0.0) {
        const std::vector<bool> numbered =
            window ? std::vector<bool>(rowTexts_.size(), true) : numberedCourses(rowTexts_.size(), r, apart);
        const double numberEnd = window ? kWindowNumberEnd : kSheetNumberEnd;
        for (std::size_t k = 0; k < rowTexts_.size(); ++k) {
            const double v = r * k;
            out.push_back(makeLine(Point(x - 60.0 * unit, y(v)), Point(x, y(v)), color));
            if (numbered[k])
                label(rowTexts_[k], x - numberEnd * unit, v, 0);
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
