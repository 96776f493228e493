/*
 * Builds the two side panels that edit a wall's length, a level's rows and a single beam, and
 * registers them with the editor in slots 0 and 1. Each window holds its own model: a length, cut
 * or dowel button copies the typed text into the model, calls one of its methods, marks the text
 * field if the model refused it and has the main view repaint. Buttons made from the shared
 * command table bypass the model and run a command of the main view. EditorPanels creates and
 * registers both windows and clears the slots when it is destroyed.
 */
#include "ui/wx/panels/editor_panels_view.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/spinbutt.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "editor/side_panel.h"
#include "platform/wx/wx_ui.h"
#include "ui/panels/beam_edit_panel.h"
#include "ui/panels/floor_editor_panel.h"
#include "ui/frame/main_view.h"
#include "ui/wx/common/command_bitmaps.h"
#include "ui/wx/common/refused_field.h"
#include "ui/wx/panels/side_panel_window.h"

namespace gui {

namespace {

wxString text(const char* utf8) { return wxString::FromUTF8(utf8); }

// The result of utf8_str may be a temporary buffer, so the bytes are copied into a string that
// outlives this expression.
std::string utf8(const wxString& s) { return std::string(s.utf8_str()); }

wxButton* addButton(wxWindow* parent, wxSizer* sizer, const char* caption, std::function<void()> action,
                    int proportion = 0)
{
    auto* button = new wxButton(parent, wxID_ANY, text(caption), wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    // The action is captured by copy, because the handler outlives this call and its parameter.
    button->Bind(wxEVT_BUTTON, [action](wxCommandEvent&) { action(); });
    sizer->Add(button, proportion, wxALL | wxEXPAND, 2);
    return button;
}

// The same as the overload above with a picture for a caption; the type of the third argument
// picks between them.
wxButton* addButton(wxWindow* parent, wxSizer* sizer, PanelButton which, std::function<void()> action,
                    int proportion = 0)
{
    wxButton* button = newPictureButton(parent, which);
    button->Bind(wxEVT_BUTTON, [action](wxCommandEvent&) { action(); });
    sizer->Add(button, proportion, wxALL | wxEXPAND, 2);
    return button;
}

class FloorPanelWindow : public SidePanelWindow {
public:
    FloorPanelWindow(wxWindow* owner, wxWindow* anchor, MainView& view) : SidePanelWindow(owner, anchor, view)
    {
        // Named, so that the drives find it.
        SetTitle(text("Длина стены"));
        auto* outer = new wxBoxSizer(wxVERTICAL);
        auto* lengthBox = new wxStaticBoxSizer(wxVERTICAL, this, text("Длина стены"));
        wxWindow* lengthParent = lengthBox->GetStaticBox();
        length_ = new wxTextCtrl(lengthParent, wxID_ANY, "", wxDefaultPosition, wxSize(80, -1), wxTE_RIGHT);
        lengthBox->Add(length_, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 3);
        auto* arrows = new wxBoxSizer(wxHORIZONTAL);
        // The two buttons before the spacer work on the wall's start and the two after it on its
        // end, with the lengthening ones on the outside.
        addButton(lengthParent, arrows, PanelButton::LongerAtStart,
                  [this] { lengthCommand(&FloorEditorPanel::lengthenAtStart); });
        addButton(lengthParent, arrows, PanelButton::ShorterAtStart,
                  [this] { lengthCommand(&FloorEditorPanel::shortenAtStart); });
        arrows->AddSpacer(8);
        addButton(lengthParent, arrows, PanelButton::ShorterAtEnd,
                  [this] { lengthCommand(&FloorEditorPanel::shortenAtEnd); });
        addButton(lengthParent, arrows, PanelButton::LongerAtEnd,
                  [this] { lengthCommand(&FloorEditorPanel::lengthenAtEnd); });
        lengthBox->Add(arrows, 0, wxALIGN_CENTER_HORIZONTAL);
        outer->Add(lengthBox, 0, wxALL | wxEXPAND, 3);

        auto* levelBox = new wxStaticBoxSizer(wxVERTICAL, this, text("Уровень"));
        wxWindow* levelParent = levelBox->GetStaticBox();
        levelBox->Add(new wxStaticText(levelParent, wxID_ANY, text("Верхний ряд:")), 0, wxALL, 2);
        top_ = addRowField(levelParent, levelBox, true);
        levelBox->Add(new wxStaticText(levelParent, wxID_ANY, text("Высота уровня:")), 0, wxALL, 2);
        count_ = new wxStaticText(levelParent, wxID_ANY, "Static");
        levelBox->Add(count_, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 2);
        levelBox->Add(new wxStaticText(levelParent, wxID_ANY, text("Нижний ряд:")), 0, wxALL, 2);
        bottom_ = addRowField(levelParent, levelBox, false);
        outer->Add(levelBox, 0, wxALL | wxEXPAND, 3);
        SetSizerAndFit(outer);
    }

protected:
    // The model is refreshed from the editor first, so the fields show its present state and not
    // what the model held from an earlier use.
    void loadValues() override
    {
        model_.updateFromEditor();
        showValues();
    }

private:
    wxTextCtrl* addRowField(wxWindow* parent, wxSizer* sizer, bool top)
    {
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        // Read-only: the row changes only through the step buttons, so step has no typed text to
        // parse or refuse.
        auto* field = new wxTextCtrl(parent, wxID_ANY, "", wxDefaultPosition, wxSize(60, -1), wxTE_READONLY);
        wxSpinButton* spin = newStepButtons(parent);
        spin->Bind(wxEVT_SPIN_UP, [this, top](wxSpinEvent&) { step(top, true); });
        spin->Bind(wxEVT_SPIN_DOWN, [this, top](wxSpinEvent&) { step(top, false); });
        row->Add(field, 1, wxALL, 2);
        row->Add(spin, 0, wxALL, 2);
        sizer->Add(row, 0, wxEXPAND);
        return field;
    }
    void step(bool top, bool up)
    {
        if (top)
            model_.stepTopRow(up);
        else
            model_.stepBottomRow(up);
        // Both rows and the count between them are read back from the model, so the three figures
        // on screen agree after a step of either row.
        showValues();
        mainView().onPaint();
    }
    // The four arrow buttons share this path and differ only in the member function they pass. The
    // typed text must reach the model first, because the command takes no argument and the model
    // has no other way to see what was typed.
    void lengthCommand(void (FloorEditorPanel::*command)())
    {
        model_.setLengthText(utf8(length_->GetValue()));
        (model_.*command)();
        // A negative number means that nothing was refused; 0 already names a refused field. The
        // number itself is not needed further, since the length is the one field that can be typed
        // into here.
        if (model_.refusedField() >= 0)
            showRefusedField(length_);
        mainView().onPaint();
    }
    // ChangeValue, unlike SetValue, sends no text event, so filling the fields is not mistaken for
    // typing.
    void showValues()
    {
        length_->ChangeValue(platform::fromUtf8(model_.getLengthText()));
        top_->ChangeValue(wxString::Format("%d", model_.getTopRow()));
        bottom_->ChangeValue(wxString::Format("%d", model_.getBottomRow()));
        count_->SetLabel(wxString::Format("%d", model_.getRowCount()));
    }

    FloorEditorPanel model_;
    wxTextCtrl* length_ = nullptr;
    wxTextCtrl* top_ = nullptr;
    wxTextCtrl* bottom_ = nullptr;
    wxStaticText* count_ = nullptr;
};

// One distance field serves the lengthening, cutting and dowel buttons alike: run hands its text
// to the model before each of them. Unlike the floor panel, this one has no values to show besides
// that distance.
class BeamPanelWindow : public SidePanelWindow {
public:
    BeamPanelWindow(wxWindow* owner, wxWindow* anchor, MainView& view) : SidePanelWindow(owner, anchor, view)
    {
        SetTitle(text("Редактировать брусок"));
        auto* outer = new wxBoxSizer(wxVERTICAL);
        auto* logBox = new wxStaticBoxSizer(wxVERTICAL, this, text("Редактировать брусок"));
        wxWindow* p = logBox->GetStaticBox();
        distance_ = new wxTextCtrl(p, wxID_ANY, "", wxDefaultPosition, wxSize(80, -1), wxTE_RIGHT);
        logBox->Add(distance_, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 3);
        logBox->Add(new wxStaticText(p, wxID_ANY, text("Изменить длину(мм):")), 0, wxALL, 2);
        auto* lengths = new wxBoxSizer(wxHORIZONTAL);
        addButton(p, lengths, PanelButton::LongerAtStart, [this] { run(&BeamEditPanel::lengthenAtStart); });
        addButton(p, lengths, PanelButton::ShorterAtStart, [this] { run(&BeamEditPanel::shortenAtStart); });
        lengths->AddSpacer(8);
        addButton(p, lengths, PanelButton::ShorterAtEnd, [this] { run(&BeamEditPanel::shortenAtEnd); });
        addButton(p, lengths, PanelButton::LongerAtEnd, [this] { run(&BeamEditPanel::lengthenAtEnd); });
        logBox->Add(lengths, 0, wxALIGN_CENTER_HORIZONTAL);
        logBox->Add(new wxStaticText(p, wxID_ANY, text("Сделать разрез(мм):")), 0, wxALL, 2);
        auto* cuts = new wxBoxSizer(wxHORIZONTAL);
        // Proportion 1 on both buttons makes them share the width of the box equally, here and in
        // the dowel row below.
        addButton(p, cuts, PanelButton::CutFromStart, [this] { run(&BeamEditPanel::cutFromStart); }, 1);
        addButton(p, cuts, PanelButton::CutFromEnd, [this] { run(&BeamEditPanel::cutFromEnd); }, 1);
        logBox->Add(cuts, 0, wxEXPAND);
        logBox->Add(new wxStaticText(p, wxID_ANY, text("Добавить нагель")), 0, wxALL, 2);
        auto* dowels = new wxBoxSizer(wxHORIZONTAL);
        addButton(p, dowels, PanelButton::DowelFromStart, [this] { run(&BeamEditPanel::dowelFromStart); }, 1);
        addButton(p, dowels, PanelButton::DowelFromEnd, [this] { run(&BeamEditPanel::dowelFromEnd); }, 1);
        logBox->Add(dowels, 0, wxEXPAND);
        // The same table is walked twice, here for entries without rowBox and below for those with
        // it. An entry therefore lands in exactly one of the two boxes, and each box keeps the
        // table's order.
        for (const BeamEditPanel::CommandButton& button : BeamEditPanel::commandButtons())
            if (!button.rowBox)
                addCommandButton(p, logBox, button.caption, button.command);
        outer->Add(logBox, 0, wxALL | wxEXPAND, 3);

        auto* rowBox = new wxStaticBoxSizer(wxVERTICAL, this, text("Редактировать ряд"));
        wxWindow* r = rowBox->GetStaticBox();
        for (const BeamEditPanel::CommandButton& button : BeamEditPanel::commandButtons())
            if (button.rowBox)
                addCommandButton(r, rowBox, button.caption, button.command);
        // This button goes through the model by way of run and not through the command table, so
        // no update handler enables or greys it.
        addButton(r, rowBox, "Удалить нагели", [this] { run(&BeamEditPanel::removeDowels); });
        outer->Add(rowBox, 0, wxALL | wxEXPAND, 3);
        SetSizerAndFit(outer);
    }

protected:
    void loadValues() override { distance_->ChangeValue(platform::fromUtf8(model_.getDistanceText())); }

private:
    // Runs the command the menus and toolbars run, greyed by its rule.
    void addCommandButton(wxWindow* parent, wxSizer* sizer, const char* caption, int command)
    {
        // The distance field is not read on this path: the command gets nothing but its number.
        wxButton* button = addButton(parent, sizer, caption, [this, command] {
            mainView().commands().run(command);
            mainView().onPaint();
        });
        // wx sends update events by itself in idle time, so the button follows the command's state
        // without the panel being told of a change.
        button->Bind(wxEVT_UPDATE_UI, [this, command](wxUpdateUIEvent& event) {
            event.Enable(mainView().commands().state(command).enabled);
        });
    }
    void run(void (BeamEditPanel::*command)())
    {
        // The text goes in before the call for the same reason as in the floor panel: the command
        // takes no argument. A refusal is then read from the model, and the view is repainted in
        // either case.
        model_.setDistanceText(utf8(distance_->GetValue()));
        (model_.*command)();
        if (model_.refusedField() >= 0)
            showRefusedField(distance_);
        mainView().onPaint();
    }

    BeamEditPanel model_;
    wxTextCtrl* distance_ = nullptr;
};

}  // namespace

// The pointers are plain because the windows are children of owner, and wx destroys children
// together with their parent.
EditorPanels::EditorPanels(wxWindow* owner, wxWindow* anchor, MainView& view)
    : floorPanel_(new FloorPanelWindow(owner, anchor, view)), beamPanel_(new BeamPanelWindow(owner, anchor, view))
{
    model_editor::installSidePanel(0, floorPanel_);
    model_editor::installSidePanel(1, beamPanel_);
}

// Only the registrations are cleared; the windows are left to their parent. This object should
// therefore go before the owner does, or the editor would keep pointers to destroyed windows.
EditorPanels::~EditorPanels()
{
    model_editor::installSidePanel(0, nullptr);
    model_editor::installSidePanel(1, nullptr);
}

}  // namespace gui
