// The caption's change mark and the question on closing mean a change of what
// the file holds: a saved project stays unmarked through every editor switch,
// view command, zoom, the 3D view and a dialog the user cancels, and only an
// edit marks it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editor/editors/roof_editor.h"
#include "editor/tests/roof_editor_fixture.h"
#include "mediator2d/foundation/basement_mediator.h"
#include "mediator2d/tests/mediator_test_support.h"
#include "model/core/house.h"
#include "model/core/project.h"
#include "model/core/update_guard.h"
#include "platform/surface/headless_ui.h"
#include "platform/surface/printers.h"
#include "report/output/tests/print_test_support.h"
#include "report/pages/report_base.h"
#include "report/pages/report_params.h"
#include "ui/commands/basement_commands.h"
#include "ui/commands/document_commands.h"
#include "ui/commands/edit_commands.h"
#include "ui/commands/element_dialog_commands.h"
#include "ui/commands/mark_edit_commands.h"
#include "ui/commands/norms_export.h"
#include "ui/commands/plan_commands.h"
#include "ui/commands/report_commands.h"
#include "ui/commands/roof_commands.h"
#include "ui/commands/slab_commands.h"
#include "ui/commands/view3d_commands.h"
#include "ui/commands/view3d_model_commands.h"
#include "ui/commands/wall_commands.h"
#include "ui/dialogs/report_manager.h"
#include "ui/frame/key_commands.h"
#include "ui/frame/main_frame_ids.h"
#include "ui/frame/status_bar.h"
#include "ui/frame/tests/main_view_fixture.h"
#include "ui/frame/view3d_port.h"
#include "ui/panels/print_editor_panel.h"
#include "ui/panels/reports_panel.h"
#include "ui/session/app_session.h"
#include "view2d/framework/view_kind.h"

namespace {

namespace fs = std::filesystem;
using namespace gui;

// The 3D view without an engine: it starts and shows nothing.
class Quiet3D : public View3DPort {
public:
    bool createDevice() override { return true; }
    void rebuildScene() override {}
    void destroyDevice() override {}
    void renderFrame() override {}
    void resize(int, int) override {}
    void onLButtonDown(int, int) override {}
    void onLButtonUp(int, int) override {}
    void onMouseMove(int, int) override {}
    void onKeyDown(int) override {}
    void onKeyUp(int) override {}
    // Enough of a picture and a model for the two files the view writes.
    std::string pictureAsJpeg() override { return "\xff\xd8 picture \xff\xd9"; }
    bool modelAsObj(const std::string& mtlFileName, std::string& obj, std::string& mtl) override
    {
        obj = "mtllib " + mtlFileName + "\nv 0 0 0\n";
        mtl = "newmtl logs\n";
        return true;
    }
};

// The 3D toolbar's pop-ups, which no export opens.
class NoPopups : public View3DPopups {
public:
    void popupColourMenu(int, const CColorMenu&) override {}
    void popupMenu(int, const std::vector<MenuItem>&) override {}
    bool chooseColour(std::uint32_t&) override { return false; }
    void showViewList(Edit3dViewsDlg&) override {}
};

// A saved house of four walls under a gable roof of trusses, with a slab, a
// foundation band and a drawing among its reports, opened as the program
// opens a file named at start-up; every command of the editors registered.
class ChangeMark : public main_view_test::MainViewOver<roof_editor_test::RoofEditorFixture> {
protected:
    void SetUp() override
    {
        MainViewOver::SetUp();
        folder = fs::temp_directory_path() / ("tarvel_change_mark_" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder / "data");
        logic_model::installMainWindowServices(&window);
        registerEditCommands(view);
        registerPlanCommands(view);
        registerWallCommands(view);
        registerBasementCommands(view);
        registerSlabCommands(view);
        registerMarkEditCommands(view);
        registerElementDialogCommands(view);
        registerView3DCommands(view);
        registerReportCommands(view);
        registerRoofCommands(view);
        view.install3D(&port, nullptr, nullptr);

        logic_model::House& house = *project().getHouse();
        roof_editor_test::buildGableHouse(house, 3000.0, true);
        {
            logic_model::HouseUpdateGuard bracket;
            house.addSlab(3000.0, "Перекрытие");
        }
        View2D::Logic2DMediatorImpl::Instance()->basement->addBand({-1000.0, -1000.0}, {10000.0, -1000.0});
        addDrawing();
        const fs::path file = folder / "izba.tvp";
        ASSERT_TRUE(project().save(file.string()));
        project().newProject();

        startView();
        session = std::make_unique<AppSession>(folder / "data");
        session->startUp(file.string(), folder);
        ASSERT_EQ(house.getWallsCount(), 4);
        ASSERT_EQ(house.getRoofsCount(), 1);
        ASSERT_FALSE(marked());
    }
    void TearDown() override
    {
        session.reset();
        // The project's path goes with the project, as New takes it.
        View2D::Logic2DMediatorImpl::Instance()->newProject();
        logic_model::installMainWindowServices(nullptr);
        fs::remove_all(folder);
        MainViewOver::TearDown();
    }

    // The caption's mark as the program shows it when idle.
    bool marked()
    {
        session->showModified();
        return window.modified;
    }
    void press(unsigned key, bool ctrl = false) { view.onKeyDown(key, 1, 0, ctrl); }
    // F4 on the first wall, picked in the plan.
    void openWallEditor()
    {
        commands.run(kCmdPlanEditor);
        model_editor::ViewList walls;
        editor().getViewsOfKind(model_editor::kWallKind, walls);
        ASSERT_FALSE(walls.empty());
        editor().clearSelection();
        walls.front()->select();
        press(kKeyF4);
        ASSERT_EQ(view.editorKind(), kWallEditor);
    }

    fs::path folder;
    platform::HeadlessUiScope ui;
    mediator_test::FakeMainWindow window;
    Quiet3D port;
    std::unique_ptr<AppSession> session;
};

}  // namespace

TEST_F(ChangeMark, NoEditorSwitchOrViewCommandMarksASavedProject)
{
    struct Case {
        const char* what;
        std::function<void()> act;
    };
    const std::vector<Case> cases = {
        {"F2 foundation", [this] { press(kKeyF2); }},
        {"F3 plan", [this] { press(kKeyF3); }},
        {"F4 wall editor on a picked wall", [this] { openWallEditor(); }},
        {"F5 slab", [this] { press(kKeyF5); }},
        {"F6 roof", [this] { press(kKeyF6); }},
        {"F3 from the wall editor", [this] { openWallEditor(), press(kKeyF3); }},
        {"F6 from the wall editor", [this] { openWallEditor(), press(kKeyF6); }},
        {"report editor", [this] { manager().switchEditor(6u); }},
        {"print editor", [this] { manager().switchEditor(7u); }},
        {"report editor back to the plan", [this] { manager().switchEditor(6u), press(kKeyF3); }},
        {"F7 the 3D view and back", [this] { press(kKeyF7), commands.run(kCmdPlanEditor); }},
        {"editor menu commands", [this] {
             for (int command : {kCmdBasementEditor, kCmdSlabEditor, kCmdRoofEditor, kCmdPlanEditor})
                 commands.run(command);
         }},
        {"wheel zoom in and out", [this] {
             view.onMouseWheel(200, 150, 120, 120, 0);
             view.onMouseWheel(200, 150, -240, 120, 0);
         }},
        {"pan with the middle button", [this] {
             view.onMButtonDown(100, 100, 0);
             view.onMouseMove(150, 120, 0);
             view.onMButtonUp(150, 120, 0);
         }},
        {"grid, snapping and the grid shown", [this] {
             for (int command : {kCmdShowGrid, kCmdGridSnap, kCmdGeometrySnap, kCmdShowGrid, kCmdGridSnap})
                 commands.run(command);
         }},
        {"reference point reset", [this] { commands.run(kCmdResetAnchor); }},
        {"grid step cancelled", [this] { commands.run(kCmdGridStep); }},
        {"roof frame shown and hidden", [this] {
             press(kKeyF6);
             commands.run(kCmdRoofFrame);
             commands.run(kCmdRoofFrame);
         }},
        {"previous and next roof", [this] {
             press(kKeyF6);
             commands.run(kCmdPreviousRoof);
             commands.run(kCmdNextRoof);
         }},
        {"tools armed and dropped", [this] {
             for (int command : {kCmdAddWall, kCmdAddWallBox, kCmdRuler, kCmdMove}) {
                 commands.run(command);
                 press(27);
             }
         }},
        {"roof mark tools armed and dropped", [this] {
             press(kKeyF6);
             for (unsigned tool : {model_editor::kTrussMarkToolCode, model_editor::kRidgeMarkToolCode,
                                   model_editor::kValleyMarkToolCode}) {
                 editor().setTool(tool);
                 press('S');
             }
         }},
        {"project properties cancelled", [this] { session->editProjectProperties(); }},
    };
    for (const Case& c : cases) {
        c.act();
        EXPECT_FALSE(project().isModified()) << c.what;
        EXPECT_FALSE(marked()) << c.what;
        commands.run(kCmdPlanEditor);
    }
    EXPECT_TRUE(ui->messages().empty());

    // An edit marks it, in the editor it was made in and after a switch.
    openWallEditor();
    {
        logic_model::HouseUpdateGuard bracket;
        project().getHouse()->removeWall(project().getHouse()->getWall(0));
    }
    EXPECT_TRUE(marked());
    press(kKeyF3);
    EXPECT_TRUE(marked());
}

TEST_F(ChangeMark, FiftyEditorSwitchesThenClosingAsksNothing)
{
    // The keys as far as the 2D editors take them; the 3D view is left by
    // an editor's command, as its keys steer the camera.
    const unsigned keys[] = {kKeyF2, kKeyF3, kKeyF5, kKeyF6};
    for (int i = 0; i < 50; ++i) {
        if (i % 6 == 5)
            openWallEditor();
        else if (i % 6 == 4)
            press(kKeyF7), commands.run(kCmdRoofEditor);
        else
            press(keys[i % 6]);
    }
    ASSERT_EQ(view.viewMode(), kViewMode2D);
    EXPECT_FALSE(marked());
    EXPECT_TRUE(session->confirmClose());
    EXPECT_TRUE(ui->messages().empty());
}

// After a save, F3 from the wall editor leaves the caption clean too.
TEST_F(ChangeMark, SaveInTheWallEditorThenLeavingItStaysClean)
{
    openWallEditor();
    EXPECT_TRUE(session->saveProject());
    EXPECT_FALSE(marked());
    press(kKeyF3);
    EXPECT_FALSE(marked());
    openWallEditor();
    EXPECT_FALSE(marked());
}

// Writing the material norms numbers and marks the parts as the reports do,
// but it changes nothing the file holds: no undo step, no mark.
TEST_F(ChangeMark, MaterialNormsExportLeavesNoUndoStepAndNoMark)
{
    press(kKeyF3);
    ASSERT_FALSE(project().canUndo());
    const fs::path file = folder / "нормы.xlsx";
    ui->answerFileDialog(file);
    ASSERT_TRUE(exportMaterialNorms());
    EXPECT_TRUE(fs::exists(file));
    EXPECT_FALSE(project().canUndoHouse());
    EXPECT_FALSE(project().canUndoReports());
    EXPECT_FALSE(project().isModified());
    EXPECT_FALSE(marked());
    EXPECT_TRUE(session->confirmClose());
    EXPECT_TRUE(ui->messages().empty());
}

// Every file and print the menus and panels offer numbers and marks the parts
// or lays the sheets out, yet leaves the project as its file holds it: after
// an edit and a save, no mark and no undo step of its own, so the next undo
// still takes back the edit.
TEST_F(ChangeMark, NoExportOrPrintMarksASavedProjectOrTakesAnUndoStep)
{
    NoPopups popups;
    registerDocumentCommands(view, nullptr, DocumentWindow{});
    registerView3DModelCommands(view, popups);
    // The drawing as a foundation plan, so the reports panel lists it.
    for (const auto& held : *project().getReportsCollection()->getReports())
        if (auto* report = dynamic_cast<logic_model::report::Report*>(held.get()))
            report->setParam(std::make_unique<logic_model::report::ReportBasementParam>());
    output_test::ScriptedDialogs dialogs;
    dialogs.machineAnswer = project().getParams().machine;
    platform::HeadlessPrintersScope printers;
    printers->addPrinter("Офис");
    View2D::PrintDialogRequest printer;
    printer.printer = "Офис";
    printer.area = 2;
    dialogs.printAnswer = printer;
    ReportsPanel reportsPanel;
    PrintEditorPanel printPanel;
    const auto checkAll = [&reportsPanel] {
        reportsPanel.fillTree();
        for (std::size_t group = 0; group < reportsPanel.groups().size(); ++group)
            reportsPanel.checkGroup(static_cast<int>(group), true);
    };
    // "Менеджер чертежей" as its dialog opens it, every group's box clicked.
    ReportManager reportManager;
    const auto checkAllInManager = [&reportManager] {
        reportManager.initDialog();
        for (TriStateTree::Item group : reportManager.tree().roots())
            reportManager.tree().click(group, false);
    };
    const auto toFile = [this](const char* name) {
        const fs::path file = folder / name;
        ui->answerFileDialog(file);
        return file;
    };

    struct Case {
        const char* what;
        std::function<void()> enter;  // where the command is reached
        std::function<bool()> run;
    };
    const auto stay = [] {};
    const std::vector<Case> cases = {
        {"CNC job", stay, [&] {
             const fs::path file = toFile("станок.txt");
             return commands.run(3026) && fs::exists(file);
         }},
        {"material norms", stay, [&] {
             const fs::path file = toFile("нормы.xlsx");
             return commands.run(2860) && fs::exists(file);
         }},
        {"PDF of the checked reports", checkAll, [&] {
             const fs::path file = toFile("отчеты.pdf");
             return reportsPanel.exportPdf() && fs::exists(file);
         }},
        {"DXF of the checked reports", checkAll, [&] {
             const fs::path file = toFile("отчеты.dxf");
             return reportsPanel.exportDxf() && fs::exists(file);
         }},
        {"the checked reports printed", checkAll, [&] {
             const std::size_t jobs = printers->jobs().size();
             return reportsPanel.printChecked() && printers->jobs().size() > jobs;
         }},
        {"PDF from the drawings manager", checkAllInManager, [&] {
             const fs::path file = toFile("чертежи.pdf");
             return reportManager.exportPdf() && fs::exists(file);
         }},
        {"DXF from the drawings manager", checkAllInManager, [&] {
             const fs::path file = toFile("чертежи.dxf");
             return reportManager.exportDxf() && fs::exists(file);
         }},
        {"printed from the drawings manager", checkAllInManager, [&] {
             const std::size_t jobs = printers->jobs().size();
             return reportManager.print() && printers->jobs().size() > jobs;
         }},
        {"the print editor's sheet printed", [this] { manager().switchEditor(7u); }, [&] {
             const std::size_t jobs = printers->jobs().size();
             return printPanel.print() && printers->jobs().size() > jobs;
         }},
        {"the 3D view as JPG", [this] { press(kKeyF7); }, [&] {
             const fs::path file = toFile("вид.jpg");
             return commands.run(2868) && fs::exists(file);
         }},
        {"the 3D model as OBJ", [this] { press(kKeyF7); }, [&] {
             const fs::path file = toFile("дом.obj");
             return commands.run(2866) && fs::exists(file);
         }},
    };
    logic_model::House& house = *project().getHouse();
    for (const Case& c : cases) {
        const int slabs = house.getSlabsCount();
        {
            logic_model::HouseUpdateGuard bracket;
            house.addSlab(3000.0 + 100.0 * slabs, "Антресоль");
        }
        ASSERT_TRUE(session->saveProject()) << c.what;
        c.enter();
        // An editor switch empties the histories; what stands then stays.
        const bool couldUndo = project().canUndo();
        const bool couldRedo = project().canRedo();

        EXPECT_TRUE(c.run()) << c.what;
        EXPECT_FALSE(project().isModified()) << c.what;
        EXPECT_FALSE(marked()) << c.what;
        EXPECT_EQ(project().canUndo(), couldUndo) << c.what;
        EXPECT_EQ(project().canRedo(), couldRedo) << c.what;
        if (couldUndo) {
            project().undo();
            EXPECT_EQ(house.getSlabsCount(), slabs) << c.what << ": the undo took back something else";
            EXPECT_FALSE(project().canUndo()) << c.what;
        }
        commands.run(kCmdPlanEditor);
    }
}

namespace {

// The program's status bar over a control that keeps each pane's text.
class PaneTexts : public gui_impl::StatusBarControl {
public:
    void setPanes(const std::vector<gui_impl::StatusPane>& panes) override { texts.assign(panes.size(), ""); }
    void setPaneText(int position, const std::string& text) override { texts.at(position) = text; }
    std::vector<std::string> texts;
};

}  // namespace

// "Сохранено в …" and "Чаши пересчитаны" stand while the user looks around
// and go with the next edit or editor switch.
TEST_F(ChangeMark, StatusMessagesGoWithTheNextEditOrEditorSwitch)
{
    PaneTexts control;
    gui_impl::StatusBarImpl bar;
    bar.attach(&control);
    bar.addPane(kMessagePane);
    IStatusBar::install(&bar);
    session->registerCommands(commands);
    const auto message = [&control] { return control.texts.at(2); };

    EXPECT_TRUE(session->saveProject());
    ASSERT_EQ(message().rfind("Сохранено в ", 0), 0u) << message();
    view.onMouseWheel(200, 150, 120, 120, 0);
    bar.expireMessage();
    EXPECT_NE(message(), "") << "a zoom is no change";
    press(kKeyF5);
    bar.expireMessage();
    EXPECT_EQ(message(), "") << "an editor switch";

    press(kKeyF3);
    ASSERT_TRUE(commands.run(2351));
    EXPECT_EQ(message(), "Чаши пересчитаны");
    bar.expireMessage();
    EXPECT_EQ(message(), "Чаши пересчитаны");
    {
        logic_model::HouseUpdateGuard bracket;
        project().getHouse()->removeWall(project().getHouse()->getWall(0));
    }
    bar.expireMessage();
    EXPECT_EQ(message(), "") << "an edit";
    IStatusBar::install(nullptr);
}
