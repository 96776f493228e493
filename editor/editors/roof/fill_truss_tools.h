#pragma once
// The roof editor's truss fills (tool codes 35, 36, 37): multi-stage tools
// that take the roof surfaces to fill, the edge the rows follow and/or a
// pivot point, and the points that bound the intervals, then place the
// trusses ("стропильные конструкции") on the editor's current roof. One
// interval point places one truss; otherwise the step and offsets are asked.
#include <vector>

#include "editor/tools/multi_stage/multi_stage_tool.h"
#include "geometry/values/point2d.h"

namespace View2D {
struct TrussFillRequest;
}

namespace model_editor {

class RoofEditor;

namespace FillTrussToolStage {

// A stage that takes clicks in the editor and shows a feedback view.
class Base : public ToolStage {
public:
    explicit Base(ModelEditor& editor) : editor_(editor) {}
    // Starts empty, with nothing selected.
    void enter() override;
    virtual boost::shared_ptr<View> createView() = 0;
    ModelEditor& getEditor() const { return editor_; }

protected:
    // The stage's answer forgotten.
    virtual void reset() = 0;
    // The editor's views anew, drawn.
    void refresh();

private:
    ModelEditor& editor_;
};

// A stage answered by the views selected in the editor: a click toggles the
// view under it, a right click clears the selection.
class Selecting : public Base {
public:
    using Base::Base;
    void onLButtonDown(double x, double y, int flags) override;
    void onRButtonDown(double x, double y, int flags) override;
};

class Surfaces : public Selecting {
public:
    using Selecting::Selecting;
    // At least one view selected, every one a roof surface.
    bool isComplete() const override;
    void accept() override;
    boost::shared_ptr<View> createView() override;
    const std::vector<int>& getSurfaces() const { return surfaces_; }

private:
    void reset() override { surfaces_.clear(); }
    std::vector<int> surfaces_;
};

class Edge : public Selecting {
public:
    using Selecting::Selecting;
    void leaveBack() override { reset(); }
    // Exactly one view selected, a roof edge.
    bool isComplete() const override;
    void accept() override;
    boost::shared_ptr<View> createView() override;
    int getEdge() const { return edge_; }

private:
    void reset() override { edge_ = -1; }
    int edge_ = -1;
};

class Point : public Base {
public:
    using Base::Base;
    void leaveBack() override { reset(); }
    void onLButtonDown(double x, double y, int flags) override;
    // Back to (0, 0).
    void onRButtonDown(double x, double y, int flags) override;
    boost::shared_ptr<View> createView() override;
    const math::geometry2D::Point& getPoint() const { return point_; }

private:
    void reset() override { point_ = math::geometry2D::Point(); }
    math::geometry2D::Point point_;
};

class Points : public Base {
public:
    using Base::Base;
    void leaveBack() override { reset(); }
    void onLButtonDown(double x, double y, int flags) override;
    // Every point given so far goes.
    void onRButtonDown(double x, double y, int flags) override;
    boost::shared_ptr<View> createView() override;
    const std::vector<math::geometry2D::Point>& getPoints() const { return points_; }

private:
    void reset() override { points_.clear(); }
    std::vector<math::geometry2D::Point> points_;
};

}  // namespace FillTrussToolStage

// Code 35: rows perpendicular to an edge.
class FillTrussTool : public MultiStageTool {
public:
    explicit FillTrussTool(RoofEditor& editor);
    // The feedback of every stage, all kept to the end.
    boost::shared_ptr<View> createView() override;
    // After the last stage: the fill on the current roof.
    void finish() override;

protected:
    void buildStages() override;
    // Every stage object, and the ones the tool asks in their order: the
    // surfaces, the edge when it has a name (and its hint), the pivot when
    // asked for, the interval points.
    void addStages(const char* edgeName, const char* edgeHint, bool askPivot);
    // The fill itself, with the step and offsets.
    virtual void fill(int roof, double step, double fromStart, double fromEnd);
    // What every fill hands over: the surfaces, the interval points, the step
    // and the offsets; the edge and the pivot are each tool's own.
    View2D::TrussFillRequest request(double step, double fromStart, double fromEnd) const;

    RoofEditor& roofEditor_;
    boost::shared_ptr<FillTrussToolStage::Surfaces> surfaces_;
    boost::shared_ptr<FillTrussToolStage::Edge> edge_;
    boost::shared_ptr<FillTrussToolStage::Point> point_;
    boost::shared_ptr<FillTrussToolStage::Points> points_;
};

// Code 36: rows along an edge, aimed at a point.
class FillTrussAltTool : public FillTrussTool {
public:
    explicit FillTrussAltTool(RoofEditor& editor) : FillTrussTool(editor) {}

protected:
    void buildStages() override;
    void fill(int roof, double step, double fromStart, double fromEnd) override;
};

// Code 37: half-lines around a point.
class FillTrussRadTool : public FillTrussTool {
public:
    explicit FillTrussRadTool(RoofEditor& editor) : FillTrussTool(editor) {}

protected:
    void buildStages() override;
    void fill(int roof, double step, double fromStart, double fromEnd) override;
};

}  // namespace model_editor
