#pragma once
// The course layout of one building axis ("План порядовки"): every wall on
// the axis seen from the side with its courses, logs, openings and the
// columns standing on the axis line. Openings are cut here, logs cut along a
// contour or under the roof, joined, divided, gaps filled, dowels removed and
// notches cut. Editor kind 1.
//
// The axis is held only as two points of the wall it was taken from: every
// operation looks the axis up again, so the editor follows the axis's walls
// as they change and shows nothing once no axis holds the points.
#include "editor/editor_dialogs.h"
#include "editor/model_editor.h"
#include "geometry/values/point3d.h"

namespace logic_model {
class HouseAxis;
}

namespace model_editor {

// Tool codes of the wall editor (besides the common ones, 1-9).
enum WallToolId : unsigned {
    kAddEmbrasureWallToolCode = 21,
    kAddRectEmbrasureWallToolCode = 22,
    kAddBrokenLineEmbrasureWallToolCode = 23,
    kCopyEmbrasureWallToolCode = 24,
    kDelHoleToolCode = 25,
    kCutBeamBrokenLineToolCode = 26,
    kDelNagelToolCode = 27,
    kCutDishToolCode = 28,
};

// The editor-toolbar buttons the wall tools check.
enum WallToolButton : int {
    kButtonAddWallEmbrasure = 2418,
    kButtonDelHole = 2421,
};

class WallEditor : public ModelEditor {
public:
    WallEditor();
    ~WallEditor() override;

    int getKind() const override { return 1; }
    void resize(int width, int height) override;
    void onWindowPosChanged() override;
    void setTool(unsigned id) override;
    // Rebuilds the elevation of the axis and the caption
    // "План порядовки: ось " + the axis's name.
    void update() override;
    void activate() override;
    void deactivate() override;
    void refreshPanel() override;
    // Logs, courses, openings, columns, in this order, each family in one
    // call; one undo step for the whole Delete.
    void deleteSelection(ViewPointerList views) override;
    // Only openings move, along the wall and up.
    void moveSelection(ViewPointerList views, const math::geometry2D::Vector& offset) override;
    // Openings, then columns, along the axis; both together are one undo step.
    void copySelection(ViewPointerList views, const math::geometry2D::Vector& offset) override;
    // The course layout has no turning.
    void rotateSelection(ViewPointerList, const math::geometry2D::Point&, double) override {}

    // ---- ViewHost: the shown axis's own ends, for the guide segments.
    bool getShownAxis(math::geometry3D::Point& start, math::geometry3D::Point& end) const override;

    // The manager calls it once after construction; the side panel is the
    // program's, installed for editor kind 1.
    void createPanel() {}

    // The first wall view or opening of the picks gives the axis (the ends
    // of the wall, or of the opening's wall, at height 0); without one the
    // axis stays.
    void takeAxisFrom(const ViewList& picks);
    // The model element of the wall whose axis is shown; null before any.
    const void* getAxisWall() const { return axisWall_; }
    const math::geometry3D::Point& getFirstAxisPoint() const { return axisStart_; }
    const math::geometry3D::Point& getSecondAxisPoint() const { return axisEnd_; }
    void setAxisPoints(const math::geometry3D::Point& start, const math::geometry3D::Point& end);
    // The axis holding the two points; null when none does.
    logic_model::HouseAxis* findShownAxis() const;

    // Every wall of the axis re-fitted; no refresh of its own.
    void refreshAxisWalls();
    // The one selected opening's dialog; nothing with none or several.
    void editEmbrasure();
    // The cut-parameter dialog, then the logs cut along the selected openings
    // (the dialog opens also with none selected; then nothing is cut); the
    // cut and the walls' refit are one undo step.
    void cutBeamsByEmbrasure();
    // Cuts the logs above every roof outline of the axis, after one question
    // about the log ends; all the cuts are one undo step.
    void cutUnderRoof();
    // The selected logs joined course by course: one call per course, one
    // undo step for all.
    void mergeBeams();
    // The too long logs of the axis divided.
    void splitLongBeams();
    // The gap of the course under the elevation point filled with log; the
    // fill and the walls' refit are one undo step.
    void fillGapAt(const math::geometry3D::Point& point);
    // A column in the wall after its dialog: at the offset along the axis from
    // the reference point, by level and length or by a range of courses of
    // the axis's first wall (none when the range does not rise); one undo step.
    void addColumn();
    // The one selected column placed anew by the same dialog, one undo step;
    // "Выделите один столб" unless exactly one is selected.
    void editColumn();

    // The one selected opening copied to the elevation point, after its dialog.
    void copyEmbrasureAt(const math::geometry3D::Point& target);

private:
    struct ColumnPlace {
        math::geometry3D::Point foot;
        double length = 0.0;
    };
    // The column's foot and length from the dialog's answer; false when the
    // course range gives none.
    bool placeColumn(const ColumnOnWallRequest& request, ColumnPlace& place) const;
    // A dialog request that knows the axis's length and the reference point.
    ColumnOnWallRequest columnRequest() const;

    math::geometry3D::Point axisStart_;
    math::geometry3D::Point axisEnd_;
    const void* axisWall_ = nullptr;
};

}  // namespace model_editor
