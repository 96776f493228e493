/*
 * Builds simple label, edit and unit dialogs and converts text between UTF-8 and wx strings for
 * them. A form is created, gets its fields one by one, and is completed by finish(), which adds
 * the buttons, sizes the window and connects the confirm callback. The order in which fields are
 * added gives the indexes that the callback answers with.
 */
#include "ui/wx/dialogs/dialog_form.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <utility>

#include "platform/wx/wx_ui.h"
#include "ui/wx/common/ok_cancel_buttons.h"
#include "ui/wx/common/refused_field.h"

namespace gui {

wxString text(const char* utf8) {
    return wxString::FromUTF8(utf8);
}
wxString text(const std::string& utf8) {
    return platform::fromUtf8(utf8);
}
std::string utf8(const wxTextCtrl* edit) {
    return platform::toUtf8(edit->GetValue());
}

wxChoice* choiceOf(wxWindow* parent, const std::vector<std::string>& entries, int selected) {
    auto* choice = new wxChoice(parent, wxID_ANY);
    for (const std::string& entry : entries)
        choice->Append(text(entry));
    // With three entries only 0 to 2 are applied; -1 or 3 leaves the list without a selection.
    if (selected >= 0 && selected < static_cast<int>(entries.size()))
        choice->SetSelection(selected);
    return choice;
}

Form::Form(wxWindow* parent, const char* title) : wxDialog(parent, wxID_ANY, text(title)) {
    column_ = new wxBoxSizer(wxVERTICAL);
    grid_ = new wxFlexGridSizer(3, 4, 6);
    column_->Add(grid_, 0, wxALL, 8);
}

wxTextCtrl* Form::field(const char* label, const std::string& value, const char* unit, Kind kind, wxWindow* box,
                        wxFlexGridSizer* grid) {
    // The box only sets the parent window and the grid only the layout, so a field inside a box
    // normally needs both.
    wxWindow* parent = box ? box : this;
    wxFlexGridSizer* into = grid ? grid : grid_;
    into->Add(new wxStaticText(parent, wxID_ANY, text(label)), 0, wxALIGN_CENTER_VERTICAL);
    // Plain edits hold names such as "Перекрытие №12", whole.
    auto* edit = new wxTextCtrl(parent, wxID_ANY, text(value), wxDefaultPosition,
                                wxSize(kind == Plain ? 160 : 90, -1), kind == Plain ? 0 : wxTE_RIGHT);
    into->Add(edit, 0, wxALIGN_CENTER_VERTICAL);
    // The unit cell is added even when empty, because the grid has three columns and a missing
    // cell would shift all later fields.
    into->Add(new wxStaticText(parent, wxID_ANY, unit ? text(unit) : wxString()), 0, wxALIGN_CENTER_VERTICAL);
    // The position here is the field's index: the third call to field() is focused by the answer
    // 2.
    edits_.push_back(edit);
    return edit;
}

void Form::finish(std::function<int()> confirm, const char* okLabel, int okId, const char* cancelLabel,
                  int cancelId) {
    OkCancelWords words;
    words.ok = okLabel;
    words.cancel = cancelLabel;
    words.okId = okId;
    words.cancelId = cancelId;
    column_->Add(okCancelRow(this, words).sizer, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
    SetSizerAndFit(column_);
    confirmOrShowRefused(*this, okId, std::move(confirm), edits_);
    // wxDialog closes by itself only for wxID_CANCEL, so another cancel id needs its own handler.
    if (cancelId != wxID_CANCEL)
        Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_CANCEL); }, cancelId);
}

void Form::onlyButtonsClose(bool closeBoxCancels) {
    SetAffirmativeId(wxID_NONE);
    SetEscapeId(wxID_NONE);
    Bind(wxEVT_CLOSE_WINDOW, [this, closeBoxCancels](wxCloseEvent& event) {
        if (closeBoxCancels)
            EndModal(wxID_CANCEL);
        else
            event.Veto();
    });
}

}  // namespace gui
