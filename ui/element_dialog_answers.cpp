/*
 * Fills a dialog model from the caller's values, lets the given runner show it, and copies the
 * answers back only when the runner returns true. A missing runner counts as a cancel, so the
 * caller's values stay as they were.
 */
#include "ui/element_dialog_answers.h"

#include <algorithm>
#include <string>

#include "ui/column_dialogs.h"
#include "ui/embrasure_dialog.h"

namespace gui {

bool answerBandLedges(View2D::BandLedgesRequest& request, const BandLedgeRunner& run)
{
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
    model.sideSelection = std::clamp(params.flatCutType - 1, 0, sides - 1);
    model.logsAboveText = std::to_string(params.wholeLogsAbove);
    model.logsBelowText = std::to_string(params.wholeLogsBelow);
    if (!run || !run(model))
        return false;
    params.keyGrooves = model.keyGrooves;
    params.casingFlatCut = model.flatCut;
    params.flatCutType = model.flatCutSide;
    params.wholeLogsAbove = model.logsAbove;
    params.wholeLogsBelow = model.logsBelow;
    return true;
}

}  // namespace gui
