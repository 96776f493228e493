/*
 * Edits a beam profile in a modal dialog: type, name and prefix above a grid of properties that
 * depends on the type. The model produces the properties into a tree, the list is filled from that
 * tree, and the grid window draws the list. Picking another type rebuilds this chain, while name
 * and prefix reach the model only when the apply button is pressed. A cell still being edited has
 * to be finished before either step.
 */
#include "ui/wx/dialogs/beam_profile_dialog_view.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "platform/wx/wx_ui.h"
#include "ui/dialogs/beam_profile_dialog.h"
#include "ui/common/property_list_ctrl.h"
#include "ui/wx/common/tree_grid_window.h"

namespace gui {

namespace {

constexpr int kApplyId = 1139;

wxString text(const char* utf8) { return wxString::FromUTF8(utf8); }

class BeamProfileDialogView : public wxDialog {
public:
    BeamProfileDialogView(wxWindow* parent, BeamProfileParamsDlg& model, const logic_model::ProfileLibrary* library)
        : wxDialog(parent, wxID_ANY, text(BeamProfileParamsDlg::kTitle)), model_(model), library_(library)
    {
        auto* column = new wxBoxSizer(wxVERTICAL);
        auto* head = new wxFlexGridSizer(2, 4, 6);
        head->AddGrowableCol(1);
        head->Add(new wxStaticText(this, wxID_ANY, text("Тип профиля")), 0, wxALIGN_CENTER_VERTICAL);
        type_ = new wxChoice(this, wxID_ANY);
        for (const std::string& t : BeamProfileParamsDlg::typeTexts())
            type_->Append(platform::fromUtf8(t));
        // The model's type is used directly as the list index, so typeTexts() must follow the
        // order of the type values.
        type_->SetSelection(model_.type);
        head->Add(type_, 1, wxEXPAND);
        head->Add(new wxStaticText(this, wxID_ANY, text("Название")), 0, wxALIGN_CENTER_VERTICAL);
        name_ = new wxTextCtrl(this, wxID_ANY, platform::fromUtf8(model_.name), wxDefaultPosition, wxSize(200, -1));
        head->Add(name_, 1, wxEXPAND);
        head->Add(new wxStaticText(this, wxID_ANY, text("Префикс")), 0, wxALIGN_CENTER_VERTICAL);
        prefix_ = new wxTextCtrl(this, wxID_ANY, platform::fromUtf8(model_.prefix));
        head->Add(prefix_, 1, wxEXPAND);
        column->Add(head, 0, wxEXPAND | wxALL, 8);

        // The property list: columns of 150 and 100 pixels.
        list_.setColumnWidth(0, 150);
        list_.setColumnWidth(1, 100);
        rows_ = new TreeGridWindow(this, list_, wxSize(270, 150));
        column->Add(rows_, 1, wxEXPAND | wxLEFT | wxRIGHT, 8);

        auto* buttons = new wxBoxSizer(wxHORIZONTAL);
        buttons->AddStretchSpacer();
        auto* applyButton = new wxButton(this, kApplyId, text("Применить"));
        buttons->Add(applyButton, 0, wxRIGHT, 6);
        buttons->Add(new wxButton(this, wxID_CANCEL, text("Отмена")));
        column->Add(buttons, 0, wxEXPAND | wxALL, 8);
        SetSizer(column);
        // Has to come after rows_ is created, because buildRows() ends by refreshing that window.
        buildRows();

        // Enter must not close the dialog: no button is the affirmative one.
        SetAffirmativeId(wxID_NONE);
        type_->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
            // A refused cell text is dropped: the rows are about to change.
            if (!rows_->finishEditor(true))
                rows_->finishEditor(false);
            // Only the index equal to TypeBar gives TypeBar; every other selection becomes
            // TypeLog.
            model_.type = type_->GetSelection() == BeamProfileParamsDlg::TypeBar ? BeamProfileParamsDlg::TypeBar
                                                                                 : BeamProfileParamsDlg::TypeLog;
            buildRows();
        });
        Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { apply(); }, kApplyId);
        // Return presses the focused button; typed into an edit it does nothing.
        applyButton->SetFocus();
    }

private:
    // The property rows of the model, for the selected type.
    void buildRows()
    {
        // The order matters: the list's rows point at items of the tree, so they go before
        // buildItems changes it. The window is refreshed last, once the list is complete again.
        list_.deleteAll();
        model_.buildItems(tree_);
        list_.fill(tree_);
        rows_->refresh();
    }

    void apply()
    {
        // Name and prefix are stored before the open cell is checked, so they stay in the model
        // even if the cell is refused. The dialog then remains open, as it does when the model's
        // apply() answers false.
        model_.name = platform::toUtf8(name_->GetValue());
        model_.prefix = platform::toUtf8(prefix_->GetValue());
        if (!rows_->finishEditor(true))
            return;
        if (model_.apply(library_))
            EndModal(wxID_OK);
    }

    BeamProfileParamsDlg& model_;
    const logic_model::ProfileLibrary* library_;
    wxChoice* type_ = nullptr;
    wxTextCtrl* name_ = nullptr;
    wxTextCtrl* prefix_ = nullptr;
    // The list's rows point at the tree's items: the tree outlives them.
    PropertyItemTree tree_;
    PropertyListCtrl list_;
    TreeGridWindow* rows_ = nullptr;
};

}  // namespace

bool runBeamProfileDialog(wxWindow* parent, BeamProfileParamsDlg& model, const logic_model::ProfileLibrary* library)
{
    // The caller's model takes a new type as soon as it is picked, so an unchanged type cannot be
    // assumed after false; only true says that apply() succeeded.
    BeamProfileDialogView view(parent, model, library);
    return view.ShowModal() == wxID_OK;
}

}  // namespace gui
