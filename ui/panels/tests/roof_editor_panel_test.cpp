// The roof editor's panel: member lengths changed at their ends, rafters
// left alone, and what it does with text that is no number.
#include "ui/panels/roof_editor_panel.h"

#include "editor/editors/roof/roof_edits.h"
#include "editor/tests/roof_editor_fixture.h"
#include "model/roof/ridge_beam.h"
#include "model/roof/roof_beam.h"
#include "platform/surface/headless_ui.h"

namespace {

using roof_editor_test::RoofEditorFixture;

// The interface is declared before the panel and so outlives it; refused input is read back from
// its messages.
class RoofPanel : public RoofEditorFixture {
protected:
    platform::HeadlessUiScope ui;
    gui::RoofEditorPanel panel;
};

TEST_F(RoofPanel, ArrowAtTheEndAddsExactlyTheLengthToARidgeBeam)
{
    openRoof();
    model_editor::roof_edits::addRidgeBeams({roof_editor_test::ridgeEdge(roof())});
    editor().update();
    ASSERT_EQ(roof().getRidgeBeamCount(), 1);
    const double before = roof().getRidgeBeams()[0]->getLength();
    // The predicate accepts every view of the kind, and the roof has just one ridge beam, so
    // exactly that beam is picked.
    selectViews(model_editor::kRidgeBeamKind, [](const model_editor::View&) { return true; });
    panel.length = "250";
    ASSERT_TRUE(panel.changeLength(gui::RoofEditorPanel::kLongerAtEnd));
    // The beam is fetched from the roof again instead of being held across the change.
    EXPECT_NEAR(roof().getRidgeBeams()[0]->getLength(), before + 250.0, 1e-6);
}

TEST_F(RoofPanel, ARafterAloneStaysAsItIs)
{
    openRoof();
    logic_model::RoofBeam* rafter = roof().getTrusses()[0]->getBeams()[0];
    const double before = rafter->getLength();
    selectViews(model_editor::kRoofBeamKind, [](const model_editor::View&) { return true; });
    panel.length = "250";
    // The result is left unchecked on purpose of the comparison below: what counts is that the
    // rafter's length stays equal.
    panel.changeLength(gui::RoofEditorPanel::kLongerAtStart);
    EXPECT_DOUBLE_EQ(roof().getTrusses()[0]->getBeams()[0]->getLength(), before);

    panel.length = "abc";
    EXPECT_FALSE(panel.changeLength(gui::RoofEditorPanel::kLongerAtStart));
    ASSERT_EQ(ui->messages().size(), 1u);
    // Zero is a number but no change of length, so it is refused like the text before it.
    panel.length = "0";
    EXPECT_FALSE(panel.changeLength(gui::RoofEditorPanel::kLongerAtStart));
}

}  // namespace
