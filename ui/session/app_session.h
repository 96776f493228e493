#pragma once
// The program's document life: start-up (recovery offer, the start-up
// project, the caption, the autosave timer), the file and project commands
// and the exit question. Toolkit-free: the window side reaches it through
// the command table and the close handling, and answers the few things it
// needs of the window through ShellHost.
#include "ui/session/autosave.h"

#include <filesystem>
#include <string>

namespace gui {

class CommandTable;
class ProjectParamsDlg;

// What the session needs of the main window. Every operation may do nothing.
class ShellHost {
public:
    virtual ~ShellHost() = default;
    // Back to the 2D editors when the 3D view is shown.
    virtual void showIn2D() {}
    virtual void refillReportsPanel() {}
    // Shows "Параметры проекта" modally on the model until the user closes
    // it; true when it was confirmed, false when cancelled.
    virtual bool showProjectProperties(ProjectParamsDlg&) { return false; }
    // True once the program has been told to end (SIGTERM, SIGINT): a
    // question it cancels is no answer of the user's.
    virtual bool ending() const { return false; }
};

class AppSession {
public:
    // dataFolder: the program's data folder; empty when the system has none
    // (then no recovery copy is read, written or deleted).
    explicit AppSession(std::filesystem::path dataFolder, ShellHost* host = nullptr,
                        AutosaveTimer::Now now = {}, AutosaveTimer::Busy busy = {});

    // "autosave.tvp" in the data folder; empty without one.
    const std::filesystem::path& recoveryFile() const { return recoveryFile_; }

    // After the editors exist and the plan editor is current: offers the
    // recovery copy, opens the start-up project (a relative command-line path
    // names a file in startFolder; the working directory never changes),
    // titles the window and arms the autosave timer.
    void startUp(const std::string& commandLineFile, const std::filesystem::path& startFolder);

    // The exit question; true when the program may close. Yes deletes the
    // recovery copy.
    bool confirmClose();
    // A close that cannot be refused (SIGTERM, session end): nothing is
    // asked and the recovery copy stays for the next start.
    void closeWithoutQuestions();

    // Commands. New and Open go back to the plan editor in 2D. Open is true
    // when a file replaced the project; a file that does not load is reported
    // and changes nothing.
    void newProject();
    bool openProject();
    // Save asks a name when the project has none; cancelled, nothing is written.
    bool saveProject();
    bool saveProjectAs();
    void openProfileLibrary();
    // "Свойства проекта": the dialog edits a working copy of the project's
    // settings; confirmed, the copy becomes the settings and the axes are
    // rebuilt in one update bracket (cancelled, the copy is dropped), the
    // autosave timer takes the program's period again and the current
    // editor shows the result.
    void editProjectProperties();
    void startRemoteSupport();
    void openHelp();

    // Registers the commands above under their menu, toolbar and key ids.
    void registerCommands(CommandTable& commands);

    AutosaveTimer& autosave() { return autosave_; }
    // Arms the timer with the period of the program settings (start-up and
    // after the project properties).
    void rearmAutosave();
    // Writes the recovery copy; the project's path and caption stay as they are.
    bool writeRecoveryCopy();

private:
    bool saveTo(std::string path);
    void updateCurrentEditor();

    std::filesystem::path dataFolder_;
    std::filesystem::path recoveryFile_;
    ShellHost defaultHost_;
    ShellHost* host_;
    AutosaveTimer autosave_;
};

// The stored project path, "" when the project has none.
std::string currentProjectPath();

// "Tarvel - " + text as the caption reads.
void titleMainWindow(const std::string& text);

}  // namespace gui
