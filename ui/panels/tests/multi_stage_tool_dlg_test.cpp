// The step window over a multi-stage tool the editor owns alone: the step
// list, the buttons' states, and a tool that ends inside the window's own
// button handler (it must live until the handler has returned).
#include "ui/panels/multi_stage_tool_dlg.h"

#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include "editor/status_bar.h"
#include "editor/tests/editor_test_support.h"
#include "editor/tools/multi_stage/multi_stage_tool.h"

namespace {

// A stage whose completeness the test switches by hand and which counts how often it was entered.
// It starts complete, so next() moves on unless a test clears the flag.
class FlagStage : public model_editor::ToolStage {
public:
    bool isComplete() const override { return complete; }
    void enter() override { ++entered; }
    bool complete = true;
    int entered = 0;
};

// Counts its finishes through a pointer into the fixture, because the tool is already destroyed
// when the tests read the count.
class ThreeStageTool : public model_editor::MultiStageTool {
public:
    explicit ThreeStageTool(model_editor::ModelEditor& editor, int* finishes) : MultiStageTool(editor), finishes_(finishes) {}
    void finish() override { ++*finishes_; }
    // The static cast holds because buildStages adds nothing but FlagStage objects.
    boost::shared_ptr<FlagStage> stage(int i) const { return boost::static_pointer_cast<FlagStage>(getStages()[i]); }

protected:
    void buildStages() override
    {
        for (const char* name : {"Первый", "Второй", "Третий"}) {
            auto stage = boost::make_shared<FlagStage>();
            stage->setTexts(name, std::string("Подсказка ") + name);
            addStage(stage);
        }
    }

private:
    int* finishes_;
};

class StageWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Installed before startStage, so the window is in place when the tool enters its first
        // stage.
        model_editor::installStageWindow(&window);
        auto made = boost::make_shared<ThreeStageTool>(editor, &finishes);
        editor.replaceTool(made);
        made->startStage();
        // Only a weak pointer is kept. Once the local one goes out of scope the fixture owns no
        // share of the tool, so tool.expired() in the tests shows that the tool really ended.
        tool = made;
    }
    // The window is a fixture member and is destroyed after this, so the installed pointer is
    // cleared while the window still exists.
    void TearDown() override { model_editor::installStageWindow(nullptr); }
    // Null once the tool has ended, so tests call it only while the tool is running.
    boost::shared_ptr<ThreeStageTool> live() const { return tool.lock(); }

    model_editor::test::TestEditor editor;
    gui::MultiStageToolDlg window;
    boost::weak_ptr<ThreeStageTool> tool;
    int finishes = 0;
};

// The steps are taken in the window, away from the editor: the status line
// follows them with the step's hint.
TEST_F(StageWindowTest, TheStatusLineFollowsTheStepTheWindowMovesTo)
{
    model_editor::test::RecordingStatusBar status;
    const std::string keys = ". «Дальше» в окне шагов — следующий шаг. Esc — отмена";
    window.next();
    EXPECT_EQ(status.pane(gui::kMessagePane), "Подсказка Второй" + keys);
    window.back();
    EXPECT_EQ(status.pane(gui::kMessagePane), "Подсказка Первый" + keys);
}

TEST_F(StageWindowTest, ListsTheStagesWithTheirStateAndTheHint)
{
    ASSERT_TRUE(window.isShown());
    EXPECT_FALSE(window.backEnabled());
    EXPECT_TRUE(window.nextEnabled());
    window.next();
    // The prefixes mark a stage as done (+), current (>>) or still to come (-).
    EXPECT_EQ(window.lines(), (std::vector<std::string>{"+ Первый", ">> Второй", "- Третий"}));
    EXPECT_EQ(window.hint(), "Подсказка Второй");
    EXPECT_TRUE(window.backEnabled());

    // The flag changes behind the window's back, so updateStages is called before the button's
    // state is read.
    live()->stage(1)->complete = false;
    window.updateStages();
    EXPECT_FALSE(window.nextEnabled());
    window.next();  // refused
    EXPECT_EQ(live()->getCurrentStageIndex(), 1);
    // An incomplete stage blocks only the way forward; going back is still allowed.
    window.back();
    EXPECT_EQ(live()->getCurrentStageIndex(), 0);
    // Entered once by startStage and once more on the way back.
    EXPECT_EQ(live()->stage(0)->entered, 2);
}

TEST_F(StageWindowTest, NextOnTheLastStageFinishesAndEndsTheToolAfterTheHandler)
{
    // The first two calls move from stage 0 to 1 and 2; the third finds no further stage and
    // finishes the tool.
    window.next();
    window.next();
    window.next();
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(window.isShown());
    EXPECT_TRUE(tool.expired());
    EXPECT_EQ(editor.getTool()->getId(), model_editor::kSelectRectToolId);
    window.next();  // nothing left to act on
    EXPECT_EQ(finishes, 1);
}

TEST_F(StageWindowTest, CancelEndsTheToolWithoutItsOperation)
{
    // Cancelled from the second stage, so a tool that is already under way is shown to end with
    // its finish count still 0.
    window.next();
    window.cancel();
    EXPECT_EQ(finishes, 0);
    EXPECT_FALSE(window.isShown());
    EXPECT_TRUE(tool.expired());
    EXPECT_EQ(editor.getTool()->getId(), model_editor::kSelectRectToolId);
}

}  // namespace

// The radial truss fill in the roof editor, on its second stage.
#include "editor/editors/roof/fill_truss_tools.h"
#include "editor/tests/roof_editor_fixture.h"

namespace {

class RadialFillWindow : public roof_editor_test::RoofEditorFixture {
protected:
    // The base fixture is set up first and torn down last, so the window is installed and removed
    // while the roof editor's fixture is in place.
    void SetUp() override
    {
        RoofEditorFixture::SetUp();
        model_editor::installStageWindow(&window);
    }
    void TearDown() override
    {
        model_editor::installStageWindow(nullptr);
        RoofEditorFixture::TearDown();
    }
    gui::MultiStageToolDlg window;
};

TEST_F(RadialFillWindow, SecondStageListsDoneCurrentAndToCome)
{
    openRoof(3000, false);
    editor().setTool(model_editor::kFillTrussRadToolCode);
    ASSERT_TRUE(window.isShown());
    EXPECT_FALSE(window.nextEnabled());  // no surface yet
    // The predicate accepts every view, so all roof surfaces are selected. That completes the
    // first stage, and updateStages brings it to the button.
    selectViews(model_editor::kRoofSurfaceKind, [](const model_editor::View&) { return true; });
    window.updateStages();
    ASSERT_TRUE(window.nextEnabled());
    window.next();
    EXPECT_EQ(window.lines(), (std::vector<std::string>{"+ Выбор поверхностей крыши", ">> Выбор точки",
                                                        "- Указание точек интервалов заполнения"}));
    EXPECT_EQ(window.hint(), "Выделите точку, от нее радиально будут расставлены стропильные конструкции");
    window.cancel();
    EXPECT_FALSE(window.isShown());
    EXPECT_EQ(tool()->getId(), model_editor::kSelectRectToolId);
}

}  // namespace

namespace {

// Here the tool ends from the editor's side, without next() or cancel(), and the window still has
// to notice.
TEST_F(StageWindowTest, AnotherToolTakingTheEditorHidesTheWindow)
{
    window.next();
    editor.setTool(2);  // e.g. the editor was switched
    EXPECT_TRUE(tool.expired());
    EXPECT_FALSE(window.isShown());
}

TEST_F(StageWindowTest, ANewStagedToolKeepsTheWindowWhenTheOldOneGoes)
{
    auto second = boost::make_shared<ThreeStageTool>(editor, &finishes);
    // The second tool starts while the editor still holds the first, so the window already serves
    // the new one when the old one is destroyed. The old tool's end must not hide it.
    second->startStage();
    editor.replaceTool(second);  // the first tool ends here
    EXPECT_TRUE(tool.expired());
    EXPECT_TRUE(window.isShown());
    EXPECT_EQ(window.lines().front(), ">> Первый");
}

}  // namespace
