// The mediator's column, stairs and label dialogs answered with the dialogs'
// own wx views.
#include "model/core/house.h"
#include "model/core/profile_library.h"
#include "ui/dialogs/column_dialogs.h"
#include "ui/dialogs/label_dialogs.h"
#include "ui/dialogs/mediator_dialog_requests.h"
#include "ui/dialogs/stairs_dialog.h"
#include "ui/wx/dialogs/element_dialogs_view.h"
#include "ui/wx/dialogs/label_dialogs_view.h"
#include "ui/wx/dialogs/profile_library_dialog_view.h"

namespace gui {

// The request is written back only after OK. The profile library comes from the current house;
// without a house the model keeps the library it already had.
bool WxMediatorDialogs::editColumn(View2D::ColumnDialogRequest& request)
{
    AddColumnDlg model;
    loadColumnDialog(request, model);
    if (logic_model::House* house = logic_model::currentHouse())
        model.library = house->getProfileLibrary();
    if (!runAddColumnDialog(parent_, model))
        return false;
    storeColumnDialog(model, request);
    return true;
}

// Works on a separate model, so a cancelled dialog never reaches the store step.
bool WxMediatorDialogs::editStairs(View2D::StairsDialogRequest& request)
{
    StairsParamsDlg model;
    loadStairsDialog(request, model);
    if (!runStairsDialog(parent_, model))
        return false;
    storeStairsDialog(model, request);
    return true;
}

bool WxMediatorDialogs::editTextLabel(View2D::TextLabelRequest& request)
{
    // With no label there is nothing to edit, so no window opens and the answer is the same as a
    // cancel.
    if (!request.label)
        return false;
    if (!request.isNew) {
        LabelEditDlg model(*request.label);
        return runLabelEditDialog(parent_, model);
    }
    // The model refers to the caller's label in both cases; a new one also gets the requested
    // point, with z = 0.
    LabelEditDlg model(*request.label, math::geometry3D::Point(request.at.x, request.at.y, 0.0));
    return runLabelEditDialog(parent_, model);
}

}  // namespace gui
