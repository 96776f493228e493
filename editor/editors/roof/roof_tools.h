#pragma once
// The roof editor's geometry tools. Each collects its gesture on a base tool
// and applies it to the roof editor's current roof:
//  - AddEdgesBrLineTool: a contour point by point, added to the roof (mode
//    false) or handed to the roof shapes (mode true, a rectangle only);
//  - AddAutoRoofBrLineTool: a contour and a slope angle for an automatic roof;
//  - AddEdgesRectTool: a rectangle handed to the roof shapes;
//  - SetSurffaceParametrsTool: a line through which one surface passes at a
//    height and slope.
// Plan points (x, y) are the model points (y, 0, x).
#include "editor/tools/broken_line_tool.h"
#include "editor/tools/line_tool.h"
#include "editor/tools/rect_tools.h"
#include "geometry/values/number_range.h"

namespace model_editor {

class RoofEditor;

class AddEdgesBrLineTool : public BrokenLineTool {
public:
    AddEdgesBrLineTool(RoofEditor& editor, bool toShapes);
    void apply() override;

private:
    RoofEditor& roofEditor_;
    bool toShapes_;
};

class AddAutoRoofBrLineTool : public BrokenLineTool {
public:
    explicit AddAutoRoofBrLineTool(RoofEditor& editor);
    void apply() override;
    std::string prompt() const override;
    // "Введите угол скатов крыши": whole degrees from 0 (a flat roof) to 80.
    static const View2D::Service::NumberRange kAngleRange;

private:
    RoofEditor& roofEditor_;
};

class AddEdgesRectTool : public RectTwoClickTool {
public:
    AddEdgesRectTool(RoofEditor& editor, bool toShapes);
    void apply() override;

private:
    RoofEditor& roofEditor_;
    bool toShapes_;
};

// Holds the roof and surface by number, never the roof itself: the roof may
// be deleted while the tool is current. A surface gone at apply changes
// nothing and hands the editor to window selection.
class SetSurffaceParametrsTool : public LineTool {
public:
    SetSurffaceParametrsTool(RoofEditor& editor, int roof, int surface);
    boost::shared_ptr<View> createView() override;
    void apply() override;

    int getRoof() const { return roof_; }
    int getSurface() const { return surface_; }

private:
    RoofEditor& roofEditor_;
    int roof_;
    int surface_;
};

// The roof shapes on a contour of exactly four corners that make a
// rectangle: "Контур крыши должен быть прямоугольным" otherwise.
void offerRoofShapes(int roof, const std::vector<math::geometry3D::Point>& corners);

}  // namespace model_editor
