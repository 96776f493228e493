#include "ui/wx/frame/main_frame.h"

#include <gtk/gtk.h>

#include <wx/aui/auibar.h>
#include <wx/bitmap.h>
#include <wx/icon.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/statusbr.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

#include "editor/editor_frame.h"
#include "editor/model_editor.h"
#include "editor/gl_surface.h"
#include "model/core/main_window_services.h"
#include "ui/commands/edit_commands.h"
#include "ui/commands/element_dialog_commands.h"
#include "ui/frame/command_looks.h"
#include "ui/frame/main_frame_ids.h"
#include "ui/frame/main_frame_toolbars.h"
#include "ui/frame/menu_tables.h"
#include "ui/commands/plan_commands.h"
#include "ui/commands/report_commands.h"
#include "ui/commands/roof_commands.h"
#include "ui/wx/panels/print_editor_panel_view.h"
#include "ui/wx/panels/reports_panel_view.h"
#include "ui/wx/panels/roof_editor_panel_view.h"
#include "ui/wx/panels/stage_window_view.h"
#include "editor/side_panel.h"
#include "editor/tools/multi_stage/stage_window.h"
#include "ui/commands/wall_commands.h"
#include "ui/commands/basement_commands.h"
#include "ui/commands/mark_edit_commands.h"
#include "ui/commands/slab_commands.h"
#include "ui/commands/profile_commands.h"
#include "ui/commands/view3d_commands.h"
#include "ui/wx/panels/editor_panels_view.h"
#include "ui/wx/common/command_bitmaps.h"
#include "ui/wx/frame/flat_toolbar_art.h"
#include "ui/wx/frame/gl_canvas.h"
#include "ui/wx/dialogs/profile_library_dialog_view.h"
#include "ui/commands/view3d_model_commands.h"
#include "ui/wx/frame/view3d_popups.h"

namespace gui {

namespace {

constexpr int kStatusBarCommand = 59393;

const wxSize kMenuPictureSize(16, 16);

// wx menu ids stop below 0x7fff; the framework's own commands (exit
// 57665, about 57664, the toolbar and status-bar switches 59392, 59393)
// are numbered above it and shift down into 27000-29999, which no other
// command uses.
constexpr int kHighCommandShift = 30000;
constexpr int kShiftedFirst = 27000;
constexpr int kShiftedEnd = 30000;

int toWxId(int command) { return command >= 0x7fff ? command - kHighCommandShift : command; }

int toCommand(int wxId)
{
    return wxId >= kShiftedFirst && wxId < kShiftedEnd ? wxId + kHighCommandShift : wxId;
}

// Menu items that carry a check mark.
bool isCheckItem(int command)
{
    for (const KindItem& kind : kindVisibilityItems())
        if (kind.command == command)
            return true;
    return command == kCmdGridSnap || command == kCmdGeometrySnap || command == kCmdShowGrid ||
           command == kStatusBarCommand || command == kCmdRoofFrame;
}

// The drop-down button that opens the submenu at that place of the menu
// bar (entry, item counted with separators); 0 for none.
int dropDownButtonAt(int entry, int item)
{
    for (const ToolbarLayout& toolbar : toolbarLayouts())
        for (int button : toolbar.buttons) {
            int buttonEntry = 0, buttonItem = 0;
            if (isDropDownButton(button) && dropDownPosition(button, buttonEntry, buttonItem) &&
                buttonEntry == entry && buttonItem == item)
                return button;
        }
    return 0;
}

// GTK 3 leaves a menu item's picture out unless the desktop's old
// "gtk-menu-images" setting asks for pictures; the item's own property shows
// it whatever the desktop says.
void showPictureAlways(wxMenuItem* entry)
{
    GtkWidget* widget = entry->GetMenuItem();
    if (widget && g_object_class_find_property(G_OBJECT_GET_CLASS(widget), "always-show-image"))
        g_object_set(widget, "always-show-image", TRUE, nullptr);
}

// The item with the picture, where it has one, at the menus' size.
void appendPictured(wxMenu* menu, wxMenuItem* entry, const CommandPicture& picture)
{
    const wxBitmapBundle bitmap = pictureBundle(picture, kMenuPictureSize, wxART_MENU);
    if (bitmap.IsOk())
        entry->SetBitmap(bitmap);
    menu->Append(entry);
    if (bitmap.IsOk())
        showPictureAlways(entry);
}

// entry: the menu bar entry the items fill, -1 for a submenu or a popup.
void appendItems(wxMenu* menu, const std::vector<MenuItem>& items, int entry = -1)
{
    for (size_t position = 0; position < items.size(); ++position) {
        const MenuItem& item = items[position];
        if (item.isSeparator()) {
            menu->AppendSeparator();
        } else if (item.isSubmenu()) {
            auto* sub = new wxMenu;
            appendItems(sub, item.items);
            // A submenu a toolbar button drops down shows that button's
            // picture and takes its number, so that both grey together.
            const int button = entry < 0 ? 0 : dropDownButtonAt(entry, static_cast<int>(position));
            appendPictured(menu,
                           new wxMenuItem(menu, button != 0 ? button : wxID_ANY, wxString::FromUTF8(item.text),
                                          wxString::FromUTF8(commandHelp(button)), wxITEM_NORMAL, sub),
                           commandPicture(button));
        } else {
            const bool check = isCheckItem(item.command);
            auto* added = new wxMenuItem(menu, toWxId(item.command), wxString::FromUTF8(item.text),
                                         wxString::FromUTF8(commandHelp(item.command)),
                                         check ? wxITEM_CHECK : wxITEM_NORMAL);
            // A check item shows its mark where a picture would go.
            appendPictured(menu, added, check ? CommandPicture{} : commandPicture(item.command));
        }
    }
}

wxString programFolder()
{
    return wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath();
}

}  // namespace

WxMainFrame::WxMainFrame()
    : wxFrame(nullptr, wxID_ANY, "Tarvel", wxDefaultPosition, wxSize(1024, 768)), view_(state_, commands_)
{
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    // wxGTK holds a frame's first show back until the window manager has told
    // the size of its decorations, and then shows it at an allocation of 2 x 1
    // pixels, below what the menu bar needs (GTK's critical "extra_space >=
    // 0"). Shown at once, the frame is allocated its real size; it opens
    // maximised anyway.
    m_deferShow = false;

    docking_.SetManagedWindow(this);
    docking_.SetFlags(wxAUI_MGR_ALLOW_FLOATING | wxAUI_MGR_RECTANGLE_HINT);
    buildToolbars();
    canvas_ = new GlCanvas(this, view_);
    docking_.AddPane(canvas_, wxAuiPaneInfo().Name("view").CenterPane());

    CreateStatusBar();
    const wxString icon = programFolder() + "/images/icon128.png";
    if (wxFileName::FileExists(icon))
        SetIcon(wxIcon(icon, wxBITMAP_TYPE_PNG));

    state_.onChanged = [this] { syncSoon(); };
    state_.createToolbars();
    model_editor::installEditorFrame(&state_);
    logic_model::installMainWindowServices(&state_);
    model_editor::installGlSurface(canvas_);

    registerEditCommands(view_);
    registerPlanCommands(view_);
    registerWallCommands(view_);
    registerBasementCommands(view_);
    registerSlabCommands(view_);
    registerMarkEditCommands(view_);
    registerElementDialogCommands(view_);
    registerProfileCommands(view_, [this](int kind) { return chooseProfileInLibrary(this, kind); });
    registerView3DCommands(view_);
    registerReportCommands(view_);
    registerRoofCommands(view_);
    addDropDowns(commands_, [this] { return state_.menu(); }, [this](int button) { dropDown(button); });
    installReportPanels();
    commands_.add({kStatusBarCommand}, [this] {
        GetStatusBar()->Show(!GetStatusBar()->IsShown());
        SendSizeEvent();
    }, [this] { return CommandState{true, GetStatusBar()->IsShown()}; });
    commands_.add({kCmdFullScreen}, [this] {
        state_.toggleFullScreen();
        ShowFullScreen(state_.fullScreen(), wxFULLSCREEN_NOBORDER | wxFULLSCREEN_NOCAPTION);
    }, [this] { return CommandState{true, state_.fullScreen()}; });

    for (int menuId : menuBarIds())
        for (int command : menuCommands(menuId))
            knownCommands_.insert(toWxId(command));
    for (const ToolbarLayout& toolbar : toolbarLayouts())
        for (int command : toolbar.buttons)
            if (command != 0)
                knownCommands_.insert(command);

    Bind(wxEVT_MENU, &WxMainFrame::onCommand, this);
    Bind(wxEVT_UPDATE_UI, &WxMainFrame::onUpdateUI, this);
    Bind(wxEVT_CLOSE_WINDOW, &WxMainFrame::onClose, this);
    Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent&) { canvas_->SetFocus(); });
    // The panels over the view follow it when the window moves.
    Bind(wxEVT_MOVE, [this](wxMoveEvent& event) {
        placePanelsOverView();
        event.Skip();
    });
    panels_ = std::make_unique<EditorPanels>(this, canvas_, view_);
    // A toolbar docked beside the view moves it within the window, with or
    // without a new size: the toolkit's new allocation of the view tells.
    g_signal_connect_swapped(canvas_->GetHandle(), "size-allocate", G_CALLBACK(+[](WxMainFrame* frame) {
                                 frame->placePanelsOverView();
                             }),
                             this);

    sync();
}

void WxMainFrame::installReportPanels()
{
    auto viewOnScreen = [this] { return isOnScreen(canvas_) ? canvas_->GetScreenRect() : wxRect(); };
    reportsPanel_ = new WxReportsPanel(this);
    // A sheet opened from the panel in 3D mode must not stay under the 3D view.
    reportsPanel_->model().setEditorShown([this] {
        if (view_.viewMode() != kViewMode2D)
            view_.setViewMode(kViewMode2D);
    });
    printPanel_ = new WxPrintEditorPanel(this, canvas_, view_);
    stageWindow_ = new WxStageWindow(this, viewOnScreen);
    model_editor::installSidePanel(kPrintEditor, printPanel_);
    roofPanel_ = new WxRoofEditorPanel(this, canvas_, view_);
    model_editor::installSidePanel(kRoofEditor, roofPanel_);
    model_editor::installStageWindow(&stageWindow_->model());
    // "Менеджер отчетов" (F8, the menu item and the selector's check button).
    auto toggleReports = [this] {
        if (isOnScreen(canvas_))
            reportsPanel_->place(canvas_->GetScreenRect());
        reportsPanel_->toggle();
        // A window manager places a window as it likes when it first maps
        // it; a move after that it follows.
        // Its decorations' size is known only once the window manager has
        // framed it: placed again then, so that the whole window stays
        // within the view.
        if (reportsPanel_->IsShown() && isOnScreen(canvas_)) {
            reportsPanel_->place(canvas_->GetScreenRect());
            CallAfter([this] {
                if (reportsPanel_->IsShown() && isOnScreen(canvas_))
                    reportsPanel_->place(canvas_->GetScreenRect());
            });
        }
        syncSoon();
    };
    commands_.add({kCmdReportsPanel, kCmdReportsPanelMenu}, toggleReports,
                  [this] { return CommandState{true, reportsPanel_->IsShown()}; });
    canvas_->Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        placePanelsOverView();
        event.Skip();
    });
    // The selector's button stays pressed while the panel shows, however it
    // was shown or hidden.
    reportsPanel_->Bind(wxEVT_SHOW, [this](wxShowEvent& event) {
        syncSoon();
        event.Skip();
    });
}

void WxMainFrame::placePanelsOverView()
{
    if (!isOnScreen(canvas_))
        return;
    reportsPanel_->place(canvas_->GetScreenRect());
    if (model_editor::ModelEditor* editor = view_.editor())
        editor->onWindowPosChanged();
}

WxMainFrame::~WxMainFrame()
{
    g_signal_handlers_disconnect_by_data(canvas_->GetHandle(), this);
    docking_.UnInit();
    panels_.reset();
    model_editor::installSidePanel(kPrintEditor, nullptr);
    model_editor::installSidePanel(kRoofEditor, nullptr);
    model_editor::installStageWindow(nullptr);
    state_.onChanged = nullptr;
    model_editor::installEditorFrame(nullptr);
    logic_model::installMainWindowServices(nullptr);
    model_editor::installGlSurface(nullptr);
}

wxAuiToolBar* WxMainFrame::toolbar(int id) const
{
    const auto found = toolbars_.find(id);
    return found == toolbars_.end() ? nullptr : found->second;
}

void WxMainFrame::start()
{
    docking_.Update();
    docking_.keepToolbarsReachable();
    const wxSize size = canvas_->GetClientSize();
    if (auto* e = view_.editor())
        e->resize(size.x, size.y);
    view_.start();
    view_.onSize(size.x, size.y);
    reportsPanel_->fill();
    canvas_->SetFocus();
    canvas_->Refresh(false);
}

void WxMainFrame::buildToolbars()
{
    for (const ToolbarLayout& toolbar : toolbarLayouts()) {
        const long style = wxAUI_TB_GRIPPER | (toolbar.vertical ? wxAUI_TB_VERTICAL : 0);
        auto* bar = new wxAuiToolBar(this, toolbar.id, wxDefaultPosition, wxDefaultSize, style);
        bar->SetArtProvider(new FlatToolbarArt);
        bar->SetToolBitmapSize(wxSize(kToolbarPictureSize, kToolbarPictureSize));
        for (int command : toolbar.buttons) {
            if (command == 0) {
                bar->AddSeparator();
                continue;
            }
            const wxString tip = wxString::FromUTF8(buttonTooltip(command));
            bar->AddTool(command, wxString(), toolPicture(commandPicture(command)), tip,
                         isDropDownButton(command) ? wxITEM_NORMAL : wxITEM_CHECK);
            // A button that opens a submenu shows the arrow that says so.
            if (isDropDownButton(command))
                bar->SetToolDropDown(command, true);
        }
        // A press on the arrow opens the submenu as a press on the picture does.
        bar->Bind(wxEVT_AUITOOLBAR_TOOL_DROPDOWN, [this](wxAuiToolBarEvent& event) {
            if (!event.IsDropDownClicked()) {
                event.Skip();
                return;
            }
            commands_.run(event.GetId());
        });
        bar->Realize();
        toolbars_[toolbar.id] = bar;

        // Default places: the selector down the left edge; the file, main
        // editing and editor toolbars in that order along the top, the
        // editor toolbars (one shows at a time) and the 3D one after the
        // main editing toolbar.
        wxAuiPaneInfo pane;
        pane.Name(wxString::Format("toolbar%d", toolbar.id)).ToolbarPane().Gripper(true).Floatable(true);
        if (toolbar.id == kToolbarSelector) {
            pane.Left().Row(0).Position(0).TopDockable(false).BottomDockable(false).RightDockable(false);
        } else {
            const int position = toolbar.id == kToolbarFile ? 0 : toolbar.id == kToolbarMain ? 1 : 2;
            pane.Top().Row(0).Position(position);
        }
        pane.Hide();
        docking_.AddPane(bar, pane);
    }
}

void WxMainFrame::dockAfter(int toolbarId, int otherId)
{
    wxAuiPaneInfo& pane = docking_.GetPane(toolbar(toolbarId));
    const wxAuiPaneInfo& other = docking_.GetPane(toolbar(otherId));
    if (!pane.IsOk())
        return;
    if (!other.IsOk() || other.IsFloating()) {
        pane.Dock().Top().Row(0).Position(2);
        return;
    }
    pane.Dock().Direction(other.dock_direction).Layer(other.dock_layer).Row(other.dock_row)
        .Position(other.dock_pos + 1);
}

void WxMainFrame::syncSoon()
{
    // The state changes inside menu and toolbar handlers; rebuilding the
    // menu bar there would pull the menu from under its own event.
    if (syncPending_)
        return;
    syncPending_ = true;
    CallAfter([this] {
        syncPending_ = false;
        sync();
    });
}

void WxMainFrame::sync()
{
    syncMenuBar();
    syncToolbars();
    const wxString caption = wxString::FromUTF8(state_.caption());
    if (!caption.empty() && GetTitle() != caption)
        SetTitle(caption);
}

wxMenuBar* WxMainFrame::makeMenuBar(int menuId) const
{
    auto* bar = new wxMenuBar;
    const std::vector<MenuEntry> entries = menuBar(menuId);
    for (size_t i = 0; i < entries.size(); ++i) {
        const MenuEntry& entry = entries[i];
        auto* menu = new wxMenu;
        appendItems(menu, entry.items, static_cast<int>(i));
        bar->Append(menu, wxString::FromUTF8(entry.text));
    }
    return bar;
}

void WxMainFrame::syncMenuBar()
{
    if (shownMenu_ == state_.menu())
        return;
    const std::vector<MenuEntry> entries = menuBar(state_.menu());
    if (entries.empty())
        return;
    wxMenuBar* old = GetMenuBar();
    // A click on the bar while the view changed (F7, then the menu at once)
    // leaves it active; closed only as it is destroyed, away from the frame,
    // it would tell a window no longer there to hide its mnemonics.
    if (old && GTK_IS_MENU_SHELL(old->GetHandle()))
        gtk_menu_shell_deactivate(GTK_MENU_SHELL(old->GetHandle()));
    SetMenuBar(makeMenuBar(state_.menu()));
    delete old;
    for (size_t i = 0; i < entries.size(); ++i)
        GetMenuBar()->EnableTop(i, entries[i].active);
    shownMenu_ = state_.menu();
}

void WxMainFrame::syncToolbars()
{
    const std::vector<int> row = state_.topRow();
    std::set<int> shown(row.begin(), row.end());
    if (state_.isShown(kToolbarSelector))
        shown.insert(kToolbarSelector);
    // An editor toolbar that comes up docks just after the main editing
    // toolbar, wherever the user has put that one; the 3D toolbar after the
    // file toolbar.
    for (int id : row)
        if (!shownToolbars_.count(id) && id != kToolbarFile && id != kToolbarMain)
            dockAfter(id, id == kToolbar3D ? kToolbarFile : kToolbarMain);
    const bool layoutChanged = shown != shownToolbars_;
    for (auto& [id, bar] : toolbars_)
        docking_.GetPane(bar).Show(shown.count(id) != 0);
    shownToolbars_ = shown;

    const bool reportsShown = reportsPanel_ && reportsPanel_->IsShown();
    for (const ToolbarLayout& toolbar : toolbarLayouts()) {
        wxAuiToolBar* bar = toolbars_.at(toolbar.id);
        bool toggled = false;
        for (int command : toolbar.buttons) {
            if (command == 0 || isDropDownButton(command))
                continue;
            bool pressed = state_.isPressed(toolbar.id, command);
            if (toolbar.id == kToolbarSelector && command == kCmdReportsPanelButton && reportsShown)
                pressed = true;
            if (bar->GetToolToggled(command) != pressed) {
                bar->ToggleTool(command, pressed);
                toggled = true;
            }
        }
        if (toggled)
            bar->Refresh(false);
    }
    if (layoutChanged) {
        docking_.Update();
        docking_.keepToolbarsReachable();
    }
}

void WxMainFrame::onCommand(wxCommandEvent& event)
{
    const int id = toCommand(event.GetId());
    if (commands_.handles(id)) {
        commands_.run(id);
        // A check button pressed by the user keeps the state the command left.
        syncSoon();
        return;
    }
    event.Skip();
}

void WxMainFrame::dropDown(int button)
{
    int entry = 0, item = 0;
    if (!dropDownPosition(button, entry, item))
        return;
    const std::vector<MenuEntry> entries = menuBar(state_.menu());
    if (entry >= static_cast<int>(entries.size()) || item >= static_cast<int>(entries[entry].items.size()) ||
        !entries[entry].items[item].isSubmenu())
        return;
    // A copy of the bar's submenu: a menu of the bar cannot be shown twice.
    wxMenu popup;
    appendItems(&popup, entries[entry].items[item].items);
    // At the pressed button's lower left corner.
    PopupMenu(&popup, ScreenToClient(popupCornerOf(this, button)));
}

void WxMainFrame::onUpdateUI(wxUpdateUIEvent& event)
{
    // Windows ask for updates under their own ids too: only menu items and
    // toolbar buttons follow the command map, or the canvas would be disabled.
    if (!knownCommands_.count(event.GetId())) {
        event.Skip();
        return;
    }
    const int id = toCommand(event.GetId());
    const CommandState st = commands_.state(id);
    event.Enable(st.enabled);
    if (isCheckItem(id))
        event.Check(st.checked);
}

void WxMainFrame::onClose(wxCloseEvent& event)
{
    if (!event.CanVeto()) {
        if (onForcedClose)
            onForcedClose();
        Destroy();
        return;
    }
    if (onCloseQuery && !onCloseQuery()) {
        event.Veto();
        return;
    }
    Destroy();
}

}  // namespace gui
