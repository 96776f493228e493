/*
 * Implements a view made of child views: state changes, hit tests, extents, segments and drawing
 * primitives are all worked out by walking the children and recursing into nested composites.
 * State changes go to the View base first and then down the tree. Segments and primitives travel
 * the other way, and each level applies its own local transform on the way up, so what a composite
 * hands out is already in its parent's coordinates. The hit and collection walks cover descendants
 * only; the view they are called on is not tested or listed.
 */
#include "view2d/framework/composite_view.h"

namespace model_editor {

namespace {

// Null for a view that is not composite; the cast runs only for views that report being one.
const CompositeView* asComposite(const View& v)
{
    return v.isComposite() ? dynamic_cast<const CompositeView*>(&v) : nullptr;
}

template <class Action>
void forEachChild(const ViewList& children, Action action)
{
    for (const auto& child : children)
        action(*child);
}

// Whether a composite child's subtree test or a child's own test holds for
// some child, in order.
template <class SubtreeTest, class OwnTest>
bool anyChildHit(const ViewList& children, SubtreeTest subtree, OwnTest own)
{
    for (const auto& child : children) {
        const CompositeView* composite = asComposite(*child);
        if ((composite && subtree(*composite)) || own(*child))
            return true;
    }
    return false;
}

// A composite child's caught descendants, then the child when it is caught itself.
template <class SubtreeCollect, class OwnTest>
void collectHits(const ViewList& children, ViewList& out, SubtreeCollect subtree, OwnTest own)
{
    // A composite that is not hit itself can still contribute descendants. If group G holds a and
    // b and only b and G are hit, out gains b, then G.
    for (const auto& child : children) {
        if (const CompositeView* composite = asComposite(*child))
            subtree(*composite, out);
        if (own(*child))
            out.push_back(child);
    }
}

}  // namespace

void CompositeView::render()
{
    View::render();
    View2D::PrimitiveList subtree;
    collectPrimitives(subtree);
    renderPrimitives(subtree);
}

// Nested composites are listed beside their own descendants, so some extents enter the union more
// than once, which does not change it.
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
    forEachChild(children_, [](View& c) { c.enable(); });
}

void CompositeView::disable()
{
    View::disable();
    forEachChild(children_, [](View& c) { c.disable(); });
}

void CompositeView::hide()
{
    View::hide();
    forEachChild(children_, [](View& c) { c.hide(); });
}

// Overrides what was set on single children: a child hidden on its own becomes visible again.
void CompositeView::show()
{
    View::show();
    forEachChild(children_, [](View& c) { c.show(); });
}

void CompositeView::notifyEditor()
{
    View::notifyEditor();
    forEachChild(children_, [](View& c) { c.notifyEditor(); });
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
    // Runs before the copy below is taken, so children it adds or replaces are the ones attached.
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
    // Kept apart from out, whose entries from the caller and from the base call must not get this
    // view's transform.
    std::vector<Segment> childSegments;
    for (const auto& child : children_)
        child->getSegments(childSegments);
    for (const Segment& s : childSegments)
        out.push_back(Segment{local.apply(s.start), local.apply(s.end)});
}

bool CompositeView::hitTestChildren(const math::geometry2D::Point& p) const
{
    return anyChildHit(
        children_, [&p](const CompositeView& c) { return c.hitTestChildren(p); },
        [&p](const View& v) { return v.hitTest(p); });
}

bool CompositeView::hitTestChildrenRect(const math::Extent& e) const
{
    return anyChildHit(
        children_, [&e](const CompositeView& c) { return c.hitTestChildrenRect(e); },
        [&e](const View& v) { return v.hitTestRect(e); });
}

void CompositeView::collectViewsInRect(const math::Extent& e, ViewList& out) const
{
    collectHits(
        children_, out, [&e](const CompositeView& c, ViewList& list) { c.collectViewsInRect(e, list); },
        [&e](const View& v) { return v.hitTestRect(e); });
}

void CompositeView::collectHitViews(const math::geometry2D::Point& p, ViewList& out) const
{
    collectHits(
        children_, out, [&p](const CompositeView& c, ViewList& list) { c.collectHitViews(p, list); },
        [&p](const View& v) { return v.hitTest(p); });
}

void CompositeView::addChild(boost::shared_ptr<View> child)
{
    if (!child)
        return;
    // The child takes over this view's enabled and hidden state, replacing its own. This comes
    // before the push, which moves the pointer away.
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
    // Direct children come first, then each composite's subtree: for children A (holding a1, a2)
    // and B the order is A, B, a1, a2.
    out.insert(out.end(), children_.begin(), children_.end());
    for (const auto& child : children_)
        if (const CompositeView* composite = asComposite(*child))
            composite->collectViews(out);
}

// Appends each child's own primitives, then those of its subtree. Nested levels have applied their
// transforms by then: with an inner shift of 10 and an outer one of 100, a grandchild's x of 5
// arrives as 15 and leaves as 115.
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
            // Changes the primitive in place, so children must hand out fresh objects on every
            // call; a kept one would be moved again at each collection.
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

// Recurses through the report variant, so nested composites supply report primitives at every
// depth.
void CompositeView::collectReportPrimitives(View2D::PrimitiveList& out) const
{
    gather(
        out, [](const View& v, View2D::PrimitiveList& list) { v.getReportPrimitives(list); },
        [](const CompositeView& c, View2D::PrimitiveList& list) { c.collectReportPrimitives(list); });
}

}  // namespace model_editor
