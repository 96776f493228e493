/*
 * Carries values between the requests and the dialog models: fill the model, run it, and write
 * back only if the runner returns true. An empty runner counts as Cancel. Both staircase functions
 * share one path, which also tries the entered values on a copy first, so a refusal there leaves
 * the staircase and the level unchanged.
 */
#include "ui/dialogs/element_dialog_answers.h"

#include <algorithm>
#include <string>

#include "ui/dialogs/column_dialogs.h"
#include "model/core/stairs.h"
#include "ui/dialogs/embrasure_dialog.h"
#include "ui/dialogs/stairs_dialog.h"

namespace gui {

bool answerBandLedges(View2D::BandLedgesRequest& request, const BandLedgeRunner& run)
{
    // The constructor takes side 2 first; swapping the arguments would compile and silently
    // exchange the ledges.
    BandLedgeDlg model(request.side2, request.side1);
    if (!run || !run(model))
        return false;
    request.side1 = model.ledgeSide1;
    request.side2 = model.ledgeSide2;
    return true;
}

bool answerOpeningCut(logic_model::OpeningCutParams& params, const OpeningCutRunner& run)
{
    CutEmbrasureParamsDlg model;
    model.keyGrooves = params.keyGrooves;
    model.setFlatCut(params.casingFlatCut);
    const int sides = static_cast<int>(CutEmbrasureParamsDlg::sideTexts().size());
    // The params count sides from 1 and the selection from 0: type 3 selects index 2. Type 0 (no
    // flat cut) would give -1 and is clamped to the first side.
    model.sideSelection = std::clamp(params.flatCutType - 1, 0, sides - 1);
    model.logsAboveText = std::to_string(params.wholeLogsAbove);
    model.logsBelowText = std::to_string(params.wholeLogsBelow);
    if (!run || !run(model))
        return false;
    params.keyGrooves = model.keyGrooves;
    params.casingFlatCut = model.flatCut;
    // confirm has already set flatCutSide to 1 to 3, or 0 without a flat cut, so it is copied
    // without a shift.
    params.flatCutType = model.flatCutSide;
    params.wholeLogsAbove = model.logsAbove;
    params.wholeLogsBelow = model.logsBelow;
    return true;
}

namespace {

bool runStairs(StairsParamsDlg& model, logic_model::Stairs& stairs, int& level, const StairsRunner& run)
{
    model.initDialog();
    if (!run || !run(model))
        return false;
    // The view applies only values the stairs accept; a copy tries them
    // first, so that refused ones never reach the staircase.
    logic_model::Stairs trial(stairs);
    if (!model.storeInto(trial))
        return false;
    // The result is not tested, as the same values have just been accepted by a copy of this
    // staircase.
    model.storeInto(stairs);
    level = model.level;
    return true;
}

}  // namespace

bool answerNewStairs(logic_model::Stairs& stairs, int& level, const StairsRunner& run)
{
    StairsParamsDlg model;
    model.level = level;
    return runStairs(model, stairs, level, run);
}

bool answerStairsEdit(logic_model::Stairs& stairs, int& level, const StairsRunner& run)
{
    StairsParamsDlg model;
    // The incoming level is not read here, unlike for a new staircase; it is only written once the
    // values are accepted.
    model.loadFrom(stairs);
    return runStairs(model, stairs, level, run);
}

}  // namespace gui
