#pragma once
// The base of every 2D view: one object showing one model element,
// annotation or report item. It makes the primitives of its picture, draws
// them, answers picking, reports its box and snap segments, and carries the
// interaction state the editor shows.
//
// A view class calls the base constructor, setKey with the address of what it
// shows, then updateGeometry.
#include <list>
#include <tuple>

#include <boost/shared_ptr.hpp>

#include "geometry/values/affine2d.h"
#include "geometry/values/extent.h"
#include "view2d/framework/base_object_2d.h"
#include "view2d/framework/color.h"
#include "view2d/framework/editor_item.h"
#include "view2d/framework/segments_representation.h"
#include "view2d/framework/view_host.h"
#include "view2d/framework/view_kind.h"

namespace model_editor {

class View : public EditorItem, public SegmentsRespresentation {
public:
    explicit View(View* parent = nullptr) : parent_(parent) {}
    ~View() override = default;
    View(const View&) = delete;
    View& operator=(const View&) = delete;

    // Appends the view's primitives in drawing order.
    virtual void getPrimitives(View2D::PrimitiveList& out) const = 0;
    // The primitives for a report snapshot: the screen ones unless a view
    // has report primitives of its own (drawn in black).
    virtual void getReportPrimitives(View2D::PrimitiveList& out) const { getPrimitives(out); }
    // For views that keep their picture: rebuild it.
    virtual void rebuildPrimitives() {}
    // Draws getPrimitives. Hidden views are skipped by the callers.
    virtual void render();
    virtual bool hitTest(const math::geometry2D::Point& p) const;
    virtual math::Extent getExtent() const = 0;
    // Recomputes the picture's geometry, extent and snap segments from what
    // the view shows.
    virtual void updateGeometry() = 0;
    virtual void enable() { enabled_ = true; }
    virtual void disable() { enabled_ = false; }
    // Whether a selection rectangle catches the view.
    virtual bool hitTestRect(const math::Extent& e) const;
    virtual void hide() { hidden_ = true; }
    virtual void show() { hidden_ = false; }
    // Before the editor rebuilds its views: hands the state to the editor
    // when the view is attached and has some flag set.
    virtual void notifyEditor();
    virtual bool isComposite() const { return false; }
    // Whether v is in this view's subtree (the view itself does not count).
    virtual bool containsView(const View* v) const;
    // Walls, segments and bands have an axis.
    virtual bool hasAxisSegment() const { return false; }
    virtual Segment getAxisSegment() const { return Segment(); }
    // Maps the view's children into the view.
    virtual math::geometry2D::Affine getLocalTransform() const { return math::geometry2D::Affine(); }
    // Attaches the view to an editor (null detaches) and lets the editor
    // restore the state it recorded for the view.
    virtual void attachEditor(ViewHost* editor);
    virtual int getKind() const { return kOtherKind; }
    // The model element or service object shown.
    virtual const void* getModelElement() const = 0;

    // The one colouring rule: disabled grey, else highlighted, else selected,
    // else the view's own colour. Views with another rule override it.
    virtual View2D::Color colorByState(const View2D::Color& own) const;

    // Views of parts of one element (the points, edges and surfaces of a
    // roof) share the element as key and tell themselves apart by the index.
    void setKey(const void* key, int index = 0)
    {
        key_ = key;
        keyIndex_ = index;
    }
    const void* getKey() const { return key_; }
    int getKeyIndex() const { return keyIndex_; }
    // What the editor remembers the view's state under: key, index and kind.
    using StateKey = std::tuple<const void*, int, int>;
    StateKey getStateKey() const { return StateKey(key_, keyIndex_, getKind()); }
    ViewHost* getEditor() const { return editor_; }
    bool isEnabled() const { return enabled_; }
    bool isHighlighted() const { return highlighted_; }
    void setHighlighted() { highlighted_ = true; }
    void clearHighlighted() { highlighted_ = false; }
    bool isHidden() const { return hidden_; }
    // Stores the parent, then runs updateGeometry.
    void setParent(View* parent);
    View* getParent() const { return parent_; }
    // The view's local transform, then its parent's, up to the root.
    math::geometry2D::Affine getWorldTransform() const;

    // Grey of a disabled view: 0.8 in single precision (0.800000011920929).
    static View2D::Color getDisabledColor();
    static View2D::Color getSelectedColor();
    static View2D::Color getHighlightColor();
    static void renderPrimitives(const View2D::PrimitiveList& primitives);

protected:
    // For views that build their picture once per change.
    View2D::PrimitiveList cachedPrimitives_;
    // For views that compute their box in updateGeometry.
    math::Extent extent_;

private:
    bool enabled_ = true;
    bool highlighted_ = false;
    bool hidden_ = false;
    const void* key_ = nullptr;
    int keyIndex_ = 0;
    ViewHost* editor_ = nullptr;
    View* parent_ = nullptr;
};

using ViewList = std::list<boost::shared_ptr<View>>;

}  // namespace model_editor
