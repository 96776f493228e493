/*
 * Works in two stages: updateGeometry takes the name and window height from the attached editor
 * and stores the text, its position and the box corners, and getPrimitives draws from those stored
 * values alone. A changed name or window height therefore shows only after another updateGeometry
 * call.
 */
#include "editor/overlays/label_editor_view.h"

#include <boost/make_shared.hpp>

#include "editor/model_editor.h"
#include "editor/overlays/drawing_editor.h"
#include "view2d/framework/gl_font_manager.h"
#include "view2d/framework/label_2d.h"
#include "view2d/framework/polygon_2d.h"

namespace View2D {

using math::geometry2D::Point;

namespace {
// The text sits this far from the top-left corner; the box reaches 5 pixels
// beyond the text on every side.
constexpr double kTextInset = 40.0;
constexpr double kMargin = 5.0;
}  // namespace

LabelEditorView::LabelEditorView(const math::geometry3D::Vector* captionKey) : key_(captionKey) { setKey(captionKey); }

math::Extent LabelEditorView::getExtent() const { return math::Extent(key_->x, key_->y, key_->x, key_->y, 0, 0); }

void LabelEditorView::updateGeometry()
{
    const model_editor::ModelEditor* editor = model_editor::drawingEditor(*this);
    if (!editor)
        return;
    windowHeight_ = editor->getClientRect().height();
    text_ = editor->getName();
    // Measured with a default TextStyle. getPrimitives sets no style on its label, so the box fits
    // only while the label's own default matches.
    textExtent_ = Text::GLFontManager::Instance().measureScreenText(text_, TextStyle());
    const double h = windowHeight_;
    const double tw = textExtent_.width(), th = textExtent_.height();
    // Window y grows upward here. With a height of 600 and text 100 by 12, the text sits at (40,
    // 560) and the box runs from x 35 to 145 and y 555 to 577.
    textPosition_ = Point(kTextInset, h - kTextInset);
    const double left = kTextInset - kMargin;
    const double right = tw + kTextInset + kMargin;
    corners_ = {Point(left, h - kTextInset + kMargin + th), Point(right, h - kTextInset + kMargin + th),
                Point(right, h - kTextInset - kMargin), Point(left, h - kTextInset - kMargin)};
}

void LabelEditorView::getPrimitives(PrimitiveList& out) const
{
    auto box = boost::make_shared<Polygon2D>(Color::black(), true, 1.0, kSolidStipple);
    box->setFillColor(Color(1.0, 1.0, 1.0, 1.0));
    for (const Point& p : corners_)
        box->addPoint(p);
    out.push_back(box);
    auto label = boost::make_shared<Label2D>();
    label->setText(text_);
    label->setPosition(textPosition_);
    label->setColor(Color::black());
    out.push_back(label);
}

}  // namespace View2D
