#pragma once
// How the program's element dialogs answer the requests of the mediator and
// the editors: each request fills its dialog's model, the dialog runs (a wx
// view in the program, a script in tests), and on OK the request takes the
// model's results. Cancel leaves the request as it was.
#include <functional>

#include "mediator2d/mediator_dialogs.h"
#include "model/walls/opening_cut_params.h"

namespace logic_model {
class Stairs;
}

namespace gui {

class BandLedgeDlg;
class CutEmbrasureParamsDlg;
class StairsParamsDlg;

// Each runs its dialog modally on the model; true on OK.
using BandLedgeRunner = std::function<bool(BandLedgeDlg&)>;
using OpeningCutRunner = std::function<bool(CutEmbrasureParamsDlg&)>;
// True when the dialog ended with an accepted "Применить".
using StairsRunner = std::function<bool(StairsParamsDlg&)>;

// "Введите выступы" on the band's two ledges; on OK the entered ones (the
// dialog accepts only 0 to 10000).
bool answerBandLedges(View2D::BandLedgesRequest& request, const BandLedgeRunner& run);
// "Параметры подрезки проема" opened on the params; on OK they take the
// dialog's options (no flat cut: side 0, no whole logs above or below).
bool answerOpeningCut(logic_model::OpeningCutParams& params, const OpeningCutRunner& run);
// "Параметры лестницы" for a new staircase: the dialog's own defaults at the
// given level, any type; after "Применить" the staircase holds the entered
// parameters (its derived values recomputed) and level its level.
bool answerNewStairs(logic_model::Stairs& stairs, int& level, const StairsRunner& run);
// The same for an existing staircase: opened on its values, the type fixed.
bool answerStairsEdit(logic_model::Stairs& stairs, int& level, const StairsRunner& run);

}  // namespace gui
