/*
 * Puts a report sheet's print settings in a side panel over a toolkit-free model. The constructor
 * builds the controls from top to bottom and then binds their events. The format list, the step
 * buttons and the apply, automatic scale and frame buttons follow one round: fromControls stores
 * what is on screen, the model acts, and toControls writes the model back. The order matters,
 * because toControls overwrites every text field and an edit not stored first would be lost.
 * Margins, text scales and alignments are matched to the model by position alone.
 */
#include "ui/wx/panels/print_editor_panel_view.h"

#include "ui/dialogs/frame_params_dialog.h"
#include "ui/frame/main_frame_toolbars.h"
#include "ui/wx/dialogs/settings_dialogs_view.h"
#include "ui/wx/common/command_bitmaps.h"
#include "ui/wx/common/refused_field.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/gbsizer.h>
#include <wx/spinbutt.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <initializer_list>

namespace gui {

namespace {

wxString text(const std::string& utf8) { return wxString::FromUTF8(utf8); }

// The widest of the labels as the font draws them, so a column of fields
// lines up without cutting a label short.
int widestLabel(wxWindow* parent, std::initializer_list<const char*> labels, int atLeast)
{
    // Starts from the minimum, so short labels still get that width. With atLeast 70, a label 60
    // pixels wide asks for 64 and the result stays 70, while one of 80 pixels makes it 84.
    int widest = atLeast;
    for (const char* label : labels)
        widest = std::max(widest, parent->GetTextExtent(text(label)).x + 4);
    return widest;
}

// Adds a label, an edit and, unless unit is null, a unit text to the given sizer, and returns the
// edit for the caller to keep. labelWidth is a minimum: a longer label widens its own row, so
// columns line up only when the caller passes one common width.
wxTextCtrl* field(wxWindow* parent, wxSizer* rows, const char* label, const char* unit, int labelWidth = 70)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(parent, wxID_ANY, text(label), wxDefaultPosition,
                              wxSize(widestLabel(parent, {label}, labelWidth), -1)),
             0, wxALIGN_CENTER_VERTICAL);
    auto* edit = new wxTextCtrl(parent, wxID_ANY, wxString(), wxDefaultPosition, wxSize(60, -1), wxTE_RIGHT);
    row->Add(edit, 0, wxALIGN_CENTER_VERTICAL);
    if (unit)
        row->Add(new wxStaticText(parent, wxID_ANY, text(unit)), 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 3);
    rows->Add(row, 0, wxALL, 2);
    return edit;
}

}  // namespace

WxPrintEditorPanel::WxPrintEditorPanel(wxWindow* owner, wxWindow* anchor, MainView& view)
    : SidePanelWindow(owner, anchor, view)
{
    // Named, so that the drives find it.
    SetTitle(wxString::FromUTF8("Параметры печати"));
    // The model opens the frame dialog through this callback and so needs no wx itself. The
    // callback runs when editFrame asks for it, and the result of the dialog is passed back as its
    // return value.
    model_.frameDialog = [this](logic_model::report::ReportFrameParams& frame,
                                const logic_model::report::SheetParams& sheet) {
        FrameParamsDlg dialog(frame);
        dialog.setSheet(sheet);
        return runFrameParamsDialog(this, dialog);
    };
    // The controls sit on one inner panel that fills the window; the window's own sizer holds
    // nothing but this panel.
    auto* panel = new wxPanel(this);
    auto* column = new wxBoxSizer(wxVERTICAL);

    auto* paper = new wxStaticBoxSizer(wxVERTICAL, panel, text("Размер бумаги"));
    format_ = new wxChoice(paper->GetStaticBox(), wxID_ANY);
    // Entries are added in the order of formatChoices, so a position in the list is also an index
    // into that table. The choice handler and toControls both rely on this.
    for (const auto& choice : PrintEditorPanel::formatChoices())
        format_->Append(text(choice.name));
    paper->Add(format_, 0, wxEXPAND | wxALL, 2);
    auto* size = new wxBoxSizer(wxHORIZONTAL);
    // Both labels are measured together, so the two edits get labels of equal width whichever word
    // is longer in the current font.
    const int sizeLabelWidth = widestLabel(paper->GetStaticBox(), {"Высота:", "Ширина:"}, 55);
    height_ = field(paper->GetStaticBox(), size, "Высота:", nullptr, sizeLabelWidth);
    width_ = field(paper->GetStaticBox(), size, "Ширина:", nullptr, sizeLabelWidth);
    paper->Add(size);
    column->Add(paper, 0, wxEXPAND | wxALL, 3);

    auto* orientation = new wxStaticBoxSizer(wxHORIZONTAL, panel, text("Ориентация бумаги"));
    // wxRB_GROUP starts a new group and the landscape button, created next without the flag, joins
    // it. Another radio button created between the two would join the group as well.
    portrait_ = new wxRadioButton(orientation->GetStaticBox(), wxID_ANY, text("Портретная"), wxDefaultPosition,
                                  wxDefaultSize, wxRB_GROUP);
    landscape_ = new wxRadioButton(orientation->GetStaticBox(), wxID_ANY, text("Альбомная"));
    orientation->Add(portrait_, 0, wxALL, 2);
    orientation->Add(landscape_, 0, wxALL, 2);
    column->Add(orientation, 0, wxEXPAND | wxALL, 3);

    // Two fields a row: the panel stands beside the page within the view.
    auto* margins = new wxStaticBoxSizer(wxVERTICAL, panel, text("Поля"));
    // Left, right, top, bottom: the same order as the pointer arrays in toControls and
    // fromControls. Changing one without the others would put a margin in the wrong field.
    const char* marginLabels[4] = {"Левое:", "Правое:", "Верхнее:", "Нижнее:"};
    for (int row = 0; row < 2; ++row) {
        auto* pair = new wxBoxSizer(wxHORIZONTAL);
        // Row 0 takes the indexes 0 and 1, row 1 takes 2 and 3.
        for (int i = row * 2; i < row * 2 + 2; ++i)
            margins_[i] = field(margins->GetStaticBox(), pair, marginLabels[i], nullptr);
        margins->Add(pair);
    }
    column->Add(margins, 0, wxEXPAND | wxALL, 3);

    auto* scaleGroup = new wxStaticBoxSizer(wxVERTICAL, panel, text("Масштаб"));
    auto* scale = new wxBoxSizer(wxHORIZONTAL);
    wxWindow* box = scaleGroup->GetStaticBox();
    numerator_ = new wxTextCtrl(box, wxID_ANY, wxString(), wxDefaultPosition, wxSize(45, -1));
    wxSpinButton* numeratorSpin = newStepButtons(box);
    denominator_ = new wxTextCtrl(box, wxID_ANY, wxString(), wxDefaultPosition, wxSize(45, -1));
    wxSpinButton* denominatorSpin = newStepButtons(box);
    auto* automatic = newPictureButton(box, PanelButton::AutomaticScale, kToolbarPictureSize);
    scale->Add(numerator_, 0, wxALIGN_CENTER_VERTICAL);
    scale->Add(numeratorSpin, 0, wxALIGN_CENTER_VERTICAL);
    scale->Add(new wxStaticText(box, wxID_ANY, ":"), 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 3);
    scale->Add(denominator_, 0, wxALIGN_CENTER_VERTICAL);
    scale->Add(denominatorSpin, 0, wxALIGN_CENTER_VERTICAL);
    scaleGroup->Add(scale);
    scaleGroup->Add(automatic, 0, wxALL, 2);
    // Why the ratio shows another scale than the one typed; shown only then.
    scaleNotice_ = new wxStaticText(box, wxID_ANY, wxString());
    scaleNotice_->Hide();
    scaleGroup->Add(scaleNotice_, 0, wxEXPAND | wxALL, 2);
    column->Add(scaleGroup, 0, wxEXPAND | wxALL, 3);

    auto* alignment = new wxStaticBoxSizer(wxVERTICAL, panel, text("Выравнивание"));
    auto* alignRows = new wxFlexGridSizer(2, 2, 2, 4);
    alignRows->Add(new wxStaticText(alignment->GetStaticBox(), wxID_ANY, text("По горизонтали:")), 0,
                   wxALIGN_CENTER_VERTICAL);
    horizontal_ = new wxChoice(alignment->GetStaticBox(), wxID_ANY);
    // The position in this list is the number stored as the model's horizontal alignment: 0 left,
    // 1 centre, 2 right. The vertical list below works the same way with top, centre and bottom,
    // so the entries cannot be reordered freely.
    for (const char* s : {"По левому краю", "По центру", "По правому краю"})
        horizontal_->Append(text(s));
    alignRows->Add(horizontal_, 1, wxEXPAND);
    alignRows->Add(new wxStaticText(alignment->GetStaticBox(), wxID_ANY, text("По вертикали:")), 0,
                   wxALIGN_CENTER_VERTICAL);
    vertical_ = new wxChoice(alignment->GetStaticBox(), wxID_ANY);
    for (const char* s : {"По верхнему краю", "По центру", "По нижнему краю"})
        vertical_->Append(text(s));
    alignRows->Add(vertical_, 1, wxEXPAND);
    alignment->Add(alignRows, 0, wxALL, 2);
    column->Add(alignment, 0, wxEXPAND | wxALL, 3);

    auto* texts = new wxStaticBoxSizer(wxVERTICAL, panel, text("Масштаб текста"));
    // The order follows the model's textScales array and the spinner numbers that start at
    // kDimensionsScale.
    const char* scaleLabels[4] = {"Размеров:", "Надписей:", "В. линейки:", "Меток осей:"};
    const int scaleLabelWidth = widestLabel(texts->GetStaticBox(),
                                            {scaleLabels[0], scaleLabels[1], scaleLabels[2], scaleLabels[3]}, 70);
    wxSpinButton* textSpins[4];
    for (int i = 0; i < 4; ++i) {
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        textScales_[i] = field(texts->GetStaticBox(), row, scaleLabels[i], "%", scaleLabelWidth);
        textSpins[i] = newStepButtons(texts->GetStaticBox());
        row->Add(textSpins[i], 0, wxALIGN_CENTER_VERTICAL);
        texts->Add(row);
    }
    column->Add(texts, 0, wxEXPAND | wxALL, 3);

    auto* frameButton = new wxButton(panel, wxID_ANY, text("Рамка"));
    auto* printButton = new wxButton(panel, wxID_ANY, text("Печать"));
    auto* applyButton = new wxButton(panel, wxID_ANY, text("Обновить"));
    column->Add(frameButton, 0, wxEXPAND | wxLEFT | wxRIGHT, 12);
    column->Add(printButton, 0, wxEXPAND | wxLEFT | wxRIGHT, 12);
    column->Add(applyButton, 0, wxEXPAND | wxLEFT | wxRIGHT, 12);
    auto* pages = new wxBoxSizer(wxHORIZONTAL);
    auto* previous = newPictureButton(panel, PanelButton::PreviousPage, kToolbarPictureSize);
    // Its own width kept, so that every page's number stays centred between
    // the arrows.
    counter_ = new wxStaticText(panel, wxID_ANY, "00/00", wxDefaultPosition, wxSize(50, -1),
                                wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE);
    auto* next = newPictureButton(panel, PanelButton::NextPage, kToolbarPictureSize);
    pages->Add(previous, 0);
    pages->Add(counter_, 1, wxALIGN_CENTER_VERTICAL);
    pages->Add(next, 0);
    column->Add(pages, 0, wxEXPAND | wxALL, 3);
    panel->SetSizer(column);
    auto* outer = new wxBoxSizer(wxVERTICAL);
    outer->Add(panel, 1, wxEXPAND);
    SetSizerAndFit(outer);

    // The other fields are stored before the format is picked, so what was typed there survives
    // the refresh. The refresh then shows whatever size the model holds for the new format.
    format_->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
        fromControls();
        const auto choices = PrintEditorPanel::formatChoices();
        const int index = format_->GetSelection();
        // GetSelection gives -1 when nothing is selected, and the upper bound keeps the index
        // inside the table.
        if (index >= 0 && index < static_cast<int>(choices.size()))
            model_.pickFormat(choices[index].code);
        toControls();
    });
    // Binds both arrows of one step button: up steps the model by 1, down by -1. The handlers hold
    // their own copies of this and which, so they stay valid after this local lambda is gone.
    // Typed text is stored first, so a step starts from the number on screen.
    auto spin = [this](wxSpinButton* button, PrintEditorPanel::Spinner which) {
        button->Bind(wxEVT_SPIN_UP, [this, which](wxSpinEvent&) {
            fromControls();
            model_.step(which, 1);
            toControls();
        });
        button->Bind(wxEVT_SPIN_DOWN, [this, which](wxSpinEvent&) {
            fromControls();
            model_.step(which, -1);
            toControls();
        });
    };
    spin(numeratorSpin, PrintEditorPanel::kNumerator);
    spin(denominatorSpin, PrintEditorPanel::kDenominator);
    // Needs the four text scale spinners to be numbered in a row: i = 2 gives kDimensionsScale +
    // 2, which belongs to the third label.
    for (int i = 0; i < 4; ++i)
        spin(textSpins[i], static_cast<PrintEditorPanel::Spinner>(PrintEditorPanel::kDimensionsScale + i));
    applyButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { applyAnd([this] { return model_.applyToReport(); }); });
    automatic->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { applyAnd([this] { return model_.applyAutomaticScale(); }); });
    frameButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { applyAnd([this] { return model_.editFrame(); }); });
    printButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { model_.print(); });
    previous->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        model_.previousPage();
        toControls();
    });
    next->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        model_.nextPage();
        toControls();
    });
}

// The common path of the apply, automatic scale and frame buttons. The action's bool is not used
// here; what was refused is asked of the model afterwards.
void WxPrintEditorPanel::applyAnd(const std::function<bool()>& action)
{
    fromControls();
    action();
    // The fields are rewritten before one of them is marked, so the refresh cannot disturb the
    // mark.
    toControls();
    // The edits in the model's field order.
    const std::vector<wxTextCtrl*> edits = {height_,        width_,         numerator_,     denominator_,
                                            margins_[0],    margins_[1],    margins_[2],    margins_[3],
                                            textScales_[0], textScales_[1], textScales_[2], textScales_[3]};
    // The model's number is matched against positions in the list, counted from 0: 2 and 3 are the
    // ratio, 4 to 7 the margins, 8 to 11 the text scales. A field added to the model needs its
    // edit at the same position here.
    showRefusedField(edits, model_.refusedField());
}

void WxPrintEditorPanel::toControls()
{
    const auto choices = PrintEditorPanel::formatChoices();
    // If no choice has the model's code, the list keeps the selection it had.
    for (std::size_t i = 0; i < choices.size(); ++i)
        if (choices[i].code == model_.format)
            format_->SetSelection(static_cast<int>(i));
    // ChangeValue sends no text event, so writing the model out does not look like an edit by the
    // user.
    height_->ChangeValue(text(model_.fields.height));
    width_->ChangeValue(text(model_.fields.width));
    height_->Enable(model_.sizeEditable);
    width_->Enable(model_.sizeEditable);
    // 0 is portrait and any other value shows as landscape; fromControls writes back just 0 or 1.
    portrait_->SetValue(model_.orientation == 0);
    landscape_->SetValue(model_.orientation != 0);
    const std::string* margins[4] = {&model_.fields.marginLeft, &model_.fields.marginRight, &model_.fields.marginTop,
                                     &model_.fields.marginBottom};
    for (int i = 0; i < 4; ++i)
        margins_[i]->ChangeValue(text(*margins[i]));
    numerator_->ChangeValue(text(model_.fields.numerator));
    denominator_->ChangeValue(text(model_.fields.denominator));
    horizontal_->SetSelection(model_.horizontalAlignment);
    vertical_->SetSelection(model_.verticalAlignment);
    for (int i = 0; i < 4; ++i)
        textScales_[i]->ChangeValue(text(model_.fields.textScales[i]));
    counter_->SetLabel(text(model_.pageCounter));
    showScaleNotice();
}

void WxPrintEditorPanel::showScaleNotice()
{
    const wxString notice = text(model_.scaleNotice());
    // Nothing to do when both the text and the visibility already fit. An empty notice with the
    // hidden, empty label returns here, so an ordinary refresh does not resize the panel.
    if (notice == scaleNotice_->GetLabel() && scaleNotice_->IsShown() == !notice.empty())
        return;
    // The text is set first because Wrap breaks the label's present text into lines.
    scaleNotice_->SetLabel(notice);
    // As wide as the fields above it, however many lines that takes.
    scaleNotice_->Wrap(std::max(60, scaleNotice_->GetParent()->GetClientSize().GetWidth() - 12));
    scaleNotice_->Show(!notice.empty());
    // Fitted only after Show, since a sizer leaves hidden items out of its size. The window then
    // grows or shrinks with the notice, and its position is worked out again for the new size.
    GetSizer()->Fit(this);
    Layout();
    updatePosition();
}

// The reverse of toControls. Texts are passed on as typed, without parsing, so judging them is
// left to the model.
void WxPrintEditorPanel::fromControls()
{
    model_.fields.height = height_->GetValue().utf8_string();
    model_.fields.width = width_->GetValue().utf8_string();
    model_.orientation = landscape_->GetValue() ? 1 : 0;
    std::string* margins[4] = {&model_.fields.marginLeft, &model_.fields.marginRight, &model_.fields.marginTop,
                               &model_.fields.marginBottom};
    for (int i = 0; i < 4; ++i)
        *margins[i] = margins_[i]->GetValue().utf8_string();
    model_.fields.numerator = numerator_->GetValue().utf8_string();
    model_.fields.denominator = denominator_->GetValue().utf8_string();
    // An empty selection is -1 and becomes 0, the first entry, so the model never gets a negative
    // alignment from here.
    model_.horizontalAlignment = std::max(0, horizontal_->GetSelection());
    model_.verticalAlignment = std::max(0, vertical_->GetSelection());
    for (int i = 0; i < 4; ++i)
        model_.fields.textScales[i] = textScales_[i]->GetValue().utf8_string();
}

// The model is loaded from the sheet before the controls are filled; in the other order they would
// show its earlier values.
void WxPrintEditorPanel::loadValues()
{
    model_.loadFromSheet();
    toControls();
}

}  // namespace gui
