#pragma once
// The small dialogs the editors and tools open, as requests with answers.
// The program shows real dialogs; tests script the answers. Without an
// installed implementation every request is cancelled.
#include <string>
#include <vector>

#include "geometry/skeleton/roof_edge.h"
#include "geometry/values/point3d.h"
#include "mediator2d/slab/slab_mediator.h"
#include "model/walls/opening_cut_params.h"

namespace logic_model {
class Stairs;
}
namespace View2D {
namespace Service {
class TextLabel;
}
}  // namespace View2D

namespace model_editor {

// "Заполнение площади": the dialog shows its upper level as the lower level
// plus the beam height; on OK params holds how the joists are laid.
struct SlabFillRequest {
    int beamHeight = 0;
    int bottomLevel = 0;
    View2D::SlabFillParams params;
};

// "Укажите зону видимости": the height range a slab plan shows, or whether it
// follows the slab's joists and floors.
// The slab parameters: index -1 for a new slab; on OK the level above the
// frame's base and the name.
struct SlabParamsRequest {
    int slab = -1;
    double level = 0.0;
    std::string name;
};

// "Добавить столб" for a new column: the plan position relative to the
// reference point and the plan's courses (0-based first, the one after the
// range, their count); on OK the position, the base height and the height.
struct ColumnRequest {
    double x = 0.0;
    double y = 0.0;
    double firstCourse = 0.0;
    double courseAfter = 0.0;
    double courseCount = 0.0;
    double baseHeight = 0.0;
    double height = 0.0;
};

// "Установка столба": a column in the wall, by its offset along the axis,
// level and length from the reference point, or by a range of courses. The
// axis's length and the reference point tell the dialog where the column
// stays on the house; an axis length of 0 tells nothing.
struct ColumnOnWallRequest {
    double offset = 0.0;
    double level = 0.0;
    double length = 0.0;
    double fromCourse = 0.0;
    double toCourse = 0.0;
    bool byCourses = false;
    double axisLength = 0.0;
    double referenceOffset = 0.0;
    double referenceLevel = 0.0;
};

struct SlabZoneRequest {
    double lower = 0.0;
    double upper = 0.0;
    bool automatic = true;
};

class EditorDialogs {
public:
    virtual ~EditorDialogs() = default;
    // "Введите точные значения": shows dx and dy (a point relative to the
    // reference point, or an offset) and lets the user change them. True on
    // OK with the entered values in dx and dy; false on cancel, dx and dy
    // unchanged.
    virtual bool askPosition(double& dx, double& dy) = 0;
    // "Выберите тип притяжки": the kind of a guide segment, 0 horizontal
    // (preselected), 1 vertical, 2 inclined. True on OK with the choice in
    // kind; false on cancel.
    virtual bool askSegmentKind(int& kind) = 0;
    // The cut of the logs along openings: key grooves, the casing flat and
    // its side, the whole logs above and below that get the casing band.
    // True on OK with the entered values; false on cancel, params unchanged.
    virtual bool askOpeningCut(logic_model::OpeningCutParams& params)
    {
        (void)params;
        return false;
    }
    // Whether askOpeningCut shows a dialog at all: the commands that cannot
    // do without it stay greyed otherwise.
    virtual bool canAskOpeningCut() const { return false; }

    // The slab dialogs: true on OK with the entered values.
    virtual bool askSlabFill(SlabFillRequest& request)
    {
        (void)request;
        return false;
    }
    // "Установите толщину пола", "Толщина пола:" in millimetres, shown with
    // the tool's preset.
    virtual bool askFloorThickness(double& thickness)
    {
        (void)thickness;
        return false;
    }
    virtual bool canAskFloorThickness() const { return false; }
    virtual bool askSlabZone(SlabZoneRequest& request)
    {
        (void)request;
        return false;
    }
    virtual bool askSlabParams(SlabParamsRequest& request)
    {
        (void)request;
        return false;
    }
    virtual bool canAskSlabParams() const { return false; }
    virtual bool canAskNewColumn() const { return false; }
    virtual bool canAskColumnOnWall() const { return false; }
    virtual bool askColumnOnWall(ColumnOnWallRequest& request)
    {
        (void)request;
        return false;
    }
    virtual bool canAskStairs() const { return false; }
    virtual bool askNewColumn(ColumnRequest& request)
    {
        (void)request;
        return false;
    }
    // "Параметры лестницы": on OK the staircase holds the entered parameters
    // and level its "Уровень лестницы".
    virtual bool askStairs(logic_model::Stairs& stairs, int& level)
    {
        (void)stairs;
        (void)level;
        return false;
    }
    virtual bool canAskSlabFill() const { return false; }
    virtual bool canAskSlabZone() const { return false; }
    // "Редактирование текста надписи" on the label itself: text, alignment,
    // font and colour. A new label first gets the dialog's default style.
    // True on OK with a non-empty text; false otherwise.
    virtual bool editTextLabel(View2D::Service::TextLabel& label, bool newLabel)
    {
        (void)label;
        (void)newLabel;
        return false;
    }

    // Which of the dialogs below the program shows: the commands that cannot
    // do without one stay greyed otherwise.
    enum class Dialog { TextLabel, RoofPoint, RoofOverhang, RoofShape, SurfaceParams, TrussFill, GridStep };
    virtual bool canAsk(Dialog dialog) const
    {
        (void)dialog;
        return false;
    }

    // ---- The roof editor's dialogs; each true on OK with the entered values.
    // "Положение точки крыши": "Координата x:", "Координата y:", "Высота:" (mm).
    virtual bool askRoofPoint(double& x, double& y, double& height)
    {
        (void)x, (void)y, (void)height;
        return false;
    }
    // "Крыша": a new roof's name and height, preset "Крыша" and 0.
    virtual bool askNewRoof(std::string& name, double& height)
    {
        (void)name, (void)height;
        return false;
    }
    // "Выпуск крыши": "Выпуск (мм)".
    virtual bool askRoofOverhang(double& size)
    {
        (void)size;
        return false;
    }
    // "Форма крыши" on the four corners of a rectangular contour (model
    // points): the roof's points and edges of the chosen shape.
    virtual bool askRoofShape(const std::vector<math::geometry3D::Point>& corners,
                              std::vector<math::geometry3D::Point>& points, std::vector<logic_model::RoofEdge>& edges)
    {
        (void)corners, (void)points, (void)edges;
        return false;
    }
    // "Параметры поверхности": "Высота:" (0..15000 mm, shown empty when
    // emptyHeight) and "Угол:" (0..80 degrees).
    virtual bool askSurfaceParams(double& height, double& angle, bool emptyHeight)
    {
        (void)height, (void)angle, (void)emptyHeight;
        return false;
    }
    // "Расстановка стропильных конструкций": the step (5..10000) and the
    // offsets from the start and the end (-1000..10000), all mm.
    virtual bool askTrussFill(double& step, double& fromStart, double& fromEnd)
    {
        (void)step, (void)fromStart, (void)fromEnd;
        return false;
    }

    // "Шаг сетки": shows the current editor's grid step; true on OK with the
    // new step.
    virtual bool askGridStep(double& step)
    {
        (void)step;
        return false;
    }
};

// Null uninstalls. The caller keeps the object alive while it is installed.
void installEditorDialogs(EditorDialogs* dialogs);
// The installed dialogs, or ones that cancel every request.
EditorDialogs& editorDialogs();

}  // namespace model_editor
