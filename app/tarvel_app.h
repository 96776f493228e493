#pragma once
// The application object: makes the program's singletons, the main window
// and the document session, and ends them in order. The log and the crash
// reporter live around it (main.cpp).
#include <wx/app.h>
#include <wx/timer.h>

#include <filesystem>
#include <memory>
#include <string>

namespace gui {
class AppSession;
class MenuPathManager;
class WxMenuWindow;
class ModalDialogCounter;
class MediatorReportBuilders;
class WxMainFrame;
class WxEditorDialogs;
class WxMediatorDialogs;
class WxStatusBarControl;
class WxView3D;
class WxView3DPopups;
}  // namespace gui

class TarvelApp : public wxApp {
public:
    // What main() found before the toolkit started: the first plain argument,
    // the working directory and the data folder.
    struct StartParameters {
        std::string projectFile;
        std::filesystem::path startFolder;
        std::filesystem::path dataFolder;
    };
    static void setStartParameters(StartParameters parameters);

    TarvelApp();
    ~TarvelApp() override;

    bool OnInit() override;
    int OnExit() override;

private:
    class Host;

    void createSingletons();
    void createMainWindow();
    void registerShellCommands();
    // The frame is about to go: nothing may reach its status bar any more.
    void leaveMainWindow();
    void watchForTermination();
    // One step of the clean end after SIGTERM or SIGINT.
    void endOnTermination();
    void showAbout();
    // The interactive 3D view over the canvas and its frame loop.
    void install3D();

    gui::WxMainFrame* frame_ = nullptr;
    std::unique_ptr<Host> host_;
    std::unique_ptr<gui::AppSession> session_;
    std::unique_ptr<gui::WxStatusBarControl> statusBar_;
    std::unique_ptr<gui::WxEditorDialogs> editorDialogs_;
    std::unique_ptr<gui::WxMediatorDialogs> mediatorDialogs_;
    std::unique_ptr<gui::WxMenuWindow> menuWindow_;
    std::unique_ptr<gui::MenuPathManager> menuPaths_;
    std::unique_ptr<gui::ModalDialogCounter> modalCounter_;
    std::unique_ptr<gui::MediatorReportBuilders> reportBuilders_;
    std::unique_ptr<gui::WxView3D> view3d_;
    std::unique_ptr<gui::WxView3DPopups> view3dPopups_;
    wxTimer autosavePoll_;
    wxTimer terminationPoll_;
    // An end asked for while the start-up ran (its recovery question among
    // it) writes no recovery copy: the one from before stays for the next
    // start.
    bool endedDuringStart_ = false;
};

wxDECLARE_APP(TarvelApp);
