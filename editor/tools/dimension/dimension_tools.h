#pragma once
// The report editor's dimension tools. Each collects its points from clicks
// and hands the finished gesture to the user annotations of the current
// drawing; Esc or a right click abandons the points so far.
//  - ThreePointsDimTool: two measured points, then the place of the dimension
//    line; horizontal or vertical (mode 0) or aligned (mode 1). In edit mode
//    it moves the dimension lines of the selected dimensions instead.
//  - PerpendDimTool: a point on a guide line, a point off it, the place.
//  - AddNPointsDimension: any number of points, a double click, the place:
//    a chain of dimensions between neighbours.
//  - AngleDimensionTool: a point on the first arm, the vertex, a point on the
//    second arm, the radius and side of the arc.
//  - DimOuterTool: one click puts the selected dimension's text there, or
//    back on the dimension line when near its middle.
#include <vector>

#include "editor/tools/click_tool.h"
#include "editor/tools/editor_tool.h"
#include "geometry/values/align_rect.h"
#include "geometry/values/extent.h"
#include "geometry/values/point2d.h"
#include "view2d/framework/view.h"

namespace View2D {
namespace Service {
class Dimension;
class ThreePointsDimension;
}  // namespace Service
}  // namespace View2D

namespace model_editor {

class ThreePointsDimTool : public EditorTool {
public:
    enum State : int { kFirst = 0, kSecond = 1, kPlace = 2, kIdle = 3 };

    // Edit mode takes the editor's selected three-point dimensions: several
    // orthogonal ones, or a single aligned one. With none the tool idles;
    // with an aligned one among others it idles and mixedSelection() tells.
    ThreePointsDimTool(ModelEditor& editor, bool editMode, int measuringMode);
    std::string prompt() const override;

    boost::shared_ptr<View> createView() override;
    void onMouseMove(double x, double y, int flags) override;
    void onLButtonDown(double x, double y, int flags) override;
    void onLButtonDblClk(double, double, int) override {}
    // Edit mode: tool 2 and an empty selection; otherwise ready for the next.
    void cancel() override;
    void finish() override;

    const math::geometry2D::Point& getFirstPoint() const { return first_; }
    const math::geometry2D::Point& getSecondPoint() const { return second_; }
    const math::geometry2D::Point& getThirdPoint() const { return third_; }
    int getState() const { return state_; }
    int getMeasuringMode() const { return measuringMode_; }
    bool isVertical() const { return vertical_; }
    bool isEditMode() const { return editMode_; }
    bool mixedSelection() const { return mixed_; }

protected:
    void placeThird(const math::geometry2D::Point& p);

    math::geometry2D::Point first_;
    math::geometry2D::Point second_;
    math::geometry2D::Point third_;
    int state_ = kFirst;

private:
    void moveSelectedLines(const math::geometry2D::Point& p);

    ViewList selection_;
    // The selected dimensions, held: an undo while the tool waits frees the
    // drawing's objects behind the views.
    std::vector<boost::shared_ptr<View2D::Service::Dimension>> held_;
    bool editMode_;
    int measuringMode_;
    bool vertical_ = false;
    bool mixed_ = false;
};

class PerpendDimTool : public ThreePointsDimTool {
public:
    PerpendDimTool(ModelEditor& editor, bool editMode, int measuringMode);
    std::string prompt() const override;
    void onLButtonDown(double x, double y, int flags) override;

    const math::geometry2D::Point& getLineStart() const { return lineA_; }
    const math::geometry2D::Point& getLineEnd() const { return lineB_; }

private:
    math::geometry2D::Point lineA_;
    math::geometry2D::Point lineB_;
};

class NPointsDimTool : public EditorTool {
public:
    enum State : int { kIdle = 0, kCollecting = 1, kPlacing = 2 };

    explicit NPointsDimTool(ModelEditor& editor) : EditorTool(editor) {}

    boost::shared_ptr<View> createView() override;
    void onMouseMove(double x, double y, int flags) override;
    void onLButtonDown(double x, double y, int flags) override;
    // Ends the collecting: the point its first press added goes again.
    void onLButtonDblClk(double x, double y, int flags) override;
    void cancel() override;
    void finish() override;
    virtual void apply() {}

    const std::vector<math::geometry2D::Point>& getPoints() const { return points_; }
    const math::geometry2D::Point& getCursor() const { return cursor_; }
    int getState() const { return state_; }

protected:
    std::vector<math::geometry2D::Point> points_;

private:
    math::geometry2D::Point cursor_;
    math::Extent box_;
    int state_ = kIdle;
};

class AddNPointsDimension : public NPointsDimTool {
public:
    explicit AddNPointsDimension(ModelEditor& editor) : NPointsDimTool(editor) {}
    std::string prompt() const override;
    // The chain, the placement point last.
    void apply() override;
};

class AngleDimensionTool : public EditorTool {
public:
    explicit AngleDimensionTool(ModelEditor& editor) : EditorTool(editor) {}
    std::string prompt() const override;

    boost::shared_ptr<View> createView() override;
    void onMouseMove(double x, double y, int flags) override;
    void onLButtonDown(double x, double y, int flags) override;
    void cancel() override { state_ = 0; }
    void finish() override;

    const math::geometry2D::Point& getFirstArmPoint() const { return p_[0]; }
    const math::geometry2D::Point& getVertex() const { return p_[1]; }
    const math::geometry2D::Point& getSecondArmPoint() const { return p_[2]; }
    const math::geometry2D::Point& getRadiusPoint() const { return p_[3]; }
    int getState() const { return state_; }

private:
    math::geometry2D::Point p_[4];
    int state_ = 0;
};

class DimOuterTool : public ClickTool {
public:
    // Takes the whole selection: only a single three-point dimension is edited.
    explicit DimOuterTool(ModelEditor& editor);
    std::string prompt() const override;

    boost::shared_ptr<View> createView() override;
    void onMouseMove(double x, double y, int flags) override;
    void onLButtonDown(double x, double y, int flags) override;
    void apply() override;
    // Tool 2: one click ends the tool.
    void cancel() override;

    const math::geometry2D::Point& getCursorPoint() const { return cursor_; }
    const math::geometry2D::Point& getTextHomePoint() const { return home_; }
    const math::AlignRect& getHomeZone() const { return homeZone_; }
    std::string getDimensionText() const;
    bool hasDimension() const { return dimension_ != nullptr; }

private:
    ViewList selection_;
    View2D::Service::ThreePointsDimension* dimension_ = nullptr;
    boost::shared_ptr<View2D::Service::Dimension> held_;
    math::geometry2D::Point cursor_;
    math::geometry2D::Point home_;
    math::AlignRect homeZone_;
};

}  // namespace model_editor
