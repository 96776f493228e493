/*
 * Shows the project's drawings in a checkable tree beside a column of command buttons and passes
 * each press on to a ReportManager. Each button is made by one helper whose handler first copies
 * the tree's selected item into the model, so a command starts from the selection on screen.
 * Removing rebuilds the tree afterwards, and a successful open or preview ends the dialog. The
 * model is initialised before the view is built, since the view's constructor already hands
 * model.tree() to the tree window.
 */
#include "ui/wx/dialogs/report_manager_view.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "ui/dialogs/report_manager.h"
#include "ui/wx/common/tri_state_tree_window.h"

namespace gui {

namespace {

// Each number must be used once: Bind tells the buttons apart by id alone.
enum ReportManagerIds {
    kTreeId = 1179,
    kEditId = 1139,
    kPreviewId = 1143,
    kPdfId = 1145,
    kDxfId = 1141,
    kDeleteId = 1070,
    kDeleteAllId = 1144,
    kPrintId = 1067,
    kRenameId = 1140,
    kCloseId = 1142,
};

wxString text(const char* utf8) { return wxString::FromUTF8(utf8); }

class ReportManagerView : public wxDialog {
public:
    ReportManagerView(wxWindow* parent, ReportManager& model)
        : wxDialog(parent, wxID_ANY, text(ReportManager::kTitle)), model_(model)
    {
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        auto* left = new wxBoxSizer(wxVERTICAL);
        left->Add(new wxStaticText(this, wxID_ANY, text("Список чертежей проекта:")), 0, wxBOTTOM, 4);
        tree_ = new TriStateTreeWindow(this, kTreeId, model_.tree(), wxSize(300, 300));
        left->Add(tree_, 1, wxEXPAND);
        row->Add(left, 1, wxEXPAND | wxALL, 8);

        auto* buttons = new wxBoxSizer(wxVERTICAL);
        // Success ends with wxID_CANCEL here and with wxID_OK for the preview;
        // runReportManagerDialog ignores the result, so the two codes look the same to its caller.
        addButton(buttons, kEditId, "Редактировать", [this] {
            if (model_.openSelected())
                EndModal(wxID_CANCEL);
        })->SetDefault();
        addButton(buttons, kPreviewId, "Пред. просмотр", [this] {
            if (model_.previewSelected())
                EndModal(wxID_OK);
        });
        addButton(buttons, kPdfId, "Экспорт в PDF", [this] { model_.exportPdf(); });
        addButton(buttons, kDxfId, "Экспорт в DXF", [this] { model_.exportDxf(); });
        addButton(buttons, kDeleteId, "Удалить", [this] {
            model_.removeChecked();
            tree_->rebuild();
        });
        addButton(buttons, kDeleteAllId, "Удалить все", [this] {
            model_.removeAll();
            tree_->rebuild();
        });
        addButton(buttons, kPrintId, "Печать", [this] { model_.print(); });
        // Hidden before SetSizerAndFit runs, so the column leaves no gap for it; the handler is
        // bound all the same.
        addButton(buttons, kRenameId, "Переименовать", [this] {
            model_.renameSelected();
            tree_->showStates();
        })->Hide();
        buttons->AddStretchSpacer();
        addButton(buttons, kCloseId, "Закрыть", [this] { EndModal(wxID_CANCEL); });
        row->Add(buttons, 0, wxEXPAND | wxTOP | wxRIGHT | wxBOTTOM, 8);
        SetSizerAndFit(row);
        Centre();
        // "Закрыть" is the dialog's Cancel: Esc presses it.
        SetEscapeId(kCloseId);
        tree_->rebuild();
    }

private:
    // The handler is bound on the dialog and catches the button's command event as it travels up
    // from the child. The action is copied into the lambda, so it outlives this call.
    template <class Action>
    wxButton* addButton(wxSizer* buttons, int id, const char* label, Action action)
    {
        auto* button = new wxButton(this, id, text(label));
        buttons->Add(button, 0, wxEXPAND | wxBOTTOM, 4);
        Bind(wxEVT_BUTTON, [this, action](wxCommandEvent&) {
            model_.selection = tree_->selectedItem();
            action();
        }, id);
        return button;
    }

    ReportManager& model_;
    TriStateTreeWindow* tree_ = nullptr;
};

}  // namespace

void runReportManagerDialog(wxWindow* parent)
{
    ReportManager model;
    model.initDialog();
    // Declared after the model it refers to, so it is destroyed first.
    ReportManagerView view(parent, model);
    view.ShowModal();
}

}  // namespace gui
