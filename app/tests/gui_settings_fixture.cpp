// The settings-dialog drive's helper. "report <file>": the project gets a
// drawing report of its plan, as the report commands would make it, and is
// saved again. "label <file>": the project holds a drawing labelled
// "Надпись 1". "check <file>": what the drive saved loads with a maximum log
// length of 7500.5, the part-mark template "%a.%k", a roof of at least six
// points, a slab "Перекрытие №1" at 2800 above the log base, that label and
// no sheet with the drive's refused left margin of 10000 mm.
// Each check exits 0, or 1 with a message.
#include <cmath>
#include <iostream>
#include <memory>
#include <string>

#include "editor/editors_manager.h"
#include "editor/model_editor.h"
#include "mediator2d/logic_2d_mediator.h"
#include "model/core/house.h"
#include "model/core/project.h"
#include "model/core/slab.h"
#include "model/roof/roof.h"
#include "report/io/report_registration.h"
#include "report/report_mediator.h"
#include "report/pages/report_params.h"
#include "report/pages/report_sheet.h"
#include "report/snaps/report_snap.h"

namespace {

bool load(logic_model::Project& project, const std::string& path) {
    if (project.load(path))
        return true;
    std::cerr << "cannot load " << path << "\n";
    return false;
}

// The plan editor's drawing under the reports panel's "Дополнительно".
int addPlanDrawing(const std::string& path) {
    logic_model::Project& project = logic_model::ProjectSingleton::Instance();
    View2D::installReportMediator();
    View2D::Logic2DMediatorImpl::createInstance();
    if (!load(project, path))
        return 1;
    model_editor::EditorsManagerImpl::create();
    model_editor::EditorsManagerImpl& editors = *model_editor::EditorsManagerImpl::Instance();
    editors.currentEditor()->resize(1000, 700);
    editors.switchEditor(0u);
    model_editor::ModelEditor& plan = *editors.editorByIndex(0);
    plan.update();
    View2D::ReportMediator& reports = *View2D::reportMediator();
    logic_model::report::ReportSnap* drawing = reports.createDrawingReport(plan.getViews(), &plan, "План этажа");
    if (!drawing) {
        std::cerr << "no drawing of the plan\n";
        model_editor::EditorsManagerImpl::destroy();
        return 1;
    }
    drawing->setParam(std::make_unique<logic_model::report::ReportFloorParam>());
    drawing->layout(true);
    drawing->setCurrentSheetIndex(0);
    reports.addReport(drawing);
    const bool saved = project.save(path);
    model_editor::EditorsManagerImpl::destroy();
    return saved ? 0 : 1;
}

// A level typed against the log base is stored a tenth above it.
bool hasDriveSlab(const logic_model::House& house) {
    for (int i = 0; i < house.getSlabsCount(); ++i) {
        const logic_model::Slab* slab = house.getSlab(i);
        if (slab && slab->getName() == "Перекрытие №1" && std::fabs(slab->getLevel() - 2800.1) < 1e-6)
            return true;
    }
    return false;
}

bool hasDriveLabel(const logic_model::Project& project) {
    for (const auto& report : *project.getReportsCollection()->getReports()) {
        auto* drawing = dynamic_cast<logic_model::report::ReportSnap*>(report.get());
        if (!drawing)
            continue;
        for (const auto& label : drawing->getTextLabels())
            if (label && label->getText() == "Надпись 1")
                return true;
    }
    return false;
}

int checkLabel(const std::string& path) {
    logic_model::Project& project = logic_model::ProjectSingleton::Instance();
    if (!load(project, path))
        return 1;
    if (!hasDriveLabel(project)) {
        std::cerr << "no drawing labelled \"Надпись 1\"\n";
        return 1;
    }
    return 0;
}

int check(const std::string& path) {
    logic_model::Project& project = logic_model::ProjectSingleton::Instance();
    if (!load(project, path))
        return 1;
    const logic_model::ProjectParamsBasic& basic = project.getParams().basic;
    if (std::fabs(basic.maxLogLength - 7500.5) > 1e-9) {
        std::cerr << "maximum log length " << basic.maxLogLength << ", not 7500.5\n";
        return 1;
    }
    if (basic.markTemplate != "%a.%k") {
        std::cerr << "mark template \"" << basic.markTemplate << "\", not \"%a.%k\"\n";
        return 1;
    }
    const logic_model::House& house = *project.getHouse();
    const logic_model::Roof* roof = house.getRoofsCount() > 0 ? house.getRoof(0) : nullptr;
    if (!roof || roof->getPoints().size() < 6) {
        std::cerr << "no roof of six points or more\n";
        return 1;
    }
    if (!hasDriveSlab(house)) {
        std::cerr << "no slab \"Перекрытие №1\" at 2800 above the log base\n";
        return 1;
    }
    if (!hasDriveLabel(project)) {
        std::cerr << "no drawing labelled \"Надпись 1\"\n";
        return 1;
    }
    // The refused margin reached no sheet.
    constexpr double kRefusedMargin = 1000000.0;  // 10000 mm
    bool marginKept = project.getParams().sheet.getMarginLeft() != kRefusedMargin;
    for (const auto& root : *project.getReportsCollection()->getReports()) {
        if (const auto* report = dynamic_cast<const logic_model::report::Report*>(root.get())) {
            for (const auto& sheet : report->getSheets())
                marginKept = marginKept && sheet->getSheetParams().getMarginLeft() != kRefusedMargin;
        }
    }
    if (!marginKept) {
        std::cerr << "a sheet took the left margin of 10000 mm\n";
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    logic_model::report::linkReportClasses();
    const std::string command = argc == 3 ? argv[1] : "";
    if (command == "report")
        return addPlanDrawing(argv[2]);
    if (command == "label")
        return checkLabel(argv[2]);
    if (command == "check")
        return check(argv[2]);
    std::cerr << "usage: tarvel_gui_settings_fixture report|label|check <file>\n";
    return 2;
}
