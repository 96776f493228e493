/*
 * Shows three modal wx dialogs over models that hold the state: one with matching groups for the
 * two ends of a beam, and two made from one template of millimetre fields. In the beam dialog a
 * handler passes the user's action to the model at once, and controls that depend on it are
 * redrawn from the model. The field dialogs hand their texts over together when OK is pressed. In
 * both, initDialog runs before model data is shown, and OK closes the dialog only when the model
 * agrees.
 */
#include "ui/wx/dialogs/beam_ends_dialog_view.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <array>

#include "platform/wx/wx_ui.h"
#include "ui/dialogs/beam_ends_dialog.h"
#include "ui/wx/common/choice_entries.h"
#include "ui/wx/common/field_leave_checks.h"
#include "ui/wx/common/refused_field.h"
#include "ui/wx/common/ok_cancel_buttons.h"

namespace gui {

namespace {

wxString text(const char* utf8) {
    return wxString::FromUTF8(utf8);
}

class BeamEndsDialogView : public wxDialog {
public:
    BeamEndsDialogView(wxWindow* parent, BeamEndsDlg& model)
        : wxDialog(parent, wxID_ANY, text(BeamEndsDlg::kTitle)), model_(model) {
        auto* column = new wxBoxSizer(wxVERTICAL);
        auto* groups = new wxBoxSizer(wxHORIZONTAL);
        // makeSide fills controls_[side], so both groups must exist before the loop below reads
        // those pointers. The enum values also index a two-element array and must therefore be 0
        // and 1.
        groups->Add(makeSide(BeamEndsDlg::Left, "Левый торец"), 1, wxEXPAND | wxRIGHT, 6);
        groups->Add(makeSide(BeamEndsDlg::Right, "Правый торец"), 1, wxEXPAND);
        column->Add(groups, 1, wxEXPAND | wxALL, 8);
        // Return applies what was typed, as OK does: the value typed last is
        // checked first.
        OkCancelWords words;
        // The button in the row and the handler bound below must share this id, or a click would
        // not reach confirm().
        words.okId = kOkId;
        column->Add(okCancelRow(this, words).sizer, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
        SetSizerAndFit(column);
        Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
            if (!checks_.ask([this] { return model_.confirm(); })) {
                showRefused();
                return;
            }
            model_.apply();
            EndModal(wxID_OK);
        }, kOkId);
        // The model is prepared only now, after the handlers are bound. SetSelection and
        // ChangeValue raise no events, so filling the controls does not send the shown values back
        // as if the user had entered them.
        model_.initDialog();
        for (auto side : {BeamEndsDlg::Left, BeamEndsDlg::Right}) {
            controls_[side].kind->SetSelection(model_.kindSelection(side));
            showSide(side);
            checks_.watch(controls_[side].value, [this, side] { return model_.leaveValue(side); });
        }
    }

private:
    static constexpr int kOkId = 1350;

    void showRefused() {
        // An answer that names neither side leaves the focus where it is.
        const int side = model_.refusedField();
        if (side == BeamEndsDlg::Left || side == BeamEndsDlg::Right)
            showRefusedField(controls_[side].value);
    }

    // The pointers are not owned: wx deletes the controls together with their parent window.
    struct SideControls {
        wxChoice* kind = nullptr;
        wxListBox* params = nullptr;
        wxTextCtrl* value = nullptr;
        wxChoice* cutType = nullptr;
        wxCheckBox* flatCut = nullptr;
        wxButton* flatCutParams = nullptr;
        wxChoice* flatCutSide = nullptr;
    };

    wxSizer* makeSide(BeamEndsDlg::Side side, const char* title) {
        auto* box = new wxStaticBoxSizer(wxVERTICAL, this, text(title));
        wxWindow* parent = box->GetStaticBox();
        SideControls& c = controls_[side];
        c.kind = new wxChoice(parent, wxID_ANY);
        for (const std::string& entry : BeamEndsDlg::kindTexts())
            c.kind->Append(platform::fromUtf8(entry));
        box->Add(c.kind, 0, wxEXPAND | wxALL, 4);
        box->Add(new wxStaticText(parent, wxID_ANY, text("Параметры:")), 0, wxLEFT | wxRIGHT, 4);
        c.params = new wxListBox(parent, wxID_ANY, wxDefaultPosition, wxSize(200, 90));
        box->Add(c.params, 1, wxEXPAND | wxALL, 4);
        box->Add(new wxStaticText(parent, wxID_ANY, text("Значение параметра:")), 0, wxLEFT | wxRIGHT, 4);
        c.value = new wxTextCtrl(parent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize);
        box->Add(c.value, 0, wxEXPAND | wxALL, 4);
        box->Add(new wxStaticText(parent, wxID_ANY, text("Тип выреза:")), 0, wxLEFT | wxRIGHT, 4);
        c.cutType = new wxChoice(parent, wxID_ANY);
        box->Add(c.cutType, 0, wxEXPAND | wxALL, 4);
        c.flatCut = new wxCheckBox(parent, wxID_ANY, text("Лыска под наличник"));
        box->Add(c.flatCut, 0, wxALL, 4);
        c.flatCutParams = new wxButton(parent, wxID_ANY, text("Параметры лыски"));
        box->Add(c.flatCutParams, 0, wxALL, 4);
        box->Add(new wxStaticText(parent, wxID_ANY, text("Тип лыски:")), 0, wxLEFT | wxRIGHT, 4);
        c.flatCutSide = new wxChoice(parent, wxID_ANY);
        box->Add(c.flatCutSide, 0, wxEXPAND | wxALL, 4);

        c.kind->Bind(wxEVT_CHOICE, [this, side](wxCommandEvent&) {
            // The entry is read before the list is put back, because GetSelection would then give
            // the old one. With kind 1 in the model and an unaccepted value in the edit, picking 2
            // keeps entry = 2, shows 1 again and hands refuseLater a call that carries the 2.
            const int entry = controls_[side].kind->GetSelection();
            if (!model_.valueTaken(side)) {
                controls_[side].kind->SetSelection(model_.kindSelection(side));
                checks_.refuseLater(controls_[side].value,
                                    [this, side, entry] { return model_.selectKind(side, entry); });
                return;
            }
            // Another kind can change the parameters, the value and the cut types, so the whole
            // side is shown again.
            model_.selectKind(side, entry);
            showSide(side);
        });
        c.params->Bind(wxEVT_LISTBOX, [this, side](wxCommandEvent&) {
            // Same order as for the kind: the clicked line is kept first, then showParams puts the
            // model's own selection back.
            const int line = controls_[side].params->GetSelection();
            if (!model_.valueTaken(side)) {
                showParams(side);
                checks_.refuseLater(controls_[side].value,
                                    [this, side, line] { return model_.selectParam(side, line); });
                return;
            }
            model_.selectParam(side, line);
            showParams(side);
            // ChangeValue raises no wxEVT_TEXT, so the value just loaded is not written back
            // through setValueText.
            controls_[side].value->ChangeValue(platform::fromUtf8(model_.valueText(side)));
        });
        c.value->Bind(wxEVT_TEXT, [this, side](wxCommandEvent&) {
            // Runs on each text change. Only the parameter list is refreshed; the edit itself is
            // left alone, which keeps the caret where the user is typing.
            model_.setValueText(side, platform::toUtf8(controls_[side].value->GetValue()));
            showParams(side);
        });
        c.cutType->Bind(wxEVT_CHOICE, [this, side](wxCommandEvent&) {
            model_.selectCutType(side, controls_[side].cutType->GetSelection());
        });
        c.flatCutSide->Bind(wxEVT_CHOICE, [this, side](wxCommandEvent&) {
            model_.selectFlatCutSide(side, controls_[side].flatCutSide->GetSelection());
        });
        c.flatCut->Bind(wxEVT_CHECKBOX, [this, side](wxCommandEvent&) {
            model_.setFlatCut(side, controls_[side].flatCut->GetValue());
            showFlatCut(side);
        });
        c.flatCutParams->Bind(wxEVT_BUTTON, [this, side](wxCommandEvent&) {
            model_.editFlatCutParams(side, [this] { runFlatCutParamsDialog(this); });
        });
        return box;
    }

    void showParams(BeamEndsDlg::Side side) {
        SideControls& c = controls_[side];
        const auto& lines = model_.paramLines(side);
        // With an unchanged number of lines, only texts that differ are replaced: if one of five
        // lines changed, there is one SetString. Another count empties and refills the list, which
        // also loses its selection.
        if (static_cast<int>(c.params->GetCount()) != static_cast<int>(lines.size())) {
            c.params->Clear();
            for (const std::string& line : lines)
                c.params->Append(platform::fromUtf8(line));
        } else {
            for (unsigned i = 0; i < lines.size(); ++i) {
                if (platform::toUtf8(c.params->GetString(i)) != lines[i])
                    c.params->SetString(i, platform::fromUtf8(lines[i]));
            }
        }
        // A negative selection is not applied, so the list then keeps whatever highlight it has.
        if (model_.paramSelection(side) >= 0)
            c.params->SetSelection(model_.paramSelection(side));
    }

    void showFlatCut(BeamEndsDlg::Side side) {
        SideControls& c = controls_[side];
        fillChoice(c.flatCutSide, BeamEndsDlg::flatCutSideTexts(), model_.flatCutSideSelection(side));
        c.flatCut->SetValue(model_.flatCutChecked(side));
        c.flatCutSide->Enable(model_.flatCutControlsEnabled(side));
        c.flatCutParams->Enable(model_.flatCutControlsEnabled(side));
    }

    void showSide(BeamEndsDlg::Side side) {
        SideControls& c = controls_[side];
        // Emptying first makes showParams refill the list even when the new kind has as many lines
        // as the old one. Otherwise, with no parameter selected in the model, the old highlight
        // would stay.
        c.params->Clear();
        showParams(side);
        c.value->ChangeValue(platform::fromUtf8(model_.valueText(side)));
        fillChoice(c.cutType, model_.cutTypeTexts(side), model_.cutTypeSelection(side));
        c.cutType->Enable(model_.cutTypeEnabled(side));
        showFlatCut(side);
    }

    BeamEndsDlg& model_;
    FieldLeaveChecks checks_;
    std::array<SideControls, 2> controls_;
};

// A column of labelled edits with OK and Отмена; OK asks the model, which
// answers the field to focus when it refused one.
template <class Model, std::size_t N>
class ProjectFieldsDialogView : public wxDialog {
public:
    ProjectFieldsDialogView(wxWindow* parent, Model& model, const std::array<const char*, N>& labels)
        : wxDialog(parent, wxID_ANY, text(Model::kTitle)), model_(model) {
        // The edits below take their first texts from the model, so it has to be initialised
        // before they are created.
        model_.initDialog();
        auto* column = new wxBoxSizer(wxVERTICAL);
        auto* grid = new wxFlexGridSizer(3, 4, 6);
        for (std::size_t i = 0; i < N; ++i) {
            grid->Add(new wxStaticText(this, wxID_ANY, text(labels[i])), 0, wxALIGN_CENTER_VERTICAL);
            edits_[i] = new wxTextCtrl(this, wxID_ANY, platform::fromUtf8(model_.texts[i]), wxDefaultPosition,
                                       wxSize(80, -1), wxTE_RIGHT);
            grid->Add(edits_[i], 0);
            grid->Add(new wxStaticText(this, wxID_ANY, text("мм")), 0, wxALIGN_CENTER_VERTICAL);
        }
        column->Add(grid, 0, wxALL, 8);
        column->Add(okCancelRow(this).sizer, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
        SetSizerAndFit(column);
        Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
            // All texts are stored before confirm() runs, so it judges the complete set. A
            // negative answer accepts it; otherwise the answer is an index below N in the order of
            // the labels, so 1 focuses the second edit. The typed texts stay in the model after a
            // refusal.
            for (std::size_t i = 0; i < N; ++i)
                model_.texts[i] = platform::toUtf8(edits_[i]->GetValue());
            const int refused = model_.confirm();
            if (refused < 0) {
                EndModal(wxID_OK);
                return;
            }
            edits_[refused]->SetFocus();
            edits_[refused]->SelectAll();
        }, wxID_OK);
    }

private:
    Model& model_;
    std::array<wxTextCtrl*, N> edits_{};
};

}  // namespace

bool runBeamEndsDialog(wxWindow* parent, BeamEndsDlg& model) {
    BeamEndsDialogView view(parent, model);
    return view.ShowModal() == wxID_OK;
}

bool runFlatCutParamsDialog(wxWindow* parent) {
    FlatCutParamsDlg model;
    // The number must equal the size of kLabels, since the constructor takes an array of exactly
    // that many labels. The view is declared after the model and so is destroyed before it.
    ProjectFieldsDialogView<FlatCutParamsDlg, 3> view(parent, model, FlatCutParamsDlg::kLabels);
    return view.ShowModal() == wxID_OK;
}

bool runSlotEndParamsDialog(wxWindow* parent) {
    SlotEndParamsDlg model;
    ProjectFieldsDialogView<SlotEndParamsDlg, 2> view(parent, model, SlotEndParamsDlg::kLabels);
    return view.ShowModal() == wxID_OK;
}

}  // namespace gui
