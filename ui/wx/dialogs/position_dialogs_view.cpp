/*
 * Asks for an exact position or a grid step in small modal windows, and answers the editors' other
 * questions by passing them to dialogs defined elsewhere. Each window works on a model that checks
 * the input: OK closes it only when the model confirms, otherwise it stays open with the entry to
 * correct. The run functions copy the caller's values into a local model and copy them back only
 * after OK, so cancelling changes nothing. The remaining editor methods hand an answer function
 * the request and a callback that shows the view.
 */
#include "ui/wx/dialogs/position_dialogs_view.h"

#include "model/core/house.h"
#include "platform/wx/wx_ui.h"
#include "ui/dialogs/column_dialog_answers.h"
#include "ui/dialogs/column_dialogs.h"
#include "ui/dialogs/element_dialog_answers.h"
#include "ui/dialogs/embrasure_dialog.h"
#include "ui/dialogs/position_dialogs.h"
#include "ui/dialogs/stairs_dialog.h"
#include "ui/wx/dialogs/element_dialogs_view.h"
#include "ui/wx/dialogs/embrasure_dialog_view.h"
#include "ui/wx/common/field_leave_checks.h"
#include "ui/wx/common/refused_field.h"
#include "ui/wx/common/ok_cancel_buttons.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <array>

namespace gui {

namespace {

// Labels are UTF-8 literals; building a wxString straight from char* would decode them by the
// current locale and could garble the Cyrillic.
wxString text(const char* utf8) {
    return wxString::FromUTF8(utf8);
}

// One row of a group: "label edit unit".
wxTextCtrl* addField(wxWindow* parent, wxSizer* rows, const char* label, const char* unit) {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    // The fixed label width makes the edits of a group start at the same x, whatever the label
    // says.
    row->Add(new wxStaticText(parent, wxID_ANY, text(label), wxDefaultPosition, wxSize(40, -1)), 0,
             wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    auto* edit = new wxTextCtrl(parent, wxID_ANY, wxString(), wxDefaultPosition, wxSize(90, -1));
    row->Add(edit, 0, wxALIGN_CENTER_VERTICAL);
    row->Add(new wxStaticText(parent, wxID_ANY, text(unit)), 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 4);
    rows->Add(row, 0, wxALL, 3);
    return edit;
}

// Four linked fields over one model: typing in one passes its text to the model, and the other
// three are then redrawn from what the model holds. The edits are indexed by the model's Field
// values, so the loops over 0 to 3 rely on that enum covering exactly this range.
class GetPositionDialogView : public wxDialog {
public:
    GetPositionDialogView(wxWindow* parent, GetPositionDlg& model)
        : wxDialog(parent, wxID_ANY, text("Введите точные значения")), model_(model) {
        auto* columns = new wxBoxSizer(wxHORIZONTAL);
        auto* groups = new wxBoxSizer(wxVERTICAL);
        auto* cartesian = new wxStaticBoxSizer(wxVERTICAL, this, text("Декартовы координаты"));
        edits_[GetPositionDlg::FieldDX] = addField(cartesian->GetStaticBox(), cartesian, "dX =", "мм");
        edits_[GetPositionDlg::FieldDY] = addField(cartesian->GetStaticBox(), cartesian, "dY =", "мм");
        auto* polar = new wxStaticBoxSizer(wxVERTICAL, this, text("Полярные координаты"));
        edits_[GetPositionDlg::FieldA] = addField(polar->GetStaticBox(), polar, "а =", "градусов");
        edits_[GetPositionDlg::FieldR] = addField(polar->GetStaticBox(), polar, "R =", "мм");
        groups->Add(cartesian, 0, wxEXPAND | wxBOTTOM, 4);
        groups->Add(polar, 0, wxEXPAND);
        columns->Add(groups, 1, wxALL, 6);
        columns->Add(okCancelColumn(this).sizer, 0, wxALL, 6);
        SetSizerAndFit(columns);

        // The model is prepared and shown before the handlers are bound, so filling the fields is
        // not taken for typing.
        model_.initDialog();
        showTexts();
        // Typing starts in dX with its text selected.
        edits_[GetPositionDlg::FieldDX]->SetFocus();
        edits_[GetPositionDlg::FieldDX]->SelectAll();
        for (int field = 0; field < 4; ++field) {
            // ChangeValue sends no event, so only the user's typing counts.
            edits_[field]->Bind(wxEVT_TEXT, [this, field](wxCommandEvent&) {
                // The model gets the raw text after every keystroke, including half-typed numbers.
                // The field's own index is passed on so that it is left out of the redraw.
                model_.onTextChanged(static_cast<GetPositionDlg::Field>(field),
                                     platform::toUtf8(edits_[field]->GetValue()));
                showTexts(field);
            });
            // The check runs through the model when the user leaves the field, and the same
            // checks_ object is asked again when OK confirms.
            checks_.watch(edits_[field],
                          [this, field] { return model_.leaveField(static_cast<GetPositionDlg::Field>(field)); });
        }
        // Without Skip() the default OK handling does not run, so a refused confirm() keeps the
        // window open. The edits are then passed in Field order along with the field the model
        // refused.
        Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
            if (checks_.ask([this] { return model_.confirm(); })) {
                EndModal(wxID_OK);
                return;
            }
            showRefusedField(std::vector<wxTextCtrl*>(edits_.begin(), edits_.end()), model_.refusedField());
        }, wxID_OK);
    }

private:
    // Every field but the one being typed in.
    void showTexts(int typing = -1) {
        // With the default of -1 no index matches, so all four are refreshed. Rewriting the field
        // being typed in would disturb its caret and unfinished text.
        for (int field = 0; field < 4; ++field) {
            if (field == typing)
                continue;
            const wxString value = platform::fromUtf8(model_.text(static_cast<GetPositionDlg::Field>(field)));
            // An unchanged field is left alone, which keeps its caret and selection.
            if (edits_[field]->GetValue() != value)
                edits_[field]->ChangeValue(value);
        }
    }

    GetPositionDlg& model_;
    FieldLeaveChecks checks_;
    std::array<wxTextCtrl*, 4> edits_{};
};

// One edit for the step. The model judges the text as typed, and this window only decides whether
// to close or to let the user try again.
class GridDialogView : public wxDialog {
public:
    GridDialogView(wxWindow* parent, GridDlg& model) : wxDialog(parent, wxID_ANY, text("Шаг сетки")), model_(model) {
        auto* columns = new wxBoxSizer(wxHORIZONTAL);
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        row->Add(new wxStaticText(this, wxID_ANY, text("Шаг сетки:")), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
        edit_ = new wxTextCtrl(this, wxID_ANY, platform::fromUtf8(model_.stepText()), wxDefaultPosition,
                               wxSize(100, -1));
        row->Add(edit_, 0, wxALIGN_CENTER_VERTICAL);
        row->Add(new wxStaticText(this, wxID_ANY, text("мм")), 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 4);
        columns->Add(row, 1, wxALL | wxALIGN_CENTER_VERTICAL, 8);
        columns->Add(okCancelColumn(this).sizer, 0, wxALL, 6);
        SetSizerAndFit(columns);
        Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
            if (model_.confirm(platform::toUtf8(edit_->GetValue()))) {
                EndModal(wxID_OK);
                return;
            }
            // Refused text is selected whole, so the next keystroke replaces it.
            edit_->SetFocus();
            edit_->SelectAll();
        }, wxID_OK);
    }

private:
    GridDlg& model_;
    wxTextCtrl* edit_ = nullptr;
};

}  // namespace

// dx and dy serve as both the starting values and the result. The model is declared before the
// view because the view keeps a reference to it.
bool runGetPositionDialog(wxWindow* parent, double& dx, double& dy) {
    GetPositionDlg model;
    model.dX = dx;
    model.dY = dy;
    GetPositionDialogView view(parent, model);
    if (view.ShowModal() != wxID_OK)
        return false;
    dx = model.dX;
    dy = model.dY;
    return true;
}

// Same scheme as the position dialog: step is overwritten only after OK.
bool runGridDialog(wxWindow* parent, double& step) {
    GridDlg model;
    model.step = step;
    GridDialogView view(parent, model);
    if (view.ShowModal() != wxID_OK)
        return false;
    step = model.step;
    return true;
}

bool WxEditorDialogs::askPosition(double& dx, double& dy) {
    return runGetPositionDialog(parent_, dx, dy);
}

bool WxEditorDialogs::askSegmentKind(int& kind) {
    // Calling an empty std::function would throw, hence the test; kind is untouched in that case.
    return segmentKindDialog ? segmentKindDialog(kind) : false;
}

bool WxEditorDialogs::askNewColumn(model_editor::ColumnRequest& request) {
    // Without a current house the answer function gets a null library instead of the question
    // being dropped here.
    logic_model::House* house = logic_model::currentHouse();
    return answerNewColumn(request, house ? house->getProfileLibrary() : nullptr,
                           [this](AddColumnDlg& model) { return runAddColumnDialog(parent_, model); });
}

bool WxEditorDialogs::askStairs(logic_model::Stairs& stairs, int& level) {
    // The callback only lends the parent window to the view; moving values between stairs, level
    // and the model is left to the answer function.
    return answerNewStairs(stairs, level, [this](StairsParamsDlg& model) { return runStairsDialog(parent_, model); });
}

bool WxEditorDialogs::askColumnOnWall(model_editor::ColumnOnWallRequest& request) {
    return answerColumnOnWall(request,
                              [this](ColumnParamsOnWallDlg& model) { return runColumnOnWallDialog(parent_, model); });
}

bool WxEditorDialogs::askOpeningCut(logic_model::OpeningCutParams& params) {
    return answerOpeningCut(params,
                            [this](CutEmbrasureParamsDlg& model) { return runCutEmbrasureParamsDialog(parent_, model); });
}

}  // namespace gui
