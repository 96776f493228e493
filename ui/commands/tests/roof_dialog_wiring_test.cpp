// The roof commands that wait for a dialog are live once the program's
// dialogs answer, and each asks its own: a new roof, an edge's overhang, a
// point's position and the ends of the picked trusses.
#include <gtest/gtest.h>

#include <utility>

#include "editor/editor_dialogs.h"
#include "editor/tests/roof_editor_fixture.h"
#include "mediator2d/mediator_dialogs.h"
#include "platform/surface/headless_ui.h"
#include "ui/frame/main_frame_ids.h"
#include "ui/frame/main_frame_state.h"
#include "ui/frame/main_view.h"
#include "ui/commands/roof_commands.h"
#include "view2d/elements/roof/roof_point_view.h"

namespace {

using roof_editor_test::RoofEditorFixture;
namespace roof_edits = model_editor::roof_edits;

// The editor dialogs of the program: every one shown, each recording that
// it was asked and answering OK.
struct AnsweringEditorDialogs : model_editor::EditorDialogs {
    // Installed while the object lives; the destructor sets the installed dialogs back to null.
    AnsweringEditorDialogs() { model_editor::installEditorDialogs(this); }
    ~AnsweringEditorDialogs() override { model_editor::installEditorDialogs(nullptr); }
    bool askPosition(double&, double&) override { return false; }
    bool askSegmentKind(int&) override { return false; }
    // Every dialog is reported as one that can be asked. The commands that wait for a dialog
    // depend on this answer.
    bool canAsk(Dialog) const override { return true; }
    bool askNewRoof(std::string& name, double& height) override {
        asked.push_back("Крыша");
        name = "Навес";
        height = 500.0;
        return true;
    }
    bool askRoofOverhang(double& size) override {
        asked.push_back("Выпуск крыши");
        size = 700.0;
        return true;
    }
    // Raises the height it is given and leaves the other two values alone, so the test can expect
    // the old height plus 100 wherever the point was.
    bool askRoofPoint(double&, double&, double& height) override {
        asked.push_back("Положение точки крыши");
        height += 100.0;
        return true;
    }
    std::vector<std::string> asked;
};

struct AnsweringMediatorDialogs : View2D::MediatorDialogs {
    AnsweringMediatorDialogs() { View2D::installMediatorDialogs(this); }
    ~AnsweringMediatorDialogs() override { View2D::installMediatorDialogs(nullptr); }
    void showProfileLibrary(int) override {}
    void editBeamEnds(const std::list<logic_model::Beam*>&) override {}
    bool editEmbrasure(View2D::EmbrasureDialogRequest&) override { return false; }
    // Counts the request, then answers as a cancelled dialog would. The test learns that the
    // dialog was reached without any truss being changed.
    bool editRoofBeamEnds(View2D::RoofBeamEndsRequest&) override {
        ++beamEnds;
        return false;
    }
    int beamEnds = 0;
};

// Both sets of dialogs are declared after the view, so they are removed before the view is
// destroyed. The frame and the command table come first because the view refers to them.
class RoofDialogWiring : public RoofEditorFixture {
protected:
    void SetUp() override {
        RoofEditorFixture::SetUp();
        model_editor::installEditorFrame(&frame);
        gui::registerRoofCommands(view);
        view.start();
        view.onSize(400, 300);
    }
    void TearDown() override {
        RoofEditorFixture::TearDown();
        model_editor::installEditorFrame(nullptr);
    }
    bool enabled(int command) const { return commands.state(command).enabled; }
    // Selects one view of the kind. The old selection is cleared first so that nothing picked
    // earlier adds to it.
    void selectFirst(int kind) {
        editor().clearSelection();
        bool first = true;
        // The exchange returns true for the first view offered and false from then on: three
        // trusses give true, false, false. With no view of the kind nothing is selected.
        selectViews(kind, [&first](const model_editor::View&) { return std::exchange(first, false); });
    }

    gui::MainFrameState frame;
    gui::CommandTable commands;
    gui::MainView view{frame, commands};
    platform::HeadlessUiScope ui;
    AnsweringEditorDialogs dialogs;
    AnsweringMediatorDialogs mediatorDialogs;
};

TEST_F(RoofDialogWiring, EachCommandOpensItsDialog) {
    openRoof();
    // A point is edited by a double click on it: a click picks and selects it.
    model_editor::ViewList points;
    editor().getViewsOfKind(model_editor::kRoofPointKind, points);
    ASSERT_FALSE(points.empty());
    // The static cast relies on the list holding only views of the roof point kind, as requested
    // above.
    const int point = static_cast<View2D::RoofPointView*>(points.front().get())->getRoofPoint();
    // The y coordinate is the height here; the plan position is derived from the same point below.
    const double before = roof_edits::getRoofPoint(roofEditor().getCurrentRoof(), point).y();
    const math::geometry2D::Point plan =
        View2D::toPlanPoint(roof_edits::getRoofPoint(roofEditor().getCurrentRoof(), point));
    // The point is picked by its place on the plan, as a click would do it. The coordinates are
    // cut to whole numbers, so the pick has to tolerate an offset of less than one unit.
    editor().selectAt(static_cast<int>(plan.x), static_cast<int>(plan.y), true);
    ASSERT_TRUE(enabled(2686));
    ASSERT_TRUE(commands.run(2686));
    EXPECT_NEAR(before + 100.0, roof_edits::getRoofPoint(roofEditor().getCurrentRoof(), point).y(), 1.0);

    for (int command : {static_cast<int>(gui::kCmdRoofOverhang), 2947}) {
        // The edge is picked anew for each route, so the second command does not depend on what
        // the first left selected.
        selectFirst(model_editor::kRoofEdgeKind);
        ASSERT_TRUE(enabled(command)) << command;
        ASSERT_TRUE(commands.run(command)) << command;
    }

    selectFirst(model_editor::kTrussKind);
    ASSERT_TRUE(enabled(2833));
    ASSERT_TRUE(commands.run(2833));
    // Counted even though the dialog answered false.
    EXPECT_EQ(1, mediatorDialogs.beamEnds);

    const int roofsBefore = project().getHouse()->getRoofsCount();
    for (int command : {static_cast<int>(gui::kCmdAddRoof), 2772}) {
        ASSERT_TRUE(enabled(command)) << command;
        ASSERT_TRUE(commands.run(command)) << command;
    }
    // The menu command and the button each add one roof.
    EXPECT_EQ(roofsBefore + 2, project().getHouse()->getRoofsCount());
    // Indexes start at zero, so the old count is the index of the first roof added: with one roof
    // before, that is index 1.
    EXPECT_EQ("Навес", project().getHouse()->getRoof(roofsBefore)->getName());
    // The full sequence is compared: the overhang and the new roof are each asked twice, once per
    // route, and no command asks another's dialog.
    EXPECT_EQ((std::vector<std::string>{"Положение точки крыши", "Выпуск крыши", "Выпуск крыши", "Крыша", "Крыша"}),
              dialogs.asked);
}

}  // namespace
