// Naming an axis by hand: the selected axis bubble's walls take the typed
// name, in one undo step.
#include <gtest/gtest.h>

#include <memory>

#include "editor/tests/plan_editor_fixture.h"
#include "model/walls/house_axis.h"
#include "platform/surface/headless_ui.h"

namespace {

using editor_test::PlanEditorFixture;

// Replaces the user interface with a headless one that answers the name prompt from a script, then
// compares the house's axes after naming and after an undo.
class PlanAxisNaming : public PlanEditorFixture {
protected:
    void SetUp() override
    {
        PlanEditorFixture::SetUp();
        platform::installUserInterface(ui);
    }
    void TearDown() override
    {
        // Taken out before the base is torn down, so the scripted interface does not stay
        // installed for later tests.
        platform::installUserInterface(nullptr);
        PlanEditorFixture::TearDown();
    }
    std::shared_ptr<platform::HeadlessUi> ui = std::make_shared<platform::HeadlessUi>();
};

TEST_F(PlanAxisNaming, TheSelectedAxisNamesItsWalls)
{
    addWallProfile();
    mediator().walls->addWallRect({0, 6000, 0, 9000, 0, 14});
    plan().update();
    model_editor::ViewList axes;
    for (const auto& view : plan().getSegmentViews())
        if (view->getKind() == model_editor::kAxisKind)
            axes.push_back(view);
    ASSERT_FALSE(axes.empty());
    axes.front()->setHighlighted();

    // The answer must be waiting beforehand, as the prompt is put and answered inside the next
    // call.
    ui->answerInput("Z");
    plan().nameSelectedAxis();
    ASSERT_EQ(ui->inputs().size(), 1u);
    int named = 0;
    for (const logic_model::HouseAxis& axis : house().getAxes())
        named += axis.getName() == "Z" ? 1 : 0;
    // Exactly one: the axes that were not highlighted keep their names.
    EXPECT_EQ(named, 1);

    mediator().undo();
    for (const logic_model::HouseAxis& axis : house().getAxes())
        EXPECT_NE(axis.getName(), "Z");
}

}  // namespace
