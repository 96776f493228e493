#include "ui/wx/panels/stage_window_view.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/listbox.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace gui {

WxStageWindow::WxStageWindow(wxWindow* parent, std::function<wxRect()> viewOnScreen)
    : wxFrame(parent, wxID_ANY, wxString::FromUTF8("Этапы"), wxDefaultPosition, wxDefaultSize,
              wxFRAME_FLOAT_ON_PARENT | wxFRAME_NO_TASKBAR | wxBORDER_SIMPLE),
      viewOnScreen_(std::move(viewOnScreen))
{
    auto* panel = new wxPanel(this);
    auto* column = new wxBoxSizer(wxVERTICAL);
    stages_ = new wxListBox(panel, wxID_ANY, wxDefaultPosition, wxSize(kTextWidth, kListHeight));
    column->Add(stages_, 1, wxEXPAND | wxALL, 4);
    hint_ = new wxStaticText(panel, wxID_ANY, wxString(), wxDefaultPosition, wxSize(kTextWidth, kHintHeight),
                             wxALIGN_CENTRE_HORIZONTAL);
    column->Add(hint_, 0, wxEXPAND | wxLEFT | wxRIGHT, 4);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    back_ = new wxButton(panel, wxID_ANY, wxString::FromUTF8("Назад"));
    auto* cancel = new wxButton(panel, wxID_ANY, wxString::FromUTF8("Отмена"));
    next_ = new wxButton(panel, wxID_ANY, wxString::FromUTF8("Дальше"));
    buttons->Add(back_, 1, wxRIGHT, 4);
    buttons->Add(cancel, 1, wxRIGHT, 4);
    buttons->Add(next_, 1);
    column->Add(buttons, 0, wxEXPAND | wxALL, 4);
    panel->SetSizer(column);
    auto* outer = new wxBoxSizer(wxVERTICAL);
    outer->Add(panel, 1, wxEXPAND);
    SetSizerAndFit(outer);

    // The model keeps the tool alive for the length of each button's handler.
    back_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { model_.back(); });
    cancel->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { model_.cancel(); });
    next_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { model_.next(); });
    // Enter and Esc do nothing here, and closing only ends the tool.
    Bind(wxEVT_CHAR_HOOK, [](wxKeyEvent& event) {
        if (event.GetKeyCode() != WXK_RETURN && event.GetKeyCode() != WXK_ESCAPE)
            event.Skip();
    });
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& event) {
        if (!event.CanVeto()) {
            event.Skip();
            return;
        }
        event.Veto();
        CallAfter([this] { model_.cancel(); });
    });
    model_.changed = [this] { refresh(); };
}

// The longest hints wrap to five lines and the stage names outgrow the list's
// first width: the window grows to show them whole, never shrinking below its
// first size, so it does not jump about from stage to stage.
void WxStageWindow::fitTexts()
{
    int widest = kTextWidth;
    wxClientDC dc(stages_);
    dc.SetFont(stages_->GetFont());
    for (const std::string& line : model_.lines())
        widest = std::max(widest, dc.GetTextExtent(wxString::FromUTF8(line)).GetWidth() + kListPadding);
    stages_->SetMinSize(wxSize(widest, kListHeight));
    hint_->SetLabel(wxString::FromUTF8(model_.hint()));
    hint_->Wrap(widest);
    const wxSize text = hint_->GetBestSize();
    hint_->SetMinSize(wxSize(widest, std::max(kHintHeight, text.GetHeight())));
    // The panel between keeps its first best size unless told.
    stages_->InvalidateBestSize();
    hint_->InvalidateBestSize();
    GetSizer()->SetSizeHints(this);
    Layout();
}

void WxStageWindow::refresh()
{
    stages_->Clear();
    for (const std::string& line : model_.lines())
        stages_->Append(wxString::FromUTF8(line));
    fitTexts();
    back_->Enable(model_.backEnabled());
    next_->Enable(model_.nextEnabled());
    if (model_.isShown() && !IsShown()) {
        if (viewOnScreen_) {
            const wxRect view = viewOnScreen_();
            Move(view.x, view.y + MultiStageToolDlg::kTopOffset);
        }
        Show();
    } else if (!model_.isShown() && IsShown()) {
        Hide();
    }
}

}  // namespace gui
