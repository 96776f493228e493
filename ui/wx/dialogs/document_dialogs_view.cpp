/*
 * Shows four modal dialogs: a library of nodes, optimization settings, machine export settings and
 * printing. Each run function creates a model, initialises it, lets a view edit it and turns the
 * modal result into its answer. The views differ in when they write: the library passes actions on
 * as they happen, while the other three gather most of their controls when the dialog is about to
 * end. Models are built before their views because the constructors already read them, and they
 * live until the view is gone. The mediator methods at the end forward two of these dialogs with
 * their own parent window.
 */
#include "ui/wx/dialogs/document_dialogs_view.h"

#include <wx/bitmap.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/spinbutt.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <array>
#include <filesystem>
#include <optional>
#include <vector>

#include "mediator2d/mediator_dialogs.h"
#include "model/core/project_params.h"
#include "platform/files/folders.h"
#include "platform/wx/wx_ui.h"
#include "ui/dialogs/dish_library_dialog.h"
#include "ui/dialogs/export_to_machine_dialog.h"
#include "ui/dialogs/optimization_params_dialog.h"
#include "ui/dialogs/print_dialog.h"
#include "ui/wx/dialogs/profile_library_dialog_view.h"
#include "ui/wx/common/ok_cancel_buttons.h"
#include "ui/wx/common/return_presses_default.h"
#include "ui/wx/common/tree_grid_window.h"

namespace gui {

namespace {

wxString text(const char* utf8) { return wxString::FromUTF8(utf8); }

wxChoice* makeChoice(wxWindow* parent, const std::vector<std::string>& texts, int selection)
{
    auto* choice = new wxChoice(parent, wxID_ANY);
    for (const std::string& t : texts)
        choice->Append(platform::fromUtf8(t));
    // A selection outside the entries, such as -1, leaves the list with nothing chosen.
    if (selection >= 0 && selection < static_cast<int>(texts.size()))
        choice->SetSelection(selection);
    return choice;
}

// A label and its control on one line of a two-column grid.
void addLabelled(wxFlexGridSizer* grid, wxWindow* parent, const char* label, wxWindow* control)
{
    grid->Add(new wxStaticText(parent, wxID_ANY, text(label)), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(control, 0, wxEXPAND);
}

// A number edit filters no keys: the model reads the whole text, so a
// mistyped letter or a minus is named to the user, never dropped.
wxTextCtrl* numberEdit(wxWindow* parent, const std::string& value)
{
    return new wxTextCtrl(parent, wxID_ANY, platform::fromUtf8(value), wxDefaultPosition, wxSize(70, -1));
}

// --- "Библиотека вензовых узлов"

enum DishIds { kDishListId = 1133, kDishPictureId = 1396, kDishAddId = 1147, kDishDeleteId = 1139, kDishOkId = 1397 };

// A list of entries on the left, and the property rows of the selected one in the middle. The
// model owns the lines, the selection and the property list; the view redraws from them after each
// action, so the model must outlive it.
class DishLibraryView : public wxDialog {
public:
    DishLibraryView(wxWindow* parent, DishLibraryDlg& model)
        : wxDialog(parent, wxID_ANY, text(DishLibraryDlg::kTitle)), model_(model)
    {
        auto* body = new wxBoxSizer(wxHORIZONTAL);
        lines_ = new wxListBox(this, kDishListId, wxDefaultPosition, wxSize(160, 300));
        body->Add(lines_, 0, wxEXPAND | wxALL, 8);

        auto* middle = new wxBoxSizer(wxVERTICAL);
        const std::filesystem::path picture = platform::programFolder() / "images" / "dish_params.png";
        wxBitmap bitmap;
        // The picture is optional: when it cannot be loaded, the middle column holds just the
        // property rows.
        if (bitmap.LoadFile(platform::fromUtf8(picture.string()), wxBITMAP_TYPE_PNG))
            middle->Add(new wxStaticBitmap(this, kDishPictureId, bitmap), 0, wxBOTTOM, 8);
        model_.list().setColumnWidth(0, 150);
        model_.list().setColumnWidth(1, 100);
        rows_ = new TreeGridWindow(this, model_.list(), wxSize(270, 170));
        middle->Add(rows_, 1, wxEXPAND);
        body->Add(middle, 1, wxEXPAND | wxTOP | wxBOTTOM, 8);

        auto* buttons = new wxBoxSizer(wxVERTICAL);
        buttons->Add(new wxButton(this, kDishAddId, text("Добавить")), 0, wxEXPAND | wxBOTTOM, 6);
        buttons->Add(new wxButton(this, kDishDeleteId, text("Удалить")), 0, wxEXPAND | wxBOTTOM, 6);
        buttons->AddStretchSpacer();
        auto* ok = new wxButton(this, kDishOkId, "OK");
        buttons->Add(ok, 0, wxEXPAND);
        body->Add(buttons, 0, wxEXPAND | wxALL, 8);
        SetSizerAndFit(body);

        // Esc and the close box leave the dialog open: only "OK" ends it, and
        // Return, which presses it.
        returnConfirms(*ok);
        SetAffirmativeId(wxID_NONE);
        SetEscapeId(wxID_NONE);
        Bind(wxEVT_CLOSE_WINDOW, [](wxCloseEvent& event) {
            // A close that cannot be vetoed, for example a forced one, is passed on to the default
            // handling instead of being refused.
            if (event.CanVeto())
                event.Veto();
            else
                event.Skip();
        });
        lines_->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) {
            // A refused cell text is dropped: the rows are about to change.
            if (!rows_->finishEditor(true))
                rows_->finishEditor(false);
            // The editor is closed before the selection moves, so an accepted cell text goes to
            // the entry it was typed for and not to the newly clicked one.
            model_.select(lines_->GetSelection());
            showRows();
        });
        Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { act([this] { model_.add(); }); }, kDishAddId);
        Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { act([this] { model_.remove(); }); }, kDishDeleteId);
        Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
            // Two checks stand before closing: the open cell must be accepted, and then the model
            // as a whole must agree. Either refusal leaves the dialog open.
            if (!rows_->finishEditor(true))
                return;
            if (model_.ok())
                EndModal(wxID_OK);
        }, kDishOkId);
        showLines();
    }

private:
    // Shared path of adding and deleting. Unlike a change of selection, which drops a refused cell
    // text, a refusal here cancels the action and leaves the rows as they are. After the action
    // both the lines and the rows are shown again.
    template <class Action>
    void act(Action action)
    {
        if (!rows_->finishEditor(true))
            return;
        action();
        showLines();
    }

    void showLines()
    {
        // Clear() loses the selection, so it is taken from the model again; a negative one means
        // that no line is selected. SetSelection raises no event, so the selection handler does
        // not run and the rows have to be refreshed explicitly.
        lines_->Clear();
        for (const std::string& line : model_.lines())
            lines_->Append(platform::fromUtf8(line));
        if (model_.selection() >= 0)
            lines_->SetSelection(model_.selection());
        showRows();
    }

    void showRows() { rows_->refresh(); }

    DishLibraryDlg& model_;
    wxListBox* lines_ = nullptr;
    TreeGridWindow* rows_ = nullptr;
};

// --- "Параметры оптимизации"

enum OptimizationIds { kNotchLibraryId = 1179, kRunOptimizationId = 1139 };

// Four groups of settings in a two-column grid. Apart from the object check boxes, which are
// stored when clicked, the controls are read in end(), the common way out for the run button, Esc
// and the close box.
class OptimizationParamsView : public wxDialog {
public:
    OptimizationParamsView(wxWindow* parent, OptimizationParamsDlg& model)
        : wxDialog(parent, wxID_ANY, text(OptimizationParamsDlg::kTitle)), model_(model)
    {
        auto* grid = new wxFlexGridSizer(2, 8, 8);

        auto* objects = new wxStaticBoxSizer(wxVERTICAL, this, text("Объекты оптимизации"));
        auto* objectGrid = new wxFlexGridSizer(2, 4, 8);
        // The form's rows: walls, columns, rafters, slabs.
        constexpr int kRows[] = {OptimizationParamsDlg::kWalls, OptimizationParamsDlg::kColumns,
                                 OptimizationParamsDlg::kRafters, OptimizationParamsDlg::kSlabs};
        // Both arrays are indexed by kind and not by row, so the order here affects only the
        // layout. Each kind below kObjectKindCount has to appear, because end() dereferences all
        // the pointers.
        for (int kind : kRows) {
            boxes_[kind] = new wxCheckBox(objects->GetStaticBox(), wxID_ANY, text(OptimizationParamsDlg::kObjectTexts[kind]));
            boxes_[kind]->SetValue(model_.objectChecked[kind]);
            lengths_[kind] = numberEdit(objects->GetStaticBox(), model_.stockLength[kind]);
            lengths_[kind]->Enable(model_.stockLengthEnabled(kind));
            boxes_[kind]->Bind(wxEVT_CHECKBOX, [this, kind](wxCommandEvent&) {
                // The new check is stored first, so that stockLengthEnabled() answers for the
                // state the user has just chosen.
                model_.objectChecked[kind] = boxes_[kind]->GetValue();
                lengths_[kind]->Enable(model_.stockLengthEnabled(kind));
            });
            objectGrid->Add(boxes_[kind], 0, wxALIGN_CENTER_VERTICAL);
            objectGrid->Add(lengths_[kind]);
        }
        objects->Add(objectGrid, 0, wxALL, 6);
        grid->Add(objects, 0, wxEXPAND);

        auto* parameters = new wxStaticBoxSizer(wxVERTICAL, this, text("Параметры"));
        auto* parameterGrid = new wxFlexGridSizer(2, 4, 8);
        wxWindow* box = parameters->GetStaticBox();
        sawCut_ = numberEdit(box, model_.sawCut);
        trimming_ = numberEdit(box, model_.trimming);
        leftover_ = numberEdit(box, model_.leftover);
        rows_ = new wxTextCtrl(box, wxID_ANY, platform::fromUtf8(model_.rows), wxDefaultPosition, wxSize(70, -1));
        addLabelled(parameterGrid, box, "Толщина пропила", sawCut_);
        addLabelled(parameterGrid, box, "Приторцовка", trimming_);
        addLabelled(parameterGrid, box, "Деловой отход", leftover_);
        addLabelled(parameterGrid, box, "Ряды оптимизации", rows_);
        parameters->Add(parameterGrid, 0, wxALL, 6);
        grid->Add(parameters, 0, wxEXPAND);

        auto* report = new wxStaticBoxSizer(wxVERTICAL, this, text("Отчет"));
        auto* reportGrid = new wxFlexGridSizer(2, 4, 8);
        // The variable now means the next group's box. It must be reassigned before that group's
        // controls are created, or they would get the previous box as their parent.
        box = report->GetStaticBox();
        reportKind_ = makeChoice(box, OptimizationParamsDlg::reportKindTexts(), model_.reportKind);
        sizeKind_ = makeChoice(box, OptimizationParamsDlg::sizeTexts(), model_.sizeKind);
        sorting_ = makeChoice(box, OptimizationParamsDlg::sortingTexts(), model_.sorting);
        addLabelled(reportGrid, box, "Вид отчета", reportKind_);
        addLabelled(reportGrid, box, "Тип размеров", sizeKind_);
        addLabelled(reportGrid, box, "Сортировка", sorting_);
        report->Add(reportGrid, 0, wxALL, 6);
        turnParts_ = new wxCheckBox(box, 1061, text("Разворачивать детали в заготовке"));
        turnParts_->SetValue(model_.turnParts);
        sizesToNotches_ = new wxCheckBox(box, 1062, text("Размеры до чашек"));
        sizesToNotches_->SetValue(model_.sizesToNotches);
        report->Add(turnParts_, 0, wxALL, 4);
        report->Add(sizesToNotches_, 0, wxALL, 4);
        grid->Add(report, 0, wxEXPAND);

        auto* right = new wxBoxSizer(wxVERTICAL);
        auto* machine = new wxStaticBoxSizer(wxVERTICAL, this, text("Выгрузка на станок"));
        auto* machineGrid = new wxFlexGridSizer(2, 4, 8);
        box = machine->GetStaticBox();
        machine_ = makeChoice(box, OptimizationParamsDlg::machineTexts(), model_.machineType);
        addLabelled(machineGrid, box, "Тип станка", machine_);
        addLabelled(machineGrid, box, "Параметры венцовых пазов",
                    new wxButton(box, kNotchLibraryId, "...", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT));
        machine->Add(machineGrid, 0, wxALL, 6);
        right->Add(machine, 0, wxEXPAND);
        right->AddStretchSpacer();
        right->Add(new wxButton(this, kRunOptimizationId, text("Выполнить оптимизацию")), 0, wxALIGN_RIGHT | wxTOP, 8);
        grid->Add(right, 0, wxEXPAND);

        auto* outer = new wxBoxSizer(wxVERTICAL);
        outer->Add(grid, 1, wxEXPAND | wxALL, 8);
        SetSizerAndFit(outer);

        // Enter does nothing; Esc and the close box store and cancel.
        SetAffirmativeId(wxID_NONE);
        SetEscapeId(wxID_NONE);
        // This event arrives before the focused control sees the key. Keys other than Esc must be
        // skipped, or nothing could be typed into the edits.
        Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
            if (event.GetKeyCode() == WXK_ESCAPE)
                end(wxID_CANCEL);
            else
                event.Skip();
        });
        Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& event) {
            // A close that cannot be vetoed goes to the default handling without passing through
            // end(), so the controls are not read then.
            if (event.CanVeto())
                end(wxID_CANCEL);
            else
                event.Skip();
        });
        // The library dialog works on a model of its own and returns nothing, so no setting of
        // this form changes through it.
        Bind(wxEVT_BUTTON, [](wxCommandEvent&) { runDishLibraryDialog(nullptr); }, kNotchLibraryId);
        Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { end(wxID_OK); }, kRunOptimizationId);
    }

private:
    // Copies all controls into the model and closes with the given result only if store() accepts
    // them. This holds for cancelling too: a refused field keeps the dialog open and gets the
    // focus, whichever way the user tried to leave.
    void end(int result)
    {
        for (int kind = 0; kind < OptimizationParamsDlg::kObjectKindCount; ++kind) {
            model_.objectChecked[kind] = boxes_[kind]->GetValue();
            model_.stockLength[kind] = platform::toUtf8(lengths_[kind]->GetValue());
        }
        model_.turnParts = turnParts_->GetValue();
        model_.sizesToNotches = sizesToNotches_->GetValue();
        model_.sawCut = platform::toUtf8(sawCut_->GetValue());
        model_.trimming = platform::toUtf8(trimming_->GetValue());
        model_.leftover = platform::toUtf8(leftover_->GetValue());
        model_.rows = platform::toUtf8(rows_->GetValue());
        model_.reportKind = reportKind_->GetSelection();
        model_.sizeKind = sizeKind_->GetSelection();
        model_.sorting = sorting_->GetSelection();
        model_.machineType = machine_->GetSelection();
        if (model_.store()) {
            EndModal(result);
            return;
        }
        const int refused = model_.refusedField();
        // Builds the edits in the order in which refusedField() counts them: the lengths by kind,
        // not by form row, then the four parameters. With four kinds, 0 to 3 are lengths, 4 is
        // sawCut_, 5 trimming_, 6 leftover_ and 7 rows_. An answer outside the range moves no
        // focus.
        std::vector<wxTextCtrl*> edits(lengths_.begin(), lengths_.end());
        edits.insert(edits.end(), {sawCut_, trimming_, leftover_, rows_});
        if (refused >= 0 && refused < static_cast<int>(edits.size())) {
            edits[refused]->SetFocus();
            edits[refused]->SelectAll();
        }
    }

    OptimizationParamsDlg& model_;
    std::array<wxCheckBox*, OptimizationParamsDlg::kObjectKindCount> boxes_{};
    std::array<wxTextCtrl*, OptimizationParamsDlg::kObjectKindCount> lengths_{};
    wxTextCtrl* sawCut_ = nullptr;
    wxTextCtrl* trimming_ = nullptr;
    wxTextCtrl* leftover_ = nullptr;
    wxTextCtrl* rows_ = nullptr;
    wxChoice* reportKind_ = nullptr;
    wxChoice* sizeKind_ = nullptr;
    wxChoice* sorting_ = nullptr;
    wxChoice* machine_ = nullptr;
    wxCheckBox* turnParts_ = nullptr;
    wxCheckBox* sizesToNotches_ = nullptr;
};

// --- "Параметры выгрузки"

constexpr std::array<int, ExportToMachineDlg::kFlagCount> kMachineFlagIds = {1061, 1341, 1431, 1433, 1434, 1435};

// Check boxes in two groups and a marking text. Nothing is written to the model before the export
// button is pressed, so leaving with Esc keeps the model as it was.
class ExportToMachineView : public wxDialog {
public:
    ExportToMachineView(wxWindow* parent, ExportToMachineDlg& model)
        : wxDialog(parent, wxID_ANY, text(ExportToMachineDlg::kTitle)), model_(model)
    {
        auto* column = new wxBoxSizer(wxVERTICAL);
        auto* objects = new wxStaticBoxSizer(wxVERTICAL, this, text("Объекты выгрузки"));
        auto* extra = new wxStaticBoxSizer(wxVERTICAL, this, text("Дополнительная обработка"));
        extra->Add(new wxStaticText(extra->GetStaticBox(), wxID_ANY, text("Маркировка")), 0, wxLEFT | wxTOP, 4);
        marking_ = new wxTextCtrl(extra->GetStaticBox(), 1432, platform::fromUtf8(model_.marking));
        extra->Add(marking_, 0, wxEXPAND | wxALL, 4);
        // The template's order: two objects, then the extra machining with
        // the key groove first.
        constexpr int kOrder[] = {0, 1, 5, 2, 3, 4};
        // Flags 0 and 1 go to the objects group and the others to the extra group. Boxes and ids
        // are both indexed by flag: flag 5 is placed third, yet it is boxes_[5] with the id 1435.
        // The order must name each flag once, because the OK handler reads every box.
        for (int flag : kOrder) {
            wxStaticBoxSizer* group = flag < 2 ? objects : extra;
            boxes_[flag] = new wxCheckBox(group->GetStaticBox(), kMachineFlagIds[flag],
                                          text(ExportToMachineDlg::kFlagTexts[flag]));
            boxes_[flag]->SetValue(model_.checked[flag]);
            group->Add(boxes_[flag], 0, wxALL, 4);
        }
        column->Add(objects, 0, wxEXPAND | wxALL, 8);
        column->Add(extra, 0, wxEXPAND | wxLEFT | wxRIGHT, 8);
        auto* ok = new wxButton(this, wxID_OK, text("Выгрузить данные"));
        returnConfirms(*ok);
        column->Add(ok, 0, wxALIGN_RIGHT | wxALL, 8);
        SetSizerAndFit(column);
        // No Cancel button: Esc and the close box cancel. The toolkit maps
        // Esc only to a button, and without a Cancel one to the default
        // button, which would export; so Esc is caught before it.
        SetEscapeId(wxID_NONE);
        Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
            if (event.GetKeyCode() == WXK_ESCAPE)
                EndModal(wxID_CANCEL);
            else
                event.Skip();
        });
        Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
            for (int flag = 0; flag < ExportToMachineDlg::kFlagCount; ++flag)
                model_.checked[flag] = boxes_[flag]->GetValue();
            model_.marking = platform::toUtf8(marking_->GetValue());
            // The model must have all the flags and the marking before ok() is called. No answer
            // of it is looked at: the dialog closes in any case.
            model_.ok();
            EndModal(wxID_OK);
        }, wxID_OK);
    }

private:
    ExportToMachineDlg& model_;
    std::array<wxCheckBox*, ExportToMachineDlg::kFlagCount> boxes_{};
    wxTextCtrl* marking_ = nullptr;
};

// --- "Печать"

enum PrintIds { kPrinterListId = 1161, kCopiesId = 1163, kSpinId = 1164 };
// The position is the model's range value: the second button has the id 1067 and stands for range
// 1.
constexpr std::array<int, 3> kRangeIds = {1162, 1067, 1060};

// Printer list, print range and number of copies. The model decides what is enabled and whether
// the copies text is acceptable; the view keeps the edit and its arrows in step and writes the
// range when OK is pressed.
class PrintDialogView : public wxDialog {
public:
    PrintDialogView(wxWindow* parent, PrintDialog& model)
        : wxDialog(parent, wxID_ANY, text(PrintDialog::kTitle)), model_(model)
    {
        auto* column = new wxBoxSizer(wxVERTICAL);
        if (model_.noPrinter()) {
            auto* note = new wxStaticText(this, wxID_ANY, text(PrintDialog::kNoPrinter));
            note->SetFont(note->GetFont().Bold());
            column->Add(note, 0, wxLEFT | wxRIGHT | wxTOP, 8);
        }
        column->Add(new wxStaticText(this, wxID_ANY, text("Выберите принтер:")), 0, wxLEFT | wxRIGHT | wxTOP, 8);
        printers_ = new wxChoice(this, kPrinterListId, wxDefaultPosition, wxSize(360, -1));
        for (std::size_t i = 0; i < model_.names().size(); ++i)
            printers_->Append(platform::fromUtf8(model_.names()[i]));
        if (model_.selection() >= 0)
            printers_->SetSelection(model_.selection());
        column->Add(printers_, 0, wxEXPAND | wxALL, 8);

        auto* lower = new wxBoxSizer(wxHORIZONTAL);
        auto* area = new wxStaticBoxSizer(wxVERTICAL, this, text("Область печати"));
        for (std::size_t i = 0; i < kRangeIds.size(); ++i) {
            // wxRB_GROUP on the first button starts the group and the later ones join it, so
            // checking one clears the others.
            ranges_[i] = new wxRadioButton(area->GetStaticBox(), kRangeIds[i], platform::fromUtf8(PrintDialog::rangeTexts()[i]),
                                           wxDefaultPosition, wxDefaultSize, i == 0 ? wxRB_GROUP : 0);
            ranges_[i]->SetValue(static_cast<int>(i) == model_.range);
            area->Add(ranges_[i], 0, wxALL, 3);
        }
        lower->Add(area, 0, wxRIGHT, 12);
        auto* right = new wxBoxSizer(wxVERTICAL);
        right->Add(new wxStaticText(this, wxID_ANY, text("Кол-во копий:")), 0, wxBOTTOM, 4);
        auto* copiesRow = new wxBoxSizer(wxHORIZONTAL);
        copies_ = new wxTextCtrl(this, kCopiesId, wxString::Format("%u", model_.copies), wxDefaultPosition,
                                 wxSize(60, -1));
        spin_ = new wxSpinButton(this, kSpinId, wxDefaultPosition, wxDefaultSize, wxSP_VERTICAL | wxSP_ARROW_KEYS);
        // The range is set before the value, so that the number of copies is measured against
        // these limits and not the control's initial ones.
        spin_->SetRange(static_cast<int>(PrintDialog::kMinCopies), static_cast<int>(PrintDialog::kMaxCopies));
        spin_->SetValue(static_cast<int>(model_.copies));
        copiesRow->Add(copies_, 0, wxALIGN_CENTER_VERTICAL);
        copiesRow->Add(spin_, 0, wxALIGN_CENTER_VERTICAL);
        right->Add(copiesRow);
        right->AddStretchSpacer();
        // The OK button is kept from the row because its enabled state follows the chosen printer.
        const OkCancelButtons buttons = okCancelRow(this);
        ok_ = buttons.ok;
        right->Add(buttons.sizer, 0, wxTOP, 8);
        lower->Add(right, 1, wxEXPAND);
        column->Add(lower, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
        SetSizerAndFit(column);
        Centre();

        ok_->Enable(model_.okEnabled());
        copies_->Enable(model_.copiesEnabled());
        spin_->Enable(model_.copiesEnabled());
        printers_->SetFocus();
        printers_->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
            model_.select(printers_->GetSelection());
            ok_->Enable(model_.okEnabled());
        });
        // The arrows and the edit update each other without a loop: ChangeValue raises no text
        // event, and SetValue on the spin button raises no spin event.
        spin_->Bind(wxEVT_SPIN, [this](wxSpinEvent& event) { copies_->ChangeValue(wxString::Format("%d", event.GetPosition())); });
        copies_->Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
            const std::optional<double> value = readFieldNumber(platform::toUtf8(copies_->GetValue()));
            // Text that is no number or lies outside the limits leaves the arrows at their last
            // value and stays in the edit until OK judges it. A fraction is cut: 2.7, if within
            // the limits, sets the arrows to 2.
            if (value && *value >= PrintDialog::kMinCopies && *value <= PrintDialog::kMaxCopies)
                spin_->SetValue(static_cast<int>(*value));
        });
        Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
            for (std::size_t i = 0; i < ranges_.size(); ++i) {
                if (ranges_[i]->GetValue())
                    model_.range = static_cast<int>(i);
            }
            // The model gets the text of the edit and not the arrows' value, since the arrows may
            // lag behind an unreadable entry. On refusal the text is selected, ready to be typed
            // over; the range has been stored already.
            if (model_.ok(platform::toUtf8(copies_->GetValue()))) {
                EndModal(wxID_OK);
                return;
            }
            copies_->SetFocus();
            copies_->SelectAll();
        }, wxID_OK);
    }

private:
    PrintDialog& model_;
    wxChoice* printers_ = nullptr;
    std::array<wxRadioButton*, 3> ranges_{};
    wxTextCtrl* copies_ = nullptr;
    wxSpinButton* spin_ = nullptr;
    wxButton* ok_ = nullptr;
};

}  // namespace

void runDishLibraryDialog(wxWindow* parent)
{
    DishLibraryDlg model;
    // Has to come before the view, whose constructor already shows the lines and the property
    // list.
    model.initDialog();
    DishLibraryView view(parent, model);
    // The result is not used: the model has received the changes while the dialog was open.
    view.ShowModal();
}

bool runOptimizationParamsDialog(wxWindow* parent, logic_model::ProjectParams& params)
{
    OptimizationParamsDlg model(&params);
    model.initDialog();
    OptimizationParamsView view(parent, model);
    // False does not mean that nothing was stored: leaving with Esc or the close box goes through
    // the model's store() as well.
    return view.ShowModal() == wxID_OK;
}

bool runExportToMachineDialog(wxWindow* parent, logic_model::ProjectParamsMachine& settings)
{
    ExportToMachineDlg model(&settings);
    model.initDialog();
    ExportToMachineView view(parent, model);
    // Here false means that the model's ok() never ran, since Esc ends the dialog without calling
    // it.
    return view.ShowModal() == wxID_OK;
}

bool runPrintDialog(wxWindow* parent, View2D::PrintDialogRequest& request)
{
    PrintDialog model;
    // The copies are expected to be non-negative, because the cast would turn -1 into a huge
    // unsigned number.
    model.copies = static_cast<unsigned>(request.copies);
    model.range = request.area;
    // The view's constructor reads the printer names, the selection and the enabled states, so the
    // printers are handed over first.
    model.show(request.printers, request.preselected);
    PrintDialogView view(parent, model);
    // The request is written only after OK; on cancel the caller finds it unchanged.
    if (view.ShowModal() != wxID_OK)
        return false;
    const PrintDialog::Settings answer = model.settings();
    request.printer = answer.printer;
    request.copies = static_cast<int>(answer.copies);
    request.area = answer.range;
    request.toPdfFile = answer.toPdfFile;
    return true;
}

}  // namespace gui

namespace gui {

// Fills the request through the print dialog, modal over parent_. On false the request still holds
// its old values.
bool WxMediatorDialogs::choosePrint(View2D::PrintDialogRequest& request)
{
    return runPrintDialog(parent_, request);
}

// True when the user pressed the export button in the dialog, which works directly on the caller's
// settings through the model.
bool WxMediatorDialogs::editMachineExport(logic_model::ProjectParamsMachine& settings)
{
    return runExportToMachineDialog(parent_, settings);
}

}  // namespace gui
