#include "ui/wx/panels/side_panel_window.h"

#include <wx/spinbutt.h>
#include <wx/textentry.h>

#include <gtk/gtk.h>

#include "editor/model_editor.h"
#include "editor/tools/tool.h"
#include "ui/frame/main_view.h"
#include "ui/panels/side_panel_rules.h"
#include "ui/wx/session/app_modal_hook.h"
#include "ui/wx/frame/gl_canvas.h"

namespace gui {

wxSpinButton* newStepButtons(wxWindow* parent)
{
    auto* spin = new wxSpinButton(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSP_VERTICAL | wxSP_ARROW_KEYS);
    spin->SetRange(-1000000, 1000000);
    return spin;
}

SidePanelWindow::SidePanelWindow(wxWindow* owner, wxWindow* anchor, MainView& view)
    : wxFrame(owner, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
              wxFRAME_TOOL_WINDOW | wxFRAME_NO_TASKBAR | wxFRAME_FLOAT_ON_PARENT | wxBORDER_NONE),
      owner_(owner),
      anchor_(anchor),
      view_(view)
{
    // Shown at once where it is put, not held back for the window manager's
    // decoration sizes.
    m_deferShow = false;
    Bind(wxEVT_CHAR_HOOK, &SidePanelWindow::onCharHook, this);
    Bind(wxEVT_CLOSE_WINDOW, [](wxCloseEvent& event) {
        // Only the panel's editor hides it.
        if (event.CanVeto())
            event.Veto();
    });
    Bind(wxEVT_ENTER_WINDOW, &SidePanelWindow::onPointerEnters, this);
    // Where no window manager keeps the panel over its owner, the owner comes
    // back on top when it is activated again (after a dialog): so does the panel.
    owner_->Bind(wxEVT_ACTIVATE, &SidePanelWindow::onOwnerActivated, this);
}

SidePanelWindow::~SidePanelWindow() { owner_->Unbind(wxEVT_ACTIVATE, &SidePanelWindow::onOwnerActivated, this); }

void SidePanelWindow::onOwnerActivated(wxActivateEvent& event)
{
    // Only the stacking: the panel must not take the activation (and with it
    // the keys) from the owner the user just turned to.
    if (event.GetActive() && IsShown())
        CallAfter([this] { stackOverOwner(); });
    event.Skip();
}

void SidePanelWindow::stackOverOwner()
{
    // A dialog the owner opened meanwhile (the file dialog after the
    // export's parameters) runs its own loop and stays on top: the panel
    // never covers it.
    if (!inOutermostLoop())
        return;
    GdkWindow* panel = IsShown() && GetHandle() ? gtk_widget_get_window(GetHandle()) : nullptr;
    GdkWindow* owner = owner_->GetHandle() ? gtk_widget_get_window(owner_->GetHandle()) : nullptr;
    if (panel && owner)
        gdk_window_restack(panel, owner, TRUE);
}

void SidePanelWindow::showPanel()
{
    loadValues();
    updatePosition();
    // The focus stays in the view: its keys keep working.
    ShowWithoutActivating();
    // A window manager places a window as it likes when it first maps it; a
    // move after that it follows.
    updatePosition();
}

void SidePanelWindow::updatePosition()
{
    if (!isOnScreen(anchor_))
        return;
    const wxRect view = anchor_->GetScreenRect();
    const PanelPlace place = panelPlace(view.GetLeft(), view.GetTop(), view.GetWidth(), GetSize().GetWidth());
    Move(place.left, place.top);
}

int SidePanelWindow::coveredWidth() const
{
    // Its editor shows it whenever the editor is current, also when the
    // editor fits its views before the panel (or the window) shows. The
    // panel's right edge keeps 3 pixels from the view's.
    const PanelPlace place = panelPlace(0, 0, 0, GetSize().GetWidth());
    return -place.left;
}

void SidePanelWindow::afterCommand()
{
    loadValues();
    view_.onPaint();
}

namespace {

// The key types a character into the text field that has the focus: the
// field shows it, and it is no shortcut there.
bool typesIntoFocusedField(const wxKeyEvent& event)
{
    const wxChar typed = event.GetUnicodeKey();
    if (typed == WXK_NONE || typed < WXK_SPACE || typed == WXK_DELETE)
        return false;
    wxWindow* focus = wxWindow::FindFocus();
    const auto* field = dynamic_cast<const wxTextEntry*>(focus);
    return field && focus->IsEnabled() && field->IsEditable();
}

}  // namespace

void SidePanelWindow::onCharHook(wxKeyEvent& event)
{
    PanelKeyPress press;
    press.virtualKey = GlCanvas::virtualKey(event.GetKeyCode());
    if (press.virtualKey == 0) {
        event.Skip();
        return;
    }
    press.ctrl = event.ControlDown();
    press.alt = event.AltDown();
    press.typesIntoField = typesIntoFocusedField(event);
    // A key the view turns into a command may open a modal dialog. Run inside
    // this handler, the dialog's loop lets the toolkit hand the same key press
    // on again once it returns (one F9, three questions), so the view takes
    // such keys once the event has been handled.
    if (panelKeyRule(press) == PanelKey::ToViewThenField) {
        CallAfter([this, press] { routePanelKey(view_, press); });
        event.Skip();
        return;
    }
    if (routePanelKey(view_, press))
        event.Skip();
}

void SidePanelWindow::onPointerEnters(wxMouseEvent& event)
{
    if (model_editor::ModelEditor* editor = view_.editor()) {
        editor->showCursor(false);
        if (auto tool = editor->getTool(); tool && tool->getId() == model_editor::kMoveCanvasToolId)
            tool->cancel();
        view_.onPaint();
    }
    event.Skip();
}

}  // namespace gui
