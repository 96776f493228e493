/*
 * Turns finished gestures on the roof plan into edits of a roof. The base tools collect the points
 * and each apply() checks them, converts them from plan to model, asks in a dialog for what the
 * gesture cannot tell, and hands the result to roof_edits. After an edit the editor's update()
 * rebuilds the plan. Contours meant for the ready roof shapes meet in offerRoofShapes().
 */
#include "editor/editors/roof/roof_tools.h"

#include <boost/make_shared.hpp>

#include <optional>
#include <string>

#include "editor/editor_dialogs.h"
#include "editor/editors/roof/roof_edits.h"
#include "editor/editors/roof_editor.h"
#include "editor/feedback/line_tool_angle_direct_view.h"
#include "geometry/values/numeric.h"
#include "mediator2d/logic_2d_mediator.h"
#include "model/roof/roof.h"
#include "model/roof/roof_shape.h"
#include "platform/surface/input_box.h"
#include "platform/surface/notify_user.h"

namespace model_editor {

namespace {

using Point3 = math::geometry3D::Point;

std::vector<Point3> toModel(const std::vector<math::geometry2D::Point>& plan)
{
    std::vector<Point3> out;
    View2D::Logic2DMediatorImpl::toModelPoints(plan.begin(), plan.end(), out);
    return out;
}

const char* const kNotRectangular = "Контур крыши должен быть прямоугольным";

}  // namespace

void offerRoofShapes(int roof, const std::vector<Point3>& corners)
{
    // The count is tested first, so a contour still carrying its closing point is turned away:
    // callers pass four corners, not five.
    if (corners.size() != 4 || !logic_model::isRectangularContour(corners)) {
        NotifyUser::Message(kNotRectangular, MessageType::Ok);
        return;
    }
    std::vector<Point3> points;
    std::vector<logic_model::RoofEdge> edges;
    if (editorDialogs().askRoofShape(corners, points, edges))
        roof_edits::setRoofContour(roof, points, edges);
}

// ---- AddEdgesBrLineTool

AddEdgesBrLineTool::AddEdgesBrLineTool(RoofEditor& editor, bool toShapes)
    : BrokenLineTool(editor), roofEditor_(editor), toShapes_(toShapes)
{
}

void AddEdgesBrLineTool::apply()
{
    if (getPoints().size() < 2)
        return;
    std::vector<Point3> contour = toModel(getPoints());
    if (!toShapes_) {
        roof_edits::addRoofContour(roofEditor_.getCurrentRoof(), contour);
    } else if (contour.size() == 5 && logic_model::isRectangularContour(contour)) {
        // Four corners and the first one repeated where the line was closed.
        contour.pop_back();
        // offerRoofShapes() takes exactly four corners, so the repeated one has to be gone by now.
        offerRoofShapes(roofEditor_.getCurrentRoof(), contour);
    } else {
        NotifyUser::Message(kNotRectangular, MessageType::Ok);
    }
    roofEditor_.update();
}

// ---- AddAutoRoofBrLineTool

AddAutoRoofBrLineTool::AddAutoRoofBrLineTool(RoofEditor& editor) : BrokenLineTool(editor), roofEditor_(editor) {}

std::string AddAutoRoofBrLineTool::prompt() const
{
    return gesturePrompt("Укажите первый угол контура крыши",
                         "Укажите следующий угол контура; щелчок по первой точке замыкает контур");
}

// Steeper eaves than 80 degrees make no roof a log house carries.
const View2D::Service::NumberRange AddAutoRoofBrLineTool::kAngleRange{0.0, 80.0, true};

void AddAutoRoofBrLineTool::apply()
{
    if (getPoints().size() < 2)
        return;
    const std::optional<double> angle = InputBox::askNumber("Введите угол скатов крыши", "0", kAngleRange);
    if (!angle)
        return;
    std::vector<Point3> contour = toModel(getPoints());
    // A closed line ends on its first point again, while each corner is wanted once: A, B, C, D, A
    // goes on as A, B, C, D.
    contour.pop_back();
    roof_edits::createAutoRoof(roofEditor_.getCurrentRoof(), contour, *angle);
    roofEditor_.update();
}

// ---- AddEdgesRectTool

AddEdgesRectTool::AddEdgesRectTool(RoofEditor& editor, bool toShapes)
    : RectTwoClickTool(editor), roofEditor_(editor), toShapes_(toShapes)
{
}

void AddEdgesRectTool::apply()
{
    const double minX = getFirst().x, minY = getFirst().y, maxX = getSecond().x, maxY = getSecond().y;
    // The corners run round the outline, never across it, and the first is not repeated. Clicks at
    // plan (0, 0) and (6000, 4000) give the model points (0, 0, 0), (4000, 0, 0), (4000, 0, 6000)
    // and (0, 0, 6000).
    const std::vector<Point3> corners{Point3(minY, 0, minX), Point3(maxY, 0, minX), Point3(maxY, 0, maxX),
                                      Point3(minY, 0, maxX)};
    if (toShapes_)
        offerRoofShapes(roofEditor_.getCurrentRoof(), corners);
    roofEditor_.update();
}

// ---- SetSurffaceParametrsTool

SetSurffaceParametrsTool::SetSurffaceParametrsTool(RoofEditor& editor, int roof, int surface)
    : LineTool(editor), roofEditor_(editor), roof_(roof), surface_(surface)
{
}

boost::shared_ptr<View> SetSurffaceParametrsTool::createView()
{
    return boost::make_shared<View2D::LineToolAngleDirectView>(this);
}

void SetSurffaceParametrsTool::apply()
{
    const logic_model::Roof* roof = roof_edits::roofAt(roof_);
    if (!roof || surface_ < 0 || surface_ >= static_cast<int>(roof->getSurfaceCount())) {
        // The roof went ("Удалить крышу") while the tool was current.
        RoofEditor& editor = roofEditor_;
        // Changing the tool may release this one, so the editor's reference is copied to a local
        // first and no member is touched after the call.
        editor.setTool(2);
        return;
    }
    const Point3 start = View2D::Logic2DMediatorImpl::toModelPoint(getStart());
    double height = 0.0, angle = 0.0;
    // Only a planar surface has one height under the start point and one slope to offer, for
    // instance 2749.6 shown as 2750 and 30.04 degrees as 30. Otherwise the dialog opens on zeros
    // and is told so by its last argument.
    const bool planar = roof->isSurfacePlanar(surface_);
    if (planar) {
        height = math::round(roof->getSurfaceHeightAt(surface_, start), 0);
        angle = math::round(roof->getSurfaceSlope(surface_), 1);
    }
    if (!editorDialogs().askSurfaceParams(height, angle, !planar))
        return;
    Point3 p1 = start;
    Point3 p2 = View2D::Logic2DMediatorImpl::toModelPoint(getEnd());
    // Plan points come back at height 0; both ends get the same height, so the line the surface
    // passes through is level.
    p1.setY(height);
    p2.setY(height);
    roof_edits::setSurfaceSlope(roof_, surface_, p1, p2, angle);
    roofEditor_.update();
}

std::string AddEdgesBrLineTool::prompt() const
{
    // Here only closing the line is offered, because apply() then accepts nothing but four corners
    // with the first repeated.
    if (toShapes_)
        return gesturePrompt("Укажите первый угол прямоугольного контура крыши для шаблона",
                             "Укажите следующий угол; щелчок по первой точке замыкает контур");
    return gesturePrompt("Укажите начало ребер крыши",
                         "Укажите следующую точку ребер; щелчок по последней точке завершает "
                         "их, по первой замыкает контур");
}

std::string AddEdgesRectTool::prompt() const
{
    return gesturePrompt("Укажите угол прямоугольного контура крыши", "Укажите противоположный угол");
}

std::string SetSurffaceParametrsTool::prompt() const
{
    return gesturePrompt("Укажите начало линии, через которую пройдёт поверхность крыши", "Укажите конец линии");
}

}  // namespace model_editor
