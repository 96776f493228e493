#pragma once
// Turning the selection (code 10): a click at the centre, a second click
// gives the direction, whose absolute angle (0 along +x, counter-clockwise,
// whole degrees) is the turn. The tool then gives way to window selection,
// also when cancelled.
#include "editor/tools/editor_tool.h"
#include "geometry/values/extent.h"
#include "geometry/values/point2d.h"
#include "view2d/framework/base_object_2d.h"

namespace model_editor {

class RotateTool : public EditorTool {
public:
    enum State : int { kWaitingForCentre = 0, kWaitingForDirection = 1 };

    // Takes the editor's selection; its centre is the first centre.
    explicit RotateTool(ModelEditor& editor);
    std::string prompt() const override;

    boost::shared_ptr<View> createView() override;
    void onMouseMove(double x, double y, int flags) override;
    void onLButtonDown(double x, double y, int flags) override;
    void finish() override;
    // Back to window selection: the tool ends here.
    void cancel() override;

    const View2D::PrimitiveList& getGhosts() const { return ghosts_; }
    const math::Extent& getSelectionExtent() const { return extent_; }
    const math::geometry2D::Point& getCentre() const { return centre_; }
    const math::geometry2D::Point& getSecond() const { return second_; }
    double getAngle() const { return angle_; }
    int getState() const { return state_; }

private:
    // The direction point made exactly horizontal or vertical near the centre.
    void aim(double x, double y);

    math::geometry2D::Point centre_;
    math::geometry2D::Point second_;
    int state_ = kWaitingForCentre;
    double angle_ = 0.0;
    math::Extent extent_;
    View2D::PrimitiveList ghosts_;
};

}  // namespace model_editor
