/*
 * Draws a label as one Label2D and picks it by an upright rectangle. The rectangle is kept
 * relative to the anchor, so picking first shifts the query by the anchor, which is worked out
 * anew on each call. Drawing reads the label directly, while the rectangle stays as last measured:
 * after a change of text, style or alignment updateGeometry has to run before picking agrees with
 * the drawing again.
 */
#include "view2d/annotations/text_label_view.h"

#include <boost/make_shared.hpp>

#include "view2d/annotations/annotation_primitives.h"
#include "view2d/annotations/window_mapping.h"
#include "view2d/framework/gl_font_manager.h"
#include "view2d/framework/label_2d.h"
#include "view2d/framework/text/label_metrics.h"

namespace View2D {

using math::geometry2D::Point;

TextLabelView::TextLabelView(Service::TextLabel* label, int mode, double scale)
    : View(nullptr), label_(label), mode_(mode), scale_(scale)
{
    setKey(label);
    updateGeometry();
}

// Used for measuring only. Label2D is given the plain style and the scale separately, so handing
// it this style as well would scale the height twice.
TextStyle TextLabelView::drawnStyle() const
{
    TextStyle style = label_->getTextStyle();
    style.height = scaledTextHeight(style.height, scale_);
    return style;
}

void TextLabelView::updateGeometry()
{
    if (!label_)
        return;
    // In the window in pixels; on a sheet in drawing units, on any thread.
    const math::Extent size = mode_ == kWindowMode
                                  ? Text::GLFontManager::Instance().measureScreenText(label_->getText(), drawnStyle())
                                  : Text::drawnTextSize(label_->getText(), drawnStyle());
    const double w = size.width();
    const double h = size.height();
    double left = 0.0, right = w, bottom = 0.0, top = h;
    // For a width of 40, code 1 gives -20 to 20, code 0 gives -40 to 0, and any other code 0 to
    // 40. The vertical codes work alike.
    switch (label_->getHorizontalAlignment()) {
    case 1:
        left = -w / 2.0;
        right = w / 2.0;
        break;
    case 0:
        left = -w;
        right = 0.0;
        break;
    default:
        break;
    }
    switch (label_->getVerticalAlignment()) {
    case 1:
        bottom = -h / 2.0;
        top = h / 2.0;
        break;
    case 0:
        bottom = -h;
        top = 0.0;
        break;
    default:
        break;
    }
    rect_ = math::AlignRect(left, bottom, right, top);
}

Point TextLabelView::anchor() const
{
    const Point at = label_->getPosition();
    return mode_ == kWindowMode ? toWindow(*this, at) : at;
}

void TextLabelView::getPrimitives(PrimitiveList& out) const
{
    if (!label_)
        return;
    auto text = boost::make_shared<Label2D>();
    text->setText(label_->getText());
    text->setAngle(label_->getAngle());
    text->setHorizontalAlignment(label_->getHorizontalAlignment());
    text->setVerticalAlignment(label_->getVerticalAlignment());
    text->setTextStyle(label_->getTextStyle());
    text->setScale(scale_);
    text->setColor(colorByState(label_->getColor()));
    text->setPosition(anchor());
    out.push_back(text);
}

bool TextLabelView::hitTest(const Point& p) const
{
    if (!label_)
        return false;
    const Point a = anchor();
    const Point q(p.x - a.x, p.y - a.y);
    // The point is tested as a rectangle of no size, so it goes through the same comparison as
    // hitTestRect.
    if (boxesMeet(rect_, math::AlignRect(q, q)))
        return true;
    return getParent() && getParent()->hitTest(q);
}

bool TextLabelView::hitTestRect(const math::Extent& e) const
{
    if (!label_)
        return false;
    const Point a = anchor();
    // Shifting the rectangle by the anchor is enough, as the text's angle plays no part.
    return boxesMeet(rect_, math::AlignRect(e.left - a.x, e.bottom - a.y, e.right - a.x, e.top - a.y));
}

math::Extent TextLabelView::getExtent() const
{
    if (!label_)
        return math::Extent();
    const Point a = label_->getPosition();
    return math::Extent(a.x + rect_.left, a.y + rect_.bottom, a.x + rect_.right, a.y + rect_.top, 0.0, 0.0);
}

}  // namespace View2D
