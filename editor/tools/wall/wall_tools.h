#pragma once
// The tools of the wall editor: an opening by a point and its dialog, by a
// rectangle or by a closed contour; a course gap filled with log; the logs
// cut along a closed contour with arcs; a dowel removed; a notch cut. Each
// makes one mediator call addressed by the editor's axis points, copied at
// construction, then refreshes the editor. Gesture points are elevation
// points (x along the axis, y up).
#include "editor/tools/broken_line_arch_tool.h"
#include "editor/tools/broken_line_tool.h"
#include "editor/tools/click_tool.h"
#include "editor/tools/rect_tools.h"
#include "geometry/values/point3d.h"

namespace model_editor {

class WallEditor;

// The two axis points every wall tool carries.
struct AxisPoints {
    explicit AxisPoints(const WallEditor& editor);
    math::geometry3D::Point start;
    math::geometry3D::Point end;
};

// 21: the opening dialog for the wall under the click.
class AddEmbrasureWallEditorTool : public ClickTool {
public:
    explicit AddEmbrasureWallEditorTool(WallEditor& editor);
    std::string prompt() const override;
    void apply() override;

private:
    WallEditor& wallEditor_;
    AxisPoints axis_;
};

// 22: an opening of the drawn rectangle.
class AddRectEmbrasureWallEditorTool : public RectTwoClickTool {
public:
    explicit AddRectEmbrasureWallEditorTool(WallEditor& editor);
    std::string prompt() const override;
    void apply() override;

private:
    WallEditor& wallEditor_;
    AxisPoints axis_;
};

// 23: an opening of a closed contour; an open line is ignored.
class AddBrokenLineEmbrasureWallEditorTool : public BrokenLineTool {
public:
    explicit AddBrokenLineEmbrasureWallEditorTool(WallEditor& editor);
    std::string prompt() const override;
    void apply() override;

private:
    WallEditor& wallEditor_;
    AxisPoints axis_;
};

// 25: the gap of the course under the click filled with log.
class DelHoleTool : public ClickTool {
public:
    explicit DelHoleTool(WallEditor& editor);
    std::string prompt() const override;
    void apply() override;

private:
    WallEditor& wallEditor_;
};

// 26: the logs cut along a closed contour that may hold arcs; an open line
// is ignored and nothing is asked.
class CutBeamBrokenLineTool : public BrokenLineArchTool {
public:
    explicit CutBeamBrokenLineTool(WallEditor& editor);
    std::string prompt() const override;
    void apply() override;

private:
    WallEditor& wallEditor_;
    AxisPoints axis_;
};

// 27: the dowel under the click removed.
class DelNagelMouseTool : public ClickTool {
public:
    explicit DelNagelMouseTool(WallEditor& editor);
    std::string prompt() const override;
    void apply() override;

private:
    WallEditor& wallEditor_;
    AxisPoints axis_;
};

// 28: a cut made in the notch under the click.
class CutDishMouseTool : public ClickTool {
public:
    explicit CutDishMouseTool(WallEditor& editor);
    std::string prompt() const override;
    void apply() override;

private:
    WallEditor& wallEditor_;
    AxisPoints axis_;
};

}  // namespace model_editor
