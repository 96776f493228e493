#pragma once
// The broken line whose segments may be arcs: Tab switches to arc mode, where
// the next click bends the last segment through the clicked point instead of
// adding a point. No snapping to the axes.
#include <vector>

#include "editor/tools/broken_line_tool.h"

namespace model_editor {

class BrokenLineArchTool : public BrokenLineTool {
public:
    enum { kArcMode = 2 };

    // The segment that ends at a point: straight when the radius is 0.
    struct Arc {
        math::geometry2D::Point centre;
        double radius = 0.0;
        bool side = false;
    };

    explicit BrokenLineArchTool(ModelEditor& editor) : BrokenLineTool(editor) {}

    boost::shared_ptr<View> createView() override;
    void onMouseMove(double x, double y, int flags) override;
    void onLButtonDown(double x, double y, int flags) override;
    // Tab: arc mode on (from two points on) and off.
    void onKeyDown(int key, int repeat, int flags) override;
    // Drops the points and their records.
    void cancel() override;

    // One record per point; record 0 is straight.
    std::vector<Arc> getArcs() const { return arcs_; }

    // The arc from a through b to c; straight when the three are collinear.
    static Arc arcThrough(const math::geometry2D::Point& a, const math::geometry2D::Point& b,
                          const math::geometry2D::Point& c);

private:
    void closeAndFinish();
    // The arc through the two last points and c, in place of the last record.
    void bendLastSegment(const math::geometry2D::Point& c);

    std::vector<Arc> arcs_;
};

}  // namespace model_editor
