#pragma once
// The plan of the house ("План дома"): the walls with their openings of one
// range of log courses seen from above, with the building axes and the
// annotations. Walls are drawn, copied, moved, turned and deleted here; its
// course range is the one the wall tools build with. Editor kind 0, the
// editor that is current after start-up and after a new project.
#include "editor/model_editor.h"
#include "geometry/values/point3d.h"
#include "geometry/values/vector3d.h"
#include "mediator2d/editor_view_set.h"

namespace model_editor {

// Tool codes of the plan editor (besides the common ones, 1-9).
enum PlanToolId : unsigned {
    kRotateToolCode = 10,
    kAddWallLineToolCode = 11,
    kAddWallRectToolCode = 14,
    kAddWallBrokenLineToolCode = 15,
    kCopyWallToolCode = 16,
    kAddEmbrasureToolCode = 17,
    kCopyEmbrasureToolCode = 18,
    kAddColumnToolCode = 19,
    kAddStairsToolCode = 20,
    kColumnMarkToolCode = 53,
};

// Commands whose editor-toolbar buttons show the wall tools.
enum PlanToolButton : int {
    kButtonAddWall = 2548,
    kButtonAddWallRect = 2031,
    kButtonAddWallSequence = 2317,
    kButtonAddPlanEmbrasure = 2475,
    kButtonAddColumn = 2739,
};

class FloorEditor : public ModelEditor {
public:
    FloorEditor();
    ~FloorEditor() override;

    int getKind() const override { return 0; }
    // Base resize, then the side panel follows the window.
    void resize(int width, int height) override;
    void onWindowPosChanged() override;
    void setTool(unsigned id) override;
    // Rebuilds the plan of the course range, the axes and the annotations,
    // and the caption.
    void update() override;
    void deactivate() override;
    void activate() override;
    void refreshPanel() override;
    // Openings, walls, column marks, columns, stairs; each family in one
    // undo step.
    void deleteSelection(ViewPointerList views) override;
    // Walls, columns and stairs move, copy and turn, each family in one undo
    // step; openings travel with their walls, column marks with their columns.
    void moveSelection(ViewPointerList views, const math::geometry2D::Vector& offset) override;
    void copySelection(ViewPointerList views, const math::geometry2D::Vector& offset) override;
    void rotateSelection(ViewPointerList views, const math::geometry2D::Point& centre, double angle) override;

    // The manager calls it once after construction. The side panel is the
    // program's, installed for editor kind 0.
    void createPanel() {}

    // The course range as the user counts it (from 1); stores it 0-based and
    // returns the first course 0-based. The panel calls update afterwards.
    int setRowRange(int first, int last);
    int getFirstRowNumber() const { return firstRow_ + 1; }
    int getLastRowNumber() const { return lastRow_ + 1; }
    // 0-based, the last one included: what the wall tools build.
    int getFirstRow() const { return firstRow_; }
    int getLastRow() const { return lastRow_; }

    // Toggle the half log of the first (upper: last) course of every selected
    // wall; then update.
    void invertHalfLog();
    void invertUpperHalfLog();
    // Turns the selected doors; then update.
    void rotateDoors();
    // The copy tool's end: the selected walls and columns copied by the plan
    // offset (stairs stay); then update.
    void copyWallsAndColumns(const math::geometry3D::Vector& offset);

    // The selected stairs mirrored in one undo step; then update.
    void mirrorStairs();
    // With exactly one column selected, its dialog; then update, whatever was
    // found.
    void editColumn();

    // The first selected opening's dialog; then update, whatever was found.
    void editEmbrasure();

    // The one selected opening copied to the plan point (x, y, 0) after its
    // dialog; several selected are refused with a message and nothing else.
    void copyEmbrasureAt(const math::geometry3D::Point& target);

    // With exactly one axis selected: asks "Введите значение метки" and names
    // the walls of every house axis along it (one undo step), then update.
    // Only meant while the project numbers its axes by hand.
    void nameSelectedAxis();

    // "План дома c 1 по 15 ряд": the caption of a course range (Latin "c").
    static std::string captionOf(int firstRow, int lastRow);

private:
    void makeCaption();

    int firstRow_ = 0;
    int lastRow_ = 14;
};

}  // namespace model_editor
