/*
 * Builds the window for changing the length of roof elements and hands its input to the model. An
 * arrow press copies the length text and the check box into the model, runs the length change,
 * repaints the view, then marks the length box if the model refused a field. The end-editing
 * button goes straight to the model, without that copy.
 */
#include "ui/wx/panels/roof_editor_panel_view.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>

#include "ui/wx/common/command_bitmaps.h"
#include "ui/wx/common/refused_field.h"

namespace gui {

WxRoofEditorPanel::WxRoofEditorPanel(wxWindow* owner, wxWindow* anchor, MainView& view)
    : SidePanelWindow(owner, anchor, view)
{
    SetTitle(wxString::FromUTF8("Длина элементов крыши"));
    auto* panel = new wxPanel(this);
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* group = new wxStaticBoxSizer(wxVERTICAL, panel, wxString::FromUTF8("Длина"));
    length_ = new wxTextCtrl(group->GetStaticBox(), wxID_ANY, "0", wxDefaultPosition, wxSize(100, -1));
    group->Add(length_, 0, wxEXPAND | wxALL, 2);
    projection_ = new wxCheckBox(group->GetStaticBox(), wxID_ANY, wxString::FromUTF8("По проекции"));
    group->Add(projection_, 0, wxALL, 2);
    auto* arrows = new wxBoxSizer(wxHORIZONTAL);
    const struct {
        PanelButton look;
        RoofEditorPanel::LengthButton button;
    } buttons[] = {{PanelButton::LongerAtStart, RoofEditorPanel::kLongerAtStart},
                   {PanelButton::ShorterAtStart, RoofEditorPanel::kShorterAtStart},
                   {PanelButton::ShorterAtEnd, RoofEditorPanel::kShorterAtEnd},
                   {PanelButton::LongerAtEnd, RoofEditorPanel::kLongerAtEnd}};
    for (const auto& b : buttons) {
        wxButton* button = newPictureButton(group->GetStaticBox(), b.look);
        // Copied by value into the handler, because the table and the loop's reference are gone
        // once the constructor returns.
        const RoofEditorPanel::LengthButton which = b.button;
        button->Bind(wxEVT_BUTTON, [this, which](wxCommandEvent&) {
            fromControls();
            model_.changeLength(which);
            // Here this only repaints: loadValues is empty in this class, so the typed length
            // stays in the box.
            afterCommand();
            // A negative index means nothing was refused; the one text field here takes the mark
            // for any other.
            if (model_.refusedField() >= 0)
                showRefusedField(length_);
        });
        // The 8 pixel gap after the second arrow parts the start pair from the end pair.
        arrows->Add(button, 0, wxRIGHT, which == RoofEditorPanel::kShorterAtStart ? 8 : 0);
    }
    group->Add(arrows, 0, wxALL, 2);
    column->Add(group, 0, wxEXPAND | wxALL, 3);
    auto* ends = new wxButton(panel, wxID_ANY, wxString::FromUTF8("Изменить торцы"));
    ends->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        model_.editEnds();
        afterCommand();
    });
    column->Add(ends, 0, wxEXPAND | wxALL, 3);
    panel->SetSizer(column);
    auto* outer = new wxBoxSizer(wxVERTICAL);
    outer->Add(panel, 1, wxEXPAND);
    // Fitting sets the window's width, from which the base class works out the panel's place and
    // covered width.
    SetSizerAndFit(outer);
}

void WxRoofEditorPanel::fromControls()
{
    // The text goes over unparsed, as UTF-8.
    model_.length = length_->GetValue().utf8_string();
    model_.inProjection = projection_->GetValue();
}

}  // namespace gui
