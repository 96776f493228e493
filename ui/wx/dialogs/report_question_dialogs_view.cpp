/*
 * Runs two small modal dialogs over their models and returns true only when they end with wxID_OK.
 * The range dialog is a Form that leaves judging the typed text to the model's confirm. The other
 * is laid out by hand with a button for each choice, and a press stores that choice in the model
 * before the dialog ends.
 */
#include "ui/wx/dialogs/report_question_dialogs_view.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "ui/dialogs/small_element_dialogs.h"
#include "ui/wx/dialogs/dialog_form.h"

namespace gui {

bool runEditStoreyBoundsDialog(wxWindow* parent, EditStoreyBoundsDlg& model) {
    model.initDialog();
    Form form(parent, EditStoreyBoundsDlg::kTitle);
    wxTextCtrl* first = form.field("Номер начального ряда:", std::to_string(model.first), nullptr);
    wxTextCtrl* last = form.field("Номер конечного ряда:", std::to_string(model.last), nullptr);
    // The callback gives -1 for accepted text, otherwise the index of the refused field in the
    // order added. max turns a badField of -1 into 0, because -1 would read as acceptance.
    form.finish([&] { return model.confirm(utf8(first), utf8(last)) ? -1 : std::max(0, model.badField()); });
    return form.ShowModal() == wxID_OK;
}

bool runCreateAllDialog(wxWindow* parent, CCreateAllDialog& model) {
    wxDialog dialog(parent, wxID_ANY, text(CCreateAllDialog::kTitle));
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* message = new wxStaticText(&dialog, wxID_ANY, text(CCreateAllDialog::kText));
    message->Wrap(360);
    column->Add(message, 0, wxALL, 10);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->AddStretchSpacer();
    const std::array<std::pair<int, CCreateAllDialog::Choice>, 4> choices = {
        {{create_all_ids::Replace, CCreateAllDialog::Replace},
         {create_all_ids::ReplaceAll, CCreateAllDialog::ReplaceAll},
         {create_all_ids::Keep, CCreateAllDialog::Keep},
         {create_all_ids::KeepAll, CCreateAllDialog::KeepAll}}};
    // Runs parallel to choices: label i belongs to id and choice i, so both arrays must be changed
    // together.
    const std::array<const char*, 4> labels = {"Заменить", "Заменить для всех", "Сохранить", "Сохранить для всех"};
    for (std::size_t i = 0; i < choices.size(); ++i) {
        auto* button = new wxButton(&dialog, choices[i].first, text(labels[i]));
        // The two "...для всех" buttons stay hidden.
        button->Show(choices[i].first == create_all_ids::Replace || choices[i].first == create_all_ids::Keep);
        buttons->Add(button, 0, wxRIGHT, 6);
        // A separate copy for each pass, captured by value, so each button keeps its own choice
        // after the loop ends.
        const CCreateAllDialog::Choice choice = choices[i].second;
        dialog.Bind(wxEVT_BUTTON, [&dialog, &model, choice](wxCommandEvent&) {
            model.choose(choice);
            dialog.EndModal(wxID_OK);
        }, choices[i].first);
    }
    // Needs no Bind: wxDialog itself ends with wxID_CANCEL for this id, and the function returns
    // false.
    buttons->Add(new wxButton(&dialog, wxID_CANCEL, text("Отмена")));
    column->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
    dialog.SetSizerAndFit(column);
    return dialog.ShowModal() == wxID_OK;
}

}  // namespace gui
