#pragma once
// What the mediator's column, stairs and label requests put into the dialog
// models and read back from them, without a toolkit: the wx answers of the
// mediator's dialogs run the dialogs between the two.
#include "mediator2d/mediator_dialogs.h"

namespace gui {

class AddColumnDlg;
class StairsParamsDlg;

// An existing column: its plan position, height, base height and profile.
void loadColumnDialog(const View2D::ColumnDialogRequest& request, AddColumnDlg& model);
void storeColumnDialog(const AddColumnDlg& model, View2D::ColumnDialogRequest& request);

// Existing stairs: the type is fixed.
void loadStairsDialog(const View2D::StairsDialogRequest& request, StairsParamsDlg& model);
void storeStairsDialog(const StairsParamsDlg& model, View2D::StairsDialogRequest& request);

// The label's text through the input box "Текст надписи:", until the label
// dialog takes over. A new label is first given the new-label look (black
// "Arial" 16, no style, aligned left and bottom); on OK it stands at the
// point. An empty text ends as a cancel.
bool askTextLabel(View2D::TextLabelRequest& request);

}  // namespace gui
