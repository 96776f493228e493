/*
 * Shows two modal windows: one edits a text label's text, alignment, font and colour, the other
 * shows the log label format with its help lines. The label window fills its controls from the
 * model, and alignment, font and colour choices go back into the model as soon as they are made.
 * The text is the exception: it is copied over only when OK is pressed, just before the model is
 * asked to confirm. The editor entry point at the end builds the model around the caller's label
 * and reports the outcome as a bool.
 */
#include "ui/wx/dialogs/label_dialogs_view.h"

#include <wx/button.h>
#include <wx/colordlg.h>
#include <wx/fontdlg.h>
#include <wx/image.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/tglbtn.h>

#include <array>
#include <filesystem>

#include "platform/files/folders.h"
#include "platform/wx/wx_ui.h"
#include "ui/dialogs/label_dialogs.h"
#include "ui/wx/common/ok_cancel_buttons.h"
#include "ui/wx/common/return_presses_default.h"
#include "ui/wx/dialogs/dialog_form.h"
#include "ui/wx/dialogs/position_dialogs_view.h"
#include "view2d/annotations/text_label.h"
#include "view2d/framework/text_style.h"

namespace gui {

namespace {

// Holds the model by reference, so the model has to outlive the window. The control pointers own
// nothing: wx destroys the controls together with the dialog.
class LabelEditView : public wxDialog {
public:
    LabelEditView(wxWindow* parent, LabelEditDlg& model)
        : wxDialog(parent, wxID_ANY, text(LabelEditDlg::kTitle)), model_(model) {
        // Has to run before any control is built, because the text box, the font line and the
        // toggles take their first values from the model.
        model_.initDialog();
        auto* column = new wxBoxSizer(wxVERTICAL);
        column->Add(new wxStaticText(this, wxID_ANY, text("Текст надписи:")), 0, wxLEFT | wxTOP, 8);
        auto* top = new wxBoxSizer(wxHORIZONTAL);
        text_ = new wxTextCtrl(this, wxID_ANY, text(model_.text), wxDefaultPosition, wxSize(340, 84),
                               wxTE_MULTILINE | wxTE_PROCESS_ENTER);
        top->Add(text_, 1, wxEXPAND | wxRIGHT, 8);
        // The grid fills row by row, so toggles 0 to 2 (horizontal) form the top row and 3 to 5
        // (vertical) the bottom one.
        auto* toggles = new wxGridSizer(2, 3, 4, 4);
        const std::array<const char*, 6> names = {"L", "C", "R", "B", "M", "T"};
        // Loading a PNG needs its handler registered. The check avoids adding a second one, and
        // wxImage takes ownership of the one added.
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
            wxImage::AddHandler(new wxPNGHandler);
        for (std::size_t i = 0; i < names.size(); ++i) {
            toggles_[i] = new wxToggleButton(this, wxID_ANY, names[i], wxDefaultPosition, wxSize(48, 36));
            // The files run from icon258.png for "L" to icon263.png for "T", so the order of the
            // names must match the order of the icon numbers.
            const std::filesystem::path icon =
                platform::programFolder() / "images" / ("icon" + std::to_string(kFirstIcon + i) + ".png");
            // The overload with an error code does not throw; when the icon can't be found, the
            // toggle simply keeps its letter.
            std::error_code missing;
            if (std::filesystem::exists(icon, missing))
                toggles_[i]->SetBitmap(wxBitmap(platform::fromUtf8(icon.string()), wxBITMAP_TYPE_PNG));
            toggles->Add(toggles_[i]);
            toggles_[i]->Bind(wxEVT_TOGGLEBUTTON, [this, i](wxCommandEvent&) { press(i); });
        }
        top->Add(toggles, 0);
        column->Add(top, 0, wxEXPAND | wxALL, 8);
        auto* fontRow = new wxBoxSizer(wxHORIZONTAL);
        fontRow->Add(new wxButton(this, label_edit_ids::Font, text("Выбрать шрифт")), 0, wxRIGHT, 8);
        font_ = new wxStaticText(this, wxID_ANY, text(model_.fontDescription()));
        fontRow->Add(font_, 1, wxALIGN_CENTER_VERTICAL);
        column->Add(fontRow, 0, wxEXPAND | wxLEFT | wxRIGHT, 8);
        auto* bottom = new wxBoxSizer(wxHORIZONTAL);
        bottom->Add(new wxButton(this, label_edit_ids::Colour, text("Выбрать цвет")));
        bottom->AddStretchSpacer();
        auto* ok = new wxButton(this, label_edit_ids::Ok, "OK");
        bottom->Add(ok);
        column->Add(bottom, 0, wxEXPAND | wxALL, 8);
        SetSizerAndFit(column);
        // Return in the text starts a new line; elsewhere it is OK.
        returnConfirms(*ok);
        SetAffirmativeId(wxID_NONE);
        // Without an escape id Esc does not end the dialog, so the close box gets its own handler
        // below, which ends it as cancelled.
        SetEscapeId(wxID_NONE);
        Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { EndModal(wxID_CANCEL); });
        showToggles();
        // The text is what the dialog is opened for: typing goes there at once.
        text_->SetFocus();

        Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { chooseFont(); }, label_edit_ids::Font);
        Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { chooseColour(); }, label_edit_ids::Colour);
        // The text must reach the model before confirm() looks at it. The window closes either
        // way: a refusal by confirm() is reported to the caller as a cancel.
        Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
            model_.text = utf8(text_);
            EndModal(model_.confirm() ? wxID_OK : wxID_CANCEL);
        }, label_edit_ids::Ok);
    }

private:
    static constexpr std::size_t kFirstIcon = 258;
    // "L", "C", "R" set horizontal 2, 1, 0; "B", "M", "T" vertical 2, 1, 0.
    static int valueOf(std::size_t toggle) { return 2 - static_cast<int>(toggle % 3); }

    // Sets the alignment of the toggle's own row only. Pressing "M" (index 4) gives 2 - 4 % 3 = 1
    // for vertical and leaves horizontal alone.
    void press(std::size_t toggle) {
        (toggle < 3 ? model_.horizontal : model_.vertical) = valueOf(toggle);
        showToggles();
    }
    // Makes each row act like radio buttons: only the toggle whose value equals the model's stays
    // down. It also pushes a toggle back in when the user clicks the one already pressed. SetValue
    // sends no toggle event, so this does not call press() again.
    void showToggles() {
        for (std::size_t i = 0; i < toggles_.size(); ++i)
            toggles_[i]->SetValue((i < 3 ? model_.horizontal : model_.vertical) == valueOf(i));
    }

    void chooseFont() {
        const TextStyle style = model_.font();
        wxFontData data;
        // The style's height is used as a point size here and read back with GetPointSize() below,
        // so both directions must keep the same unit.
        wxFont font(wxFontInfo(style.height)
                        .FaceName(text(style.face))
                        .Bold(style.bold != 0)
                        .Italic(style.italic != 0)
                        .Underlined(style.underline != 0)
                        .Strikethrough(style.strikeOut != 0));
        data.SetInitialFont(font);
        wxFontDialog dialog(this, data);
        if (dialog.ShowModal() != wxID_OK)
            return;
        const wxFont chosen = dialog.GetFontData().GetChosenFont();
        TextStyle next;
        next.face = platform::toUtf8(chosen.GetFaceName());
        next.height = chosen.GetPointSize();
        // The style has only a bold flag, so heavier weights than bold count as bold and lighter
        // ones, semibold included, as not bold.
        next.bold = chosen.GetWeight() >= wxFONTWEIGHT_BOLD ? 1 : 0;
        next.italic = chosen.GetStyle() == wxFONTSTYLE_ITALIC ? 1 : 0;
        next.underline = chosen.GetUnderlined() ? 1 : 0;
        next.strikeOut = chosen.GetStrikethrough() ? 1 : 0;
        model_.chooseFont(next);
        font_->SetLabel(text(model_.fontDescription()));
        // The new description may be wider or narrower than the old one, so the row is laid out
        // again.
        Layout();
    }

    // Passes the colour through the wx picker as three channels; alpha is not carried back.
    // Cancelling leaves the model's colour as it was.
    void chooseColour() {
        int r = 0, g = 0, b = 0;
        model_.colour(r, g, b);
        wxColourData data;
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

bool runLabelEditDialog(wxWindow* parent, LabelEditDlg& model) {
    return confirmedIn<LabelEditView>(parent, model);
}

void runLabelBeamDialog(wxWindow* parent, LabelBeamDlg& model) {
    wxDialog dialog(parent, wxID_ANY, text(LabelBeamDlg::kTitle));
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* group = new wxStaticBoxSizer(wxVERTICAL, &dialog, text("Метки бревен"));
    // Controls inside the group are children of the static box itself, not of the dialog, which is
    // the parent wx recommends for a wxStaticBoxSizer.
    auto* edit = new wxTextCtrl(group->GetStaticBox(), wxID_ANY, text(model.format), wxDefaultPosition,
                                wxSize(280, -1));
    group->Add(edit, 0, wxEXPAND | wxALL, 4);
    for (const std::string& line : LabelBeamDlg::helpLines())
        group->Add(new wxStaticText(group->GetStaticBox(), wxID_ANY, text(line)), 0, wxLEFT | wxRIGHT, 4);
    column->Add(group, 0, wxEXPAND | wxALL, 8);
    column->Add(okCancelRow(&dialog).sizer, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
    dialog.SetSizerAndFit(column);
    // Its OK does nothing, and Return with it: only "Отмена", Esc and the
    // close box end it.
    dialog.SetAffirmativeId(wxID_NONE);
    // The handler does not call Skip(), so the click stops here and wxDialog's own handling of OK
    // never runs.
    dialog.Bind(wxEVT_BUTTON, [](wxCommandEvent&) {}, wxID_OK);
    dialog.ShowModal();
}

bool WxEditorDialogs::editTextLabel(View2D::Service::TextLabel& label, bool newLabel) {
    if (!newLabel) {
        LabelEditDlg model(label);
        return runLabelEditDialog(parent_, model);
    }
    const View2D::Service::TextLabel placed = label;
    // A new label's model also gets the place where it stands, lifted to 3D with z = 0: a label at
    // (120, 45) passes (120, 45, 0).
    LabelEditDlg model(label, math::geometry3D::Point(placed.getPosition().x, placed.getPosition().y, 0.0));
    return runLabelEditDialog(parent_, model);
}

}  // namespace gui
