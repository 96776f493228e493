/*
 * Shows modal windows for the parameters of roofs, slabs, beams, zones and labels, and lets the 2D
 * mediators and the editors ask for them. A window is built by a run function, either on Form, a
 * grid of labelled edits with OK and Cancel, or on a view class of its own. The views pass the
 * typed texts to a dialog model, and a refused OK generally leaves the window open on the bad
 * field. The Wx methods at the end copy a request into such a model, run the window and write the
 * values back only after OK, so a cancelled request stays as it was. A text label is handed to its
 * model directly.
 */
#include "ui/wx/dialogs/element_settings_dialogs_view.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/colordlg.h>
#include <wx/dialog.h>
#include <wx/fontdlg.h>
#include <wx/image.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/tglbtn.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <vector>

#include "editor/editors/slab_editor.h"
#include "editor/editors_manager.h"
#include "mediator2d/roof/roof_mediator.h"
#include "platform/files/folders.h"
#include "platform/wx/wx_ui.h"
#include "ui/dialogs/label_dialogs.h"
#include "ui/dialogs/roof_dialogs.h"
#include "ui/dialogs/roof_shape_dialog.h"
#include "ui/dialogs/slab_dialogs.h"
#include "ui/dialogs/small_element_dialogs.h"
#include "model/core/house.h"
#include "ui/wx/common/field_leave_checks.h"
#include "ui/wx/dialogs/position_dialogs_view.h"
#include "ui/wx/dialogs/profile_library_dialog_view.h"
#include "ui/wx/common/tree_grid_window.h"
#include "ui/wx/common/return_presses_default.h"
#include "view2d/annotations/text_label.h"
#include "view2d/framework/text_style.h"

namespace gui {

namespace {

wxString text(const char* utf8) {
    return wxString::FromUTF8(utf8);
}
wxString text(const std::string& utf8) {
    return platform::fromUtf8(utf8);
}
// What the user typed goes to the models as UTF-8 text, unparsed; reading numbers from it is their
// work.
std::string utf8(const wxTextCtrl* edit) {
    return platform::toUtf8(edit->GetValue());
}

// Labelled edits in a "label edit unit" grid over OK and Cancel; confirm
// answers -1 to close with OK, an edit's index to focus it, -2 to stay.
class Form : public wxDialog {
public:
    // The grid takes the top of the column at once. A view with boxes of its own leaves it empty
    // and inserts them above it.
    Form(wxWindow* parent, const char* title) : wxDialog(parent, wxID_ANY, text(title)) {
        column_ = new wxBoxSizer(wxVERTICAL);
        grid_ = new wxFlexGridSizer(3, 4, 6);
        column_->Add(grid_, 0, wxALL, 8);
    }

    // Number edits filter no keys: the model reads the whole text, so a
    // mistyped letter or a minus is named to the user, never dropped.
    enum Kind { Plain, Right };
    // With box and grid given, the field goes into a static box of the caller, yet it is still
    // numbered with all the others. A refusal index therefore counts the calls of field, whatever
    // grid they went to.
    wxTextCtrl* field(const char* label, const std::string& value, const char* unit, Kind kind = Right,
                      wxWindow* box = nullptr, wxFlexGridSizer* grid = nullptr) {
        wxWindow* parent = box ? box : this;
        wxFlexGridSizer* into = grid ? grid : grid_;
        into->Add(new wxStaticText(parent, wxID_ANY, text(label)), 0, wxALIGN_CENTER_VERTICAL);
        // Plain edits hold names such as "Перекрытие №12", whole.
        auto* edit = new wxTextCtrl(parent, wxID_ANY, text(value), wxDefaultPosition,
                                    wxSize(kind == Plain ? 160 : 90, -1), kind == Plain ? 0 : wxTE_RIGHT);
        into->Add(edit, 0, wxALIGN_CENTER_VERTICAL);
        // Without a unit an empty label is added and not nothing, since each row must fill three
        // cells.
        into->Add(new wxStaticText(parent, wxID_ANY, unit ? text(unit) : wxString()), 0, wxALIGN_CENTER_VERTICAL);
        edits_.push_back(edit);
        return edit;
    }

    wxBoxSizer* column() { return column_; }

    // Call it after the fields and the extra controls, because it adds the buttons and fits the
    // window. Whatever ids the buttons have, the window ends with wxID_OK or wxID_CANCEL, so the
    // run functions compare with wxID_OK alone.
    void finish(std::function<int()> confirm, const char* okLabel = "OK", int okId = wxID_OK,
                const char* cancelLabel = "Отмена", int cancelId = wxID_CANCEL) {
        auto* buttons = new wxBoxSizer(wxHORIZONTAL);
        buttons->AddStretchSpacer();
        auto* ok = new wxButton(this, okId, text(okLabel));
        returnConfirms(*ok);
        buttons->Add(ok, 0, wxRIGHT, 6);
        buttons->Add(new wxButton(this, cancelId, text(cancelLabel)));
        column_->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
        SetSizerAndFit(column_);
        // The event is not skipped, so wxDialog's own handling of wxID_OK does not close the
        // window behind the model's back. confirm is copied into the handler, which lives longer
        // than this call.
        Bind(wxEVT_BUTTON, [this, confirm](wxCommandEvent&) {
            const int refused = confirm();
            if (refused == -1) {
                EndModal(wxID_OK);
            } else if (refused >= 0 && refused < static_cast<int>(edits_.size())) {
                edits_[refused]->SetFocus();
                // The refused text is selected whole, so typing replaces it.
                edits_[refused]->SelectAll();
            }
        }, okId);
        // wxDialog ends itself on wxID_CANCEL; a button with another id needs this handler.
        if (cancelId != wxID_CANCEL)
            Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_CANCEL); }, cancelId);
    }

    // Enter and Esc leave the dialog open; only its buttons end it.
    void onlyButtonsClose(bool closeBoxCancels) {
        SetAffirmativeId(wxID_NONE);
        SetEscapeId(wxID_NONE);
        // With false the close is vetoed and the window stays until a button is pressed, as in
        // runFillRoofSurfaceDialog; with true the close box counts as cancelling.
        Bind(wxEVT_CLOSE_WINDOW, [this, closeBoxCancels](wxCloseEvent& event) {
            if (closeBoxCancels)
                EndModal(wxID_CANCEL);
            else
                event.Veto();
        });
    }

private:
    wxBoxSizer* column_;
    wxFlexGridSizer* grid_;
    std::vector<wxTextCtrl*> edits_;
};

// Scales a PNG into a white square. An empty path is allowed and gives the blank square, which
// RoofShapeView uses to reserve the space for its picture.
wxBitmap pictureOf(const std::string& path, int size) {
    wxImage image;
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    // With an error code exists reports a path it cannot examine as a plain false and does not
    // throw.
    std::error_code error;
    // The order matters: an empty or missing path is settled before LoadFile, which would report
    // the failure through wx's log.
    if (path.empty() || !std::filesystem::exists(path, error) ||
        !image.LoadFile(platform::fromUtf8(path), wxBITMAP_TYPE_PNG)) {
        image.Create(size, size);
        image.SetRGB(wxRect(0, 0, size, size), 255, 255, 255);
        return wxBitmap(image);
    }
    // For a 100 x 400 picture in a square of 200 this is min(2.0, 0.5) = 0.5, so it becomes 50 x
    // 200. A small picture is enlarged by the same rule.
    const double scale = std::min(double(size) / image.GetWidth(), double(size) / image.GetHeight());
    image.Rescale(std::max(1, int(image.GetWidth() * scale)), std::max(1, int(image.GetHeight() * scale)),
                  wxIMAGE_QUALITY_HIGH);
    // Centres the picture on white; the 50 x 200 example gets an offset of (200 - 50) / 2 = 75
    // from the left.
    image.Resize(wxSize(size, size), wxPoint((size - image.GetWidth()) / 2, (size - image.GetHeight()) / 2), 255, 255,
                 255);
    return wxBitmap(image);
}

// An index outside the entries leaves the choice without a selection, and GetSelection then
// answers -1. makeSide passes -1 on purpose for a side that cannot be edited.
wxChoice* choiceOf(wxWindow* parent, const std::vector<std::string>& entries, int selected) {
    auto* choice = new wxChoice(parent, wxID_ANY);
    for (const std::string& entry : entries)
        choice->Append(text(entry));
    if (selected >= 0 && selected < static_cast<int>(entries.size()))
        choice->SetSelection(selected);
    return choice;
}

// ---- Roof shape

class RoofShapeView : public wxDialog {
public:
    RoofShapeView(wxWindow* parent, RoofShapeDlg& model)
        : wxDialog(parent, wxID_ANY, text(RoofShapeDlg::kTitle)), model_(model) {
        // Comes first because the captions, choices and rows below are read from the model while
        // the controls are made.
        model_.initDialog();
        auto* column = new wxBoxSizer(wxVERTICAL);
        auto* place = new wxStaticBoxSizer(wxHORIZONTAL, this, text("Положение крыши:"));
        place->Add(new wxStaticText(place->GetStaticBox(), wxID_ANY, text("По горизонтали:")), 0, wxALL, 4);
        place->Add(new wxStaticText(place->GetStaticBox(), wxID_ANY, text(model_.horizontalText())), 0, wxALL, 4);
        place->AddSpacer(24);
        place->Add(new wxStaticText(place->GetStaticBox(), wxID_ANY, text("По вертикали:")), 0, wxALL, 4);
        place->Add(new wxStaticText(place->GetStaticBox(), wxID_ANY, text(model_.verticalText())), 0, wxALL, 4);
        column->Add(place, 0, wxEXPAND | wxALL, 8);

        auto* params = new wxStaticBoxSizer(wxVERTICAL, this, text("Параметры:"));
        wxWindow* box = params->GetStaticBox();
        auto* choices = new wxFlexGridSizer(2, 4, 8);
        choices->Add(new wxStaticText(box, wxID_ANY, text("Ориентация крыши")), 0, wxALIGN_CENTER_VERTICAL);
        orientation_ = choiceOf(box, RoofShapeDlg::orientationTexts(), model_.orientation());
        choices->Add(orientation_, 0, wxEXPAND);
        choices->Add(new wxStaticText(box, wxID_ANY, text("Тип крыши:")), 0, wxALIGN_CENTER_VERTICAL);
        shape_ = choiceOf(box, model_.shapeNames(), model_.shape());
        choices->Add(shape_, 0, wxEXPAND);
        params->Add(choices, 0, wxALL, 4);
        auto* lower = new wxBoxSizer(wxHORIZONTAL);
        // The grid is given the model's own list, so edited cells need no copying back and confirm
        // takes no arguments.
        rows_ = new TreeGridWindow(box, model_.list(), wxSize(290, 200));
        lower->Add(rows_, 1, wxEXPAND | wxRIGHT, 6);
        auto* scheme = new wxStaticBoxSizer(wxVERTICAL, box, text("Схема конструкции:"));
        // The blank square gives the picture its size before the window is fitted; showRows loads
        // the real one.
        picture_ = new wxStaticBitmap(scheme->GetStaticBox(), wxID_ANY, pictureOf("", kPicture));
        scheme->Add(picture_, 0, wxALL, 4);
        lower->Add(scheme, 0);
        params->Add(lower, 1, wxEXPAND | wxALL, 4);
        column->Add(params, 1, wxEXPAND | wxLEFT | wxRIGHT, 8);

        auto* buttons = new wxBoxSizer(wxHORIZONTAL);
        buttons->AddStretchSpacer();
        auto* ok = new wxButton(this, wxID_OK, "OK");
        returnConfirms(*ok);
        buttons->Add(ok, 0, wxRIGHT, 6);
        buttons->Add(new wxButton(this, wxID_CANCEL, text("Отмена")));
        buttons->AddStretchSpacer();
        column->Add(buttons, 0, wxEXPAND | wxALL, 8);
        SetSizerAndFit(column);

        shape_->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
            // A refused cell text is dropped: the rows are about to change.
            if (!rows_->finishEditor(true))
                rows_->finishEditor(false);
            // The model changes its rows first, and showRows then draws them, together with the
            // picture.
            model_.selectShape(shape_->GetSelection());
            showRows();
        });
        // The orientation is only passed on to the model; neither the rows nor the picture are
        // drawn again for it.
        orientation_->Bind(wxEVT_CHOICE,
                           [this](wxCommandEvent&) { model_.selectOrientation(orientation_->GetSelection()); });
        // The model is told first, as its picture path may then be another one; showPicture asks
        // for it right after.
        rows_->changed = [this] {
            model_.onRowSelected();
            showPicture();
        };
        // A cell still being edited is stored first. If the cell or the model refuses, the window
        // stays open.
        Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
            if (!rows_->finishEditor(true))
                return;
            if (model_.confirm())
                EndModal(wxID_OK);
        }, wxID_OK);
        showRows();
    }

private:
    static constexpr int kPicture = 200;

    void showRows() {
        rows_->refresh();
        showPicture();
    }
    void showPicture() {
        // Rows can change often while the picture stays the same, so the file is loaded only when
        // its path differs from the one shown.
        if (shown_ == model_.picturePath())
            return;
        shown_ = model_.picturePath();
        picture_->SetBitmap(pictureOf(shown_, kPicture));
    }

    RoofShapeDlg& model_;
    wxChoice* orientation_ = nullptr;
    wxChoice* shape_ = nullptr;
    TreeGridWindow* rows_ = nullptr;
    wxStaticBitmap* picture_ = nullptr;
    // Differs from an empty path, so the first showPicture puts a bitmap in even when the model
    // names no picture.
    std::string shown_ = "-";
};

// ---- Roof member ends

class RoofBeamEndsView : public wxDialog {
public:
    RoofBeamEndsView(wxWindow* parent, RoofBeamEndsDlg& model)
        : wxDialog(parent, wxID_ANY, text(RoofBeamEndsDlg::kTitle)), model_(model) {
        model_.initDialog();
        auto* column = new wxBoxSizer(wxVERTICAL);
        auto* sides = new wxBoxSizer(wxHORIZONTAL);
        // Each side is bound to its part of the model by reference: the handlers made in makeSide
        // write into it while the window is open, so the model must outlive the window.
        left_ = makeSide(sides, "Левый торец", model_.left);
        right_ = makeSide(sides, "Правый торец", model_.right);
        column->Add(sides, 0, wxALL, 8);
        auto* buttons = new wxBoxSizer(wxHORIZONTAL);
        buttons->AddStretchSpacer();
        auto* ok = new wxButton(this, wxID_OK, "OK");
        buttons->Add(ok, 0, wxRIGHT, 6);
        buttons->Add(new wxButton(this, wxID_CANCEL, "Cancel"));
        column->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
        SetSizerAndFit(column);
        returnConfirms(*ok);
        // The kinds and cut directions are stored directly, as they cannot be wrong; the angles go
        // to confirm as text, because they can be.
        Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
            read(left_, model_.left);
            read(right_, model_.right);
            if (model_.confirm(utf8(left_.angle), utf8(right_.angle))) {
                EndModal(wxID_OK);
                return;
            }
            // badField answers 0 for the left angle and 1 for the right one. With any other number
            // the window stays open and the focus is left alone.
            wxTextCtrl* refused = model_.badField() == 0 ? left_.angle : model_.badField() == 1 ? right_.angle : nullptr;
            if (refused) {
                refused->SetFocus();
                refused->SelectAll();
            }
        }, wxID_OK);
    }

private:
    // Only points at controls that belong to the window, so it can be copied freely, as the
    // handler in makeSide does.
    struct SideControls {
        wxChoice* kind = nullptr;
        wxRadioButton* above = nullptr;
        wxRadioButton* below = nullptr;
        wxTextCtrl* angle = nullptr;
    };

    SideControls makeSide(wxSizer* into, const char* title, RoofBeamEndsDlg::Side& side) {
        auto* group = new wxStaticBoxSizer(wxVERTICAL, this, text(title));
        wxWindow* box = group->GetStaticBox();
        SideControls controls;
        // A side that cannot be edited shows no kind at all, whatever the model holds for it.
        controls.kind = choiceOf(box, RoofBeamEndsDlg::kindTexts(), side.editable ? side.kind : -1);
        group->Add(controls.kind, 0, wxEXPAND | wxALL, 4);
        controls.above = new wxRadioButton(box, wxID_ANY, text("Сверху"), wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
        controls.below = new wxRadioButton(box, wxID_ANY, text("Снизу"));
        (side.fromAbove ? controls.above : controls.below)->SetValue(true);
        group->Add(controls.above, 0, wxALL, 2);
        group->Add(controls.below, 0, wxALL, 2);
        auto* angleRow = new wxBoxSizer(wxHORIZONTAL);
        angleRow->Add(new wxStaticText(box, wxID_ANY, text("Угол:")), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
        controls.angle = new wxTextCtrl(box, wxID_ANY, text(RoofBeamEndsDlg::angleText(side)), wxDefaultPosition,
                                        wxSize(60, -1), wxTE_RIGHT);
        angleRow->Add(controls.angle);
        group->Add(angleRow, 0, wxALL, 4);
        into->Add(group, 0, wxEXPAND | wxRIGHT, 8);
        controls.kind->Enable(RoofBeamEndsDlg::kindEnabled(side));
        // The controls are captured by value because the local struct ends with this function,
        // while the side is captured by reference because it lives in the model.
        auto enable = [controls, &side] {
            // Entry 1 gives kind 1; entry 0 and an empty choice (-1) both give 0. It is stored
            // before the next line, as detailsEnabled looks at the side.
            side.kind = controls.kind->GetSelection() == 1 ? 1 : 0;
            const bool on = RoofBeamEndsDlg::detailsEnabled(side);
            controls.above->Enable(on);
            controls.below->Enable(on);
            controls.angle->Enable(on);
        };
        controls.kind->Bind(wxEVT_CHOICE, [enable](wxCommandEvent&) { enable(); });
        // Run once by hand, since the choice sends no event for the selection it was created with.
        enable();
        return controls;
    }

    static void read(const SideControls& controls, RoofBeamEndsDlg::Side& side) {
        // A side that is not editable keeps its values; what its controls show is not taken as an
        // answer.
        if (!side.editable)
            return;
        side.kind = controls.kind->GetSelection() == 1 ? 1 : 0;
        // The direction is kept as a number: 1 from above, 0 when the lower button is chosen.
        side.fromAbove = controls.below->GetValue() ? 0 : 1;
    }

    RoofBeamEndsDlg& model_;
    SideControls left_;
    SideControls right_;
};

// ---- Slab level

class SlabParamView : public Form {
public:
    // The name is field 0 and the level field 1, which is why a refused level is answered with 1
    // below.
    SlabParamView(wxWindow* parent, CSlabParamDlg& model) : Form(parent, CSlabParamDlg::kTitle), model_(model) {
        model_.initDialog();
        name_ = field("Название:", model_.name, nullptr, Plain);
        level_ = field("Уровень:", model_.levelText(), "мм.");
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        row->Add(new wxStaticText(this, wxID_ANY, text("Задать уровень от:")), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
        reference_ = choiceOf(this, model_.references().texts(), model_.reference());
        row->Add(reference_, 1);
        column()->Add(row, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
        reference_->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
            // The text on screen goes to the model before the reference changes. Otherwise the
            // model would start from an older level and the user's typing would be lost when the
            // edit is rewritten.
            model_.onLevelTextChanged(utf8(level_));
            model_.selectReference(reference_->GetSelection());
            level_->ChangeValue(text(model_.levelText()));
        });
        finish([this] {
            // The name is stored only after the level is accepted, so a refused OK leaves the
            // model's name unchanged.
            if (!model_.confirm(utf8(level_)))
                return 1;
            model_.name = utf8(name_);
            return -1;
        });
    }

private:
    CSlabParamDlg& model_;
    wxTextCtrl* name_ = nullptr;
    wxTextCtrl* level_ = nullptr;
    wxChoice* reference_ = nullptr;
};

// ---- Zone

class ZoneView : public Form {
public:
    // The lower bound is field 0 and the upper one field 1; the numbers from badField are used as
    // these indices.
    ZoneView(wxWindow* parent, ZoneVisibilityDlg& model) : Form(parent, ZoneVisibilityDlg::kTitle), model_(model) {
        model_.initDialog();
        lower_ = field("Нижняя граница:", model_.lowerField(), "мм");
        upper_ = field("Верхняя граница:", model_.upperField(), "мм");
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        row->Add(new wxStaticText(this, wxID_ANY, text("Задать уровень от:")), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
        reference_ = choiceOf(this, model_.references().texts(), model_.reference());
        row->Add(reference_, 1);
        column()->Add(row, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
        automatic_ = new wxCheckBox(this, wxID_ANY, text("Определять автоматически"));
        automatic_->SetValue(model_.automatic);
        column()->Add(automatic_, 0, wxLEFT | wxRIGHT | wxBOTTOM, 8);
        showReadOnly();
        reference_->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
            // Whatever is typed in the two edits is read before the reference changes, because
            // both are rewritten from the model afterwards.
            model_.readBounds(utf8(lower_), utf8(upper_));
            model_.selectReference(reference_->GetSelection());
            lower_->ChangeValue(text(model_.lowerField()));
            upper_->ChangeValue(text(model_.upperField()));
        });
        automatic_->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
            // Stored before showReadOnly, which asks the model whether the bounds may be typed.
            model_.automatic = automatic_->GetValue();
            showReadOnly();
        });
        finish([this] {
            // A refusal without a field of its own has a negative number. It is turned into -2,
            // because finish would take -1 for success and close the window.
            if (!model_.readBounds(utf8(lower_), utf8(upper_)))
                return model_.badField() >= 0 ? model_.badField() : -2;
            model_.automatic = automatic_->GetValue();
            model_.confirm();
            lower_->ChangeValue(text(model_.lowerField()));
            return -1;
        }, "OK", kOkId);
    }

private:
    // finish binds this id and still ends the window with wxID_OK, the value that
    // runZoneVisibilityDialog compares with.
    static constexpr int kOkId = 1350;

    void showReadOnly() {
        // The edits are made read-only and not disabled, so the bounds can still be read, selected
        // and copied.
        lower_->SetEditable(!model_.boundsReadOnly());
        upper_->SetEditable(!model_.boundsReadOnly());
    }

    ZoneVisibilityDlg& model_;
    wxTextCtrl* lower_ = nullptr;
    wxTextCtrl* upper_ = nullptr;
    wxChoice* reference_ = nullptr;
    wxCheckBox* automatic_ = nullptr;
};

// ---- Slab-area fill

class FillSlabSquareView : public Form {
public:
    FillSlabSquareView(wxWindow* parent, FillSlabSquareDlg& model)
        : Form(parent, FillSlabSquareDlg::kTitle), model_(model) {
        // Fills the model before its fields are shown. The radio buttons get their state only at
        // the end of the constructor, when the controls that their labels touch exist.
        model_.initDialog();
        using F = FillSlabSquareDlg;
        auto* top = new wxBoxSizer(wxHORIZONTAL);
        auto* direction = new wxStaticBoxSizer(wxVERTICAL, this, text("Расположение балок:"));
        vertical_ = new wxRadioButton(direction->GetStaticBox(), wxID_ANY, text("Заполнить вертикальными балками"),
                                      wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
        horizontal_ = new wxRadioButton(direction->GetStaticBox(), wxID_ANY, text("Заполнить горизонтальными балками"));
        direction->Add(vertical_, 0, wxALL, 3);
        direction->Add(horizontal_, 0, wxALL, 3);
        top->Add(direction, 0, wxEXPAND | wxRIGHT, 8);
        auto* start = new wxStaticBoxSizer(wxVERTICAL, this, text("Заполнение балками:"));
        // These two have no text yet: it depends on the direction of the beams, and showLabels
        // sets it.
        firstEdge_ = new wxRadioButton(start->GetStaticBox(), wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                                       wxRB_GROUP);
        secondEdge_ = new wxRadioButton(start->GetStaticBox(), wxID_ANY, wxString());
        start->Add(firstEdge_, 0, wxALL, 3);
        start->Add(secondEdge_, 0, wxALL, 3);
        top->Add(start, 1, wxEXPAND);
        // Places 0 and 1 of the column put the two rows of boxes above Form's own grid, which
        // stays empty here.
        column()->Insert(0, top, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 8);

        auto* boxes = new wxBoxSizer(wxHORIZONTAL);
        auto* offsets = new wxStaticBoxSizer(wxVERTICAL, this, text("Отступ от краёв"));
        auto* offsetGrid = new wxFlexGridSizer(3, 4, 6);
        // The edits are kept by the model's field number, while Form numbers them by the order of
        // the calls. The two orders need not agree, so this view must not return a field number to
        // finish.
        edits_[F::FirstSide] = field("С левого края:", model_.fields[F::FirstSide], "мм", Right,
                                     offsets->GetStaticBox(), offsetGrid);
        edits_[F::SecondSide] = field("С правого края:", model_.fields[F::SecondSide], "мм", Right,
                                      offsets->GetStaticBox(), offsetGrid);
        edits_[F::Step] = field("Шаг между балками:", model_.fields[F::Step], "мм", Right, offsets->GetStaticBox(),
                                offsetGrid);
        offsets->Add(offsetGrid, 0, wxALL, 4);
        boxes->Add(offsets, 0, wxRIGHT, 8);
        auto* right = new wxBoxSizer(wxVERTICAL);
        auto* ends = new wxStaticBoxSizer(wxVERTICAL, this, text("Выпуск с краев"));
        auto* endGrid = new wxFlexGridSizer(3, 4, 6);
        edits_[F::FirstEnd] = field("С нижнего края:", model_.fields[F::FirstEnd], "мм", Right, ends->GetStaticBox(),
                                    endGrid);
        edits_[F::SecondEnd] = field("С верхнего края:", model_.fields[F::SecondEnd], "мм", Right,
                                     ends->GetStaticBox(), endGrid);
        ends->Add(endGrid, 0, wxALL, 4);
        right->Add(ends, 0, wxEXPAND | wxBOTTOM, 6);
        auto* height = new wxStaticBoxSizer(wxVERTICAL, this, text("Высота"));
        auto* heightGrid = new wxFlexGridSizer(3, 4, 6);
        edits_[F::LevelAboveSlab] = field("От низа перекрытия:", model_.fields[F::LevelAboveSlab], "мм", Right,
                                          height->GetStaticBox(), heightGrid);
        edits_[F::LevelAboveBase] = field("От уровня начала сруба:", model_.fields[F::LevelAboveBase], "мм", Right,
                                          height->GetStaticBox(), heightGrid);
        height->Add(heightGrid, 0, wxALL, 4);
        right->Add(height, 0, wxEXPAND);
        boxes->Add(right, 0);
        column()->Insert(1, boxes, 0, wxALL, 8);

        vertical_->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { showLabels(); });
        horizontal_->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { showLabels(); });
        // The two level edits describe one height from two zero points. Typing in one has the
        // model compute the other, and ChangeValue sends no text event, so the handlers do not
        // call each other in a circle.
        edits_[F::LevelAboveSlab]->Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
            model_.fields[FillSlabSquareDlg::LevelAboveSlab] = utf8(edits_[FillSlabSquareDlg::LevelAboveSlab]);
            model_.onLevelAboveSlabChanged();
            edits_[FillSlabSquareDlg::LevelAboveBase]->ChangeValue(
                text(model_.fields[FillSlabSquareDlg::LevelAboveBase]));
        });
        // The same in the other direction: the level above the base is stored and the one above
        // the slab follows.
        edits_[F::LevelAboveBase]->Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
            model_.fields[FillSlabSquareDlg::LevelAboveBase] = utf8(edits_[FillSlabSquareDlg::LevelAboveBase]);
            model_.onLevelAboveBaseChanged();
            edits_[FillSlabSquareDlg::LevelAboveSlab]->ChangeValue(
                text(model_.fields[FillSlabSquareDlg::LevelAboveSlab]));
        });
        // Only the two linked levels are checked when the user leaves them. The field number is
        // captured by value, since the loop variable is gone when the check runs.
        for (FillSlabSquareDlg::Field level : {F::LevelAboveSlab, F::LevelAboveBase})
            checks_.watch(edits_[level], [this, level] { return model_.leaveLevel(level); });
        finish([this] {
            // Everything on screen is copied before confirm, so the model judges all the fields
            // together and not just the one edited last.
            for (int i = 0; i < FillSlabSquareDlg::FieldCount; ++i)
                model_.fields[i] = utf8(edits_[i]);
            model_.vertical = vertical_->GetValue();
            model_.fromFirstEdge = firstEdge_->GetValue();
            if (checks_.ask([this] { return model_.confirm(); }))
                return -1;
            // The view sets the focus itself by the model's field number and answers -2, so that
            // Form neither closes the window nor looks the number up in its own order.
            if (model_.badField() >= 0) {
                edits_[model_.badField()]->SetFocus();
                edits_[model_.badField()]->SelectAll();
            }
            return -2;
        }, "Применить", kApplyId, "Отменить", kCancelId);
        // The close box cancels here, while Enter and Esc leave the window open.
        onlyButtonsClose(true);
        vertical_->SetValue(model_.vertical);
        firstEdge_->SetValue(model_.fromFirstEdge);
        // Setting a radio button from code sends no event, so the first labels have to be asked
        // for explicitly.
        showLabels();
    }

private:
    static constexpr int kApplyId = 1147;
    static constexpr int kCancelId = 1139;

    void showLabels() {
        // The chosen direction is stored first, because the model picks the labels by it.
        model_.vertical = vertical_->GetValue();
        const FillSlabSquareDlg::Labels labels = model_.labels();
        firstEdge_->SetLabel(text(labels.firstEdge));
        secondEdge_->SetLabel(text(labels.secondEdge));
        labelOf(edits_[FillSlabSquareDlg::FirstSide])->SetLabel(text(labels.firstSide));
        labelOf(edits_[FillSlabSquareDlg::SecondSide])->SetLabel(text(labels.secondSide));
        labelOf(edits_[FillSlabSquareDlg::FirstEnd])->SetLabel(text(labels.firstEnd));
        labelOf(edits_[FillSlabSquareDlg::SecondEnd])->SetLabel(text(labels.secondEnd));
        // The new captions may be wider or narrower than the old ones, so the sizers have to place
        // everything again.
        Layout();
    }
    // The caption left of an edit in its grid.
    static wxWindow* labelOf(wxTextCtrl* edit) {
        // Relies on field adding the caption directly before its edit. In a grid holding caption
        // A, edit A, unit A, caption B, edit B, a search for edit B has caption B as the previous
        // window when it gets there.
        wxSizer* grid = edit->GetContainingSizer();
        const wxSizerItemList& items = grid->GetChildren();
        wxWindow* previous = nullptr;
        for (wxSizerItem* item : items) {
            if (item->GetWindow() == edit)
                return previous;
            previous = item->GetWindow();
        }
        return previous;
    }

    FillSlabSquareDlg& model_;
    // Shared by the two level edits, whose checks it runs on leaving, and by the OK callback,
    // which asks the model through it.
    FieldLeaveChecks checks_{kCancelId};
    // Indexed by FillSlabSquareDlg::Field; the constructor has to fill each place, since the OK
    // callback reads all of them.
    std::array<wxTextCtrl*, FillSlabSquareDlg::FieldCount> edits_{};
    wxRadioButton* vertical_ = nullptr;
    wxRadioButton* horizontal_ = nullptr;
    wxRadioButton* firstEdge_ = nullptr;
    wxRadioButton* secondEdge_ = nullptr;
};

// ---- Label

class LabelEditView : public wxDialog {
public:
    LabelEditView(wxWindow* parent, LabelEditDlg& model)
        : wxDialog(parent, wxID_ANY, text(LabelEditDlg::kTitle)), model_(model) {
        model_.initDialog();
        auto* column = new wxBoxSizer(wxVERTICAL);
        column->Add(new wxStaticText(this, wxID_ANY, text("Текст надписи:")), 0, wxLEFT | wxTOP, 8);
        auto* top = new wxBoxSizer(wxHORIZONTAL);
        text_ = new wxTextCtrl(this, wxID_ANY, text(model_.text), wxDefaultPosition, wxSize(340, 84),
                               wxTE_MULTILINE | wxTE_PROCESS_ENTER);
        top->Add(text_, 1, wxEXPAND | wxRIGHT, 8);
        // Two rows of three: the horizontal settings above and the vertical ones below. press and
        // showToggles rely on this split, numbers 0 to 2 and 3 to 5.
        auto* toggles = new wxGridSizer(2, 3, 4, 4);
        const std::array<const char*, 6> names = {"L", "C", "R", "B", "M", "T"};
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
            wxImage::AddHandler(new wxPNGHandler);
        for (std::size_t i = 0; i < names.size(); ++i) {
            toggles_[i] = new wxToggleButton(this, wxID_ANY, names[i], wxDefaultPosition, wxSize(48, 36));
            // The icons are numbered in the order of the names: "L" takes icon258.png, and "T",
            // number 5, takes icon263.png.
            const std::filesystem::path icon =
                platform::programFolder() / "images" / ("icon" + std::to_string(kFirstIcon + i) + ".png");
            std::error_code missing;
            // Without its icon a button keeps the letter as its label and works just the same.
            if (std::filesystem::exists(icon, missing))
                toggles_[i]->SetBitmap(wxBitmap(platform::fromUtf8(icon.string()), wxBITMAP_TYPE_PNG));
            toggles->Add(toggles_[i]);
            // The number is captured by value, so each button keeps its own after the loop has
            // moved on.
            toggles_[i]->Bind(wxEVT_TOGGLEBUTTON, [this, i](wxCommandEvent&) { press(i); });
        }
        top->Add(toggles, 0);
        column->Add(top, 0, wxEXPAND | wxALL, 8);
        auto* fontRow = new wxBoxSizer(wxHORIZONTAL);
        fontRow->Add(new wxButton(this, kFontId, text("Выбрать шрифт")), 0, wxRIGHT, 8);
        font_ = new wxStaticText(this, wxID_ANY, text(model_.fontDescription()));
        fontRow->Add(font_, 1, wxALIGN_CENTER_VERTICAL);
        column->Add(fontRow, 0, wxEXPAND | wxLEFT | wxRIGHT, 8);
        auto* bottom = new wxBoxSizer(wxHORIZONTAL);
        bottom->Add(new wxButton(this, kColourId, text("Выбрать цвет")));
        bottom->AddStretchSpacer();
        auto* ok = new wxButton(this, kOkId, "OK");
        bottom->Add(ok);
        column->Add(bottom, 0, wxEXPAND | wxALL, 8);
        SetSizerAndFit(column);
        // Return in the text starts a new line; elsewhere it is OK.
        returnConfirms(*ok);
        SetAffirmativeId(wxID_NONE);
        SetEscapeId(wxID_NONE);
        // With no escape id set, the close box gets this handler and counts as cancelling.
        Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { EndModal(wxID_CANCEL); });
        showToggles();
        // The text is what the dialog is opened for: typing goes there at once.
        text_->SetFocus();

        Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { chooseFont(); }, kFontId);
        Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { chooseColour(); }, kColourId);
        Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
            // The text is copied only here; alignment, font and colour have already reached the
            // model as they were chosen.
            model_.text = utf8(text_);
            // The window closes in either case. When the model does not accept, the caller gets
            // the same answer as after cancelling.
            EndModal(model_.confirm() ? wxID_OK : wxID_CANCEL);
        }, kOkId);
    }

private:
    static constexpr int kFontId = 1147;
    static constexpr int kColourId = 1139;
    static constexpr int kOkId = 1177;
    static constexpr std::size_t kFirstIcon = 258;
    // "L", "C", "R" set horizontal 2, 1, 0; "B", "M", "T" vertical 2, 1, 0.
    static int valueOf(std::size_t toggle) { return 2 - static_cast<int>(toggle % 3); }

    // A toggle button flips by itself when pressed, so pressing the active one would release it.
    // Showing all six again from the model leaves one button down in each row. Pressing "M",
    // number 4, stores 2 - 4 % 3 = 1 as the vertical setting.
    void press(std::size_t toggle) {
        (toggle < 3 ? model_.horizontal : model_.vertical) = valueOf(toggle);
        showToggles();
    }
    void showToggles() {
        // The buttons are compared with the model and not with each other; a stored setting
        // outside 0 to 2 would leave its row with no button down.
        for (std::size_t i = 0; i < toggles_.size(); ++i)
            toggles_[i]->SetValue((i < 3 ? model_.horizontal : model_.vertical) == valueOf(i));
    }

    void chooseFont() {
        // The model's style is turned into a wxFont and back. The height serves as the point size
        // in both directions, so an unchanged choice returns the same number.
        const TextStyle style = model_.font();
        wxFontData data;
        wxFont font(wxFontInfo(style.height)
                        .FaceName(text(style.face))
                        .Bold(style.bold != 0)
                        .Italic(style.italic != 0)
                        .Underlined(style.underline != 0)
                        .Strikethrough(style.strikeOut != 0));
        data.SetInitialFont(font);
        wxFontDialog dialog(this, data);
        // Cancelling the font window leaves the model and the description as they are.
        if (dialog.ShowModal() != wxID_OK)
            return;
        const wxFont chosen = dialog.GetFontData().GetChosenFont();
        TextStyle next;
        next.face = platform::toUtf8(chosen.GetFaceName());
        next.height = chosen.GetPointSize();
        // The style knows only bold or not: weights of bold and heavier become 1, anything lighter
        // becomes 0.
        next.bold = chosen.GetWeight() >= wxFONTWEIGHT_BOLD ? 1 : 0;
        next.italic = chosen.GetStyle() == wxFONTSTYLE_ITALIC ? 1 : 0;
        next.underline = chosen.GetUnderlined() ? 1 : 0;
        next.strikeOut = chosen.GetStrikethrough() ? 1 : 0;
        model_.chooseFont(next);
        // The description is asked from the model again, so the line shows what was stored and not
        // merely what was picked.
        font_->SetLabel(text(model_.fontDescription()));
        Layout();
    }

    void chooseColour() {
        // The model fills the three parts by reference. They have to lie within 0 to 255, as
        // wxColour keeps one byte for each.
        int r = 0, g = 0, b = 0;
        model_.colour(r, g, b);
        wxColourData data;
        // On Windows this opens the colour window with its custom colour part already unfolded.
        data.SetChooseFull(true);
        data.SetColour(wxColour(r, g, b));
        wxColourDialog dialog(this, &data);
        if (dialog.ShowModal() != wxID_OK)
            return;
        const wxColour chosen = dialog.GetColourData().GetColour();
        model_.chooseColour(chosen.Red(), chosen.Green(), chosen.Blue());
    }

    LabelEditDlg& model_;
    wxTextCtrl* text_ = nullptr;
    std::array<wxToggleButton*, 6> toggles_{};
    wxStaticText* font_ = nullptr;
};

}  // namespace

bool runRoofShapeDialog(wxWindow* parent, RoofShapeDlg& model) {
    RoofShapeView view(parent, model);
    return view.ShowModal() == wxID_OK;
}

bool runRoofCreateDialog(wxWindow* parent, RoofCreateDlg& model) {
    Form form(parent, RoofCreateDlg::kTitle);
    wxTextCtrl* name = form.field("Название:", model.name, nullptr, Form::Plain);
    wxTextCtrl* height = form.field("Высота:", model.heightText(), "мм");
    // Only the height is pointed at when the model refuses: the answer 1 is the second field.
    form.finish([&] { return model.confirm(utf8(name), utf8(height)) ? -1 : 1; });
    return form.ShowModal() == wxID_OK;
}

bool runRoofOutputDialog(wxWindow* parent, RoofOutputDlg& model) {
    Form form(parent, RoofOutputDlg::kTitle);
    wxTextCtrl* overhang = form.field("Выпуск (мм)", model.overhangText(), nullptr, Form::Plain);
    // The window has a single field, so a refusal can only mean number 0.
    form.finish([&] { return model.confirm(utf8(overhang)) ? -1 : 0; });
    return form.ShowModal() == wxID_OK;
}

bool runRoofVertexPositionDialog(wxWindow* parent, RoofVertexPositionDlg& model) {
    using V = RoofVertexPositionDlg;
    Form form(parent, V::kTitle);
    // The entries of a braced list are evaluated from left to right, so the fields are created as
    // x, y, height. The refusal number from badField counts on that order.
    std::array<wxTextCtrl*, V::FieldCount> edits = {form.field("Координата x:", model.text(V::X), "мм"),
                                                    form.field("Координата y:", model.text(V::Y), "мм"),
                                                    form.field("Высота:", model.text(V::Height), "мм")};
    form.finish([&] {
        return model.confirm({utf8(edits[0]), utf8(edits[1]), utf8(edits[2])}) ? -1 : model.badField();
    });
    return form.ShowModal() == wxID_OK;
}

bool runRoofBeamEndsDialog(wxWindow* parent, RoofBeamEndsDlg& model) {
    RoofBeamEndsView view(parent, model);
    return view.ShowModal() == wxID_OK;
}

bool runSlabParamDialog(wxWindow* parent, CSlabParamDlg& model) {
    SlabParamView view(parent, model);
    return view.ShowModal() == wxID_OK;
}

bool runWidthFloorDialog(wxWindow* parent, WidthFloorDlg& model) {
    Form form(parent, WidthFloorDlg::kTitle);
    // The thickness is a whole number in this model, so it is shown without decimals.
    wxTextCtrl* thickness = form.field("Толщина пола:", std::to_string(model.thickness), "мм");
    form.finish([&] { return model.confirm(utf8(thickness)) ? -1 : 0; });
    return form.ShowModal() == wxID_OK;
}

bool runSurfaceParamDialog(wxWindow* parent, SurffaceParamDlg& model) {
    Form form(parent, SurffaceParamDlg::kTitle);
    wxTextCtrl* height = form.field("Высота:", model.heightText(), "мм");
    wxTextCtrl* angle = form.field("Угол:", model.angleText(), "град.");
    // badField has to number the fields as they were added, the height as 0 and the angle as 1.
    form.finish([&] { return model.confirm(utf8(height), utf8(angle)) ? -1 : model.badField(); });
    return form.ShowModal() == wxID_OK;
}

bool runZoneVisibilityDialog(wxWindow* parent, ZoneVisibilityDlg& model) {
    ZoneView view(parent, model);
    return view.ShowModal() == wxID_OK;
}

// The slab manager's way to the slab dialog and the slab editor, where the
// opener set none.
void giveSlabManagerItsHooks(wxWindow* parent, SlabManagerDlg& model) {
    // A hook that the opener has set is left alone; only an empty one is filled. The hooks stay in
    // the model after the window closes and hold the parent pointer, so that window has to exist
    // whenever they are called.
    if (!model.slabParamsDialog)
        model.slabParamsDialog = [parent](CSlabParamDlg& slab) { return runSlabParamDialog(parent, slab); };
    if (!model.showSlab) {
        model.showSlab = [](int slab) {
            model_editor::SlabEditor* editor = model_editor::slabEditor();
            // There may be no slab editor at the moment; the list then works without showing the
            // slab.
            if (!editor)
                return;
            editor->setCurrentSlab(slab);
            // A negative index still goes to the editor as the current slab, and the editor is
            // then given tool 1 as well.
            if (slab < 0)
                editor->setTool(1);
            editor->update();
        };
    }
    if (!model.openSlab) {
        // The slab is made current before the editors are switched. Either step is left out when
        // its object does not exist.
        model.openSlab = [](int slab) {
            if (model_editor::SlabEditor* editor = model_editor::slabEditor())
                editor->setCurrentSlab(slab);
            if (model_editor::EditorsManagerImpl* manager = model_editor::EditorsManagerImpl::Instance())
                manager->switchEditor(4u);
        };
    }
}

void runSlabManagerDialog(wxWindow* parent, SlabManagerDlg& model) {
    // Has to come before any button works, as the model reaches the slab window and the slab
    // editor only through these hooks.
    giveSlabManagerItsHooks(parent, model);
    wxDialog dialog(parent, wxID_ANY, text(SlabManagerDlg::kTitle));
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(new wxStaticText(&dialog, wxID_ANY, text("Список перекрытий проекта:")), 0, wxLEFT | wxTOP, 8);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    auto* list = new wxListBox(&dialog, wxID_ANY, wxDefaultPosition, wxSize(300, 240));
    row->Add(list, 1, wxEXPAND | wxRIGHT, 8);
    auto* buttons = new wxBoxSizer(wxVERTICAL);
    constexpr int kAdd = 1145, kEdit = 1139, kRename = 1140, kDelete = 1070, kDeleteAll = 1144, kClose = 1142;
    buttons->Add(new wxButton(&dialog, kAdd, text("Добавить")), 0, wxEXPAND | wxBOTTOM, 4);
    // Collects the four buttons whose state follows the selection. "Добавить" and "Закрыть" are
    // not in it, so they always work.
    std::vector<wxButton*> needSelection;
    for (auto [id, label] : {std::pair<int, const char*>{kEdit, "Редактировать"}, {kRename, "Переименовать"},
                             {kDelete, "Удалить"}, {kDeleteAll, "Удалить все"}}) {
        auto* button = new wxButton(&dialog, id, text(label));
        buttons->Add(button, 0, wxEXPAND | wxBOTTOM, 4);
        needSelection.push_back(button);
        // Makes editing the action of the Return key.
        if (id == kEdit)
            button->SetDefault();
    }
    buttons->AddStretchSpacer();
    buttons->Add(new wxButton(&dialog, kClose, text("Закрыть")), 0, wxEXPAND);
    row->Add(buttons, 0, wxEXPAND);
    column->Add(row, 1, wxEXPAND | wxALL, 8);
    dialog.SetSizerAndFit(column);
    // Clearing the list drops its selection without sending an event, so the buttons must be set
    // again here and not only in the list's handler.
    auto fill = [&] {
        list->Clear();
        for (const std::string& name : model.names())
            list->Append(text(name));
        for (wxButton* button : needSelection)
            button->Enable(SlabManagerDlg::buttonsEnabled(list->GetSelection()));
    };
    list->Bind(wxEVT_LISTBOX, [&](wxCommandEvent&) {
        for (wxButton* button : needSelection)
            button->Enable(SlabManagerDlg::buttonsEnabled(list->GetSelection()));
    });
    dialog.Bind(wxEVT_BUTTON, [&](wxCommandEvent&) {
        // The list is rebuilt only when a slab was really added; otherwise the selection is kept.
        if (model.add())
            fill();
    }, kAdd);
    dialog.Bind(wxEVT_BUTTON, [&](wxCommandEvent&) {
        // Once the slab is opened the manager closes itself, so the user can go on in the editor.
        // The function returns nothing, so the closing code has no further meaning.
        if (model.edit(list->GetSelection()))
            dialog.EndModal(wxID_CANCEL);
    }, kEdit);
    dialog.Bind(wxEVT_BUTTON, [&](wxCommandEvent&) {
        // The index is the line's place in names(), so the list has to keep exactly that order.
        model.rename(list->GetSelection());
        fill();
    }, kRename);
    dialog.Bind(wxEVT_BUTTON, [&](wxCommandEvent&) {
        // The index is read before the refill, which would reset it to -1.
        model.remove(list->GetSelection());
        fill();
    }, kDelete);
    dialog.Bind(wxEVT_BUTTON, [&](wxCommandEvent&) {
        model.removeAll();
        fill();
    }, kDeleteAll);
    dialog.Bind(wxEVT_BUTTON, [&](wxCommandEvent&) { dialog.EndModal(wxID_CANCEL); }, kClose);
    // The first filling comes after the buttons are made and collected, so it also sets which of
    // them start enabled.
    fill();
    dialog.ShowModal();
}

void runCSlabManagerDialog(wxWindow* parent) {
    wxDialog dialog(parent, wxID_ANY, text(CSlabManagerDlg::kTitle));
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(new wxStaticText(&dialog, wxID_ANY, text(CSlabManagerDlg::kListLabel)), 0, wxLEFT | wxTOP, 8);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxListBox(&dialog, 1133, wxDefaultPosition, wxSize(240, 200)), 1, wxEXPAND | wxRIGHT, 8);
    auto* buttons = new wxBoxSizer(wxVERTICAL);
    // Goes in step with buttonTexts(): the text at place i belongs to the id at place i, and the
    // first button becomes the default one.
    const std::array<int, 3> ids = {1139, 1070, 1142};
    for (std::size_t i = 0; i < ids.size(); ++i) {
        auto* button = new wxButton(&dialog, ids[i], text(CSlabManagerDlg::buttonTexts()[i]));
        buttons->Add(button, 0, wxEXPAND | wxBOTTOM, 4);
        if (i == 0)
            button->SetDefault();
    }
    row->Add(buttons, 0, wxEXPAND);
    column->Add(row, 1, wxEXPAND | wxALL, 8);
    dialog.SetSizerAndFit(column);
    // None of the buttons has an action; Enter and Esc are as inert, and
    // only the close box ends the dialog.
    dialog.Bind(wxEVT_BUTTON, [](wxCommandEvent&) {});
    dialog.SetEscapeId(wxID_NONE);
    dialog.ShowModal();
}

bool runCoverBeamDialog(wxWindow* parent, CAddCoverBeamDlg& model) {
    // Declared before the form and therefore destroyed after it, so the edits it watches are gone
    // before it is.
    FieldLeaveChecks checks;
    Form form(parent, CAddCoverBeamDlg::kTitle);
    wxTextCtrl* fromSlab = form.field("Высота от уровня перекрытия:", model.fromSlabText(), "мм");
    wxTextCtrl* fromBase = form.field("Высота от уровня начала сруба:", model.fromBaseText(), "мм");
    // The two edits give one height from two zero points. ChangeValue sends no text event, so
    // updating the other edit does not start its handler and the user's own text is not rewritten
    // while typing.
    fromSlab->Bind(wxEVT_TEXT, [&](wxCommandEvent&) {
        model.onFromSlabChanged(utf8(fromSlab));
        fromBase->ChangeValue(text(model.fromBaseText()));
    });
    fromBase->Bind(wxEVT_TEXT, [&](wxCommandEvent&) {
        model.onFromBaseChanged(utf8(fromBase));
        fromSlab->ChangeValue(text(model.fromSlabText()));
    });
    // Each edit is checked by the model when the user leaves it, and not only at OK.
    checks.watch(fromSlab, [&] { return model.leaveField(CAddCoverBeamDlg::FromSlab, utf8(fromSlab)); });
    checks.watch(fromBase, [&] { return model.leaveField(CAddCoverBeamDlg::FromBase, utf8(fromBase)); });
    form.finish([&] {
        // An accepted pair closes the window; otherwise the model's number selects the edit, 0
        // from the slab or 1 from the base, in the order they were added.
        return checks.ask([&] { return model.confirm(utf8(fromSlab), utf8(fromBase)); }) ? -1 : model.badField();
    });
    return form.ShowModal() == wxID_OK;
}

bool runFillRoofSurfaceDialog(wxWindow* parent, FillRoofSurfaceDlg& model) {
    using F = FillRoofSurfaceDlg;
    Form form(parent, F::kTitle);
    std::array<wxTextCtrl*, F::FieldCount> edits{};
    // The fields are created in the order of the model's enumeration, so one number serves for the
    // label, the text and the refused field.
    for (int i = 0; i < F::FieldCount; ++i) {
        edits[i] = form.field(F::labels()[i], model.text(static_cast<F::Field>(i)), "мм");
    }
    form.finish([&] {
        // confirm takes exactly three texts, so a new field in the model has to be added here by
        // hand.
        return model.confirm({utf8(edits[0]), utf8(edits[1]), utf8(edits[2])}) ? -1 : model.badField();
    }, "Применить", 1147, "Отменить", 1139);
    // The close box is refused as well, so the user has to choose one of the two buttons.
    form.onlyButtonsClose(false);
    return form.ShowModal() == wxID_OK;
}

bool runFillSlabSquareDialog(wxWindow* parent, FillSlabSquareDlg& model) {
    FillSlabSquareView view(parent, model);
    return view.ShowModal() == wxID_OK;
}

bool runEditStoreyBoundsDialog(wxWindow* parent, EditStoreyBoundsDlg& model) {
    // The two numbers below are read from the model as plain fields, so it has to be set up first.
    model.initDialog();
    Form form(parent, EditStoreyBoundsDlg::kTitle);
    wxTextCtrl* first = form.field("Номер начального ряда:", std::to_string(model.first), nullptr);
    wxTextCtrl* last = form.field("Номер конечного ряда:", std::to_string(model.last), nullptr);
    // A refusal may name no field and give a negative number. It is raised to 0, which points at
    // the first edit; passed on as -1 it would close the window as if the bounds had been
    // accepted.
    form.finish([&] { return model.confirm(utf8(first), utf8(last)) ? -1 : std::max(0, model.badField()); });
    return form.ShowModal() == wxID_OK;
}

bool runCreateAllDialog(wxWindow* parent, CCreateAllDialog& model) {
    wxDialog dialog(parent, wxID_ANY, text(CCreateAllDialog::kTitle));
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* message = new wxStaticText(&dialog, wxID_ANY, text(CCreateAllDialog::kText));
    // The text is broken at 360 pixels before the window is fitted; otherwise a long message would
    // stretch the window to one line.
    message->Wrap(360);
    column->Add(message, 0, wxALL, 10);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->AddStretchSpacer();
    // Joins each button id to the answer it stores; the labels below follow the same order.
    const std::array<std::pair<int, CCreateAllDialog::Choice>, 4> choices = {
        {{1148, CCreateAllDialog::Replace}, {1144, CCreateAllDialog::ReplaceAll}, {1212, CCreateAllDialog::Keep},
         {1139, CCreateAllDialog::KeepAll}}};
    const std::array<const char*, 4> labels = {"Заменить", "Заменить для всех", "Сохранить", "Сохранить для всех"};
    for (std::size_t i = 0; i < choices.size(); ++i) {
        auto* button = new wxButton(&dialog, choices[i].first, text(labels[i]));
        // The two "...для всех" buttons stay hidden.
        button->Show(choices[i].first == 1148 || choices[i].first == 1212);
        buttons->Add(button, 0, wxRIGHT, 6);
        // Copied for the handler, which runs long after this pass of the loop.
        const CCreateAllDialog::Choice choice = choices[i].second;
        dialog.Bind(wxEVT_BUTTON, [&dialog, &model, choice](wxCommandEvent&) {
            // The window ends with wxID_OK for any of the choices, even for keeping; which one it
            // was is found in the model. A false result means that the user cancelled.
            model.choose(choice);
            dialog.EndModal(wxID_OK);
        }, choices[i].first);
    }
    buttons->Add(new wxButton(&dialog, wxID_CANCEL, text("Отмена")));
    column->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
    dialog.SetSizerAndFit(column);
    return dialog.ShowModal() == wxID_OK;
}

bool runLabelEditDialog(wxWindow* parent, LabelEditDlg& model) {
    LabelEditView view(parent, model);
    return view.ShowModal() == wxID_OK;
}

void runLabelBeamDialog(wxWindow* parent, LabelBeamDlg& model) {
    wxDialog dialog(parent, wxID_ANY, text(LabelBeamDlg::kTitle));
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* group = new wxStaticBoxSizer(wxVERTICAL, &dialog, text("Метки бревен"));
    auto* edit = new wxTextCtrl(group->GetStaticBox(), wxID_ANY, text(model.format), wxDefaultPosition,
                                wxSize(280, -1));
    group->Add(edit, 0, wxEXPAND | wxALL, 4);
    // The explaining lines come from the model's class and stand under the edit, one label for
    // each line.
    for (const std::string& line : LabelBeamDlg::helpLines())
        group->Add(new wxStaticText(group->GetStaticBox(), wxID_ANY, text(line)), 0, wxLEFT | wxRIGHT, 4);
    column->Add(group, 0, wxEXPAND | wxALL, 8);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->AddStretchSpacer();
    auto* ok = new wxButton(&dialog, wxID_OK, "OK");
    buttons->Add(ok, 0, wxRIGHT, 6);
    buttons->Add(new wxButton(&dialog, wxID_CANCEL, text("Отмена")));
    column->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
    dialog.SetSizerAndFit(column);
    // Its OK does nothing, and Return with it: only "Отмена", Esc and the
    // close box end it.
    returnConfirms(*ok);
    dialog.SetAffirmativeId(wxID_NONE);
    // The empty handler is needed: without it wxDialog would handle wxID_OK itself and close the
    // window.
    dialog.Bind(wxEVT_BUTTON, [](wxCommandEvent&) {}, wxID_OK);
    dialog.ShowModal();
}

}  // namespace gui

namespace gui {

bool WxMediatorDialogs::askBeamLevel(View2D::BeamLevelRequest& request) {
    CAddCoverBeamDlg model;
    // The slab level only goes in, as the base for converting between the two heights; the heights
    // themselves come back.
    model.slabLevel = request.slabLevel;
    model.fromSlab = request.fromSlab;
    model.fromBase = request.fromBase;
    if (!runCoverBeamDialog(parent_, model))
        return false;
    // Reached only after OK, so on cancelling the request still holds its old heights.
    request.fromSlab = model.fromSlab;
    request.fromBase = model.fromBase;
    return true;
}

namespace {

// "Установите толщину пола", asked by the mediator and by the slab editor's
// floor tools alike.
bool askFloorThicknessIn(wxWindow* parent, double& thickness) {
    WidthFloorDlg model;
    // The window works in whole numbers: 50.7 is shown as 50, and OK then returns 50.0 even if
    // nothing was typed.
    model.thickness = static_cast<int>(thickness);
    if (!runWidthFloorDialog(parent, model))
        return false;
    thickness = model.thickness;
    return true;
}

}  // namespace

bool WxMediatorDialogs::editFloorThickness(double& thickness) {
    return askFloorThicknessIn(parent_, thickness);
}

bool WxEditorDialogs::askFloorThickness(double& thickness) {
    return askFloorThicknessIn(parent_, thickness);
}

bool WxMediatorDialogs::editRoofBeamEnds(View2D::RoofBeamEndsRequest& request) {
    RoofBeamEndsDlg model;
    // The start of the member is shown as the left end and its finish as the right one; the values
    // are written back by the same pairing.
    model.setEnds(request.startEnd, request.finishEnd);
    model.setEditableSides(request.startEditable, request.finishEditable);
    if (!runRoofBeamEndsDialog(parent_, model))
        return false;
    request.startKind = model.left.kind;
    // The cut type is the model's direction number, 1 for a cut from above and 0 for one from
    // below.
    request.startCutType = model.left.fromAbove;
    request.startAngle = model.left.angle;
    request.finishKind = model.right.kind;
    request.finishCutType = model.right.fromAbove;
    request.finishAngle = model.right.angle;
    return true;
}

}  // namespace gui

namespace gui {

bool WxEditorDialogs::askSlabFill(model_editor::SlabFillRequest& request) {
    FillSlabSquareDlg model;
    model.setSlabLevel(request.beamHeight);
    model.setLevelAboveSlab(request.bottomLevel);
    // Of the fill parameters only the step is passed in. The others start from the model's own
    // values and are overwritten in the request after OK.
    model.setStep(request.params.step);
    if (!runFillSlabSquareDialog(parent_, model))
        return false;
    View2D::SlabFillParams& params = request.params;
    params.vertical = model.isVertical();
    params.fromFirstEdge = model.isFromFirstEdge();
    // Left and right become the first and second offset, bottom and top the start and end
    // overhang. These pairs stay the same when the window shows other captions for horizontal
    // beams.
    params.offsetFirst = model.getLeftOffset();
    params.offsetSecond = model.getRightOffset();
    params.step = model.getStep();
    params.overhangStart = model.getBottomOffset();
    params.overhangEnd = model.getTopOffset();
    // Of the two linked heights the one measured from the base is returned, and not the one above
    // the slab that was passed in.
    params.topLevel = model.getLevelAboveBase();
    return true;
}

bool WxEditorDialogs::askSlabZone(model_editor::SlabZoneRequest& request) {
    // The model needs the current house for the levels that the bounds can be measured from.
    ZoneVisibilityDlg model(logic_model::currentHouse());
    model.lowerText = request.lower;
    model.upperText = request.upper;
    model.automatic = request.automatic;
    if (!runZoneVisibilityDialog(parent_, model))
        return false;
    // The bounds went in through lowerText and upperText, but the results are taken from lower and
    // upper, which hold them after a confirmed OK.
    request.lower = model.lower;
    request.upper = model.upper;
    request.automatic = model.automatic;
    return true;
}

bool WxEditorDialogs::askSlabParams(model_editor::SlabParamsRequest& request) {
    CSlabParamDlg model(logic_model::currentHouse());
    // Only the index of the slab is passed in; the view's initDialog call then prepares what the
    // window shows.
    model.slabIndex = request.slab;
    if (!runSlabParamDialog(parent_, model))
        return false;
    request.level = model.level;
    request.name = model.name;
    return true;
}

bool WxEditorDialogs::editTextLabel(View2D::Service::TextLabel& label, bool newLabel) {
    // An existing label is edited through a model built on the label itself, so nothing is copied
    // back here.
    if (!newLabel) {
        LabelEditDlg model(label);
        return runLabelEditDialog(parent_, model);
    }
    // The position is read from a copy, while the model receives the label itself.
    const View2D::Service::TextLabel placed = label;
    // A new label also gives its model the point where it was placed; the drawing is flat, so the
    // third coordinate is 0.
    LabelEditDlg model(label, math::geometry3D::Point(placed.getPosition().x, placed.getPosition().y, 0.0));
    return runLabelEditDialog(parent_, model);
}

bool WxEditorDialogs::askRoofPoint(double& x, double& y, double& height) {
    RoofVertexPositionDlg model(x, y, height);
    if (!runRoofVertexPositionDialog(parent_, model))
        return false;
    // The coordinates are overwritten together after OK, so the caller never gets a half-changed
    // point.
    x = model.values[RoofVertexPositionDlg::X];
    y = model.values[RoofVertexPositionDlg::Y];
    height = model.values[RoofVertexPositionDlg::Height];
    return true;
}

bool WxEditorDialogs::askNewRoof(std::string& name, double& height) {
    RoofCreateDlg model;
    // The caller's name and height are the suggestions shown first, and after OK the same
    // variables carry the answer.
    model.name = name;
    model.height = height;
    if (!runRoofCreateDialog(parent_, model))
        return false;
    name = model.name;
    height = model.height;
    return true;
}

bool WxEditorDialogs::askRoofOverhang(double& size) {
    RoofOutputDlg model;
    // Zero or a negative size means that there is nothing to suggest, and the model keeps the
    // overhang it starts with.
    if (size > 0.0)
        model.overhang = size;
    if (!runRoofOutputDialog(parent_, model))
        return false;
    size = model.overhang;
    return true;
}

bool WxEditorDialogs::askRoofShape(const std::vector<math::geometry3D::Point>& corners,
                                   std::vector<math::geometry3D::Point>& points,
                                   std::vector<logic_model::RoofEdge>& edges) {
    RoofShapeDlg model;
    // The outline has to be set before the window is built, as the view's constructor already
    // calls initDialog.
    model.setBaseOutline(corners);
    if (!runRoofShapeDialog(parent_, model))
        return false;
    // Points and edges are replaced as a pair: they come from the same run of the model and belong
    // together.
    points = model.points;
    edges = model.edges;
    return true;
}

bool WxEditorDialogs::askSurfaceParams(double& height, double& angle, bool emptyHeight) {
    SurffaceParamDlg model;
    model.height = height;
    model.angle = angle;
    model.blankHeight = emptyHeight;
    if (!runSurfaceParamDialog(parent_, model))
        return false;
    height = model.height;
    angle = model.angle;
    return true;
}

bool WxEditorDialogs::askTrussFill(double& step, double& fromStart, double& fromEnd) {
    FillRoofSurfaceDlg model;
    // The model's order is start, end, step, unlike the order of the arguments. It must match the
    // enumeration by which the values are read back below, or offsets and step would change
    // places.
    model.values = {fromStart, fromEnd, step};
    if (!runFillRoofSurfaceDialog(parent_, model))
        return false;
    fromStart = model.values[FillRoofSurfaceDlg::StartOffset];
    fromEnd = model.values[FillRoofSurfaceDlg::EndOffset];
    step = model.values[FillRoofSurfaceDlg::Step];
    return true;
}

}  // namespace gui
