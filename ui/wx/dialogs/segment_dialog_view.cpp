/*
 * Shows one radio button for each kind text and returns the picked kind through an in-out
 * argument. The model holds the choice while the dialog runs, and the caller's variable is written
 * only after OK.
 */
#include "ui/wx/dialogs/segment_dialog_view.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

#include <vector>

#include "platform/wx/wx_ui.h"
#include "ui/dialogs/segment_dialog.h"
#include "ui/wx/common/ok_cancel_buttons.h"

namespace gui {

namespace {

wxString text(const char* utf8) { return wxString::FromUTF8(utf8); }

class SegmentDialogView : public wxDialog {
public:
    SegmentDialogView(wxWindow* parent, AddSegmetnDlg& model)
        : wxDialog(parent, wxID_ANY, text(AddSegmetnDlg::kTitle)), model_(model)
    {
        auto* columns = new wxBoxSizer(wxHORIZONTAL);
        auto* group = new wxStaticBoxSizer(wxVERTICAL, this, text(AddSegmetnDlg::kGroupLabel));
        const std::vector<std::string>& kinds = AddSegmetnDlg::kindTexts();
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            // wxRB_GROUP on the first button alone puts all of them in one group, so just one can
            // be on.
            auto* radio = new wxRadioButton(group->GetStaticBox(), wxID_ANY, platform::fromUtf8(kinds[i]),
                                            wxDefaultPosition, wxDefaultSize, i == 0 ? wxRB_GROUP : 0);
            // The button index doubles as the model's choice number, so the buttons must keep the
            // order of kindTexts().
            radio->SetValue(static_cast<int>(i) == model_.checkedButton());
            // Captures i by value; each click goes to the model at once, so nothing has to be read
            // when OK is pressed.
            radio->Bind(wxEVT_RADIOBUTTON, [this, i](wxCommandEvent&) { model_.choose(static_cast<int>(i)); });
            group->Add(radio, 0, wxALL, 4);
        }
        columns->Add(group, 1, wxALL | wxEXPAND, 6);
        columns->Add(okCancelColumn(this).sizer, 0, wxALL, 6);
        SetSizerAndFit(columns);
    }

private:
    AddSegmetnDlg& model_;
};

}  // namespace

bool runSegmentKindDialog(wxWindow* parent, int& kind)
{
    AddSegmetnDlg model;
    // Preselects before the view is built, because its constructor asks for checkedButton().
    model.choose(kind);
    SegmentDialogView view(parent, model);
    if (view.ShowModal() != wxID_OK)
        return false;
    kind = model.lineKind;
    return true;
}

}  // namespace gui
