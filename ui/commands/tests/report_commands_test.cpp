// The report and print editors' commands through the main view's command
// map: which are live in which editor, print preparation and the way back,
// the tools and the edits of the report editor.
#include "ui/commands/report_commands.h"

#include "editor/tests/report_editor_fixture.h"
#include "editor/tools/dimension/dimension_tools.h"
#include "ui/frame/key_commands.h"
#include "ui/frame/main_frame_ids.h"
#include "ui/frame/main_frame_state.h"
#include "ui/frame/main_view.h"
#include "ui/commands/mark_edit_commands.h"
#include "ui/frame/menu_tables.h"
#include "view2d/annotations/three_points_dimension.h"

namespace {

using math::geometry2D::Point;
using report_editor_test::ReportEditorFixture;

// Checks the report and print editors' commands in a main view placed on top of the report editor
// fixture. SetUp registers the commands and adds one drawing, which the tests edit through
// simulated clicks and scripted dialog answers. The view doesn't start in the report editor, so
// tests switch to it before using its tools. Whether a command is enabled depends on the current
// editor, the selection and the dialogs installed, and the tests vary each of these.
class ReportCommands : public ReportEditorFixture {
protected:
    void SetUp() override
    {
        ReportEditorFixture::SetUp();
        model_editor::installEditorFrame(&frame);
        registerReportCommands();
        view.start();
        view.onSize(400, 300);
        drawing = addDrawing("Фасад");
    }
    void TearDown() override
    {
        // The base fixture is taken down while the frame is still installed; only then is the
        // pointer to this member cleared.
        ReportEditorFixture::TearDown();
        model_editor::installEditorFrame(nullptr);
    }
    // The member hides the free function of the same name, so the gui:: prefix is needed; without
    // it the method would call itself.
    void registerReportCommands() { gui::registerReportCommands(view); }
    bool enabled(int command) const { return commands.state(command).enabled; }

    gui::MainFrameState frame;
    gui::CommandTable commands;
    gui::MainView view{frame, commands};
};

TEST_F(ReportCommands, PreparationOnlyFromTheReportEditorAndBackFromThePrintEditor)
{
    manager().switchEditor(6u);
    EXPECT_TRUE(enabled(gui::kCmdPrepareReport));
    EXPECT_FALSE(enabled(2484));
    EXPECT_EQ(gui::keyCommand('P', true, gui::kReportEditor), gui::kCmdPrepareReport);
    // Starts from no sheet, so the index 0 found afterwards must have been set by the preparation.
    drawing->setCurrentSheetIndex(-1);
    ASSERT_TRUE(commands.run(gui::kCmdPrepareReport));
    EXPECT_EQ(view.editorKind(), gui::kPrintEditor);
    EXPECT_EQ(drawing->getCurrentSheetIndex(), 0);
    EXPECT_FALSE(enabled(gui::kCmdPrepareReport));
    EXPECT_TRUE(enabled(2484));
    // The way back: 2484 is live only after the preparation, while the preparation command itself
    // is disabled in the print editor.
    ASSERT_TRUE(commands.run(2484));
    EXPECT_EQ(view.editorKind(), gui::kReportEditor);
}

TEST_F(ReportCommands, TheMenuEntryCarriesTheToolsAndTheEdits)
{
    const std::vector<int> items = gui::menuCommands(gui::kMenuReport);
    for (int command : {2371, 2447, 2448, 2387, 2569, 2559, 2404, 2465, 2466, 2407, 2392, 2738})
        EXPECT_NE(std::find(items.begin(), items.end(), command), items.end()) << command;

    EXPECT_FALSE(enabled(2447));  // the plan editor is current
    EXPECT_FALSE(enabled(2559));  // only the sheet takes the tools
    manager().switchEditor(6u);
    ASSERT_TRUE(commands.run(2953));
    // The cast gives null for a tool of another type, so this checks which tool was set and not
    // merely that there is one.
    EXPECT_TRUE(boost::dynamic_pointer_cast<model_editor::ThreePointsDimTool>(view.editor()->getTool()));
    EXPECT_TRUE(commands.run(2961));
    EXPECT_FALSE(enabled(2392));  // no dimension selected
}

TEST_F(ReportCommands, TextPositionWithTwoDimensionsOnlyUpdates)
{
    manager().switchEditor(6u);
    view.editor()->setTool(model_editor::kAxisDimensionToolCode);
    // Three clicks make one dimension, so six make two; the second triple is the first shifted by
    // 500 in y.
    clicks({{0, 0}, {1000, 0}, {500, 200}, {0, 500}, {1000, 500}, {500, 700}});
    ASSERT_EQ(drawing->getDimensions().size(), 2u);
    // Leaves the dimension tool before selecting, so the last check can tell whether 2738 started
    // a tool of its own.
    view.editor()->setTool(2);
    selectElements({drawing->getDimensions()[0].get(), drawing->getDimensions()[1].get()});
    EXPECT_TRUE(enabled(2392));
    ASSERT_TRUE(commands.run(2738));
    EXPECT_EQ(view.editor()->getTool()->getId(), model_editor::kSelectRectToolId);
}

TEST_F(ReportCommands, EditingALabelIsOneUndoStep)
{
    manager().switchEditor(6u);
    // The answer has to be waiting before the click, because placing the label is what asks for
    // its text.
    dialogs_.answer("Старый");
    view.editor()->setTool(model_editor::kTextLabelToolCode);
    click(100, 100);
    ASSERT_EQ(drawing->getTextLabels().size(), 1u);
    // Forgets the creation of the label, so the undo below can revert only the edit.
    project().clearHistory();
    view.editor()->setTool(2);
    selectElements({drawing->getTextLabels().front().get()});
    dialogs_.answer("Новый");
    ASSERT_TRUE(commands.run(2407));
    EXPECT_EQ(drawing->getTextLabels().front()->getText(), "Новый");
    project().undo();
    // The report is fetched again after the undo instead of going through drawing, which may no
    // longer be the current object.
    auto* restored = dynamic_cast<logic_model::report::ReportSnap*>(reports().getCurrentReport());
    EXPECT_EQ(restored->getTextLabels().front()->getText(), "Старый");
    EXPECT_FALSE(project().canUndo());
}

}  // namespace

namespace {

TEST_F(ReportCommands, LabelCommandsWaitForTheLabelDialog)
{
    manager().switchEditor(6u);
    EXPECT_TRUE(enabled(2404));
    // From here to the end of the test these dialogs are the ones in use. The state is worked out
    // on each query: 2404 was enabled just above and is disabled below with nothing else changed.
    model_editor::test::ScriptedDialogs withoutLabels;  // shows no label dialog
    for (int command : {2404, 2965, 2465, 2960, 2466, 2961, 2407, 2415})
        EXPECT_FALSE(enabled(command)) << command;
    // A command that needs no label dialog stays live, so the editor as a whole was not switched
    // off.
    EXPECT_TRUE(enabled(2447));
}

}  // namespace

namespace {

// "Редактировать" (E, 3011, 2900) in the report editor: the label dialog on
// the one selected text label, nothing with two.
TEST_F(ReportCommands, EditOnOneTextLabelOpensItsDialog)
{
    // SetUp registers only the report commands, and kCmdEdit and 2900 come from this set.
    gui::registerMarkEditCommands(view);
    manager().switchEditor(6u);
    dialogs_.answer("Первый");
    view.editor()->setTool(model_editor::kTextLabelToolCode);
    click(100, 100);
    dialogs_.answer("Второй");
    click(300, 100);
    ASSERT_EQ(drawing->getTextLabels().size(), 2u);
    view.editor()->setTool(2);

    selectElements({drawing->getTextLabels().front().get(), drawing->getTextLabels().back().get()});
    // With two labels selected no dialog opens, so this answer stays unused. The edit of the
    // single label below takes it up, which is why "Никакой" turns up there without being scripted
    // again.
    dialogs_.answer("Никакой");
    ASSERT_TRUE(commands.run(gui::kCmdEdit));
    EXPECT_EQ(drawing->getTextLabels().front()->getText(), "Первый");

    // Drops the pair first, so that exactly one label is selected for the next command.
    view.editor()->clearSelection();
    selectElements({drawing->getTextLabels().front().get()});
    ASSERT_TRUE(commands.run(2900));
    EXPECT_EQ(drawing->getTextLabels().front()->getText(), "Никакой");
    EXPECT_EQ(drawing->getTextLabels().back()->getText(), "Второй");
}

}  // namespace
