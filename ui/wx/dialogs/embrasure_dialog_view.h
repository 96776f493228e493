#pragma once
// The wx views of "Параметры проема" and "Параметры подрезки проема".
#include "mediator2d/mediator_dialogs.h"

class wxWindow;

namespace gui {

class CutEmbrasureParamsDlg;

// The opening dialog on the request, with the current house's slabs as level
// bases; true when OK accepted a contour that builds (the request then holds
// the new values).
bool runEmbrasureDialog(wxWindow* parent, View2D::EmbrasureDialogRequest& request);
// True on OK; the model then holds the options.
bool runCutEmbrasureParamsDialog(wxWindow* parent, CutEmbrasureParamsDlg& model);

}  // namespace gui
