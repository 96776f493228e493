/*
 * Puts wx windows around dialog models: the models keep the texts, judge them and hold the
 * results, while the code here lays out controls and copies strings both ways. The number dialogs
 * share FieldsDialog: a run function adds its fields, calls finish with a callback, and the
 * callback copies the edits into the model and asks it to confirm. Edits are known by the order in
 * which they were added, so that order must match the model's own numbering of its texts. The
 * stairs have a window class of their own for their row list and picture, and the list editor
 * passes each button press straight to its model.
 */
#include "ui/wx/dialogs/element_dialogs_view.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/image.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <filesystem>
#include <functional>
#include <utility>
#include <vector>

#include "platform/wx/wx_ui.h"
#include "ui/dialogs/column_dialogs.h"
#include "ui/common/property_list_ctrl.h"
#include "ui/session/log.h"
#include "ui/dialogs/profile_edit_dialog.h"
#include "ui/dialogs/stairs_dialog.h"
#include "ui/dialogs/universal_list_editor_dialog.h"
#include "ui/wx/dialogs/profile_library_dialog_view.h"
#include "ui/wx/common/tree_grid_window.h"
#include "ui/wx/common/ok_cancel_buttons.h"
#include "ui/wx/common/refused_field.h"
#include "ui/wx/common/return_presses_default.h"

namespace gui {

namespace {

// The literals in the source are UTF-8, so they are converted by that rule and not by the user's
// locale.
wxString text(const char* utf8) {
    return wxString::FromUTF8(utf8);
}

// One labelled edit with its unit; the edit is returned.
wxTextCtrl* addField(wxWindow* parent, wxFlexGridSizer* grid, const char* label, const std::string& value,
                     const char* unit = "мм") {
    // Adds exactly three cells, which is what keeps the rows of the three-column grid aligned; an
    // empty unit still takes its cell.
    grid->Add(new wxStaticText(parent, wxID_ANY, text(label)), 0, wxALIGN_CENTER_VERTICAL);
    auto* edit = new wxTextCtrl(parent, wxID_ANY, platform::fromUtf8(value), wxDefaultPosition, wxSize(90, -1),
                                wxTE_RIGHT);
    grid->Add(edit, 0);
    grid->Add(new wxStaticText(parent, wxID_ANY, text(unit)), 0, wxALIGN_CENTER_VERTICAL);
    return edit;
}

// A dialog of labelled number fields whose OK asks the model; a refused
// field gets the focus back.
class FieldsDialog : public wxDialog {
public:
    // The grid is made here but joins the column only in placeFields or finish, so a caller can
    // first put other controls into the column.
    FieldsDialog(wxWindow* parent, const char* title) : wxDialog(parent, wxID_ANY, text(title)) {
        column_ = new wxBoxSizer(wxVERTICAL);
        grid_ = new wxFlexGridSizer(3, 4, 6);
    }

    // The order of the calls numbers the edits from 0. That number is the argument of value and
    // the answer by which confirm names a refused field.
    wxTextCtrl* field(const char* label, const std::string& value, const char* unit = "мм") {
        edits_.push_back(addField(this, grid_, label, value, unit));
        return edits_.back();
    }

    // confirm reads the edits and answers the field to focus, -2 to stay
    // without one, or -1 to close with OK.
    // The fields go here among the other controls; by default first.
    void placeFields() {
        column_->Add(grid_, 0, wxALL, 8);
        // Tells finish that the grid already has its place, since a sizer may sit in one parent
        // sizer only.
        placed_ = true;
    }

    // Must come after the last field and the last extra control, because the window is fitted to
    // its contents here.
    void finish(std::function<int()> confirm, const char* okLabel = "OK") {
        // Position 0 puts the fields above whatever the caller has added already, such as the
        // radio buttons of runColumnOnWallDialog.
        if (!placed_)
            column_->Insert(0, grid_, 0, wxALL, 8);
        OkCancelWords words;
        words.ok = okLabel;
        column_->Add(okCancelRow(this, words).sizer, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
        SetSizerAndFit(column_);
        confirmOrShowRefused(*this, wxID_OK, std::move(confirm), edits_);
    }

    // The index is not checked: callers that loop over a model's texts must have added one field
    // for each text.
    std::string value(std::size_t i) const { return platform::toUtf8(edits_[i]->GetValue()); }
    wxBoxSizer* column() { return column_; }

private:
    wxBoxSizer* column_;
    wxFlexGridSizer* grid_;
    std::vector<wxTextCtrl*> edits_;
    bool placed_ = false;
};

// The picture of a file scaled into a box; an empty box, and a log line,
// when the file is missing.
wxBitmap pictureOf(const std::string& path, int width, int height) {
    wxImage image;
    // Loading a PNG needs its handler. It is registered for the whole program, so it is added only
    // when no earlier call has done so.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    // The path is tested before loading, so a missing file ends in the line below and not in the
    // messages of wx's own loader.
    if (!std::filesystem::exists(path) || !image.LoadFile(platform::fromUtf8(path), wxBITMAP_TYPE_PNG)) {
        if (AppLog* log = AppLog::current())
            log->writeLine("Нет рисунка: " + path);
        image.Create(width, height);
        // A newly created wxImage is black, so the box is painted white explicitly.
        image.SetRGB(wxRect(0, 0, width, height), 255, 255, 255);
        return wxBitmap(image);
    }
    // The smaller ratio makes the whole picture fit without distortion: 480 x 240 in a 240 x 240
    // box gives min(0.5, 1.0) = 0.5, so 240 x 120. The casts keep the division from being done in
    // whole numbers.
    const double scale = std::min(double(width) / image.GetWidth(), double(height) / image.GetHeight());
    // A very flat picture could shrink to nothing: 1000 x 2 at a scale of 0.24 has a height of
    // 0.48, cut to 0, and Rescale needs at least 1.
    image.Rescale(std::max(1, int(image.GetWidth() * scale)), std::max(1, int(image.GetHeight() * scale)),
                  wxIMAGE_QUALITY_HIGH);
    // Resize does not scale, it only moves the picture on a new white canvas: the 240 x 120
    // example is placed 60 pixels down, with equal bands above and below.
    image.Resize(wxSize(width, height), wxPoint((width - image.GetWidth()) / 2, (height - image.GetHeight()) / 2), 255,
                 255, 255);
    return wxBitmap(image);
}

// The stairs window. The type chosen decides the rows; a changed row alters the derived figures
// under them. Choosing a type rebuilds rows, picture and figures, while editing a row renews the
// figures alone.
class StairsDialogView : public wxDialog {
public:
    StairsDialogView(wxWindow* parent, StairsParamsDlg& model)
        : wxDialog(parent, wxID_ANY, text(StairsParamsDlg::kTitle)), model_(model) {
        auto* column = new wxBoxSizer(wxVERTICAL);
        auto* top = new wxBoxSizer(wxHORIZONTAL);
        // This bitmap only reserves the space while the window is fitted; showRows puts in the
        // real picture at the end of the constructor.
        picture_ = new wxStaticBitmap(this, wxID_ANY, wxBitmap(kPictureSize, kPictureSize));
        top->Add(picture_, 0, wxALL, 6);
        auto* right = new wxBoxSizer(wxVERTICAL);
        type_ = new wxChoice(this, wxID_ANY);
        for (const std::string& entry : StairsParamsDlg::typeTexts())
            type_->Append(platform::fromUtf8(entry));
        // The type and its place in the list are different numbers, hence the conversion. It reads
        // the type as the caller set it, because initDialog runs only at the end of this
        // constructor.
        type_->SetSelection(StairsParamsDlg::entryOfType(model_.type));
        type_->Enable(!model_.typeFixed);
        right->Add(type_, 0, wxEXPAND | wxBOTTOM, 4);
        // The list's sizes were drawn for an 8-point dialog font (160 and 90
        // pixels, 1.5 pixels to a dialog unit); kept in dialog units they grow
        // with the font shown here, so "Высота лестницы(H)" is not cut.
        list_.setColumnWidth(0, ConvertDialogToPixels(wxSize(107, 0)).GetWidth());
        // At 1.5 pixels to a unit, 160 pixels are about 107 units and 90 pixels are 60. Together
        // the columns take 167 of the 180 units given to the grid below.
        list_.setColumnWidth(1, ConvertDialogToPixels(wxSize(60, 0)).GetWidth());
        rows_ = new TreeGridWindow(this, list_, ConvertDialogToPixels(wxSize(180, 147)));
        right->Add(rows_, 1, wxEXPAND);
        top->Add(right, 1, wxEXPAND | wxALL, 6);
        column->Add(top, 1, wxEXPAND);

        auto* groups = new wxBoxSizer(wxHORIZONTAL);
        auto* stairs = new wxStaticBoxSizer(wxVERTICAL, this, text("Параметры лестницы"));
        auto* stairsGrid = new wxFlexGridSizer(2, 2, 12);
        // The captions and values are children of the static box and not of the dialog, as wx
        // wants for controls inside a wxStaticBoxSizer.
        horizontal_ = derivedRow(stairs->GetStaticBox(), stairsGrid, "Размер по горизонтали");
        vertical_ = derivedRow(stairs->GetStaticBox(), stairsGrid, "Размер по вертикали");
        angle_ = derivedRow(stairs->GetStaticBox(), stairsGrid, "Угол подъема");
        stairs->Add(stairsGrid, 0, wxALL, 4);
        groups->Add(stairs, 1, wxEXPAND | wxRIGHT, 6);
        auto* step = new wxStaticBoxSizer(wxVERTICAL, this, text("Параметры ступени"));
        auto* stepGrid = new wxFlexGridSizer(2, 2, 12);
        rise_ = derivedRow(step->GetStaticBox(), stepGrid, "Высота ступени");
        going_ = derivedRow(step->GetStaticBox(), stepGrid, "Ширина ступени");
        step->Add(stepGrid, 0, wxALL, 4);
        groups->Add(step, 1, wxEXPAND);
        column->Add(groups, 0, wxEXPAND | wxLEFT | wxRIGHT, 6);

        auto* buttons = new wxBoxSizer(wxHORIZONTAL);
        buttons->AddStretchSpacer();
        buttons->Add(new wxButton(this, kApplyId, text("Применить")), 0, wxRIGHT, 6);
        buttons->Add(new wxButton(this, kCancelId, text("Отмена")));
        column->Add(buttons, 0, wxEXPAND | wxALL, 6);
        SetSizerAndFit(column);
        // Enter and Esc do nothing here: only the buttons and the close box end it.
        SetAffirmativeId(wxID_NONE);
        SetEscapeId(wxID_NONE);

        // An open cell editor has to be closed before the type changes, since it belongs to a row
        // that showRows is going to delete.
        type_->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
            // A refused cell text is dropped: the rows are about to change.
            if (!rows_->finishEditor(true))
                rows_->finishEditor(false);
            model_.selectType(type_->GetSelection());
            showRows();
        });
        rows_->changed = [this] { showDerived(); };
        Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
            // Text still in an open cell is taken over before the model is applied; if the cell
            // refuses it, the dialog stays open on that cell.
            if (!rows_->finishEditor(true))
                return;
            // A model that refuses keeps the window open with everything the user typed.
            if (model_.apply())
                EndModal(wxID_OK);
        }, kApplyId);
        Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_CANCEL); }, kCancelId);
        Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { EndModal(wxID_CANCEL); });
        // The model has to be set up before showRows asks it for rows, picture and figures.
        model_.initDialog();
        showRows();
    }

private:
    static constexpr int kPictureSize = 240;
    // These are not wx's stock ids, so wxDialog does not end the window on them by itself; the
    // handlers in the constructor do.
    static constexpr int kApplyId = 1350;
    static constexpr int kCancelId = 1403;

    static wxStaticText* derivedRow(wxWindow* parent, wxSizer* grid, const char* label) {
        grid->Add(new wxStaticText(parent, wxID_ANY, text(label)));
        // The width is fixed and auto-resizing is off, so a new figure of another length neither
        // moves the columns nor needs a new layout.
        auto* value = new wxStaticText(parent, wxID_ANY, wxString(), wxDefaultPosition, wxSize(70, -1),
                                       wxALIGN_RIGHT | wxST_NO_AUTORESIZE);
        grid->Add(value);
        return value;
    }

    void showRows() {
        // The grid window shows this same list, so the list is emptied and refilled first and the
        // window refreshed afterwards.
        list_.deleteAll();
        list_.fill(model_.rows());
        rows_->refresh();
        picture_->SetBitmap(pictureOf(model_.picturePath(), kPictureSize, kPictureSize));
        showDerived();
    }

    void showDerived() {
        // All five figures come from one answer of the model, so the labels belong to the same
        // state of the stairs.
        const StairsParamsDlg::Derived shown = model_.derived();
        horizontal_->SetLabel(platform::fromUtf8(shown.horizontal));
        vertical_->SetLabel(platform::fromUtf8(shown.vertical));
        angle_->SetLabel(platform::fromUtf8(shown.angle));
        rise_->SetLabel(platform::fromUtf8(shown.rise));
        going_->SetLabel(platform::fromUtf8(shown.going));
    }

    // Borrowed from the caller of runStairsDialog, who reads the results from it after the window
    // is gone.
    StairsParamsDlg& model_;
    PropertyListCtrl list_;
    wxStaticBitmap* picture_ = nullptr;
    wxChoice* type_ = nullptr;
    TreeGridWindow* rows_ = nullptr;
    wxStaticText* horizontal_ = nullptr;
    wxStaticText* vertical_ = nullptr;
    wxStaticText* angle_ = nullptr;
    wxStaticText* rise_ = nullptr;
    wxStaticText* going_ = nullptr;
};

}  // namespace

bool runAddColumnDialog(wxWindow* parent, AddColumnDlg& model) {
    // Has to come before the fields are made, because each edit copies its text from the model
    // once, when it is added.
    model.initDialog();
    FieldsDialog view(parent, AddColumnDlg::kTitle);
    auto* profileRow = new wxBoxSizer(wxHORIZONTAL);
    profileRow->Add(new wxStaticText(&view, wxID_ANY, text("Профиль столба:")), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    auto* profileName = new wxTextCtrl(&view, wxID_ANY, platform::fromUtf8(model.profileName()), wxDefaultPosition,
                                       wxSize(140, -1), wxTE_READONLY);
    profileRow->Add(profileName, 1);
    // As narrow as its label allows: a fixed width below the theme's padding
    // leaves the button blank.
    auto* choose = new wxButton(&view, wxID_ANY, "...", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    profileRow->Add(choose, 0, wxLEFT, 4);
    view.column()->Add(profileRow, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 8);
    // The fields go under the profile row. Without this call finish would insert them above it.
    view.placeFields();
    view.field("Х:", model.texts[AddColumnDlg::FieldX]);
    view.field("Y:", model.texts[AddColumnDlg::FieldY]);
    view.field("Высота основания:", model.texts[AddColumnDlg::FieldBaseHeight]);
    view.field("Высота столба:", model.texts[AddColumnDlg::FieldHeight]);
    // The model decides when the library opens; the view only lends it a way to do so over this
    // window. The button and the OK check share it.
    const AddColumnDlg::LibraryRunner runLibrary = [&view](int kind, bool locked) {
        showProfileLibraryDialog(&view, kind, locked);
    };
    choose->Bind(wxEVT_BUTTON, [&](wxCommandEvent&) {
        model.chooseProfile(runLibrary);
        profileName->ChangeValue(platform::fromUtf8(model.profileName()));
    });
    // The callback holds the locals of this function by reference. That works because ShowModal
    // below returns before they go away.
    view.finish([&] {
        for (std::size_t i = 0; i < model.texts.size(); ++i)
            model.texts[i] = view.value(i);
        // confirm gets the library runner too and may therefore change the profile. The name is
        // shown anew before the answer is passed on, since a refusal leaves the window open.
        const int refused = model.confirm(runLibrary);
        profileName->ChangeValue(platform::fromUtf8(model.profileName()));
        return refused;
    });
    return view.ShowModal() == wxID_OK;
}

bool runColumnOnWallDialog(wxWindow* parent, ColumnParamsOnWallDlg& model) {
    model.initDialog();
    FieldsDialog view(parent, ColumnParamsOnWallDlg::kTitle);
    // wxRB_GROUP starts a group and the next radio button joins it, so choosing one clears the
    // other.
    auto* byLevel = new wxRadioButton(&view, wxID_ANY, text("Уровень/Длина"), wxDefaultPosition, wxDefaultSize,
                                      wxRB_GROUP);
    auto* byCourses = new wxRadioButton(&view, wxID_ANY, text("По рядам"));
    byLevel->SetValue(true);
    // Both ways of giving the extent stay visible, and all the texts go to the model; byCourses
    // tells it which way was chosen.
    view.field("Смещение от якоря:", model.texts[ColumnParamsOnWallDlg::FieldOffset]);
    view.field("Уровень от якоря:", model.texts[ColumnParamsOnWallDlg::FieldLevel]);
    view.field("Длина столба:", model.texts[ColumnParamsOnWallDlg::FieldLength]);
    view.field("От ряда:", model.texts[ColumnParamsOnWallDlg::FieldFromCourse], "");
    view.field("До ряда:", model.texts[ColumnParamsOnWallDlg::FieldToCourse], "");
    auto* radios = new wxBoxSizer(wxHORIZONTAL);
    radios->Add(byLevel, 0, wxRIGHT, 12);
    radios->Add(byCourses);
    view.column()->Add(radios, 0, wxALL, 8);
    view.finish([&] {
        for (std::size_t i = 0; i < model.texts.size(); ++i)
            model.texts[i] = view.value(i);
        model.byCourses = byCourses->GetValue();
        return model.confirm();
    });
    return view.ShowModal() == wxID_OK;
}

bool runBandLedgeDialog(wxWindow* parent, BandLedgeDlg& model) {
    FieldsDialog view(parent, BandLedgeDlg::kTitle);
    view.field("Выступ со стороны 1:", model.texts[0]);
    view.field("Выступ со стороны 2:", model.texts[1]);
    view.finish([&] {
        // Both texts are replaced before the check, so after a refusal the model holds what the
        // edits show.
        model.texts = {view.value(0), view.value(1)};
        return model.confirm();
    });
    return view.ShowModal() == wxID_OK;
}

bool runBasementDialog(wxWindow* parent, CBasementDlg& model) {
    FieldsDialog view(parent, CBasementDlg::kTitle);
    // The captions name the unit here, so the unit cell is left empty.
    view.field("Высота (мм)", model.texts[0], "");
    view.field("Уровень (мм)", model.texts[1], "");
    view.field("Толщина (мм)", model.texts[2], "");
    view.finish([&] {
        model.texts = {view.value(0), view.value(1), view.value(2)};
        return model.confirm();
    });
    return view.ShowModal() == wxID_OK;
}

bool runStairsDialog(wxWindow* parent, StairsParamsDlg& model) {
    StairsDialogView view(parent, model);
    return view.ShowModal() == wxID_OK;
}

// Has no result to return: each button changes the model at once, and closing the window takes
// nothing back.
void runUniversalListEditor(wxWindow* parent, UniversalListEditorDlg& model) {
    wxDialog view(parent, wxID_ANY, text(UniversalListEditorDlg::kTitle));
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(new wxStaticText(&view, wxID_ANY, text("Список параметров:")), 0, wxLEFT | wxTOP, 8);
    auto* list = new wxListBox(&view, wxID_ANY, wxDefaultPosition, wxSize(280, 200));
    column->Add(list, 1, wxEXPAND | wxALL, 8);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* add = new wxButton(&view, wxID_ANY, text("Добавить"));
    auto* edit = new wxButton(&view, wxID_ANY, text("Изменить"));
    auto* remove = new wxButton(&view, wxID_ANY, text("Удалить"));
    buttons->Add(add, 0, wxRIGHT, 6);
    buttons->Add(edit, 0, wxRIGHT, 6);
    buttons->Add(remove);
    column->Add(buttons, 0, wxLEFT | wxRIGHT, 8);
    auto* ok = new wxButton(&view, wxID_OK, "OK");
    column->Add(ok, 0, wxALIGN_RIGHT | wxALL, 8);
    view.SetSizerAndFit(column);
    returnConfirms(*ok);
    model.initDialog();
    // Which buttons work is asked once, after initDialog, and does not follow the selection.
    add->Enable(model.addEnabled());
    edit->Enable(model.editEnabled());
    remove->Enable(model.deleteEnabled());
    // Rebuilds the whole list from the model after each command. Clearing a list box also drops
    // its selection, so no line is highlighted afterwards.
    const auto show = [&] {
        list->Clear();
        for (const std::string& line : model.lines())
            list->Append(platform::fromUtf8(line));
    };
    show();
    // The model has to know the selected line, because edit and remove are called without an
    // index.
    list->Bind(wxEVT_LISTBOX, [&](wxCommandEvent&) { model.select(list->GetSelection()); });
    add->Bind(wxEVT_BUTTON, [&](wxCommandEvent&) {
        model.add();
        show();
    });
    edit->Bind(wxEVT_BUTTON, [&](wxCommandEvent&) {
        model.edit();
        show();
    });
    remove->Bind(wxEVT_BUTTON, [&](wxCommandEvent&) {
        model.remove();
        show();
    });
    view.ShowModal();
}

bool runProfileEditDialog(wxWindow* parent, CProfileEditDlg& model) {
    FieldsDialog view(parent, CProfileEditDlg::kTitle);
    auto* names = new wxFlexGridSizer(2, 4, 6);
    names->Add(new wxStaticText(&view, wxID_ANY, text("Название:")), 0, wxALIGN_CENTER_VERTICAL);
    auto* name = new wxTextCtrl(&view, wxID_ANY, platform::fromUtf8(model.name), wxDefaultPosition, wxSize(180, -1));
    names->Add(name);
    names->Add(new wxStaticText(&view, wxID_ANY, text("Префикс:")), 0, wxALIGN_CENTER_VERTICAL);
    auto* prefix = new wxTextCtrl(&view, wxID_ANY, platform::fromUtf8(model.prefix));
    names->Add(prefix);
    view.column()->Add(names, 0, wxALL, 8);
    auto* round = new wxRadioButton(&view, wxID_ANY, text("Оцилиндрованное бревно"), wxDefaultPosition, wxDefaultSize,
                                    wxRB_GROUP);
    auto* bar = new wxRadioButton(&view, wxID_ANY, text("Брус"));
    // Both buttons are set from the one flag, so they agree with the model from the start.
    round->SetValue(model.round);
    bar->SetValue(!model.round);
    auto* types = new wxBoxSizer(wxHORIZONTAL);
    types->Add(round, 0, wxRIGHT, 12);
    types->Add(bar);
    view.column()->Add(types, 0, wxLEFT | wxRIGHT, 8);
    // Fixes the place of the fields between the radio buttons and the check boxes. The grid may
    // still be filled afterwards, as it is here.
    view.placeFields();
    // Must follow the order of CProfileEditDlg::Field: showEnabled takes edits by the field's
    // number, and the OK callback reads view.value by the same number.
    std::vector<wxTextCtrl*> edits;
    edits.push_back(view.field("Диаметр бревна (мм):", model.texts[CProfileEditDlg::Diameter], ""));
    edits.push_back(view.field("Зачетная высота (мм):", model.texts[CProfileEditDlg::CountedHeight], ""));
    edits.push_back(view.field("Толщина (мм):", model.texts[CProfileEditDlg::Thickness], ""));
    edits.push_back(view.field("Габаритная высота (мм):", model.texts[CProfileEditDlg::OverallHeight], ""));
    edits.push_back(view.field("Фаска (мм):", model.texts[CProfileEditDlg::Chamfer], ""));
    edits.push_back(view.field("Высота полупрофиля (мм):", model.texts[CProfileEditDlg::HalfHeight], ""));
    auto* half = new wxCheckBox(&view, wxID_ANY, text("Использовать полупрофиль"));
    auto* automatic = new wxCheckBox(&view, wxID_ANY, text("Автоматический расчет"));
    auto* symmetric = new wxCheckBox(&view, wxID_ANY, text("Симметричный профиль"));
    half->SetValue(model.useHalfProfile);
    automatic->SetValue(model.automatic);
    symmetric->SetValue(model.symmetric);
    for (wxCheckBox* box : {half, automatic, symmetric})
        view.column()->Add(box, 0, wxLEFT | wxRIGHT | wxTOP, 8);
    // The model decides what can be edited, so a handler must store its new setting there before
    // calling this.
    const auto showEnabled = [&] {
        for (int field = 0; field < CProfileEditDlg::FieldCount; ++field)
            edits[field]->Enable(model.enabled(static_cast<CProfileEditDlg::Field>(field)));
        symmetric->Enable(model.symmetricEnabled());
    };
    round->Bind(wxEVT_RADIOBUTTON, [&](wxCommandEvent&) {
        model.round = true;
        showEnabled();
    });
    // The event comes from the button that was just chosen, so each of the two needs a handler of
    // its own.
    bar->Bind(wxEVT_RADIOBUTTON, [&](wxCommandEvent&) {
        model.round = false;
        showEnabled();
    });
    automatic->Bind(wxEVT_CHECKBOX, [&](wxCommandEvent&) {
        model.automatic = automatic->GetValue();
        showEnabled();
    });
    // Round and automatic are missing here because their handlers keep the model up to date. The
    // texts of disabled edits are copied as well.
    view.finish([&] {
        model.name = platform::toUtf8(name->GetValue());
        model.prefix = platform::toUtf8(prefix->GetValue());
        model.useHalfProfile = half->GetValue();
        model.symmetric = symmetric->GetValue();
        for (int field = 0; field < CProfileEditDlg::FieldCount; ++field)
            model.texts[field] = view.value(field);
        return model.confirm();
    });
    // Sets the first state of the controls, as setting values from code has run none of the
    // handlers above.
    showEnabled();
    return view.ShowModal() == wxID_OK;
}

}  // namespace gui
