#pragma once
// The program's main window: the menu bar, the ten toolbars, the status bar
// and the GL canvas of the main view. It builds them from the toolkit-free
// tables and mirrors the frame state; every menu item, toolbar button and key
// goes through the main view's command map. The toolbars are docking panes:
// the user may drag them by their grippers to any side (the editor selector
// only to the left) or float them, and wherever they are dropped they stay
// whole and on the screen.
#include <functional>
#include <map>
#include <memory>
#include <set>

#include <wx/aui/framemanager.h>
#include <wx/frame.h>

#include "ui/frame/main_frame_state.h"
#include "ui/frame/main_view.h"
#include "ui/frame/main_view_commands.h"
#include "ui/wx/frame/toolbar_docking.h"

class wxAuiToolBar;
class wxMenuBar;

namespace gui {

class EditorPanels;
class GlCanvas;
class WxPrintEditorPanel;
class WxReportsPanel;
class WxRoofEditorPanel;
class WxStageWindow;

class WxMainFrame : public wxFrame {
public:
    // Installs itself as the editors' frame, the model's main window and the
    // editors' GL surface; the singletons (project, mediator, editors) must
    // exist by the time start() runs.
    WxMainFrame();
    ~WxMainFrame() override;

    MainFrameState& state() { return state_; }
    CommandTable& commands() { return commands_; }
    MainView& view() { return view_; }
    GlCanvas* canvas() { return canvas_; }
    WxReportsPanel* reportsPanel() { return reportsPanel_; }
    WxPrintEditorPanel* printPanel() { return printPanel_; }
    // The docking of the toolbars and the view.
    ToolbarDocking& docking() { return docking_; }
    wxAuiToolBar* toolbar(int id) const;

    // Makes the plan editor current against the canvas's real size.
    void start();

    // Asked before an ordinary close; false keeps the program running. Unset:
    // the window closes.
    std::function<bool()> onCloseQuery;
    // A close that cannot be refused (the session ends, SIGTERM): nothing
    // may be asked.
    std::function<void()> onForcedClose;

private:
    void buildToolbars();
    // The reports panel, the print panel and the step window, installed.
    void installReportPanels();
    // The reports panel and the current editor's side panel float over the
    // view: placed again on it whenever its rectangle on the screen may have
    // changed (a new size, a toolbar docked beside it, the window moved).
    void placePanelsOverView();
    void syncSoon();
    void sync();
    void syncMenuBar();
    void syncToolbars();
    // Puts a toolbar that is about to show just after another one, on the
    // other's dock row; at its default place when the other floats.
    void dockAfter(int toolbarId, int otherId);
    wxMenuBar* makeMenuBar(int menuId) const;
    void onCommand(wxCommandEvent& event);
    void onUpdateUI(wxUpdateUIEvent& event);
    void onClose(wxCloseEvent& event);
    void dropDown(int button);

    MainFrameState state_;
    CommandTable commands_;
    MainView view_;
    ToolbarDocking docking_;
    std::map<int, wxAuiToolBar*> toolbars_;
    // The toolbars shown at the last sync, to dock a newly shown one.
    std::set<int> shownToolbars_;
    // The wx ids of every menu item and toolbar button.
    std::set<int> knownCommands_;
    GlCanvas* canvas_ = nullptr;
    std::unique_ptr<EditorPanels> panels_;
    WxReportsPanel* reportsPanel_ = nullptr;
    WxPrintEditorPanel* printPanel_ = nullptr;
    WxStageWindow* stageWindow_ = nullptr;
    WxRoofEditorPanel* roofPanel_ = nullptr;
    int shownMenu_ = 0;
    bool syncPending_ = false;
};

}  // namespace gui
