#pragma once
// A view that owns child views: a wall its logs and openings, a course its
// logs, a report view its sheet items. State changes run down the tree;
// pictures, extents and snap segments are gathered up it, each level
// placing its children with its local transform.
//
// Primitives are transformed in place on the way up, so a child under a
// parent whose local transform is not the identity must hand out primitives
// it does not keep (built anew, or copies).
#include "view2d/framework/view.h"

namespace model_editor {

class CompositeView : public View {
public:
    CompositeView() : View(nullptr) {}

    // Own picture first, then the subtree's over it.
    void render() override;
    // The union of the extents of every descendant; the all-zero box without any.
    math::Extent getExtent() const override;
    // Every child's updateGeometry; a composite has no geometry of its own here.
    void updateGeometry() override;
    void enable() override;
    void disable() override;
    void hide() override;
    void show() override;
    void notifyEditor() override;
    // True only with children: an empty composite behaves as a plain view.
    bool isComposite() const override { return !children_.empty(); }
    bool containsView(const View* v) const override;
    void attachEditor(ViewHost* editor) override;
    // The own segments, then every child's mapped by the local transform.
    void getSegments(std::vector<Segment>& out) const override;

    // Brings the subtree up to date after a change.
    virtual void refreshTree() = 0;
    // Whether some child (or, for composite children, some descendant) is hit.
    virtual bool hitTestChildren(const math::geometry2D::Point& p) const;
    virtual bool hitTestChildrenRect(const math::Extent& e) const;
    // Appends the descendants caught by the rectangle (a composite child
    // after its caught descendants, and only when it is caught itself).
    virtual void collectViewsInRect(const math::Extent& e, ViewList& out) const;
    virtual void collectHitViews(const math::geometry2D::Point& p, ViewList& out) const;

    // Sets the child's parent (running its updateGeometry), passes this
    // composite's enabled and hidden state on and appends it.
    void addChild(boost::shared_ptr<View> child);
    const ViewList& getChildren() const { return children_; }
    // Every descendant: the children in order, then each composite child's
    // descendants.
    void collectViews(ViewList& out) const;
    // The children's primitives and their subtrees', brought into this
    // composite's parent frame by its local transform.
    void collectPrimitives(View2D::PrimitiveList& out) const;
    void collectReportPrimitives(View2D::PrimitiveList& out) const;

private:
    template <class OwnPrimitives, class SubtreePrimitives>
    void gather(View2D::PrimitiveList& out, OwnPrimitives own, SubtreePrimitives subtree) const;

    ViewList children_;
};

}  // namespace model_editor
