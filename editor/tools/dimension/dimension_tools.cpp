/*
 * Turns clicks and mouse moves into dimensions on the current drawing, or into changes to the
 * selected ones. The adding tools are small state machines: a click fixes a point and advances the
 * state, a move feeds the preview, and the last click runs finish, which hands the points to the
 * drawing functions, redraws and resets. The tools that change existing dimensions hold the
 * drawing's own shared pointers and look them up again before writing, because an undo puts copies
 * in their place. Ending such a tool switches the editor to tool 2, after which its members must
 * not be touched.
 */
#include "editor/tools/dimension/dimension_tools.h"

#include <algorithm>

#include <boost/make_shared.hpp>

#include "editor/feedback/dimension_tool_views.h"
#include "editor/model_editor.h"
#include "editor/tools/dimension/drawing_annotations.h"
#include "editor/tools/dimension/sector_rule.h"
#include "geometry/lines/lines2d.h"
#include "model/core/update_guard.h"
#include "view2d/annotations/three_points_dimension.h"
#include "view2d/annotations/three_points_dimension_view.h"
#include "view2d/framework/view_kind.h"

namespace model_editor {

namespace {

using math::geometry2D::Point;
using View2D::Service::ThreePointsDimension;

// The void pointer carries no type, so this cast is right only for a view of a three-point
// dimension. Callers establish that first, by view kind or by a dynamic_cast.
ThreePointsDimension* dimensionOf(const View& view)
{
    return static_cast<ThreePointsDimension*>(const_cast<void*>(view.getModelElement()));
}

}  // namespace

// ---- ThreePointsDimTool

ThreePointsDimTool::ThreePointsDimTool(ModelEditor& editor, bool editMode, int measuringMode)
    : EditorTool(editor), editMode_(editMode), measuringMode_(measuringMode)
{
    if (!editMode_)
        return;
    state_ = kIdle;
    editor.getSelectedViews(kThreePointsDimensionKind, selection_);
    // One entry is pushed for each view, null if the drawing doesn't list the dimension;
    // moveSelectedLines relies on that when it compares counts.
    for (const auto& view : selection_)
        held_.push_back(drawing::storedDimension(dimensionOf(*view)));
    if (selection_.empty())
        return;
    // Both flags are needed to tell the cases apart: modes orthogonal and aligned give false and
    // true with two views, which is the mixed case below.
    bool allOrthogonal = true;
    bool anyAligned = false;
    for (const auto& view : selection_) {
        const int mode = dimensionOf(*view)->getValueMode();
        allOrthogonal = allOrthogonal && mode == View2D::Service::kOrthogonalValue;
        anyAligned = anyAligned || mode == View2D::Service::kAlignedValue;
    }
    // Several orthogonal dimensions are moved as if they were one that spans their joint box.
    // Measured points (0,0)-(1000,0) and (500,300)-(2000,300) give first_ (0,0) and second_
    // (2000,300).
    if (allOrthogonal) {
        math::Extent box;
        bool firstBox = true;
        for (const auto& view : selection_) {
            const ThreePointsDimension* d = dimensionOf(*view);
            for (const Point& p : {d->getFirstPoint(), d->getSecondPoint()}) {
                // The first point seeds the box; otherwise its default corners would take part in
                // the minimum and maximum.
                if (firstBox) {
                    box = math::Extent(p.x, p.y, p.x, p.y, 0.0, 0.0);
                    firstBox = false;
                } else {
                    box.left = std::min(box.left, p.x);
                    box.right = std::max(box.right, p.x);
                    box.bottom = std::min(box.bottom, p.y);
                    box.top = std::max(box.top, p.y);
                }
            }
        }
        first_ = Point(box.left, box.bottom);
        second_ = Point(box.right, box.top);
        third_ = first_;
        state_ = kPlace;
        // Overrides the constructor's argument, since the selection decides the mode here.
        measuringMode_ = View2D::Service::kOrthogonalValue;
    } else if (selection_.size() == 1 && anyAligned) {
        const ThreePointsDimension* d = dimensionOf(*selection_.front());
        first_ = d->getFirstPoint();
        second_ = d->getSecondPoint();
        third_ = first_;
        state_ = kPlace;
    } else {
        // An aligned dimension among others has no one line to move to.
        mixed_ = true;
    }
}

boost::shared_ptr<View> ThreePointsDimTool::createView()
{
    return boost::make_shared<View2D::ThreePointsDimToolView>(this);
}

// Points not yet clicked trail the cursor, so the getters give a full set of three from the first
// move on.
void ThreePointsDimTool::onMouseMove(double x, double y, int)
{
    const Point p(x, y);
    switch (state_) {
    case kFirst:
        first_ = second_ = third_ = p;
        break;
    case kSecond:
        second_ = third_ = p;
        break;
    case kPlace:
        third_ = p;
        if (measuringMode_ == View2D::Service::kOrthogonalValue) {
            const int sector = dimensionSector(first_, second_, third_);
            // In no sector the last direction stays, so the preview doesn't jump. Before any
            // sector was met vertical_ is false, which means horizontal.
            if (sector != kNoSector)
                vertical_ = sector == kVerticalSector;
        }
        break;
    default:
        break;
    }
}

void ThreePointsDimTool::onLButtonDown(double x, double y, int flags)
{
    switch (state_) {
    case kFirst:
        first_.set(x, y);
        // The move is replayed in the old state, so the points after the clicked one start at the
        // click instead of keeping coordinates from an earlier gesture.
        onMouseMove(x, y, flags);
        state_ = kSecond;
        break;
    case kSecond:
        second_.set(x, y);
        onMouseMove(x, y, flags);
        state_ = kPlace;
        break;
    case kPlace:
        placeThird(Point(x, y));
        break;
    default:
        break;
    }
}

// The lines are moved before finish, because in edit mode finish may release the tool. Nothing
// here may use a member after it. vertical_ is not worked out again: the direction found by the
// last mouse move counts.
void ThreePointsDimTool::placeThird(const Point& p)
{
    third_ = p;
    if (editMode_)
        moveSelectedLines(p);
    finish();
}

void ThreePointsDimTool::moveSelectedLines(const Point& p)
{
    // Only the dimensions still in the drawing: an undo may have replaced them.
    std::vector<ThreePointsDimension*> dimensions;
    // The comparison is by identity: storedDimension gives back the same pointer only while the
    // drawing still lists that very object.
    for (const auto& held : held_)
        if (held && drawing::storedDimension(held.get()) == held)
            dimensions.push_back(static_cast<ThreePointsDimension*>(held.get()));
    // All or nothing: if one of three held dimensions has gone, the other two stay where they are
    // as well.
    if (dimensions.size() != held_.size() || dimensions.empty())
        return;
    // One bracket: the moved lines are one step of the drawing's undo.
    logic_model::HouseUpdateGuard bracket;
    if (measuringMode_ == View2D::Service::kAlignedValue) {
        if (dimensions.size() == 1) {
            ThreePointsDimension* d = dimensions.front();
            // The measured points are passed back unchanged; only the place of the line is new.
            d->setPoints(d->getFirstPoint(), d->getSecondPoint(), p);
        }
        return;
    }
    // In edit mode first_ and second_ are the corners of the joint box, not the points of any
    // single dimension.
    const double minX = std::min(first_.x, second_.x), maxX = std::max(first_.x, second_.x);
    const double minY = std::min(first_.y, second_.y), maxY = std::max(first_.y, second_.y);
    for (ThreePointsDimension* d : dimensions) {
        if (vertical_) {
            // All vertical lines get the click's x and so line up, while each keeps the y of its
            // own first point. With a box from x 0 to 2000, a click at x 2500 gives a dimension
            // starting at y 300 the third point (2500,300). An x of exactly 0 or 2000 is refused,
            // as the line would lie on the box edge.
            if (p.x != minX && p.x != maxX)
                d->setPoints(d->getFirstPoint(), d->getSecondPoint(), Point(p.x, d->getFirstPoint().y));
        } else if (p.y != minY && p.y != maxY) {
            d->setPoints(d->getFirstPoint(), d->getSecondPoint(), Point(d->getFirstPoint().x, p.y));
        }
    }
}

void ThreePointsDimTool::finish()
{
    if (editMode_) {
        // cancel hands the editor over to tool 2, which may release this tool.
        ModelEditor& editor = getEditor();
        cancel();
        editor.update();
        return;
    }
    const double minX = std::min(first_.x, second_.x), maxX = std::max(first_.x, second_.x);
    const double minY = std::min(first_.y, second_.y), maxY = std::max(first_.y, second_.y);
    // The comparisons are strict, so a place on the box edge is accepted. For points (0,0) and
    // (1000,500), the place (400,200) is inside and the gesture is dropped, while (400,500) is
    // stored. Two points at the same height leave no inside at all.
    const bool inside = minX < third_.x && third_.x < maxX && minY < third_.y && third_.y < maxY;
    if (measuringMode_ == View2D::Service::kOrthogonalValue && inside) {
        cancel();
        return;
    }
    drawing::addThreePointsDimension(first_, second_, third_, measuringMode_);
    getEditor().update();
    cancel();
}

void ThreePointsDimTool::cancel()
{
    if (editMode_) {
        ModelEditor& editor = getEditor();
        editor.setTool(2);
        editor.clearSelection();
        return;
    }
    // The old points may stay: in this state the next move overwrites all three.
    state_ = kFirst;
}

// ---- PerpendDimTool

PerpendDimTool::PerpendDimTool(ModelEditor& editor, bool editMode, int measuringMode)
    : ThreePointsDimTool(editor, editMode, measuringMode)
{
}

// Replaces only the first two clicks; placing the line, and ignoring clicks while idle, is left to
// the base class.
void PerpendDimTool::onLButtonDown(double x, double y, int flags)
{
    const Point p(x, y);
    if (state_ == kFirst) {
        Point a, b;
        // With no guide line under the click the state stays kFirst and the user can try again.
        // The search fills locals, so the stored line changes only on a hit.
        if (!getEditor().getCanvas()->findGuideLineThrough(p, a, b))
            return;
        lineA_ = a;
        lineB_ = b;
        first_ = p;
        onMouseMove(x, y, flags);
        state_ = kSecond;
        return;
    }
    if (state_ == kSecond) {
        // A point on the guide line has no perpendicular to measure.
        if (math::geometry2D::intersectSegments(lineA_, p, lineA_, lineB_, nullptr, nullptr, nullptr) == -1)
            return;
        const math::geometry2D::Vector n = (lineB_ - lineA_).perpendicular();
        Point foot = p;
        // The foot of the perpendicular replaces the first click, which served only to choose the
        // line. For a guide (0,0)-(1000,0) and a click at (300,400) the foot is (300,0), so the
        // measured points are 400 apart wherever the guide was clicked.
        math::geometry2D::intersectLines(p + n, p, lineA_, lineB_, nullptr, nullptr, nullptr, &foot);
        first_ = foot;
        second_ = p;
        onMouseMove(x, y, flags);
        state_ = kPlace;
        return;
    }
    ThreePointsDimTool::onLButtonDown(x, y, flags);
}

// ---- NPointsDimTool

boost::shared_ptr<View> NPointsDimTool::createView() { return boost::make_shared<View2D::NPointsDimToolView>(this); }

void NPointsDimTool::onMouseMove(double x, double y, int) { cursor_.set(x, y); }

// Clicks add points until a double click ends the collecting; after that a single click outside
// the box of the points places the chain.
void NPointsDimTool::onLButtonDown(double x, double y, int)
{
    const Point p(x, y);
    cursor_ = p;
    if (state_ == kIdle) {
        points_.push_back(p);
        state_ = kCollecting;
    } else if (state_ == kCollecting) {
        points_.push_back(p);
    } else if (state_ == kPlacing) {
        const double eps = 0.00001;
        // The box is widened by eps, so a click on its edge counts as inside despite rounding. The
        // state stays kPlacing, and another click can follow. For points (0,0) and (1000,0) a
        // click at (500,0) is refused and one at (500,300) is taken.
        const bool inBox = box_.left - eps <= p.x && p.x <= box_.right + eps && box_.bottom - eps <= p.y &&
                           p.y <= box_.top + eps;
        if (points_.size() < 2 || inBox)
            return;
        // The place goes in last, which is the order addDimensionChain expects.
        points_.push_back(p);
        finish();
    }
}

void NPointsDimTool::onLButtonDblClk(double, double, int)
{
    // Clicks at A and B and a double click at C leave three points; dropping C keeps A and B, the
    // least a chain can have. With fewer points the collecting simply goes on.
    if (points_.size() < 3)
        return;
    points_.pop_back();
    box_ = math::Extent(points_.front().x, points_.front().y, points_.front().x, points_.front().y, 0.0, 0.0);
    for (const Point& p : points_) {
        box_.left = std::min(box_.left, p.x);
        box_.right = std::max(box_.right, p.x);
        box_.bottom = std::min(box_.bottom, p.y);
        box_.top = std::max(box_.top, p.y);
    }
    state_ = kPlacing;
}

void NPointsDimTool::finish()
{
    // apply reads points_, and cancel empties them, so the order matters.
    apply();
    cancel();
}

void NPointsDimTool::cancel()
{
    state_ = kIdle;
    points_.clear();
}

void AddNPointsDimension::apply()
{
    drawing::addDimensionChain(points_);
    getEditor().update();
}

// ---- AngleDimensionTool

boost::shared_ptr<View> AngleDimensionTool::createView()
{
    return boost::make_shared<View2D::AngleDimensionToolView>(this);
}

// Only the last point follows the cursor, whatever the state; the others change by clicks alone.
void AngleDimensionTool::onMouseMove(double x, double y, int) { p_[3].set(x, y); }

void AngleDimensionTool::onLButtonDown(double x, double y, int)
{
    const Point p(x, y);
    switch (state_) {
    case 0:
        // Each click also fills the points after it, so none keeps a value from the previous
        // angle.
        p_[0] = p_[1] = p_[2] = p_[3] = p;
        state_ = 1;
        break;
    case 1:
        p_[1] = p_[2] = p_[3] = p;
        state_ = 2;
        break;
    case 2:
        p_[2] = p_[3] = p;
        state_ = 3;
        break;
    default:
        p_[3] = p;
        finish();
        break;
    }
}

void AngleDimensionTool::finish()
{
    drawing::addAngleDimension(p_[0], p_[1], p_[2], p_[3]);
    getEditor().update();
    // Back to state 0, so the next click starts another angle.
    cancel();
}

// ---- DimOuterTool

DimOuterTool::DimOuterTool(ModelEditor& editor) : ClickTool(editor)
{
    editor.getSelection(selection_);
    // The view type is checked before dimensionOf casts. If it doesn't fit, dimension_ stays null
    // and apply does nothing.
    if (selection_.size() != 1 || !dynamic_cast<View2D::ThreePointsDimensionView*>(selection_.front().get()))
        return;
    dimension_ = dimensionOf(*selection_.front());
    // This pointer keeps the object behind dimension_ alive if an undo takes it out of the
    // drawing.
    held_ = drawing::storedDimension(dimension_);
    const Point f = dimension_->getFirstPoint();
    const Point s = dimension_->getSecondPoint();
    const Point t = dimension_->getThirdPoint();
    // home_ is the middle of the dimension line. Points (0,0) and (1000,0) with a line at y -500
    // in the horizontal sector give (500,-500); in the vertical sector x comes from the third
    // point and y from the middle height.
    if (dimension_->getValueMode() == View2D::Service::kOrthogonalValue) {
        const double minX = std::min(f.x, s.x), maxX = std::max(f.x, s.x);
        const double minY = std::min(f.y, s.y), maxY = std::max(f.y, s.y);
        const double cx = minX + (maxX - minX) * 0.5;
        const double cy = maxY - (maxY - minY) * 0.5;
        const int sector = dimensionSector(f, s, t);
        if (sector == kVerticalSector)
            home_ = Point(t.x, cy);
        else if (sector == kHorizontalSector)
            home_ = Point(cx, t.y);
    } else {
        const AlignedLayout layout = alignedLayout(f, s, t);
        // An aligned line runs parallel to the measured points, so its middle is theirs shifted
        // along the normal.
        home_ = math::geometry2D::midpoint(f, s) + layout.normal * layout.distance;
    }
    // A square 300 wide around the middle: for (500,-500) it covers x 350 to 650 and y -650 to
    // -350.
    homeZone_ = math::AlignRect(home_.x - 150.0, home_.y - 150.0, home_.x + 150.0, home_.y + 150.0);
}

boost::shared_ptr<View> DimOuterTool::createView() { return boost::make_shared<View2D::DimOuterToolView>(this); }

void DimOuterTool::onMouseMove(double x, double y, int) { cursor_.set(x, y); }

void DimOuterTool::onLButtonDown(double x, double y, int flags)
{
    cursor_.set(x, y);
    ClickTool::onLButtonDown(x, y, flags);
}

std::string DimOuterTool::getDimensionText() const { return dimension_ ? dimension_->getText() : std::string(); }

void DimOuterTool::apply()
{
    // Gone from the drawing (an undo or redo since the tool began): nothing.
    if (!dimension_ || !held_ || drawing::storedDimension(held_.get()) != held_)
        return;
    logic_model::HouseUpdateGuard bracket;
    // A click in the zone snaps to the exact middle: with home_ (500,-500), a click at (600,-400)
    // puts the text at (500,-500) and clears the flipped flag. Elsewhere the text goes to the
    // click itself and the flag is set.
    if (homeZone_.contains(getPoint())) {
        dimension_->setOffsetPoint(home_);
        dimension_->setFlipped(false);
    } else {
        dimension_->setOffsetPoint(getPoint());
        dimension_->setFlipped(true);
    }
    getEditor().update();
}

void DimOuterTool::cancel() { getEditor().setTool(2); }

std::string ThreePointsDimTool::prompt() const
{
    // The texts follow the same states as onLButtonDown, so a new state needs a case in both.
    switch (state_) {
    case kFirst:
        return pointPrompt(measuringMode_ == 0 ? "Укажите первую точку прямолинейного размера"
                                               : "Укажите первую точку наклонного размера");
    case kSecond:
        return nextPointPrompt("Укажите вторую точку размера");
    case kPlace:
        return nextPointPrompt(editMode_ ? "Укажите новое положение размерных линий"
                                         : "Укажите положение размерной линии");
    default:
        return escPrompt("Выделенных размеров нет: выделите размеры и выберите команду снова");
    }
}

std::string PerpendDimTool::prompt() const
{
    if (state_ == kFirst)
        return pointPrompt("Укажите точку на линии, к которой нужен перпендикулярный размер");
    if (state_ == kSecond)
        return nextPointPrompt("Укажите точку вне линии");
    // From the placing step on the gesture is the base class's, and so is its text.
    return ThreePointsDimTool::prompt();
}

std::string AddNPointsDimension::prompt() const
{
    // state_ is private to the base class, hence the getter.
    switch (getState()) {
    case kIdle:
        return pointPrompt("Укажите первую точку цепочки размеров");
    case kCollecting:
        return nextPointPrompt("Укажите следующую точку цепочки; двойной щелчок завершает её");
    default:
        return nextPointPrompt("Укажите положение размерной линии");
    }
}

std::string AngleDimensionTool::prompt() const
{
    switch (state_) {
    case 0:
        return pointPrompt("Укажите точку на первой стороне угла");
    case 1:
        return nextPointPrompt("Укажите вершину угла");
    case 2:
        return nextPointPrompt("Укажите точку на второй стороне угла");
    default:
        return nextPointPrompt("Укажите радиус дуги и сторону угла");
    }
}

std::string DimOuterTool::prompt() const
{
    if (!dimension_)
        return escPrompt("Выделенного размера нет: щелчок возвращает к выделению");
    return nextPointPrompt("Укажите новое место текста размера; щелчок у середины размерной линии возвращает его туда");
}

}  // namespace model_editor
