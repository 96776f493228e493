#pragma once
// The model of "Параметры проекта": the project's settings on six pages
// (marks and axes, report generation, dowels, foundation, beam ends, 3D
// pictures). It edits the record it is given, which the properties command
// makes a working copy of the project's; every row writes its field when its
// edit ends, and the four row dialogs (floor plans, sheet, frame, stored 3D
// views) work on the same copy, which a cancel drops whole.
#include <functional>
#include <string>
#include <vector>

#include "ui/dialogs/settings_pages_dialog.h"

namespace logic_model {
struct ProjectParams;
}

namespace gui {

class FloorPlansDlg;
class SheetParamsDlg;
class FrameParamsDlg;
class Edit3dViewsDlg;

class ProjectParamsDlg : public SettingsPagesDlg {
public:
    static const char* const kTitle;  // "Параметры проекта"
    enum Page { Basic, Reports, Nagel, Basement, BeamEnds, Views3d };

    explicit ProjectParamsDlg(logic_model::ProjectParams& params) : params_(params) {}

    // How the view runs each row's dialog; a row whose runner is unset does
    // nothing. The dialog models are made on the edited record each time.
    struct RowDialogs {
        std::function<void(FloorPlansDlg&)> floorPlans;
        std::function<void(SheetParamsDlg&)> sheet;
        std::function<void(FrameParamsDlg&)> frame;
        std::function<void(Edit3dViewsDlg&)> views3d;
    };
    RowDialogs rowDialogs;

    logic_model::ProjectParams& params() { return params_; }

protected:
    std::vector<std::string> pageNames() const override;
    void buildPage(int page, PropertyItemTree& rows) override;

private:
    void buildBasic(PropertyItemTree& rows);
    void buildReports(PropertyItemTree& rows);
    void buildNagel(PropertyItemTree& rows);
    void buildBasement(PropertyItemTree& rows);
    void buildBeamEnds(PropertyItemTree& rows);
    void buildViews3d(PropertyItemTree& rows);

    logic_model::ProjectParams& params_;
};

}  // namespace gui
