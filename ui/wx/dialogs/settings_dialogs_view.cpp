/*
 * Builds the settings dialogs: the project and program parameters with their shared page and
 * property lists, the dialogs for floor plans, sheet, frame and 3D views that project rows open,
 * and two one-field questions. Each view works on a model passed in by reference, which must
 * outlive it. The sheet and frame views read their controls into the model, let it act and then
 * show it again, while the list views refresh their rows after a change. The run functions at the
 * end build a view and show it modally.
 */
#include "ui/wx/dialogs/settings_dialogs_view.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/spinbutt.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <array>
#include <functional>
#include <optional>

#include "platform/wx/wx_ui.h"
#include "ui/common/field_number.h"
#include "ui/dialogs/floor_plans_dialog.h"
#include "ui/dialogs/frame_params_dialog.h"
#include "ui/dialogs/programm_params_dialog.h"
#include "ui/dialogs/project_params_dialog.h"
#include "ui/dialogs/sheet_dialogs.h"
#include "ui/dialogs/view3d_list_dialogs.h"
#include "ui/wx/common/tree_grid_window.h"
#include "ui/wx/common/ok_cancel_buttons.h"

namespace gui {

namespace {

// Several numbers repeat, such as 1147 for cancel, add plan and delete view. They clash only
// within one dialog: wxDialog does not let command events pass to its parent, so a 1147 pressed in
// the floor plans never reaches the project dialog that opened them.
constexpr int kApplyId = 1139;
constexpr int kCancelId = 1147;
constexpr int kAddPlanId = 1147;
constexpr int kDeletePlanId = 1139;
constexpr int kDefaultsFrameId = 1340;
constexpr int kDefaultsProgramId = 1356;
constexpr int kDeleteViewId = 1147;
constexpr int kShowViewId = 1148;

wxString text(const char* utf8) {
    return wxString::FromUTF8(utf8);
}
wxString text(const std::string& utf8) {
    return platform::fromUtf8(utf8);
}

// "label [edit] unit" in a two-column grid with the unit beside the edit.
// The edit filters no keys: the model reads the whole text, so a mistyped
// letter or a minus is named to the user, never dropped.
wxTextCtrl* addNumberRow(wxWindow* parent, wxFlexGridSizer* grid, const char* label, const char* unit, int width) {
    grid->Add(new wxStaticText(parent, wxID_ANY, text(label)), 0, wxALIGN_CENTER_VERTICAL);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    auto* edit = new wxTextCtrl(parent, wxID_ANY, wxString(), wxDefaultPosition, wxSize(width, -1), wxTE_RIGHT);
    row->Add(edit, 0, wxALIGN_CENTER_VERTICAL);
    // Without a unit the row ends at the edit, which lets FrameParamsView append its own arrows
    // and "%" sign.
    if (unit)
        row->Add(new wxStaticText(parent, wxID_ANY, text(unit)), 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 4);
    // Each call adds exactly two grid items, the label and then the row sizer. FrameParamsView
    // counts on this when it fetches item 1 of its grid.
    grid->Add(row, 0, wxALIGN_CENTER_VERTICAL);
    return edit;
}

// OK and Cancel with room below them for the dialog's further buttons.
wxBoxSizer* okCancelAbove(wxWindow* parent) {
    wxBoxSizer* buttons = okCancelColumn(parent).sizer;
    buttons->AddSpacer(4);
    return buttons;
}

// The page list, the property list and the description box of the two
// settings dialogs.
class SettingsPagesView : public wxDialog {
public:
    // Builds only the common upper part. A derived constructor has to add its buttons to column_,
    // call SetSizerAndFit(column_) and finish with showAll(), which fills in the rows and the
    // description.
    SettingsPagesView(wxWindow* parent, const char* title, SettingsPagesDlg& model)
        : wxDialog(parent, wxID_ANY, text(title)), model_(model) {
        // The page list shows a single column of 196 pixels, the second being 0 wide. The property
        // columns get 220 and 200 of the 440 pixels, leaving 20 free beside them.
        model_.pageList().setColumnWidth(0, kPagesWidth - 4);
        model_.pageList().setColumnWidth(1, 0);
        model_.propertyList().setColumnWidth(0, kPropertiesWidth / 2);
        model_.propertyList().setColumnWidth(1, kPropertiesWidth / 2 - 20);
        attachFileChooser(model_.propertyList());
        model_.initDialog();

        auto* lists = new wxBoxSizer(wxHORIZONTAL);
        pages_ = new TreeGridWindow(this, model_.pageList(), wxSize(kPagesWidth, 380));
        pages_->hideHeader();
        lists->Add(pages_, 0, wxEXPAND | wxRIGHT, 6);
        auto* right = new wxBoxSizer(wxVERTICAL);
        properties_ = new TreeGridWindow(this, model_.propertyList(), wxSize(kPropertiesWidth, 260));
        right->Add(properties_, 1, wxEXPAND | wxBOTTOM, 6);
        description_ = new wxListBox(this, wxID_ANY, wxDefaultPosition, wxSize(kPropertiesWidth, 114));
        right->Add(description_, 0, wxEXPAND);
        lists->Add(right, 1, wxEXPAND);
        column_ = new wxBoxSizer(wxVERTICAL);
        column_->Add(lists, 1, wxEXPAND | wxALL, 8);

        // A page change first closes the open cell editor, then lets the model switch its property
        // rows, and only then redraws them. The description is renewed even when
        // followPageSelection reports no switch, as the selected page may still have changed.
        pages_->changed = [this] {
            // A refused cell text is dropped: the rows are about to change.
            if (!properties_->finishEditor(true))
                properties_->finishEditor(false);
            if (model_.followPageSelection())
                properties_->refresh();
            showDescription();
        };
        properties_->changed = [this] { showDescription(); };
    }

    // Pages and rows as the model holds them now.
    void showAll() {
        pages_->refresh();
        properties_->refresh();
        showDescription();
    }
    TreeGridWindow* properties() const { return properties_; }

protected:
    static constexpr int kPagesWidth = 200;
    static constexpr int kPropertiesWidth = 440;

    // Rebuilt from nothing each time, one list entry for each line.
    void showDescription() {
        description_->Clear();
        for (const std::string& line : model_.descriptionLines())
            description_->Append(text(line));
    }

    // Refers to the same object as the derived class's constructor argument, so what a derived
    // handler does to the model shows at the next showAll.
    SettingsPagesDlg& model_;
    TreeGridWindow* pages_ = nullptr;
    TreeGridWindow* properties_ = nullptr;
    wxListBox* description_ = nullptr;
    // Belongs to the dialog once a derived class has passed it to SetSizerAndFit; until then
    // nothing owns it.
    wxBoxSizer* column_ = nullptr;
};

class ProjectParamsView : public SettingsPagesView {
public:
    ProjectParamsView(wxWindow* parent, ProjectParamsDlg& model)
        : SettingsPagesView(parent, ProjectParamsDlg::kTitle, model) {
        // The dialog edits a working copy: "Отмена", Esc and the close box
        // drop it, "Применить" and Return keep it. An open cell editor takes
        // its own Esc and Return first.
        OkCancelWords words;
        words.ok = "Применить";
        words.okId = kApplyId;
        words.cancelId = kCancelId;
        column_->Add(okCancelRow(this, words).sizer, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
        SetSizerAndFit(column_);
        // With no affirmative id wxDialog accepts nothing by itself, so the kApplyId handler,
        // which closes the cell editor first, is the one way to end with wxID_OK.
        SetAffirmativeId(wxID_NONE);
        SetEscapeId(kCancelId);
        // Text still in a cell editor is stored before the dialog ends; if the editor refuses it,
        // the dialog stays open with the editor as it is.
        Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
            if (!properties_->finishEditor(true))
                return;
            EndModal(wxID_OK);
        }, kApplyId);
        Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_CANCEL); }, kCancelId);
        Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { EndModal(wxID_CANCEL); });

        // Lets the model open dialogs from its rows without knowing wx. Each callback holds this
        // view as the parent window, so it may be called only while the view exists.
        model.rowDialogs.floorPlans = [this](FloorPlansDlg& dialog) { runFloorPlansDialog(this, dialog); };
        model.rowDialogs.sheet = [this](SheetParamsDlg& dialog) { runSheetParamsDialog(this, dialog); };
        model.rowDialogs.frame = [this](FrameParamsDlg& dialog) { runFrameParamsDialog(this, dialog); };
        model.rowDialogs.views3d = [this](Edit3dViewsDlg& dialog) { runEdit3dViewsDialog(this, dialog); };
        showAll();
    }
};

class ProgrammParamsView : public SettingsPagesView {
public:
    ProgrammParamsView(wxWindow* parent, ProgrammParamsDlg& model)
        : SettingsPagesView(parent, ProgrammParamsDlg::kTitle, model) {
        auto* defaults = new wxButton(this, kDefaultsProgramId, text("По умолчанию"));
        OkCancelWords words;
        words.okId = kApplyId;
        words.cancelId = kCancelId;
        wxBoxSizer* buttons = okCancelRow(this, words).sizer;
        // Position 0 puts the button at the left edge, before everything okCancelRow has added.
        buttons->Insert(0, defaults);
        column_->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
        SetSizerAndFit(column_);
        // As in ProjectParamsView, only the kApplyId handler may end with wxID_OK, after the open
        // cell editor has given up its text.
        SetAffirmativeId(wxID_NONE);
        SetEscapeId(kCancelId);
        Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
            if (!properties_->finishEditor(true))
                return;
            EndModal(wxID_OK);
        }, kApplyId);
        // Ends without closing the cell editor first, so text still being typed there can't hold
        // up a cancel.
        Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_CANCEL); }, kCancelId);
        Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { EndModal(wxID_CANCEL); });
        Bind(wxEVT_BUTTON, [&model](wxCommandEvent&) { model.restoreDefaults(); }, kDefaultsProgramId);
        showAll();
    }
};

class FloorPlansView : public wxDialog {
public:
    FloorPlansView(wxWindow* parent, FloorPlansDlg& model)
        : wxDialog(parent, wxID_ANY, text(FloorPlansDlg::kTitle)), model_(model) {
        // The widths are set before initDialog, and both before the TreeGridWindow is made for the
        // list.
        model_.list().setColumnWidth(0, 150);
        model_.list().setColumnWidth(1, 110);
        model_.initDialog();
        auto* columns = new wxBoxSizer(wxHORIZONTAL);
        rows_ = new TreeGridWindow(this, model_.list(), wxSize(280, 220));
        columns->Add(rows_, 1, wxEXPAND | wxALL, 8);
        auto* buttons = new wxBoxSizer(wxVERTICAL);
        buttons->Add(new wxButton(this, kAddPlanId, text("Добавить")), 0, wxEXPAND | wxBOTTOM, 6);
        buttons->Add(new wxButton(this, kDeletePlanId, text("Удалить")), 0, wxEXPAND);
        buttons->AddStretchSpacer();
        auto* apply = new wxButton(this, wxID_OK, text("Применить"));
        apply->SetDefault();
        buttons->Add(apply, 0, wxEXPAND);
        columns->Add(buttons, 0, wxEXPAND | wxTOP | wxRIGHT | wxBOTTOM, 8);
        SetSizerAndFit(columns);
        // Enter, Esc and the close box all write the plans back, as "Применить".
        SetEscapeId(wxID_OK);
        // Adding changes the rows, so an open cell editor must store its text first; if it
        // refuses, no plan is added. Removing works the same way.
        Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
            if (!rows_->finishEditor(true))
                return;
            model_.add();
            rows_->refresh();
        }, kAddPlanId);
        Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
            if (!rows_->finishEditor(true))
                return;
            model_.remove();
            rows_->refresh();
        }, kDeletePlanId);
        // "Применить", Esc through the escape id, and the close box all end up in close(), so none
        // of them can skip its checks.
        Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { close(); }, wxID_OK);
        Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { close(); });
    }

private:
    // Ends the dialog only if both the cell editor and the model agree. When the model refuses,
    // the rows are drawn again, because it may have changed them, and the focus returns to the
    // list.
    void close() {
        if (!rows_->finishEditor(true))
            return;
        if (model_.close()) {
            EndModal(wxID_OK);
            return;
        }
        rows_->refresh();
        rows_->SetFocus();
    }

    FloorPlansDlg& model_;
    TreeGridWindow* rows_ = nullptr;
};

// The model keeps the fields as text and the controls mirror it. Each handler that lets the model
// change something calls read(), then the model, then show(): without read() first, show() would
// write old values over what the user has just typed.
class SheetParamsView : public wxDialog {
public:
    SheetParamsView(wxWindow* parent, SheetParamsDlg& model)
        : wxDialog(parent, wxID_ANY, text(SheetParamsDlg::kTitle)), model_(model) {
        // Comes before the controls because show() at the end of the constructor needs filled
        // fields.
        model_.initDialog();
        auto* columns = new wxBoxSizer(wxHORIZONTAL);
        auto* left = new wxBoxSizer(wxVERTICAL);
        auto* middle = new wxBoxSizer(wxVERTICAL);

        auto* paper = new wxStaticBoxSizer(wxVERTICAL, this, text("Размер бумаги"));
        auto* paperGrid = new wxFlexGridSizer(2, 4, 6);
        paperGrid->Add(new wxStaticText(paper->GetStaticBox(), wxID_ANY, text("Формат:")), 0, wxALIGN_CENTER_VERTICAL);
        format_ = new wxChoice(paper->GetStaticBox(), wxID_ANY);
        for (const std::string& entry : SheetParamsDlg::formatTexts())
            format_->Append(text(entry));
        paperGrid->Add(format_, 0, wxEXPAND);
        using F = SheetParamsDlg;
        // Edits are stored under their enumerator, not in the order on screen, so rows can be
        // moved without touching read() or show().
        edits_[F::Height] = addNumberRow(paper->GetStaticBox(), paperGrid, "Высота:", "мм", 60);
        edits_[F::Width] = addNumberRow(paper->GetStaticBox(), paperGrid, "Ширина:", "мм", 60);
        paper->Add(paperGrid, 0, wxALL, 4);
        left->Add(paper, 0, wxEXPAND | wxBOTTOM, 6);

        auto* margins = new wxStaticBoxSizer(wxVERTICAL, this, text("Поля"));
        auto* marginGrid = new wxFlexGridSizer(2, 4, 6);
        edits_[F::Left] = addNumberRow(margins->GetStaticBox(), marginGrid, "Левое:", "мм", 60);
        edits_[F::Right] = addNumberRow(margins->GetStaticBox(), marginGrid, "Правое:", "мм", 60);
        edits_[F::Upper] = addNumberRow(margins->GetStaticBox(), marginGrid, "Верхнее:", "мм", 60);
        edits_[F::Lower] = addNumberRow(margins->GetStaticBox(), marginGrid, "Нижнее:", "мм", 60);
        margins->Add(marginGrid, 0, wxALL, 4);
        left->Add(margins, 0, wxEXPAND);

        auto* orientation = new wxStaticBoxSizer(wxVERTICAL, this, text("Ориентация бумаги"));
        portrait_ = new wxRadioButton(orientation->GetStaticBox(), wxID_ANY, text("Портретная"), wxDefaultPosition,
                                      wxDefaultSize, wxRB_GROUP);
        landscape_ = new wxRadioButton(orientation->GetStaticBox(), wxID_ANY, text("Альбомная"));
        orientation->Add(portrait_, 0, wxALL, 3);
        orientation->Add(landscape_, 0, wxALL, 3);
        middle->Add(orientation, 0, wxEXPAND | wxBOTTOM, 6);

        auto* alignment = new wxStaticBoxSizer(wxVERTICAL, this, text("Выравнивание"));
        auto* alignGrid = new wxFlexGridSizer(2, 4, 6);
        alignGrid->Add(new wxStaticText(alignment->GetStaticBox(), wxID_ANY, text("По горизонтали:")), 0,
                       wxALIGN_CENTER_VERTICAL);
        horizontal_ = new wxChoice(alignment->GetStaticBox(), wxID_ANY);
        for (const std::string& entry : SheetParamsDlg::horizontalTexts())
            horizontal_->Append(text(entry));
        alignGrid->Add(horizontal_);
        alignGrid->Add(new wxStaticText(alignment->GetStaticBox(), wxID_ANY, text("По вертикали:")), 0,
                       wxALIGN_CENTER_VERTICAL);
        vertical_ = new wxChoice(alignment->GetStaticBox(), wxID_ANY);
        for (const std::string& entry : SheetParamsDlg::verticalTexts())
            vertical_->Append(text(entry));
        alignGrid->Add(vertical_);
        alignment->Add(alignGrid, 0, wxALL, 4);
        middle->Add(alignment, 0, wxEXPAND | wxBOTTOM, 6);

        auto* scales = new wxStaticBoxSizer(wxVERTICAL, this, text("Масштаб текста"));
        auto* scaleGrid = new wxFlexGridSizer(2, 4, 6);
        const std::array<const char*, 4> scaleLabels = {"Размеров:", "Надписей:", "В. линейки:", "Меток осей:"};
        for (int i = 0; i < 4; ++i) {
            // Relies on the four scale enumerators following ScaleDimensions without a gap and in
            // the order of scaleLabels: i = 2 must be the field for "В. линейки:".
            const auto field = static_cast<SheetParamsDlg::Field>(F::ScaleDimensions + i);
            scaleGrid->Add(new wxStaticText(scales->GetStaticBox(), wxID_ANY, text(scaleLabels[i])), 0,
                           wxALIGN_CENTER_VERTICAL);
            auto* row = new wxBoxSizer(wxHORIZONTAL);
            edits_[field] = new wxTextCtrl(scales->GetStaticBox(), wxID_ANY, wxString(), wxDefaultPosition,
                                           wxSize(50, -1), wxTE_RIGHT);
            row->Add(edits_[field], 0, wxALIGN_CENTER_VERTICAL);
            auto* spin = new wxSpinButton(scales->GetStaticBox(), wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                          wxSP_VERTICAL);
            // The button's own position is never read, only the direction of a click. The range is
            // wide so that the arrows don't reach an end: from 0 there are 1000 clicks either way.
            spin->SetRange(-1000, 1000);
            row->Add(spin, 0, wxALIGN_CENTER_VERTICAL);
            row->Add(new wxStaticText(scales->GetStaticBox(), wxID_ANY, "%"), 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 4);
            scaleGrid->Add(row);
            // field is captured by value, so each pair of arrows keeps to its own edit after the
            // loop.
            spin->Bind(wxEVT_SPIN_UP, [this, field](wxSpinEvent&) { spinScale(field, true); });
            spin->Bind(wxEVT_SPIN_DOWN, [this, field](wxSpinEvent&) { spinScale(field, false); });
        }
        scales->Add(scaleGrid, 0, wxALL, 4);
        middle->Add(scales, 0, wxEXPAND);

        columns->Add(left, 0, wxALL, 8);
        columns->Add(middle, 0, wxTOP | wxBOTTOM, 8);
        columns->Add(okCancelAbove(this), 0, wxALL, 8);
        SetSizerAndFit(columns);

        format_->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
            // Also stores the new selection in formatEntry, so the model already holds it when
            // onFormatChanged runs.
            read();
            model_.onFormatChanged(format_->GetSelection());
            show();
        });
        // On a refusal the dialog stays open. A badField of 0 or more names the edit to correct,
        // and a negative one means there is no edit to go to.
        Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
            read();
            if (model_.confirm()) {
                EndModal(wxID_OK);
                return;
            }
            if (model_.badField() >= 0) {
                edits_[model_.badField()]->SetFocus();
                edits_[model_.badField()]->SelectAll();
            }
        }, wxID_OK);
        show();
    }

private:
    // The step is worked out by the model from the text in the edit, so typed values and clicks
    // can be mixed freely.
    void spinScale(SheetParamsDlg::Field field, bool up) {
        read();
        model_.spinScale(field, up);
        show();
    }

    // Copies the controls as they are, with no checks; texts that aren't numbers reach the model
    // too and are judged in confirm.
    void read() {
        for (int field = 0; field < SheetParamsDlg::FieldCount; ++field)
            model_.fields[field] = platform::toUtf8(edits_[field]->GetValue());
        // GetSelection gives wxNOT_FOUND (-1) when nothing is selected, and that value goes into
        // the model unchanged.
        model_.formatEntry = format_->GetSelection();
        model_.orientation = landscape_->GetValue() ? 1 : 0;
        model_.horizontalAlignment = horizontal_->GetSelection();
        model_.verticalAlignment = vertical_->GetSelection();
    }

    void show() {
        // ChangeValue, unlike SetValue, sends no text event, so filling the controls can't set off
        // a handler.
        for (int field = 0; field < SheetParamsDlg::FieldCount; ++field)
            edits_[field]->ChangeValue(text(model_.fields[field]));
        format_->SetSelection(model_.formatEntry);
        (model_.orientation == 1 ? landscape_ : portrait_)->SetValue(true);
        horizontal_->SetSelection(model_.horizontalAlignment);
        vertical_->SetSelection(model_.verticalAlignment);
        // Asked after each refill, since a change of format can turn typing a size on or off.
        edits_[SheetParamsDlg::Height]->Enable(model_.sizeEditable());
        edits_[SheetParamsDlg::Width]->Enable(model_.sizeEditable());
    }

    SheetParamsDlg& model_;
    // read() and show() go through all FieldCount entries without a null check, so a new field
    // needs its edit created in the constructor.
    std::array<wxTextCtrl*, SheetParamsDlg::FieldCount> edits_{};
    wxChoice* format_ = nullptr;
    wxChoice* horizontal_ = nullptr;
    wxChoice* vertical_ = nullptr;
    wxRadioButton* portrait_ = nullptr;
    wxRadioButton* landscape_ = nullptr;
};

// Keeps three sets of controls, each indexed as the model's own arrays are: the number fields, the
// texts and the kinds of frame. The scale has an edit and arrows that must agree, and the edit
// leads: its text goes to the model, while the arrows are only set to follow it.
class FrameParamsView : public wxDialog {
public:
    FrameParamsView(wxWindow* parent, FrameParamsDlg& model)
        : wxDialog(parent, wxID_ANY, text(FrameParamsDlg::kTitle)), model_(model) {
        model_.initDialog();
        using F = FrameParamsDlg;
        auto* column = new wxBoxSizer(wxVERTICAL);
        auto* top = new wxBoxSizer(wxHORIZONTAL);

        auto* kindBox = new wxStaticBoxSizer(wxVERTICAL, this, text("Тип рамки"));
        // The index of a button is the kind's number in the model, so kindTexts() needs an entry
        // for each of the four buttons.
        for (std::size_t i = 0; i < kinds_.size(); ++i) {
            kinds_[i] = new wxRadioButton(kindBox->GetStaticBox(), wxID_ANY, text(F::kindTexts()[i]),
                                          wxDefaultPosition, wxDefaultSize, i == 0 ? wxRB_GROUP : 0);
            kindBox->Add(kinds_[i], 0, wxALL, 2);
        }
        auto* left = new wxBoxSizer(wxVERTICAL);
        left->Add(kindBox, 0, wxEXPAND | wxBOTTOM, 6);
        auto* scaleGrid = new wxFlexGridSizer(2, 4, 6);
        // No unit is passed, so that the arrows can stand between the edit and the "%" sign, both
        // appended below.
        edits_[F::Scale] = addNumberRow(this, scaleGrid, "Масштаб рамки:", nullptr, 50);
        scaleSpin_ = new wxSpinButton(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSP_VERTICAL);
        scaleSpin_->SetRange(1, 100);
        // Item 0 of the grid is the label and item 1 the row that addNumberRow made. The cast
        // holds because that row is a wxBoxSizer, and it would break if another row were added to
        // the grid before this one.
        static_cast<wxBoxSizer*>(scaleGrid->GetItem(1)->GetSizer())->Add(scaleSpin_, 0, wxALIGN_CENTER_VERTICAL);
        static_cast<wxBoxSizer*>(scaleGrid->GetItem(1)->GetSizer())
            ->Add(new wxStaticText(this, wxID_ANY, "%"), 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 4);
        left->Add(scaleGrid);
        top->Add(left, 0, wxRIGHT, 8);

        auto* margins = new wxStaticBoxSizer(wxVERTICAL, this, text("Отступы"));
        auto* marginGrid = new wxFlexGridSizer(2, 4, 6);
        edits_[F::Left] = addNumberRow(margins->GetStaticBox(), marginGrid, "Слева:", "мм", 60);
        edits_[F::Top] = addNumberRow(margins->GetStaticBox(), marginGrid, "Сверху:", "мм", 60);
        edits_[F::Right] = addNumberRow(margins->GetStaticBox(), marginGrid, "Справа:", "мм", 60);
        edits_[F::Bottom] = addNumberRow(margins->GetStaticBox(), marginGrid, "Снизу:", "мм", 60);
        margins->Add(marginGrid, 0, wxALL, 4);
        top->Add(margins, 0, wxRIGHT, 8);
        auto* buttons = okCancelAbove(this);
        buttons->Add(new wxButton(this, kDefaultsFrameId, text("По умолчанию")), 0, wxEXPAND);
        top->Add(buttons, 0);
        column->Add(top, 0, wxALL, 8);

        auto* textsBox = new wxStaticBoxSizer(wxVERTICAL, this, text("Текстовые поля рамки"));
        auto* wide = new wxFlexGridSizer(2, 4, 6);
        wide->AddGrowableCol(1);
        // Needs the enumerators from Code to Organisation to be consecutive; i picks both the
        // label and the slot in texts_.
        for (int i = F::Code; i <= F::Organisation; ++i) {
            wide->Add(new wxStaticText(textsBox->GetStaticBox(), wxID_ANY, text(F::textLabels()[i])), 0,
                      wxALIGN_CENTER_VERTICAL);
            texts_[i] = new wxTextCtrl(textsBox->GetStaticBox(), wxID_ANY, wxString(), wxDefaultPosition,
                                       wxSize(380, -1));
            wide->Add(texts_[i], 1, wxEXPAND);
        }
        textsBox->Add(wide, 0, wxEXPAND | wxALL, 4);
        auto* people = new wxFlexGridSizer(4, 4, 6);
        // The grid has four columns, so two label and edit pairs fill a row: Developed beside
        // TechnicalControl, Checked beside StandardsControl, Accepted beside Approved. Changing
        // this order moves the fields on screen but not their place in the model.
        const std::array<int, 6> order = {F::Developed,  F::TechnicalControl, F::Checked,
                                          F::StandardsControl, F::Accepted, F::Approved};
        for (int i : order) {
            people->Add(new wxStaticText(textsBox->GetStaticBox(), wxID_ANY, text(F::textLabels()[i])), 0,
                        wxALIGN_CENTER_VERTICAL);
            texts_[i] = new wxTextCtrl(textsBox->GetStaticBox(), wxID_ANY, wxString(), wxDefaultPosition,
                                       wxSize(140, -1));
            people->Add(texts_[i]);
        }
        textsBox->Add(people, 0, wxALL, 4);
        column->Add(textsBox, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
        SetSizerAndFit(column);

        scaleSpin_->Bind(wxEVT_SPIN, [this](wxSpinEvent& event) {
            // ChangeValue sends no wxEVT_TEXT, so writing the arrows' position doesn't call
            // followScaleEdit back.
            edits_[FrameParamsDlg::Scale]->ChangeValue(wxString::Format("%d", event.GetPosition()));
        });
        // The arrows go on from the scale as typed, not from the last click.
        edits_[F::Scale]->Bind(wxEVT_TEXT, [this](wxCommandEvent& event) {
            followScaleEdit();
            // Lets other handlers of the text event still receive it.
            event.Skip();
        });
        // The model confirms the texts just read. A refusal keeps the dialog open and selects the
        // faulty edit when badField names one; a negative value leaves the focus alone.
        Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
            read();
            if (model_.confirm()) {
                EndModal(wxID_OK);
                return;
            }
            if (model_.badField() >= 0) {
                edits_[model_.badField()]->SetFocus();
                edits_[model_.badField()]->SelectAll();
            }
        }, wxID_OK);
        Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
            // There is no read() before it, so what was typed but not confirmed is not stored
            // first; show() then replaces the controls' content with what the model holds.
            model_.restoreDefaults();
            show();
        }, kDefaultsFrameId);
        show();
    }

private:
    void read() {
        for (int i = 0; i < FrameParamsDlg::FieldCount; ++i)
            model_.fields[i] = platform::toUtf8(edits_[i]->GetValue());
        for (int i = 0; i < FrameParamsDlg::TextCount; ++i)
            model_.texts[i] = platform::toUtf8(texts_[i]->GetValue());
        // With no button on, the model keeps the kind it had.
        for (std::size_t i = 0; i < kinds_.size(); ++i) {
            if (kinds_[i]->GetValue())
                model_.kind = static_cast<int>(i);
        }
    }

    void show() {
        for (int i = 0; i < FrameParamsDlg::FieldCount; ++i)
            edits_[i]->ChangeValue(text(model_.fields[i]));
        for (int i = 0; i < FrameParamsDlg::TextCount; ++i)
            texts_[i]->ChangeValue(text(model_.texts[i]));
        // A kind outside 0 to 3 has no button here, so the radio buttons are left as they stand
        // instead of indexing past the array.
        if (model_.kind >= 0 && model_.kind < static_cast<int>(kinds_.size()))
            kinds_[static_cast<std::size_t>(model_.kind)]->SetValue(true);
        // Has to be called by hand, as ChangeValue above sent no text event to move the arrows.
        followScaleEdit();
    }

    // Puts the arrows at the scale in the edit. With "55.7" they are set to 55, the fraction being
    // cut off, so a click up gives 56. Text that is no number, or a value outside the arrows'
    // range of 1 to 100 such as 250, leaves them where they were; refusing it is left to confirm.
    void followScaleEdit() {
        const std::optional<double> value = readFieldNumber(platform::toUtf8(edits_[FrameParamsDlg::Scale]->GetValue()));
        if (value && *value >= 1 && *value <= 100)
            scaleSpin_->SetValue(static_cast<int>(*value));
    }

    FrameParamsDlg& model_;
    // As with the texts below, each slot needs a control before show() runs, because read() and
    // show() use them without a null check.
    std::array<wxTextCtrl*, FrameParamsDlg::FieldCount> edits_{};
    std::array<wxTextCtrl*, FrameParamsDlg::TextCount> texts_{};
    std::array<wxRadioButton*, 4> kinds_{};
    wxSpinButton* scaleSpin_ = nullptr;
};

// Lists the saved views by name and works directly on the model, with nothing to confirm at the
// end. The row number in the list box is what show and remove receive, so the rows must stay in
// the order of names().
class Edit3dViewsView : public wxDialog {
public:
    Edit3dViewsView(wxWindow* parent, Edit3dViewsDlg& model)
        : wxDialog(parent, wxID_ANY, text(Edit3dViewsDlg::kTitle)), model_(model) {
        auto* columns = new wxBoxSizer(wxHORIZONTAL);
        list_ = new wxListBox(this, wxID_ANY, wxDefaultPosition, wxSize(240, 240));
        columns->Add(list_, 1, wxEXPAND | wxALL, 8);
        auto* buttons = new wxBoxSizer(wxVERTICAL);
        // The button and the double click come together or not at all: where the model can't show
        // a view, a double click does nothing either. Showing a view doesn't end this dialog.
        if (model_.canShow()) {
            buttons->Add(new wxButton(this, kShowViewId, text(Edit3dViewsDlg::kShow)), 0, wxEXPAND | wxBOTTOM, 6);
            // With no row selected this passes wxNOT_FOUND (-1), so the model has to cope with a
            // negative index; the same goes for remove.
            Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { model_.show(list_->GetSelection()); }, kShowViewId);
            list_->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { model_.show(list_->GetSelection()); });
        }
        buttons->Add(new wxButton(this, kDeleteViewId, text("Удалить")), 0, wxEXPAND);
        buttons->AddStretchSpacer();
        auto* close = new wxButton(this, wxID_OK, text("Закрыть"));
        close->SetDefault();
        buttons->Add(close, 0, wxEXPAND);
        columns->Add(buttons, 0, wxEXPAND | wxTOP | wxRIGHT | wxBOTTOM, 8);
        SetSizerAndFit(columns);
        // Deletions are at once: every way out is "Закрыть".
        SetEscapeId(wxID_OK);
        // Refilling after the removal brings row numbers and names() back in step. It also clears
        // the selection, so the next removal needs a row picked anew.
        Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
            model_.remove(list_->GetSelection());
            fill();
        }, kDeleteViewId);
        fill();
    }

private:
    // The list box is created without a sorting style, so the names keep the model's order.
    void fill() {
        list_->Clear();
        for (const std::string& name : model_.names())
            list_->Append(text(name));
    }

    Edit3dViewsDlg& model_;
    wxListBox* list_ = nullptr;
};

// One edit with OK and "Отмена"; confirm decides whether the dialog ends.
class OneFieldView : public wxDialog {
public:
    // A null prompt or label is simply left out. numberOnly does no more than align the text to
    // the right: any character can be typed, and judging the text is up to confirm.
    OneFieldView(wxWindow* parent, const char* title, const char* prompt, const char* label, const std::string& value,
                 bool numberOnly, std::function<bool(const std::string&)> confirm)
        : wxDialog(parent, wxID_ANY, text(title)), confirm_(std::move(confirm)) {
        auto* column = new wxBoxSizer(wxVERTICAL);
        if (prompt)
            column->Add(new wxStaticText(this, wxID_ANY, text(prompt), wxDefaultPosition, wxDefaultSize,
                                         wxALIGN_CENTRE_HORIZONTAL),
                        0, wxEXPAND | wxALL, 8);
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        if (label)
            row->Add(new wxStaticText(this, wxID_ANY, text(label)), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
        edit_ = new wxTextCtrl(this, wxID_ANY, text(value), wxDefaultPosition, wxSize(160, -1),
                               numberOnly ? wxTE_RIGHT : 0);
        row->Add(edit_, 1, wxALIGN_CENTER_VERTICAL);
        column->Add(row, 0, wxEXPAND | wxLEFT | wxRIGHT, 8);
        column->Add(okCancelRow(this).sizer, 0, wxEXPAND | wxALL, 8);
        SetSizerAndFit(column);
        // Ends only when confirm returns true; otherwise the text stays and is selected, so that
        // typing replaces it. confirm may therefore run several times in one dialog.
        Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
            if (confirm_(platform::toUtf8(edit_->GetValue()))) {
                EndModal(wxID_OK);
            } else {
                edit_->SetFocus();
                edit_->SelectAll();
            }
        }, wxID_OK);
    }

private:
    // Its callers pass lambdas that refer to their model, so it must not be called after the run
    // function that made it has returned.
    std::function<bool(const std::string&)> confirm_;
    wxTextCtrl* edit_ = nullptr;
};

}  // namespace

bool runProjectParamsDialog(wxWindow* parent, ProjectParamsDlg& model) {
    ProjectParamsView view(parent, model);
    return view.ShowModal() == wxID_OK;
}

bool runProgrammParamsDialog(wxWindow* parent, ProgrammParamsDlg& model) {
    ProgrammParamsView view(parent, model);
    return view.ShowModal() == wxID_OK;
}

// Returns nothing because FloorPlansView has a single ending, wxID_OK from its close(), and there
// is no cancel to report.
void runFloorPlansDialog(wxWindow* parent, FloorPlansDlg& model) {
    FloorPlansView view(parent, model);
    view.ShowModal();
}

bool runSheetParamsDialog(wxWindow* parent, SheetParamsDlg& model) {
    SheetParamsView view(parent, model);
    return view.ShowModal() == wxID_OK;
}

bool runFrameParamsDialog(wxWindow* parent, FrameParamsDlg& model) {
    FrameParamsView view(parent, model);
    return view.ShowModal() == wxID_OK;
}

// Removals are already in the model by the time the dialog ends, so its result would tell the
// caller nothing.
void runEdit3dViewsDialog(wxWindow* parent, Edit3dViewsDlg& model) {
    Edit3dViewsView view(parent, model);
    view.ShowModal();
}

bool runEditSnap3dNameDialog(wxWindow* parent, EditSnap3dNameDlg& model) {
    // Must run before the view is made, as model.name is passed to it as the starting text.
    model.initDialog();
    OneFieldView view(parent, EditSnap3dNameDlg::kTitle, nullptr, nullptr, model.name, false,
                      [&model](const std::string& name) {
                          // The name is stored before confirm judges it, so after a refusal
                          // followed by "Отмена" the model still holds the last name tried.
                          // Callers should use it only when true is returned.
                          model.name = name;
                          return model.confirm();
                      });
    return view.ShowModal() == wxID_OK;
}

bool runRowNumberSpecificationDialog(wxWindow* parent, RowNumberSpecificationDlg& model) {
    // The edit starts empty on each run, and confirm gets the typed text itself, so the model does
    // the conversion to a number.
    OneFieldView view(parent, RowNumberSpecificationDlg::kTitle, RowNumberSpecificationDlg::kPrompt, "N =", "", true,
                      [&model](const std::string& value) { return model.confirm(value); });
    return view.ShowModal() == wxID_OK;
}

}  // namespace gui
