#include "view2d/framework/composite_view.h"

namespace model_editor {

namespace {

const CompositeView* asComposite(const View& v)
{
    return v.isComposite() ? dynamic_cast<const CompositeView*>(&v) : nullptr;
}

}  // namespace

void CompositeView::render()
{
    View::render();
    View2D::PrimitiveList subtree;
    collectPrimitives(subtree);
    renderPrimitives(subtree);
}

math::Extent CompositeView::getExtent() const
{
    ViewList all;
    collectViews(all);
    std::vector<math::Extent> extents;
    extents.reserve(all.size());
    for (const auto& v : all)
        extents.push_back(v->getExtent());
    return math::Extent::unionOf(extents);
}

void CompositeView::updateGeometry()
{
    for (const auto& child : children_)
        child->updateGeometry();
}

void CompositeView::enable()
{
    View::enable();
    for (const auto& child : children_)
        child->enable();
}

void CompositeView::disable()
{
    View::disable();
    for (const auto& child : children_)
        child->disable();
}

void CompositeView::hide()
{
    View::hide();
    for (const auto& child : children_)
        child->hide();
}

void CompositeView::show()
{
    View::show();
    for (const auto& child : children_)
        child->show();
}

void CompositeView::notifyEditor()
{
    View::notifyEditor();
    for (const auto& child : children_)
        child->notifyEditor();
}

bool CompositeView::containsView(const View* v) const
{
    for (const auto& child : children_)
        if (child.get() == v || child->containsView(v))
            return true;
    return false;
}

void CompositeView::attachEditor(ViewHost* editor)
{
    View::attachEditor(editor);
    // A restored state may change the children: walk a copy.
    const ViewList children = children_;
    for (const auto& child : children)
        child->attachEditor(editor);
}

void CompositeView::getSegments(std::vector<Segment>& out) const
{
    View::getSegments(out);
    const math::geometry2D::Affine local = getLocalTransform();
    std::vector<Segment> childSegments;
    for (const auto& child : children_)
        child->getSegments(childSegments);
    for (const Segment& s : childSegments)
        out.push_back(Segment{local.apply(s.start), local.apply(s.end)});
}

bool CompositeView::hitTestChildren(const math::geometry2D::Point& p) const
{
    for (const auto& child : children_) {
        const CompositeView* composite = asComposite(*child);
        if (composite && composite->hitTestChildren(p))
            return true;
        if (child->hitTest(p))
            return true;
    }
    return false;
}

bool CompositeView::hitTestChildrenRect(const math::Extent& e) const
{
    for (const auto& child : children_) {
        const CompositeView* composite = asComposite(*child);
        if (composite && composite->hitTestChildrenRect(e))
            return true;
        if (child->hitTestRect(e))
            return true;
    }
    return false;
}

void CompositeView::collectViewsInRect(const math::Extent& e, ViewList& out) const
{
    for (const auto& child : children_) {
        if (const CompositeView* composite = asComposite(*child))
            composite->collectViewsInRect(e, out);
        if (child->hitTestRect(e))
            out.push_back(child);
    }
}

void CompositeView::collectHitViews(const math::geometry2D::Point& p, ViewList& out) const
{
    for (const auto& child : children_) {
        if (const CompositeView* composite = asComposite(*child))
            composite->collectHitViews(p, out);
        if (child->hitTest(p))
            out.push_back(child);
    }
}

void CompositeView::addChild(boost::shared_ptr<View> child)
{
    if (!child)
        return;
    child->setParent(this);
    if (isEnabled())
        child->enable();
    else
        child->disable();
    if (isHidden())
        child->hide();
    else
        child->show();
    children_.push_back(std::move(child));
}

void CompositeView::collectViews(ViewList& out) const
{
    out.insert(out.end(), children_.begin(), children_.end());
    for (const auto& child : children_)
        if (const CompositeView* composite = asComposite(*child))
            composite->collectViews(out);
}

template <class OwnPrimitives, class SubtreePrimitives>
void CompositeView::gather(View2D::PrimitiveList& out, OwnPrimitives own, SubtreePrimitives subtree) const
{
    const math::geometry2D::Affine local = getLocalTransform();
    // The children may change while they hand out their primitives: walk a copy.
    const ViewList children = children_;
    for (const auto& child : children) {
        View2D::PrimitiveList primitives;
        own(*child, primitives);
        if (const CompositeView* composite = asComposite(*child))
            subtree(*composite, primitives);
        for (const auto& primitive : primitives) {
            if (!primitive)
                continue;
            primitive->transform(local);
            out.push_back(primitive);
        }
    }
}

void CompositeView::collectPrimitives(View2D::PrimitiveList& out) const
{
    gather(
        out, [](const View& v, View2D::PrimitiveList& list) { v.getPrimitives(list); },
        [](const CompositeView& c, View2D::PrimitiveList& list) { c.collectPrimitives(list); });
}

void CompositeView::collectReportPrimitives(View2D::PrimitiveList& out) const
{
    gather(
        out, [](const View& v, View2D::PrimitiveList& list) { v.getReportPrimitives(list); },
        [](const CompositeView& c, View2D::PrimitiveList& list) { c.collectReportPrimitives(list); });
}

}  // namespace model_editor
