/*
 * Supplies the default behaviour of a 2D view: drawing collects the primitives into a fresh list
 * and passes it on, and picking misses unless a derived class overrides it. Interaction flags
 * travel through the attached host, which notifyEditor asks to record them and attachEditor asks
 * to restore them. The key has to be set before either call, since the host files the state under
 * it.
 */
#include "view2d/framework/view.h"

#include "view2d/framework/primitive_renderer.h"

namespace model_editor {

void View::render()
{
    View2D::PrimitiveList primitives;
    getPrimitives(primitives);
    renderPrimitives(primitives);
}

bool View::hitTest(const math::geometry2D::Point&) const { return false; }

bool View::hitTestRect(const math::Extent&) const { return false; }

bool View::containsView(const View*) const { return false; }

void View::notifyEditor()
{
    if (editor_ && (highlighted_ || hidden_ || isSelected()))
        editor_->recordViewState(*this);
}

void View::attachEditor(ViewHost* editor)
{
    editor_ = editor;
    if (editor_)
        editor_->restoreViewState(*this);
}

View2D::Color View::colorByState(const View2D::Color& own) const
{
    if (!enabled_)
        return getDisabledColor();
    if (highlighted_)
        return getHighlightColor();
    if (isSelected())
        return getSelectedColor();
    return own;
}

void View::setParent(View* parent)
{
    // Stored first, so that updateGeometry already sees the new parent. A view whose geometry does
    // not follow its parent keeps the geometry it has.
    parent_ = parent;
    if (geometryFollowsParent())
        updateGeometry();
}

// Walks up the parents on each call and caches nothing, so a change in a parent's transform takes
// effect at once. The chain of parents must not contain a cycle.
math::geometry2D::Affine View::getWorldTransform() const
{
    if (!parent_)
        return getLocalTransform();
    // The product applies its right factor first: local, then the parent's world.
    return parent_->getWorldTransform() * getLocalTransform();
}

View2D::Color View::getDisabledColor()
{
    const double grey = static_cast<double>(0.8f);
    return View2D::Color(grey, grey, grey, 1.0);
}

View2D::Color View::getSelectedColor() { return View2D::Color(1.0, 0.0, 0.0, 1.0); }

View2D::Color View::getHighlightColor() { return View2D::Color(1.0, 0.0, 0.0, 1.0); }

void View::renderPrimitives(const View2D::PrimitiveList& primitives) { View2D::renderPrimitives(primitives); }

}  // namespace model_editor
