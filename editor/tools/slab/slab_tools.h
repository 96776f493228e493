#pragma once
// The tools of the slab editor: a joist along a line, joists laid over a
// rectangle or a polygon, a floor over a rectangle or a polygon. Each adds to
// the slab editor's current slab in one mediator call, then refreshes the
// editor. Points are plan points.
#include <vector>

#include "editor/tools/broken_line_tool.h"
#include "editor/tools/line_tool.h"
#include "editor/tools/rect_tools.h"
#include "geometry/values/point2d.h"

namespace model_editor {

class SlabEditor;

// 47
class AddSlabBeamTool : public LineTool {
public:
    explicit AddSlabBeamTool(SlabEditor& editor);
    std::string prompt() const override;
    void apply() override;

private:
    SlabEditor& slabEditor_;
};

// 48: the area dialog, then the joists over the rectangle.
class FillSlabSquareTool : public RectTwoClickTool {
public:
    explicit FillSlabSquareTool(SlabEditor& editor);
    std::string prompt() const override;
    void apply() override;

private:
    SlabEditor& slabEditor_;
};

// 49: the area dialog, then the joists over the outline.
class FillSlabNPointTool : public BrokenLineTool {
public:
    explicit FillSlabNPointTool(SlabEditor& editor);
    std::string prompt() const override;
    void apply() override;

private:
    SlabEditor& slabEditor_;
};

// 50: a floor of the rectangle, 40 thick unless the user says otherwise, on
// the highest joist under it (else at the slab's level).
class AddTwoPointFloorTool : public RectTwoClickTool {
public:
    explicit AddTwoPointFloorTool(SlabEditor& editor);
    std::string prompt() const override;
    void apply() override;

private:
    SlabEditor& slabEditor_;
};

// 51: a floor of the outline, 20 thick by default.
class AddNPointFloorTool : public BrokenLineTool {
public:
    explicit AddNPointFloorTool(SlabEditor& editor);
    std::string prompt() const override;
    void apply() override;

private:
    SlabEditor& slabEditor_;
};

// Whether two plan outlines share any point: a vertex of one inside or on the
// other, or crossing sides. Every side counts, so a joist crossing a floor
// through any two of its sides is found.
bool outlinesOverlap(const std::vector<math::geometry2D::Point>& a, const std::vector<math::geometry2D::Point>& b);

// The level a floor of the outline lies at: the highest top of the slab
// editor's joists under it when above 0, else the slab's level.
double floorLevelOver(const SlabEditor& editor, const std::vector<math::geometry2D::Point>& outline);

}  // namespace model_editor
