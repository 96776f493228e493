/*
 * Edits a beam profile model in a modal dialog. Type, name and prefix have fixed controls, while
 * the rows below depend on the type and are rebuilt from the model when another type is chosen.
 * Typed text stays in the controls until readRows or apply copies it over, so a rebuild has to
 * follow a read. The apply button ends the dialog only once the model accepts the values.
 */
#include "ui/wx/beam_profile_dialog_view.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <utility>
#include <vector>

#include "platform/wx/wx_ui.h"
#include "ui/beam_profile_dialog.h"

namespace gui {

namespace {

constexpr int kApplyId = 1139;

// The captions are UTF-8 literals; a plain wxString conversion would read them in the current
// locale's encoding.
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
        // The type's value serves as the index into typeTexts, so both must keep the same order.
        type_->SetSelection(model_.type);
        head->Add(type_, 1, wxEXPAND);
        head->Add(new wxStaticText(this, wxID_ANY, text("Название")), 0, wxALIGN_CENTER_VERTICAL);
        name_ = new wxTextCtrl(this, wxID_ANY, platform::fromUtf8(model_.name), wxDefaultPosition, wxSize(200, -1));
        head->Add(name_, 1, wxEXPAND);
        head->Add(new wxStaticText(this, wxID_ANY, text("Префикс")), 0, wxALIGN_CENTER_VERTICAL);
        prefix_ = new wxTextCtrl(this, wxID_ANY, platform::fromUtf8(model_.prefix));
        head->Add(prefix_, 1, wxEXPAND);
        column->Add(head, 0, wxEXPAND | wxALL, 8);

        // The rows get a panel of their own, so buildRows can destroy them all without touching
        // the fixed controls.
        rowsPanel_ = new wxPanel(this, wxID_ANY);
        rowsPanel_->SetSizer(new wxFlexGridSizer(2, 4, 6));
        column->Add(rowsPanel_, 1, wxEXPAND | wxLEFT | wxRIGHT, 8);

        auto* buttons = new wxBoxSizer(wxHORIZONTAL);
        buttons->AddStretchSpacer();
        auto* applyButton = new wxButton(this, kApplyId, text("Применить"));
        buttons->Add(applyButton, 0, wxRIGHT, 6);
        buttons->Add(new wxButton(this, wxID_CANCEL, text("Отмена")));
        column->Add(buttons, 0, wxEXPAND | wxALL, 8);
        SetSizer(column);
        // Must follow SetSizer: buildRows reaches the dialog's sizer through GetSizer.
        buildRows();

        // Enter must not close the dialog: no button is the affirmative one.
        SetAffirmativeId(wxID_NONE);
        type_->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
            // Saves the old type's rows first; buildRows destroys their edits, and text not yet
            // read would be lost.
            readRows();
            model_.type = type_->GetSelection() == BeamProfileParamsDlg::TypeBar ? BeamProfileParamsDlg::TypeBar
                                                                                 : BeamProfileParamsDlg::TypeLog;
            buildRows();
        });
        Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { apply(); }, kApplyId);
        // Return presses the focused button; typed into an edit it does nothing.
        applyButton->SetFocus();
    }

private:
    // One label and edit per row of the model, for the selected type.
    void buildRows()
    {
        rowsPanel_->DestroyChildren();
        wxSizer* grid = rowsPanel_->GetSizer();
        // The windows are already destroyed, so the grid only drops what it still lists and
        // deletes no window.
        grid->Clear(false);
        // These pointers now point at destroyed edits; readRows must not meet them.
        edits_.clear();
        for (const BeamProfileParamsDlg::Row& row : model_.rows()) {
            grid->Add(new wxStaticText(rowsPanel_, wxID_ANY, platform::fromUtf8(row.label)), 0,
                      wxALIGN_CENTER_VERTICAL);
            auto* edit = new wxTextCtrl(rowsPanel_, wxID_ANY, platform::fromUtf8(model_.valueText(row.field)),
                                        wxDefaultPosition, wxSize(100, -1));
            grid->Add(edit, 0);
            edits_.emplace_back(row.field, edit);
        }
        // Another type may bring other rows, so the dialog is refitted and its smallest size set
        // anew.
        GetSizer()->SetSizeHints(this);
        Layout();
    }

    // Covers the rows only; name and prefix are read in apply.
    void readRows()
    {
        for (const auto& [field, edit] : edits_)
            model_.setValueText(field, platform::toUtf8(edit->GetValue()));
    }

    // Writes all the typed text into the model before asking it; a refusal keeps the dialog open
    // with the text as typed.
    void apply()
    {
        model_.name = platform::toUtf8(name_->GetValue());
        model_.prefix = platform::toUtf8(prefix_->GetValue());
        readRows();
        if (model_.apply(library_))
            EndModal(wxID_OK);
    }

    // Belongs to the caller and must outlive the dialog.
    BeamProfileParamsDlg& model_;
    const logic_model::ProfileLibrary* library_;
    wxChoice* type_ = nullptr;
    wxTextCtrl* name_ = nullptr;
    wxTextCtrl* prefix_ = nullptr;
    wxPanel* rowsPanel_ = nullptr;
    // Pairs each shown row's field with its edit; rowsPanel_ owns the edits.
    std::vector<std::pair<BeamProfileParamsDlg::Field, wxTextCtrl*>> edits_;
};

}  // namespace

// Returns true only after the model accepted the values. On false the model may still differ from
// before, since choosing a type writes to it at once.
bool runBeamProfileDialog(wxWindow* parent, BeamProfileParamsDlg& model, const logic_model::ProfileLibrary* library)
{
    BeamProfileDialogView view(parent, model, library);
    return view.ShowModal() == wxID_OK;
}

}  // namespace gui
