/*
 * Checks the functions that open a dialog on given values and write the user's answer back. Each
 * test passes a lambda that stands for the user: it gets the dialog already filled, checks and
 * edits it, and returns whether OK was pressed. On true the answer goes into the caller's request,
 * parameters or stairs; on false, or when the stairs refuse the values, they stay as they were.
 * Later steps of a test start from what earlier ones wrote, so their order matters.
 */
#include "ui/dialogs/element_dialog_answers.h"

#include <gtest/gtest.h>

#include "model/core/stairs.h"
#include "platform/surface/headless_ui.h"
#include "ui/dialogs/column_dialogs.h"
#include "ui/dialogs/embrasure_dialog.h"
#include "ui/dialogs/stairs_dialog.h"

namespace {

using gui::BandLedgeDlg;
using gui::CutEmbrasureParamsDlg;

TEST(BandLedgeAnswer, OpensOnTheLedgesAndTakesOnlyConfirmedValidOnes)
{
    View2D::BandLedgesRequest request;
    request.side1 = 100;
    request.side2 = 300;
    // The cases share one request. The first leaves 100 and 300, the second writes 150 and 0, and
    // the third leaves those although 7 and 7 are valid, because OK was not pressed.
    struct Case {
        const char* side1;
        const char* side2;
        bool ok;  // the user pressed OK (the dialog stays open on a refused field)
        double expected1, expected2;
    } const cases[] = {
        {"150", "10001", false, 100, 300},
        {"150", "0", true, 150, 0},
        {"7", "7", false, 150, 0},
    };
    for (const Case& c : cases) {
        // Kept before the call, since the dialog must open on what the previous case left.
        const double shown1 = request.side1, shown2 = request.side2;
        const bool answered = gui::answerBandLedges(request, [&](BandLedgeDlg& dialog) {
            EXPECT_DOUBLE_EQ(dialog.ledgeSide1, shown1);
            EXPECT_DOUBLE_EQ(dialog.ledgeSide2, shown2);
            dialog.texts = {c.side1, c.side2};
            // confirm() returns a negative number when no field is refused. With ok false it is
            // not called at all.
            return c.ok && dialog.confirm() < 0;
        });
        EXPECT_EQ(answered, c.ok) << c.side1 << " " << c.side2;
        EXPECT_DOUBLE_EQ(request.side1, c.expected1);
        EXPECT_DOUBLE_EQ(request.side2, c.expected2);
    }
    // An empty runner counts as Cancel.
    EXPECT_FALSE(gui::answerBandLedges(request, nullptr));
}

TEST(OpeningCutAnswer, OpensOnTheDefaultsAndReturnsTheOptions)
{
    logic_model::OpeningCutParams params;
    EXPECT_TRUE(gui::answerOpeningCut(params, [](CutEmbrasureParamsDlg& dialog) {
        EXPECT_TRUE(dialog.keyGrooves);
        EXPECT_TRUE(dialog.flatCut);
        EXPECT_EQ(dialog.sideSelection, 0);  // "Спереди"
        EXPECT_EQ(dialog.logsAboveText, "1");
        EXPECT_EQ(dialog.logsBelowText, "1");
        dialog.sideSelection = 2;
        dialog.logsAboveText = "2";
        dialog.logsBelowText = "3";
        dialog.setKeyGrooves(false);
        dialog.confirm();
        return true;
    }));
    EXPECT_FALSE(params.keyGrooves);
    EXPECT_TRUE(params.casingFlatCut);
    // The stored side counts from 1 and the selection from 0, so selection 2 becomes 3; 0 is left
    // to mean no flat cut, as seen further down.
    EXPECT_EQ(params.flatCutType, 3);
    EXPECT_EQ(params.wholeLogsAbove, 2);
    EXPECT_EQ(params.wholeLogsBelow, 3);

    // Reopened on these; the flat cut switched off.
    EXPECT_TRUE(gui::answerOpeningCut(params, [](CutEmbrasureParamsDlg& dialog) {
        EXPECT_FALSE(dialog.keyGrooves);
        // The way back: type 3 opens as selection 2.
        EXPECT_EQ(dialog.sideSelection, 2);
        EXPECT_EQ(dialog.logsAboveText, "2");
        dialog.setFlatCut(false);
        dialog.confirm();
        return true;
    }));
    EXPECT_FALSE(params.casingFlatCut);
    EXPECT_EQ(params.flatCutType, 0);
    // Switching the flat cut off also clears the log counts 2 and 3 stored before.
    EXPECT_EQ(params.wholeLogsAbove, 0);
    EXPECT_EQ(params.wholeLogsBelow, 0);

    // Cancel leaves them.
    const logic_model::OpeningCutParams before = params;
    EXPECT_FALSE(gui::answerOpeningCut(params, [](CutEmbrasureParamsDlg& dialog) {
        dialog.setFlatCut(true);
        // confirm() changes only the dialog; the parameters are written after the runner returns
        // true.
        dialog.confirm();
        return false;
    }));
    EXPECT_EQ(params.casingFlatCut, before.casingFlatCut);
    EXPECT_EQ(params.wholeLogsAbove, before.wholeLogsAbove);
}

}  // namespace

namespace {

TEST(StairsAnswer, ANewStaircaseTakesTheDialogsValuesAndLevelAfterApply)
{
    platform::HeadlessUiScope ui;
    logic_model::Stairs stairs;
    // Passed along with the stairs because the level is kept outside them; it is both the value
    // shown and the place for the answer.
    int level = 300;
    EXPECT_TRUE(gui::answerNewStairs(stairs, level, [](gui::StairsParamsDlg& dialog) {
        EXPECT_FALSE(dialog.typeFixed);
        EXPECT_EQ(dialog.height, 2500);
        EXPECT_EQ(dialog.level, 300);
        dialog.selectType(1);  // "Двухмаршевая Г-образная"
        dialog.level = 500;
        return dialog.apply();
    }));
    EXPECT_EQ(stairs.stairsType, logic_model::Stairs::QuarterTurn);
    EXPECT_EQ(stairs.height, 2500);
    // The step count was not typed: it comes with the dialog's own values.
    EXPECT_EQ(stairs.stepCount, 15);
    EXPECT_EQ(level, 500);

    // Reopened to edit: its values, the type fixed; values the stairs refuse
    // keep the dialog open ("Применить" refused), then Cancel changes nothing.
    EXPECT_FALSE(gui::answerStairsEdit(stairs, level, [](gui::StairsParamsDlg& dialog) {
        EXPECT_TRUE(dialog.typeFixed);
        EXPECT_EQ(dialog.type, logic_model::Stairs::QuarterTurn);
        dialog.stepCount = 0;
        EXPECT_FALSE(dialog.apply());
        return false;
    }));
    ASSERT_EQ(ui->messages().size(), 1u);
    // One message for the one refused apply(); the dialog's stepCount of 0 must not reach the
    // stairs, which keep 15.
    EXPECT_EQ(ui->messages()[0].text, gui::StairsParamsDlg::kBadParams);
    EXPECT_EQ(stairs.stepCount, 15);
    EXPECT_EQ(level, 500);

    // A runner that claims OK with refused values writes nothing either.
    EXPECT_FALSE(gui::answerStairsEdit(stairs, level, [](gui::StairsParamsDlg& dialog) {
        // apply() is not called here, so the answer function itself has to check the values before
        // it writes.
        dialog.stepCount = 0;
        return true;
    }));
    EXPECT_EQ(stairs.stepCount, 15);
}

}  // namespace
