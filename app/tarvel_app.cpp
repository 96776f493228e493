#include "app/tarvel_app.h"

#include "app/about_box.h"

#include "editor/editor_dialogs.h"
#include "editor/editors_manager.h"
#include "mediator2d/logic_2d_mediator.h"
#include "mediator2d/mediator_dialogs.h"
#include "model/core/programm.h"
#include "model/core/project.h"
#include "model/walls/dish_params_object.h"
#include "platform/files/log_line.h"
#include "platform/cups/cups_printers.h"
#include "platform/surface/printers.h"
#include "platform/surface/user_interface.h"
#include "platform/wx/own_button_labels.h"
#include "platform/wx/toolkit_assertions.h"
#include "platform/wx/toolkit_translations.h"
#include "platform/wx/wx_ui.h"
#include "report/report_mediator.h"
#include "ui/session/app_session.h"
#include "ui/commands/document_commands.h"
#include "ui/commands/mediator_report_builders.h"
#include "ui/wx/panels/reports_panel_view.h"
#include "ui/dialogs/sheet_dialogs.h"
#include "ui/dialogs/frame_params_dialog.h"
#include "ui/frame/main_frame_ids.h"
#include "ui/frame/main_view.h"
#include "ui/frame/main_view_commands.h"
#include "ui/frame/menu_paths.h"
#include "ui/static_tables.h"
#include "ui/frame/status_bar.h"
#include "ui/wx/session/app_modal_hook.h"
#include "ui/wx/dialogs/document_dialogs_view.h"
#include "ui/wx/frame/main_frame.h"
#include "ui/wx/frame/menu_paths_window.h"
#include "ui/wx/dialogs/position_dialogs_view.h"
#include "ui/wx/dialogs/profile_library_dialog_view.h"
#include "ui/wx/dialogs/segment_dialog_view.h"
#include "ui/wx/dialogs/settings_dialogs_view.h"
#include "ui/wx/frame/status_bar_control.h"
#include "ui/wx/frame/gl_canvas.h"
#include "ui/wx/frame/view3d_popups.h"
#include "ui/wx/frame/view3d_window.h"
#include "platform/files/folders.h"
#include "view3d/interactive/irr_viewer.h"

#include <wx/display.h>
#include <wx/gdicmn.h>
#include <wx/notifmsg.h>
#include <wx/generic/notifmsg.h>

#include <csignal>
#include <utility>

wxIMPLEMENT_APP_NO_MAIN(TarvelApp);

namespace {

TarvelApp::StartParameters& startParameters() {
    static TarvelApp::StartParameters parameters;
    return parameters;
}

volatile std::sig_atomic_t terminationRequested = 0;

extern "C" void requestTermination(int) {
    terminationRequested = 1;
}

// How often the main loop looks whether SIGTERM or SIGINT arrived.
constexpr int kTerminationPollMilliseconds = 200;
// How often the autosave timer looks at the clock.
constexpr int kAutosavePollMilliseconds = 1000;
// How long a reminder stands in the corner of the screen.
constexpr int kReminderSeconds = 20;

}  // namespace

// What the session asks of the main window.
class TarvelApp::Host : public gui::ShellHost {
public:
    explicit Host(TarvelApp& app) : app_(app) {}
    void showIn2D() override {
        if (app_.frame_ && app_.frame_->view().viewMode() != gui::kViewMode2D)
            app_.frame_->view().setViewMode(gui::kViewMode2D);
        // Another house comes: its first 3D view frames it.
        irr3D::irrViewer::Instance().forgetView();
    }
    bool showProjectProperties(gui::ProjectParamsDlg& dialog) override {
        return gui::runProjectParamsDialog(app_.frame_, dialog);
    }
    bool ending() const override { return terminationRequested != 0; }
    void refillReportsPanel() override {
        if (app_.frame_ && app_.frame_->reportsPanel())
            app_.frame_->reportsPanel()->fill();
    }
    // The toolkit's own note, not the desktop's: it shows under any window
    // manager, with or without a notification service, and takes no focus.
    void remind(const std::string& text) override {
        note_ = std::make_unique<wxGenericNotificationMessage>(
            "Tarvel", wxString::FromUTF8(text + "\nСохранить проект: Ctrl+S."), app_.frame_);
        note_->Show(kReminderSeconds);
    }

private:
    TarvelApp& app_;
    std::unique_ptr<wxGenericNotificationMessage> note_;
};

void TarvelApp::setStartParameters(StartParameters parameters) {
    startParameters() = std::move(parameters);
}

TarvelApp::TarvelApp() = default;

TarvelApp::~TarvelApp() = default;

bool TarvelApp::OnInit() {
    // Again now that the application object exists: its construction puts
    // the toolkit's own handler (the box) back.
    platform::logToolkitAssertions();
    // wxApp::OnInit is not called: its command-line parser would refuse the
    // project file; main() has read the arguments.
    platform::installUserInterface(std::make_shared<platform::WxUi>());
    platform::takeDesktopLocale();
    if (!platform::installRussianToolkitTexts())
        platform::logLine("wx's Russian texts (wx3.2-i18n) are missing; its buttons stay English");
    platform::keepOwnButtonLabels();
    platform::installPrinterBackend(std::make_shared<platform::CupsPrinters>());
    modalCounter_ = std::make_unique<gui::ModalDialogCounter>();
    modalCounter_->Register();

    createSingletons();
    createMainWindow();
    install3D();
    registerShellCommands();
    watchForTermination();

    frame_->start();
    const StartParameters& start = startParameters();
    session_->startUp(start.projectFile, start.startFolder);
    // The editor's side panel mapped after the frame; the frame is the window
    // the user types into.
    if (frame_)
        frame_->Raise();
    endedDuringStart_ = terminationRequested != 0;

    // The caption's mark of unsaved changes follows every change, whatever
    // made it: a command, a tool, a dialog, an undo; a command's message in
    // the status line goes with the next change or editor switch.
    gui_impl::StatusBarImpl::programInstance().setWhere([this] {
        gui_impl::WorkPoint point = gui_impl::currentWorkPoint();
        if (frame_)
            point.viewMode = frame_->view().viewMode();
        return point;
    });
    Bind(wxEVT_IDLE, [this](wxIdleEvent& event) {
        if (session_)
            session_->showModified();
        gui_impl::StatusBarImpl::programInstance().expireMessage();
        event.Skip();
    });

    autosavePoll_.SetOwner(this);
    Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
        if (session_)
            session_->autosave().poll();
    }, autosavePoll_.GetId());
    autosavePoll_.Start(kAutosavePollMilliseconds);
    return true;
}

void TarvelApp::createSingletons() {
    logic_model::ProjectSingleton::create();
    // The mediator's report part is the reports layer's.
    View2D::installReportMediator();
    View2D::Logic2DMediatorImpl::createInstance();
    model_editor::EditorsManagerImpl::create();
    logic_model::ProgrammSingleton::create();
    logic_model::ProgrammSingleton::Instance().loadConfig();
    logic_model::ncm::DishParamsSingleton::create();
    logic_model::ncm::DishParamsSingleton::Instance().load();
}

void TarvelApp::createMainWindow() {
    frame_ = new gui::WxMainFrame();
    SetTopWindow(frame_);
    // The size of the screen's work area from the start: the project opened
    // at start-up is fitted into the view before the window manager has
    // maximised the window, and must not come out for a smaller one.
    frame_->SetSize(wxGetClientDisplayRect());

    statusBar_ = std::make_unique<gui::WxStatusBarControl>(frame_->GetStatusBar());
    gui_impl::StatusBarImpl::attachStatusBar(statusBar_.get());
    gui::IStatusBar::Instance().addPane("этаж");
    gui::IStatusBar::Instance().addPane(gui::kMessagePane);
    editorDialogs_ = std::make_unique<gui::WxEditorDialogs>(frame_);
    editorDialogs_->segmentKindDialog = [frame = frame_](int& kind) {
        return gui::runSegmentKindDialog(frame, kind);
    };
    model_editor::installEditorDialogs(editorDialogs_.get());
    mediatorDialogs_ = std::make_unique<gui::WxMediatorDialogs>(frame_);
    View2D::installMediatorDialogs(mediatorDialogs_.get());

    // Run-time menu items see every command first; the frame's own handling
    // follows in any case (bound later, so called earlier).
    menuWindow_ = std::make_unique<gui::WxMenuWindow>(frame_);
    menuPaths_ = std::make_unique<gui::MenuPathManager>();
    menuPaths_->attach(menuWindow_.get());
    frame_->Bind(wxEVT_MENU, [](wxCommandEvent& event) {
        gui::MenuPathManager::dispatchCommand(event.GetId());
        event.Skip();
    });

    host_ = std::make_unique<Host>(*this);
    session_ = std::make_unique<gui::AppSession>(startParameters().dataFolder, host_.get());

    frame_->onCloseQuery = [this] {
        if (!session_->confirmClose())
            return false;
        leaveMainWindow();
        return true;
    };
    frame_->onForcedClose = [this] {
        session_->closeWithoutQuestions();
        leaveMainWindow();
    };
    // Maximised from its first appearance: a window manager maps it at that
    // size, and the view lays out once.
    frame_->Show();
    frame_->Maximize();
}

void TarvelApp::registerShellCommands() {
    gui::CommandTable& commands = frame_->commands();
    session_->registerCommands(commands);
    commands.add({gui::kCmdExit}, [this] {
        if (frame_)
            frame_->Close();
    });
    commands.add({gui::kCmdAbout}, [this] { showAbout(); });

    reportBuilders_ = std::make_unique<gui::MediatorReportBuilders>();
    gui::DocumentWindow documents;
    documents.optimisationDialog = [this](logic_model::ProjectParams& params) {
        return gui::runOptimizationParamsDialog(frame_, params);
    };
    documents.rowCountDialog = [this](int& courses) {
        gui::RowNumberSpecificationDlg dialog;
        if (!gui::runRowNumberSpecificationDialog(frame_, dialog))
            return false;
        courses = dialog.n;
        return true;
    };
    documents.frameDialog = [this](logic_model::report::ReportFrameParams& frame) {
        gui::FrameParamsDlg dialog(frame);
        return gui::runFrameParamsDialog(frame_, dialog);
    };
    documents.refillReportsPanel = [this] {
        if (host_)
            host_->refillReportsPanel();
    };
    gui::registerDocumentCommands(frame_->view(), reportBuilders_.get(), documents);
}

void TarvelApp::install3D() {
    // The texture table of the 3D view, read once; a missing or broken file
    // only leaves the surfaces untextured (and a log line).
    irr3D::irrViewer::Instance().getTextures().load(platform::programFolder().string());
    view3d_ = std::make_unique<gui::WxView3D>(frame_->canvas(), frame_->view());
    frame_->view().install3D(view3d_.get(), menuPaths_.get(), menuWindow_.get());
    view3dPopups_ = std::make_unique<gui::WxView3DPopups>(frame_);
    gui::registerView3DModelCommands(frame_->view(), *view3dPopups_);
    // While the 3D device exists every pass of the loop that finds no event
    // draws a frame and asks for the next pass at once.
    gui_impl::StatusBarImpl::programInstance().setWhere([this] {
        gui_impl::WorkPoint point = gui_impl::currentWorkPoint();
        if (frame_)
            point.viewMode = frame_->view().viewMode();
        return point;
    });
    Bind(wxEVT_IDLE, [this](wxIdleEvent& event) {
        if (frame_ && frame_->view().view3DActive()) {
            frame_->view().renderFrame3D();
            event.RequestMore();
        }
        event.Skip();
    });
}

void TarvelApp::showAbout() {
    showAboutBox(frame_);
}

void TarvelApp::leaveMainWindow() {
    autosavePoll_.Stop();
    if (frame_) {
        if (frame_->view().view3DActive())
            frame_->view().setViewMode(gui::kViewMode2D);
        frame_->view().install3D(nullptr, nullptr, nullptr);
    }
    view3d_.reset();
    gui_impl::StatusBarImpl::programInstance().setWhere(gui_impl::currentWorkPoint);
    gui_impl::StatusBarImpl::attachStatusBar(nullptr);
    model_editor::installEditorDialogs(nullptr);
    View2D::installMediatorDialogs(nullptr);
    if (menuPaths_)
        menuPaths_->attach(nullptr);
    frame_ = nullptr;
}

// A session manager or a test ends the program with SIGTERM (SIGINT from a
// terminal). The signal handler only sets a flag; the main loop's timer does
// the rest, one step per tick: every open modal dialog ends as cancelled,
// innermost first (its caller then goes on as after a Cancel), an open pop-up
// menu closes, and only when the outermost loop runs again is the recovery
// copy written and the window closed the ordinary way, as a close that
// cannot be refused, so nothing is asked and everything is torn down in
// order. Closing the frame under a nested loop would free what that loop
// still uses. (wx's own signal hook is not woken by the GTK main loop.)
void TarvelApp::watchForTermination() {
    std::signal(SIGTERM, requestTermination);
    std::signal(SIGINT, requestTermination);
    terminationPoll_.SetOwner(this);
    Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
        if (terminationRequested)
            endOnTermination();
    }, terminationPoll_.GetId());
    terminationPoll_.Start(kTerminationPollMilliseconds);
}

void TarvelApp::endOnTermination() {
    if (modalCounter_ && modalCounter_->cancelInnermost())
        return;
    if (gui::closeOpenPopupMenu() || !gui::inOutermostLoop())
        return;
    terminationPoll_.Stop();
    if (session_ && !endedDuringStart_)
        session_->writeRecoveryCopy();
    if (wxWindow* top = GetTopWindow())
        top->Close(true);
    else
        ExitMainLoop();
}

int TarvelApp::OnExit() {
    terminationPoll_.Stop();
    platform::installPrinterBackend(nullptr);
    autosavePoll_.Stop();
    gui_impl::StatusBarImpl::programInstance().setWhere(gui_impl::currentWorkPoint);
    gui_impl::StatusBarImpl::attachStatusBar(nullptr);
    model_editor::installEditorDialogs(nullptr);
    View2D::installMediatorDialogs(nullptr);
    session_.reset();
    if (menuPaths_)
        menuPaths_->detach();  // the frame may be gone already
    menuPaths_.reset();
    menuWindow_.reset();
    model_editor::EditorsManagerImpl::destroy();
    if (modalCounter_)
        modalCounter_->Unregister();
    // wx is going away: nothing may reach its dialogs any more.
    platform::installUserInterface(nullptr);
    return wxApp::OnExit();
}
