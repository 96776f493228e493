/*
 * Makes both buttons in one shared step, then lays them out as a row or a column.
 */
#include "ui/wx/common/ok_cancel_buttons.h"

#include <wx/button.h>
#include <wx/sizer.h>

#include "ui/wx/common/return_presses_default.h"

namespace gui {

namespace {

// The buttons belong to parent at once; the sizer has no owner until the caller adds it to the
// dialog's layout.
OkCancelButtons makeButtons(wxWindow* parent, const OkCancelWords& words, int orientation) {
    OkCancelButtons made;
    made.sizer = new wxBoxSizer(orientation);
    made.ok = new wxButton(parent, words.okId, wxString::FromUTF8(words.ok));
    made.cancel = new wxButton(parent, words.cancelId, wxString::FromUTF8(words.cancel));
    returnConfirms(*made.ok);
    return made;
}

}  // namespace

OkCancelButtons okCancelRow(wxWindow* parent, const OkCancelWords& words) {
    OkCancelButtons row = makeButtons(parent, words, wxHORIZONTAL);
    // The stretching space takes up the spare width and so pushes both buttons to the right end.
    row.sizer->AddStretchSpacer();
    row.sizer->Add(row.ok, 0, wxRIGHT, 6);
    row.sizer->Add(row.cancel);
    return row;
}

OkCancelButtons okCancelColumn(wxWindow* parent, const OkCancelWords& words) {
    OkCancelButtons column = makeButtons(parent, words, wxVERTICAL);
    column.sizer->Add(column.ok, 0, wxEXPAND | wxBOTTOM, 4);
    column.sizer->Add(column.cancel, 0, wxEXPAND);
    return column;
}

}  // namespace gui
