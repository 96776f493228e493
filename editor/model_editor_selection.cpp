// Picking, the selection and the view states of the editor base.
#include <cmath>

#include "editor/model_editor.h"
#include "view2d/framework/composite_view.h"

namespace model_editor {

using math::geometry2D::Point;

namespace {

// A second click this near (pixels) to the last pick steps through the
// views under it.
constexpr double kCyclePixels = 2.0;
// The kind of an empty pick.
constexpr int kNothingPicked = 29;

const CompositeView* asComposite(const View& view)
{
    return view.isComposite() ? dynamic_cast<const CompositeView*>(&view) : nullptr;
}

// The view then every descendant, in collectViews order.
template <class Visit>
void forViewAndDescendants(const boost::shared_ptr<View>& view, Visit visit)
{
    // The composite is visited ahead of its descendants. These come from one collectViews call,
    // not recursion, so that call settles how deep the walk goes.
    visit(view);
    if (const CompositeView* composite = asComposite(*view)) {
        ViewList descendants;
        composite->collectViews(descendants);
        for (const auto& d : descendants)
            visit(d);
    }
}

void clearStates(const boost::shared_ptr<View>& view)
{
    view->deselect();
    view->clearHighlighted();
}

}  // namespace

// Views in views_ are tested in model coordinates and those in segmentViews_ in window pixels, so
// the point is needed in both forms. Hits are gathered in order: a composite's children, the
// composite itself, and segment views last. The order matters because setPickList toggles only the
// front pick.
void ModelEditor::selectAt(int x, int y, bool toggle)
{
    canvas_->clearViewStates();
    const Point model(x, y);
    const Point w = canvas_->worldToScreen(model);
    const math::geometry3D::Point& last = canvas_->lastPickPoint;
    // Measured in window pixels. From a last pick at (100, 100), a click at (101, 101) is about
    // 1.41 away and cycles; one at (102, 100) is exactly 2 away and picks afresh. Cycling leaves
    // lastPickPoint alone, so repeated clicks are still measured from the original pick.
    if (std::hypot(w.x - last.x(), w.y - last.y()) < kCyclePixels) {
        cyclePick();
        return;
    }
    canvas_->lastPickPoint = math::geometry3D::Point(w.x, w.y, 0.0);
    ViewList hits;
    for (const auto& view : views_) {
        if (const CompositeView* composite = asComposite(*view)) {
            if (composite->hitTestChildren(model))
                composite->collectHitViews(model, hits);
        }
        if (view->hitTest(model))
            hits.push_back(view);
    }
    for (const auto& view : segmentViews_)
        if (view->hitTest(w))
            hits.push_back(view);
    setPickList(hits, toggle, false);
}

void ModelEditor::selectInRect(const math::Extent& extent)
{
    ViewList hits;
    for (const auto& view : views_) {
        if (const CompositeView* composite = asComposite(*view)) {
            if (composite->hitTestChildrenRect(extent))
                composite->collectViewsInRect(extent, hits);
        }
        if (view->hitTestRect(extent))
            hits.push_back(view);
    }
    // Segment views are tested in window pixels, so two opposite corners of the model rectangle
    // are converted first.
    const Point a = canvas_->worldToScreen(Point(extent.left, extent.bottom));
    const Point b = canvas_->worldToScreen(Point(extent.right, extent.top));
    const math::Extent screenExtent(a.x, a.y, b.x, b.y, 0.0, 0.0);
    for (const auto& view : segmentViews_)
        if (view->hitTestRect(screenExtent))
            hits.push_back(view);
    setPickList(hits, true, true);
}

// Replaces the pick list with the enabled hits, in the order given. Old picks lose their highlight
// but are not deselected here. With no enabled hit the list stays empty.
void ModelEditor::setPickList(const ViewList& hits, bool toggle, bool selectAll)
{
    ViewList& picks = canvas_->pickList();
    for (const auto& view : picks)
        view->clearHighlighted();
    picks.clear();
    for (const auto& view : hits)
        if (view->isEnabled())
            picks.push_back(view);
    if (picks.empty())
        return;
    // A front pick that is neither selected nor highlighted gains both states; otherwise it loses
    // both. With selectAll also set, a front view that was already selected is deselected here and
    // selected again below, ending without a highlight.
    if (toggle) {
        View& first = *picks.front();
        if (!first.isSelected() && !first.isHighlighted()) {
            first.setHighlighted();
            first.select();
        } else {
            first.clearHighlighted();
            first.deselect();
        }
    }
    if (selectAll)
        for (const auto& view : picks)
            view->select();
}

void ModelEditor::cyclePick()
{
    ViewList& picks = canvas_->pickList();
    if (picks.size() < 2)
        return;
    // This must be a copy of the pointer, since pop_front destroys the list element. Picks A, B, C
    // become B, C, A: A is cleared, B is highlighted and selected.
    const boost::shared_ptr<View> first = picks.front();
    clearStates(first);
    picks.pop_front();
    picks.push_back(first);
    picks.front()->setHighlighted();
    picks.front()->select();
}

// Parts inside composites can be picked on their own, so descendants are cleared along with the
// top-level views.
void ModelEditor::clearSelection()
{
    for (const ViewList* list : {&views_, &segmentViews_})
        for (const auto& view : *list)
            forViewAndDescendants(view, clearStates);
    canvas_->pickList().clear();
    canvas_->clearViewStates();
    canvas_->lastPickPoint = math::geometry3D::Point(0.0, 0.0, 0.0);
}

// A selected composite is listed ahead of its selected parts. Segment views and views that are
// merely highlighted are left out, unlike in getSelectedViews.
void ModelEditor::getSelection(ViewList& out) const
{
    for (const auto& view : views_)
        forViewAndDescendants(view, [&out](const boost::shared_ptr<View>& v) {
            if (v->isSelected())
                out.push_back(v);
        });
}

void ModelEditor::getSelectedViews(int kind, ViewList& out) const
{
    if (kind == kOtherKind)
        return;
    for (const ViewList* list : {&views_, &segmentViews_})
        for (const auto& view : *list)
            forViewAndDescendants(view, [&out, kind](const boost::shared_ptr<View>& v) {
                if (v->getKind() == kind && (v->isSelected() || v->isHighlighted()))
                    out.push_back(v);
            });
}

void ModelEditor::getViewsOfKind(int kind, ViewList& out) const
{
    for (const auto& view : views_)
        forViewAndDescendants(view, [&out, kind](const boost::shared_ptr<View>& v) {
            if (v->getKind() == kind)
                out.push_back(v);
        });
}

int ModelEditor::selectedViewKind() const
{
    const ViewList& picks = canvas_->pickList();
    return picks.empty() ? kNothingPicked : picks.front()->getKind();
}

boost::shared_ptr<View> ModelEditor::getFirstPicked() const
{
    const ViewList& picks = canvas_->pickList();
    return picks.empty() ? boost::shared_ptr<View>() : picks.front();
}

const ViewList& ModelEditor::getPickList() const { return canvas_->pickList(); }

namespace {

// The raw pointers own nothing: the list they were taken from must outlive their use.
ViewPointerList pointersOf(const ViewList& views)
{
    ViewPointerList out;
    for (const auto& view : views)
        out.push_back(view.get());
    return out;
}

}  // namespace

// The local selection list keeps the views alive while deleteSelection works on raw pointers, even
// if the editor's own lists let go of them. getSelection yields a composite C before its part p;
// the two passes turn C, p into p, C.
void ModelEditor::deleteSelected()
{
    ViewList selection;
    getSelection(selection);
    // Parts go before the walls that hold them.
    ViewPointerList ordered;
    for (const auto& view : selection)
        if (!view->isComposite())
            ordered.push_back(view.get());
    for (const auto& view : selection)
        if (view->isComposite())
            ordered.push_back(view.get());
    deleteSelection(ordered);
    update();
}

void ModelEditor::moveSelected(const math::geometry2D::Vector& offset)
{
    ViewList selection;
    getSelection(selection);
    moveSelection(pointersOf(selection), offset);
    update();
}

void ModelEditor::copySelected(const math::geometry2D::Vector& offset)
{
    ViewList selection;
    getSelection(selection);
    copySelection(pointersOf(selection), offset);
    update();
}

void ModelEditor::rotateSelected(const Point& centre, double angle)
{
    ViewList selection;
    getSelection(selection);
    rotateSelection(pointersOf(selection), centre, angle);
    update();
}

void ModelEditor::recordViewStates(const ViewList& views)
{
    for (const auto& view : views) {
        // The view is attached first because notifyEditor takes no argument naming the editor.
        view->attachEditor(this);
        view->notifyEditor();
    }
}

// Both recording calls walk the view lists, so they must run before those lists are emptied. The
// pick list is emptied too, since its shared pointers would keep dropped views alive.
void ModelEditor::resetViews()
{
    canvas_->pickList().clear();
    canvas_->clearViewStates();
    recordViewStates(views_);
    recordViewStates(segmentViews_);
    views_.clear();
    segmentViews_.clear();
}

}  // namespace model_editor
