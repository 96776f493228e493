#pragma once
// The wx views of "Введите точные значения" and "Шаг сетки", and the
// editors' dialog service the program installs.
#include "editor/editor_dialogs.h"

#include <functional>

class wxWindow;

namespace gui {

// Each runs its dialog modally; true on OK with the new values.
bool runGetPositionDialog(wxWindow* parent, double& dx, double& dy);
bool runGridDialog(wxWindow* parent, double& step);

// The editors' small dialogs over the wx views.
class WxEditorDialogs : public model_editor::EditorDialogs {
public:
    explicit WxEditorDialogs(wxWindow* parent) : parent_(parent) {}

    bool askPosition(double& dx, double& dy) override;
    // Cancelled until a guide-segment dialog is set here.
    bool askSegmentKind(int& kind) override;
    // "Параметры подрезки проема".
    bool askOpeningCut(logic_model::OpeningCutParams& params) override;
    bool canAskOpeningCut() const override { return true; }
    // "Добавить столб" and "Параметры лестницы".
    bool askNewColumn(model_editor::ColumnRequest& request) override;
    bool canAskNewColumn() const override { return true; }
    bool askStairs(logic_model::Stairs& stairs, int& level) override;
    bool canAskStairs() const override { return true; }
    // "Установка столба" of the wall editor.
    bool askColumnOnWall(model_editor::ColumnOnWallRequest& request) override;
    bool canAskColumnOnWall() const override { return true; }
    // The slab, label and roof dialogs (slab_dialogs_view.cpp,
    // label_dialogs_view.cpp, roof_dialogs_view.cpp).
    bool askSlabFill(model_editor::SlabFillRequest& request) override;
    bool askSlabZone(model_editor::SlabZoneRequest& request) override;
    bool askSlabParams(model_editor::SlabParamsRequest& request) override;
    bool canAskSlabParams() const override { return true; }
    bool canAskSlabFill() const override { return true; }
    bool canAskSlabZone() const override { return true; }
    bool askFloorThickness(double& thickness) override;
    bool canAskFloorThickness() const override { return true; }
    bool editTextLabel(View2D::Service::TextLabel& label, bool newLabel) override;
    bool askRoofPoint(double& x, double& y, double& height) override;
    bool askNewRoof(std::string& name, double& height) override;
    bool askRoofOverhang(double& size) override;
    bool askRoofShape(const std::vector<math::geometry3D::Point>& corners, std::vector<math::geometry3D::Point>& points,
                      std::vector<logic_model::RoofEdge>& edges) override;
    bool askSurfaceParams(double& height, double& angle, bool emptyHeight) override;
    bool askTrussFill(double& step, double& fromStart, double& fromEnd) override;
    bool askGridStep(double& step) override { return runGridDialog(parent_, step); }
    // Every dialog the roof and report editors ask for has its view here.
    bool canAsk(Dialog) const override { return true; }

    std::function<bool(int&)> segmentKindDialog;

private:
    wxWindow* parent_;
};

}  // namespace gui
