/*
 * Shows the profile library as a list with buttons that add, edit, remove, highlight, apply or
 * activate a profile. The window keeps no list of its own: each button runs an action on the model
 * and then redraws the list and its selection from it. The same window serves for plain browsing
 * and for choosing a profile, where OK and Cancel are added. The entry points take the library
 * from the current house and open nothing when there is none. The last methods open other element
 * dialogs for the mediator.
 */
#include "ui/wx/dialogs/profile_library_dialog_view.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "editor/editors_manager.h"
#include "model/core/house.h"
#include "model/walls/beam.h"
#include "platform/wx/wx_ui.h"
#include "ui/dialogs/beam_ends_dialog.h"
#include "ui/dialogs/beam_profile_dialog.h"
#include "ui/dialogs/column_dialogs.h"
#include "ui/dialogs/element_dialog_answers.h"
#include "ui/dialogs/profile_library_dialog.h"
#include "ui/wx/dialogs/beam_ends_dialog_view.h"
#include "ui/wx/dialogs/beam_profile_dialog_view.h"
#include "ui/wx/dialogs/element_dialogs_view.h"
#include "ui/wx/dialogs/embrasure_dialog_view.h"
#include "ui/wx/common/ok_cancel_buttons.h"

namespace gui {

namespace {

// Two of these numbers also occur as ids in the text label dialog. They don't clash, because each
// dialog binds its own buttons and command events do not travel past a dialog to its parent.
enum ButtonId { kAddId = 1217, kEditId = 1139, kRemoveId = 1216, kHighlightId = 1221, kApplyId = 1147, kActiveId = 1220 };

wxString text(const char* utf8) { return wxString::FromUTF8(utf8); }

// Gives null both when there is no manager and when the manager has no current editor, so the
// actions that receive the result can be handed a null.
model_editor::ModelEditor* currentEditor()
{
    model_editor::EditorsManagerImpl* manager = model_editor::EditorsManagerImpl::Instance();
    return manager ? manager->currentEditor() : nullptr;
}

class ProfileLibraryDialogView : public wxDialog {
public:
    ProfileLibraryDialogView(wxWindow* parent, ProfileLibraryDlg& model)
        : wxDialog(parent, wxID_ANY, text(ProfileLibraryDlg::kTitle)), model_(model)
    {
        auto* column = new wxBoxSizer(wxVERTICAL);
        auto* kindRow = new wxBoxSizer(wxHORIZONTAL);
        kindRow->Add(new wxStaticText(this, wxID_ANY, text("Тип профиля:")), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
        kinds_ = new wxChoice(this, wxID_ANY);
        for (const std::string& kind : ProfileLibraryDlg::kindTexts())
            kinds_->Append(platform::fromUtf8(kind));
        kinds_->SetSelection(model_.kind);
        // A locked kind stays visible but can't be changed, for openers that need a profile of one
        // particular kind.
        kinds_->Enable(!model_.kindLocked);
        kindRow->Add(kinds_, 1);
        column->Add(kindRow, 0, wxEXPAND | wxALL, 8);
        column->Add(new wxStaticText(this, wxID_ANY, text("Список профилей:")), 0, wxLEFT | wxRIGHT, 8);

        auto* body = new wxBoxSizer(wxHORIZONTAL);
        list_ = new wxListBox(this, wxID_ANY, wxDefaultPosition, wxSize(300, 240));
        body->Add(list_, 1, wxEXPAND | wxRIGHT, 8);
        auto* buttons = new wxBoxSizer(wxVERTICAL);
        addButton(buttons, kAddId, "Добавить", [this] { model_.add(profileEditor()); });
        addButton(buttons, kEditId, "Изменить", [this] { model_.edit(profileEditor()); });
        addButton(buttons, kRemoveId, "Удалить", [this] { model_.remove(); });
        addButton(buttons, kHighlightId, "Выделить профиль", [this] {
            model_.highlight(currentEditor());
            // The dialog is modal, so the main window is repainted explicitly to show the
            // highlight: Refresh() marks it as stale and Update() paints it at once instead of
            // waiting for the next idle moment.
            if (wxWindow* top = wxTheApp ? wxTheApp->GetTopWindow() : nullptr) {
                top->Refresh();
                top->Update();
            }
        });
        addButton(buttons, kApplyId, "Применить к выделенным", [this] { model_.applyToSelected(currentEditor()); });
        addButton(buttons, kActiveId, "Сделать активным", [this] { model_.makeActive(); });
        body->Add(buttons, 0);
        column->Add(body, 1, wxEXPAND | wxALL, 8);
        // Only this mode has an OK button. When browsing, changes are made through the buttons
        // themselves, and the window is simply closed.
        if (model_.choosing) {
            // The opener acts on the profile made active here.
            column->Add(okCancelRow(this).sizer, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
        }
        SetSizerAndFit(column);

        kinds_->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
            // The kind goes to the model first, since the lines drawn next depend on it.
            model_.selectKind(kinds_->GetSelection());
            showLines();
        });
        list_->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { model_.select(list_->GetSelection()); });
        // Esc closes even though no button is Cancel; Enter presses the button
        // with the focus, first "Добавить".
        Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
            if (event.GetKeyCode() == WXK_ESCAPE)
                EndModal(wxID_CANCEL);
            else
                event.Skip();
        });
        if (wxWindow* add = FindWindow(kAddId))
            add->SetFocus();
        // The list is first filled here, after the controls exist and the model has been
        // initialised.
        model_.initDialog();
        showLines();
    }

private:
    // Puts a button in the column and binds its action by id. Redrawing after each action lets the
    // actions change the library without caring about the list; the action is captured by value
    // because the handler outlives this call.
    template <class Action>
    void addButton(wxSizer* buttons, int id, const char* label, Action action)
    {
        buttons->Add(new wxButton(this, id, text(label)), 0,
                     wxEXPAND | wxBOTTOM, 6);
        Bind(wxEVT_BUTTON, [this, action](wxCommandEvent&) {
            action();
            showLines();
        }, id);
    }

    ProfileLibraryDlg::ProfileEditor profileEditor()
    {
        // The editor is opened as a child of this window, so it sits on top of it. The lambda
        // holds this and reads the library when it is called, so it must not be kept after the
        // dialog is gone.
        return [this](BeamProfileParamsDlg& profile) { return runBeamProfileDialog(this, profile, model_.library); };
    }

    void showLines()
    {
        // Clearing also loses the selection, so it is put back from the model; a negative index
        // means nothing is selected. SetSelection sends no event, so the model is not told of its
        // own selection again.
        list_->Clear();
        for (const std::string& line : model_.lines())
            list_->Append(platform::fromUtf8(line));
        if (model_.selection() >= 0)
            list_->SetSelection(model_.selection());
    }

    ProfileLibraryDlg& model_;
    wxChoice* kinds_ = nullptr;
    wxListBox* list_ = nullptr;
};

}  // namespace

// True only when the window ends with wxID_OK; Esc and the close box give false.
bool runProfileLibraryDialog(wxWindow* parent, ProfileLibraryDlg& model)
{
    ProfileLibraryDialogView view(parent, model);
    return view.ShowModal() == wxID_OK;
}

// True means the user pressed OK. False covers both a cancel and the case with no house, where no
// window appears.
bool chooseProfileInLibrary(wxWindow* parent, int kind)
{
    logic_model::House* house = logic_model::currentHouse();
    if (!house)
        return false;
    ProfileLibraryDlg model;
    model.library = house->getProfileLibrary();
    model.kind = kind;
    model.kindLocked = true;
    model.choosing = true;
    return runProfileLibraryDialog(parent, model);
}

// For browsing: choosing is not set here and the outcome is dropped, so the caller learns nothing
// about how the window was closed.
void showProfileLibraryDialog(wxWindow* parent, int kind, bool locked)
{
    logic_model::House* house = logic_model::currentHouse();
    if (!house)
        return;
    ProfileLibraryDlg model;
    model.library = house->getProfileLibrary();
    model.kind = kind;
    model.kindLocked = locked;
    runProfileLibraryDialog(parent, model);
}

void WxMediatorDialogs::showProfileLibrary(int kind) { showProfileLibraryDialog(parent_, kind, false); }

void WxMediatorDialogs::editBeamEnds(const std::list<logic_model::Beam*>& logs) {
    BeamEndsDlg model;
    // Only the pointers are copied, so the model refers to the caller's own logs, which must stay
    // alive while the dialog is open.
    model.beams.assign(logs.begin(), logs.end());
    runBeamEndsDialog(parent_, model);
}

bool WxMediatorDialogs::editEmbrasure(View2D::EmbrasureDialogRequest& request) {
    return runEmbrasureDialog(parent_, request);
}

bool WxMediatorDialogs::editBandLedges(View2D::BandLedgesRequest& request) {
    // The answer function decides how the request and the model exchange values; the callback just
    // shows the view and returns whether it was accepted.
    return answerBandLedges(request, [this](BandLedgeDlg& model) { return runBandLedgeDialog(parent_, model); });
}

}  // namespace gui
