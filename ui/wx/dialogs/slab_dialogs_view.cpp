/*
 * Builds the modal windows for slab level, slab zone, floor thickness, beam level, area fill and
 * the slab lists, and moves values between controls and models. Handlers keep a form and its model
 * in step while the user types; on confirmation the check given to finish() hands the typed text
 * to the model, which accepts or refuses it. That check answers -1 for accepted input, otherwise
 * the index of the field at fault, or -2 where there is no index to give. The ask functions near
 * the end fill a fresh model from a request, run the dialog, and write the request back only when
 * it was confirmed.
 */
#include "ui/wx/dialogs/slab_dialogs_view.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <array>
#include <utility>
#include <vector>

#include "editor/editors/slab_editor.h"
#include "editor/editors_manager.h"
#include "model/core/house.h"
#include "platform/wx/wx_ui.h"
#include "ui/dialogs/slab_dialogs.h"
#include "ui/dialogs/small_element_dialogs.h"
#include "ui/wx/common/field_leave_checks.h"
#include "ui/wx/dialogs/dialog_form.h"
#include "ui/wx/dialogs/position_dialogs_view.h"
#include "ui/wx/dialogs/profile_library_dialog_view.h"

namespace gui {

namespace {

// ---- Slab level

class SlabParamView : public Form {
public:
    // initDialog() has to run before the controls are made, because their starting texts and the
    // reference list are read from the model during construction.
    SlabParamView(wxWindow* parent, CSlabParamDlg& model) : Form(parent, CSlabParamDlg::kTitle), model_(model) {
        model_.initDialog();
        name_ = field("Название:", model_.name, nullptr, Plain);
        level_ = field("Уровень:", model_.levelText(), "мм.");
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        row->Add(new wxStaticText(this, wxID_ANY, text("Задать уровень от:")), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
        reference_ = choiceOf(this, model_.references().texts(), model_.reference());
        row->Add(reference_, 1);
        column()->Add(row, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
        // The typed level goes to the model before the reference changes, so that it is still read
        // against the reference it was typed for. In the other order it would be taken as relative
        // to the new one. The edit is then rewritten, since the same level has another text under
        // another reference.
        reference_->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
            model_.onLevelTextChanged(utf8(level_));
            model_.selectReference(reference_->GetSelection());
            level_->ChangeValue(text(model_.levelText()));
        });
        // The level is checked first and the name is stored only once it passes, so a refused
        // level leaves model_.name as it was. The 1 is the level's place in the order of the
        // field() calls: name is 0, level is 1.
        finish([this] {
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
    // The bounds, the reference and the checkbox all start from what initDialog() leaves in the
    // model, so that call comes first.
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
        // Needs both edits to exist already. It applies the starting state of the automatic flag,
        // as no checkbox event has come yet.
        showReadOnly();
        // Both bounds are read under the old reference before the new one is selected, then shown
        // again relative to it. The result of readBounds() is ignored here, so a bad text does not
        // block the choice; it is finish() that acts on a refusal.
        reference_->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
            model_.readBounds(utf8(lower_), utf8(upper_));
            model_.selectReference(reference_->GetSelection());
            lower_->ChangeValue(text(model_.lowerField()));
            upper_->ChangeValue(text(model_.upperField()));
        });
        // The flag is stored before showReadOnly(), which asks the model and not the checkbox
        // whether the bounds are locked.
        automatic_->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
            model_.automatic = automatic_->GetValue();
            showReadOnly();
        });
        // readBounds() must succeed before confirm() is reached. If it fails, a badField() of 0 or
        // more is passed on as the field index, while a negative one becomes -2, because a plain
        // -1 would be taken as accepted and close the form.
        finish([this] {
            if (!model_.readBounds(utf8(lower_), utf8(upper_)))
                return model_.badField() >= 0 ? model_.badField() : -2;
            model_.automatic = automatic_->GetValue();
            model_.confirm();
            lower_->ChangeValue(text(model_.lowerField()));
            return -1;
        }, "OK", zone_ids::Ok);
    }

private:
    // The edits are made read-only rather than disabled, so their text can still be selected and
    // copied while the bounds are locked.
    void showReadOnly() {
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
    // Lays out the direction and starting-edge choices above three boxes of numeric fields, then
    // wires the two level fields to each other. The radio buttons get their values last, after the
    // edits whose captions depend on them have been made.
    FillSlabSquareView(wxWindow* parent, FillSlabSquareDlg& model)
        : Form(parent, FillSlabSquareDlg::kTitle), model_(model) {
        model_.initDialog();
        using F = FillSlabSquareDlg;
        auto* top = new wxBoxSizer(wxHORIZONTAL);
        auto* direction = new wxStaticBoxSizer(wxVERTICAL, this, text("Расположение балок:"));
        // wxRB_GROUP opens a new group and the next radio button joins it, which makes the two
        // directions exclude each other. The edge pair below has a group of its own.
        vertical_ = new wxRadioButton(direction->GetStaticBox(), wxID_ANY, text("Заполнить вертикальными балками"),
                                      wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
        horizontal_ = new wxRadioButton(direction->GetStaticBox(), wxID_ANY, text("Заполнить горизонтальными балками"));
        direction->Add(vertical_, 0, wxALL, 3);
        direction->Add(horizontal_, 0, wxALL, 3);
        top->Add(direction, 0, wxEXPAND | wxRIGHT, 8);
        auto* start = new wxStaticBoxSizer(wxVERTICAL, this, text("Заполнение балками:"));
        // Both edge buttons are created without a caption because their wording depends on the
        // beam direction; showLabels() supplies it.
        firstEdge_ = new wxRadioButton(start->GetStaticBox(), wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                                       wxRB_GROUP);
        secondEdge_ = new wxRadioButton(start->GetStaticBox(), wxID_ANY, wxString());
        start->Add(firstEdge_, 0, wxALL, 3);
        start->Add(secondEdge_, 0, wxALL, 3);
        top->Add(start, 1, wxEXPAND);
        // Insert at 0, and at 1 for the boxes below, puts these rows above whatever the form's
        // column already holds.
        column()->Insert(0, top, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 8);

        auto* boxes = new wxBoxSizer(wxHORIZONTAL);
        auto* offsets = new wxStaticBoxSizer(wxVERTICAL, this, text("Отступ от краёв"));
        // Three columns hold a caption, an edit and a unit per row. labelOf() relies on the
        // caption standing directly before its edit, so nothing may be put between them.
        auto* offsetGrid = new wxFlexGridSizer(3, 4, 6);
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

        // Both buttons are bound because wx sends the event only to the button that becomes
        // selected, not to the one that loses the selection.
        vertical_->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { showLabels(); });
        horizontal_->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { showLabels(); });
        // The two level fields follow each other: each keystroke here goes to the model, which
        // works out the other level. ChangeValue() sends no wxEVT_TEXT, whereas SetValue() would
        // start the opposite handler and rewrite the text under the user's cursor.
        edits_[F::LevelAboveSlab]->Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
            model_.fields[FillSlabSquareDlg::LevelAboveSlab] = utf8(edits_[FillSlabSquareDlg::LevelAboveSlab]);
            model_.onLevelAboveSlabChanged();
            edits_[FillSlabSquareDlg::LevelAboveBase]->ChangeValue(
                text(model_.fields[FillSlabSquareDlg::LevelAboveBase]));
        });
        // The same link in the opposite direction, again with ChangeValue() so that the handlers
        // do not call each other.
        edits_[F::LevelAboveBase]->Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
            model_.fields[FillSlabSquareDlg::LevelAboveBase] = utf8(edits_[FillSlabSquareDlg::LevelAboveBase]);
            model_.onLevelAboveBaseChanged();
            edits_[FillSlabSquareDlg::LevelAboveSlab]->ChangeValue(
                text(model_.fields[FillSlabSquareDlg::LevelAboveSlab]));
        });
        // level is captured by value, since the check runs long after the loop variable has gone.
        for (FillSlabSquareDlg::Field level : {F::LevelAboveSlab, F::LevelAboveBase})
            checks_.watch(edits_[level], [this, level] { return model_.leaveLevel(level); });
        // Copies all the edits and both choices into the model before asking it to confirm. On
        // refusal the focus is set here, because badField() is an index into edits_, whose order
        // need not be the order in which the fields were created; -2 then leaves the form open
        // without naming a field.
        finish([this] {
            // Visits every Field value, so a new one added to the enum also needs its edit created
            // above, or its slot here stays null.
            for (int i = 0; i < FillSlabSquareDlg::FieldCount; ++i)
                model_.fields[i] = utf8(edits_[i]);
            model_.vertical = vertical_->GetValue();
            model_.fromFirstEdge = firstEdge_->GetValue();
            if (checks_.ask([this] { return model_.confirm(); }))
                return -1;
            if (model_.badField() >= 0) {
                edits_[model_.badField()]->SetFocus();
                edits_[model_.badField()]->SelectAll();
            }
            return -2;
        }, "Применить", fill_slab_square_ids::Apply, "Отменить", fill_slab_square_ids::Cancel);
        onlyButtonsClose(true);
        // Setting a radio button from code sends no event, hence the explicit showLabels() call
        // that follows.
        vertical_->SetValue(model_.vertical);
        firstEdge_->SetValue(model_.fromFirstEdge);
        showLabels();
    }

private:
    // Stores the direction first, because labels() takes its wording from the model. The new
    // captions may differ in length, so the layout is redone at the end.
    void showLabels() {
        model_.vertical = vertical_->GetValue();
        const FillSlabSquareDlg::Labels labels = model_.labels();
        firstEdge_->SetLabel(text(labels.firstEdge));
        secondEdge_->SetLabel(text(labels.secondEdge));
        labelOf(edits_[FillSlabSquareDlg::FirstSide])->SetLabel(text(labels.firstSide));
        labelOf(edits_[FillSlabSquareDlg::SecondSide])->SetLabel(text(labels.secondSide));
        labelOf(edits_[FillSlabSquareDlg::FirstEnd])->SetLabel(text(labels.firstEnd));
        labelOf(edits_[FillSlabSquareDlg::SecondEnd])->SetLabel(text(labels.secondEnd));
        Layout();
    }
    // The caption left of an edit in its grid.
    static wxWindow* labelOf(wxTextCtrl* edit) {
        // Walks the grid remembering the window of the item just passed. With caption A, edit A,
        // unit, caption B, edit B, a search for edit B stops with caption B in hand. An edit that
        // stood first would give null, which showLabels() does not expect.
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
    // Is given the Cancel id as well as the level checks; the final confirm() goes through it too.
    FieldLeaveChecks checks_{fill_slab_square_ids::Cancel};
    // Indexed by FillSlabSquareDlg::Field, the same index as model_.fields and badField().
    std::array<wxTextCtrl*, FillSlabSquareDlg::FieldCount> edits_{};
    wxRadioButton* vertical_ = nullptr;
    wxRadioButton* horizontal_ = nullptr;
    wxRadioButton* firstEdge_ = nullptr;
    wxRadioButton* secondEdge_ = nullptr;
};

// The slab manager's way to the slab dialog and the slab editor, where the
// opener set none.
void giveSlabManagerItsHooks(wxWindow* parent, SlabManagerDlg& model) {
    // Only empty hooks are filled, so one set by the opener stays in force. This one keeps the
    // parent pointer and remains in the model after the manager closes, so parent has to outlive
    // any later use of it.
    if (!model.slabParamsDialog)
        model.slabParamsDialog = [parent](CSlabParamDlg& slab) { return runSlabParamDialog(parent, slab); };
    if (!model.showSlab) {
        model.showSlab = [](int slab) {
            model_editor::SlabEditor* editor = model_editor::slabEditor();
            if (!editor)
                return;
            // The slab is made current even when negative, which stands for no slab; in that case
            // a tool is chosen as well. The editor is updated last, so that it shows both changes.
            editor->setCurrentSlab(slab);
            if (slab < 0)
                editor->setTool(1);
            editor->update();
        };
    }
    if (!model.openSlab) {
        // The slab is made current before the editors are switched. The two steps are independent:
        // without a slab editor the switch is still made, and without a manager the slab is still
        // set.
        model.openSlab = [](int slab) {
            if (model_editor::SlabEditor* editor = model_editor::slabEditor())
                editor->setCurrentSlab(slab);
            if (model_editor::EditorsManagerImpl* manager = model_editor::EditorsManagerImpl::Instance())
                manager->switchEditor(4u);
        };
    }
}

}  // namespace

bool runSlabParamDialog(wxWindow* parent, CSlabParamDlg& model) {
    return confirmedIn<SlabParamView>(parent, model);
}

// A single-field form, simple enough to need no view class. The check answers 0, the index of that
// only field, when the text is refused. Capturing locals by reference works because ShowModal()
// returns before they go out of scope.
bool runWidthFloorDialog(wxWindow* parent, WidthFloorDlg& model) {
    Form form(parent, WidthFloorDlg::kTitle);
    wxTextCtrl* thickness = form.field("Толщина пола:", std::to_string(model.thickness), "мм");
    form.finish([&] { return model.confirm(utf8(thickness)) ? -1 : 0; });
    return form.ShowModal() == wxID_OK;
}

bool runZoneVisibilityDialog(wxWindow* parent, ZoneVisibilityDlg& model) {
    return confirmedIn<ZoneView>(parent, model);
}

// Runs the list of slabs over the model, with every button acting at once rather than on closing.
// There is no result to return, so each way out ends with wxID_CANCEL.
void runSlabManagerDialog(wxWindow* parent, SlabManagerDlg& model) {
    giveSlabManagerItsHooks(parent, model);
    wxDialog dialog(parent, wxID_ANY, text(SlabManagerDlg::kTitle));
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(new wxStaticText(&dialog, wxID_ANY, text("Список перекрытий проекта:")), 0, wxLEFT | wxTOP, 8);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    auto* list = new wxListBox(&dialog, wxID_ANY, wxDefaultPosition, wxSize(300, 240));
    row->Add(list, 1, wxEXPAND | wxRIGHT, 8);
    auto* buttons = new wxBoxSizer(wxVERTICAL);
    using namespace slab_manager_ids;
    buttons->Add(new wxButton(&dialog, Add, text("Добавить")), 0, wxEXPAND | wxBOTTOM, 4);
    // Buttons whose enabled state follows the list selection. Delete-all is among them, though its
    // action takes no index; Add and Close stay out and are always available.
    std::vector<wxButton*> needSelection;
    for (auto [id, label] : {std::pair<int, const char*>{Edit, "Редактировать"}, {Rename, "Переименовать"},
                             {Delete, "Удалить"}, {DeleteAll, "Удалить все"}}) {
        auto* button = new wxButton(&dialog, id, text(label));
        buttons->Add(button, 0, wxEXPAND | wxBOTTOM, 4);
        needSelection.push_back(button);
        if (id == Edit)
            button->SetDefault();
    }
    buttons->AddStretchSpacer();
    buttons->Add(new wxButton(&dialog, Close, text("Закрыть")), 0, wxEXPAND);
    row->Add(buttons, 0, wxEXPAND);
    column->Add(row, 1, wxEXPAND | wxALL, 8);
    dialog.SetSizerAndFit(column);
    // Rebuilds the list from the model. Clear() drops the selection, so the buttons are then set
    // for wxNOT_FOUND until the user picks a row again. Rows keep the order of names(), and the
    // row number is passed to the model as the slab index, so the list must not be sorted.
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
    // The list is rebuilt only if a slab was really added; otherwise the rows and the selection
    // stay as they are.
    dialog.Bind(wxEVT_BUTTON, [&](wxCommandEvent&) {
        if (model.add())
            fill();
    }, Add);
    // A successful edit closes the manager; otherwise it stays open with its selection.
    dialog.Bind(wxEVT_BUTTON, [&](wxCommandEvent&) {
        if (model.edit(list->GetSelection()))
            dialog.EndModal(wxID_CANCEL);
    }, Edit);
    // The list is refilled whether or not the name changed, so the selection is lost either way.
    dialog.Bind(wxEVT_BUTTON, [&](wxCommandEvent&) {
        model.rename(list->GetSelection());
        fill();
    }, Rename);
    dialog.Bind(wxEVT_BUTTON, [&](wxCommandEvent&) {
        model.remove(list->GetSelection());
        fill();
    }, Delete);
    dialog.Bind(wxEVT_BUTTON, [&](wxCommandEvent&) {
        model.removeAll();
        fill();
    }, DeleteAll);
    dialog.Bind(wxEVT_BUTTON, [&](wxCommandEvent&) { dialog.EndModal(wxID_CANCEL); }, Close);
    // First filling, which also gives the buttons their starting state before the window appears.
    fill();
    dialog.ShowModal();
}

// Shows a list that is left empty and three buttons; it takes no model and returns nothing.
void runCSlabManagerDialog(wxWindow* parent) {
    wxDialog dialog(parent, wxID_ANY, text(CSlabManagerDlg::kTitle));
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(new wxStaticText(&dialog, wxID_ANY, text(CSlabManagerDlg::kListLabel)), 0, wxLEFT | wxTOP, 8);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxListBox(&dialog, older_slab_manager_ids::List, wxDefaultPosition, wxSize(240, 200)), 1,
             wxEXPAND | wxRIGHT, 8);
    auto* buttons = new wxBoxSizer(wxVERTICAL);
    const std::array<int, 3> ids = {older_slab_manager_ids::Edit, older_slab_manager_ids::Delete,
                                    older_slab_manager_ids::Close};
    // Ids and captions are matched by position, so the order of ids must follow that of
    // buttonTexts(). The first button, Edit, becomes the default one.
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

// Asks for one beam height in two linked fields, measured from the slab and from the base, where a
// change in either recalculates the other.
bool runCoverBeamDialog(wxWindow* parent, CAddCoverBeamDlg& model) {
    // Declared before the form, so it is destroyed after it and outlives the edits it watches.
    FieldLeaveChecks checks;
    Form form(parent, CAddCoverBeamDlg::kTitle);
    wxTextCtrl* fromSlab = form.field("Высота от уровня перекрытия:", model.fromSlabText(), "мм");
    wxTextCtrl* fromBase = form.field("Высота от уровня начала сруба:", model.fromBaseText(), "мм");
    // The other edit is updated with ChangeValue(), which sends no text event. With SetValue() the
    // handler below would run and write a recalculated text back into the field being typed in.
    fromSlab->Bind(wxEVT_TEXT, [&](wxCommandEvent&) {
        model.onFromSlabChanged(utf8(fromSlab));
        fromBase->ChangeValue(text(model.fromBaseText()));
    });
    fromBase->Bind(wxEVT_TEXT, [&](wxCommandEvent&) {
        model.onFromBaseChanged(utf8(fromBase));
        fromSlab->ChangeValue(text(model.fromSlabText()));
    });
    checks.watch(fromSlab, [&] { return model.leaveField(CAddCoverBeamDlg::FromSlab, utf8(fromSlab)); });
    checks.watch(fromBase, [&] { return model.leaveField(CAddCoverBeamDlg::FromBase, utf8(fromBase)); });
    // Both texts go to confirm() together, and a refusal hands badField() to the form as the field
    // to return to.
    form.finish([&] {
        return checks.ask([&] { return model.confirm(utf8(fromSlab), utf8(fromBase)); }) ? -1 : model.badField();
    });
    return form.ShowModal() == wxID_OK;
}

bool runFillSlabSquareDialog(wxWindow* parent, FillSlabSquareDlg& model) {
    return confirmedIn<FillSlabSquareView>(parent, model);
}

// The slab level goes in only as the base for converting between the two heights and is not
// written back. On cancel the request keeps its values.
bool WxMediatorDialogs::askBeamLevel(View2D::BeamLevelRequest& request) {
    CAddCoverBeamDlg model;
    model.slabLevel = request.slabLevel;
    model.fromSlab = request.fromSlab;
    model.fromBase = request.fromBase;
    if (!runCoverBeamDialog(parent_, model))
        return false;
    request.fromSlab = model.fromSlab;
    request.fromBase = model.fromBase;
    return true;
}

namespace {

// "Установите толщину пола", asked by the mediator and by the slab editor's
// floor tools alike.
bool askFloorThicknessIn(wxWindow* parent, double& thickness) {
    WidthFloorDlg model;
    // The dialog works in whole millimetres and the cast drops the fraction: 27.5 is offered as
    // 27. The caller's value is replaced only on confirmation, so cancelling keeps 27.5.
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

// Of the params only the step is offered to the user as a starting value; the other fields start
// from the model's own. Once applied, all the params assigned below are overwritten.
bool WxEditorDialogs::askSlabFill(model_editor::SlabFillRequest& request) {
    FillSlabSquareDlg model;
    // These setters must come before the dialog runs, because the view initialises the model and
    // reads its field texts while it is being constructed.
    model.setSlabLevel(request.beamHeight);
    model.setLevelAboveSlab(request.bottomLevel);
    model.setStep(request.params.step);
    if (!runFillSlabSquareDialog(parent_, model))
        return false;
    View2D::SlabFillParams& params = request.params;
    params.vertical = model.isVertical();
    params.fromFirstEdge = model.isFromFirstEdge();
    params.offsetFirst = model.getLeftOffset();
    params.offsetSecond = model.getRightOffset();
    params.step = model.getStep();
    params.overhangStart = model.getBottomOffset();
    params.overhangEnd = model.getTopOffset();
    // The level taken back is the one above the base, although the one passed in was above the
    // slab; the linked fields keep the two in agreement.
    params.topLevel = model.getLevelAboveBase();
    return true;
}

// The bounds go in through lowerText and upperText but come back from lower and upper, so the two
// pairs must not be mixed up.
bool WxEditorDialogs::askSlabZone(model_editor::SlabZoneRequest& request) {
    ZoneVisibilityDlg model(logic_model::currentHouse());
    model.lowerText = request.lower;
    model.upperText = request.upper;
    model.automatic = request.automatic;
    if (!runZoneVisibilityDialog(parent_, model))
        return false;
    request.lower = model.lower;
    request.upper = model.upper;
    request.automatic = model.automatic;
    return true;
}

// Only the slab index is passed in. The name and level shown come from the model after
// initDialog(), not from the request, whose own level and name are purely results.
bool WxEditorDialogs::askSlabParams(model_editor::SlabParamsRequest& request) {
    CSlabParamDlg model(logic_model::currentHouse());
    model.slabIndex = request.slab;
    if (!runSlabParamDialog(parent_, model))
        return false;
    request.level = model.level;
    request.name = model.name;
    return true;
}

}  // namespace gui
