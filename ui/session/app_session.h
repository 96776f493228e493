#pragma once
// The program's document life: start-up (recovery offer, the start-up
// project, the caption, the autosave timer), the file and project commands
// and the offer to save what would be lost. Toolkit-free: the window side
// reaches it through the command table and the close handling, and answers
// the few things it needs of the window through ShellHost.
#include "ui/session/autosave.h"
#include "ui/session/file_stamp.h"

#include <filesystem>
#include <optional>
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
    // A note beside the work that asks nothing and leaves by itself.
    virtual void remind(const std::string& text) { (void)text; }
};

class AppSession {
public:
    // dataFolder: the program's data folder; empty when the system has none
    // (then no recovery copy is read, written or deleted). The file dialogs
    // of the user interface installed now open in the project's folder when
    // they know no better one, and in the folders they were last used in,
    // the last run's too: the session ends by keeping them in the data
    // folder.
    explicit AppSession(std::filesystem::path dataFolder, ShellHost* host = nullptr,
                        AutosaveTimer::Now now = {}, AutosaveTimer::Busy busy = {});

    // "autosave.tvp" in the data folder; empty without one.
    const std::filesystem::path& recoveryFile() const { return recoveryFile_; }

    // After the editors exist and the plan editor is current: offers the
    // recovery copy, opens the start-up project (a relative command-line path
    // names a file in startFolder; the working directory never changes),
    // titles the window and arms the autosave timer. A recovered project
    // counts as unsaved.
    void startUp(const std::string& commandLineFile, const std::filesystem::path& startFolder);

    // With unsaved changes asks once "Сохранить изменения в проекте «…»?"
    // (Сохранить, Не сохранять, Отмена); true when what follows may drop the
    // project: nothing was unsaved, it was saved, or the user chose not to.
    // A save that fails or is cancelled answers false.
    bool offerToSave();

    // Exit and the window's close: offers to save; true when the program
    // may close, and the recovery copy is deleted then.
    bool confirmClose();
    // A close that cannot be refused (SIGTERM, session end): nothing is
    // asked and the recovery copy stays for the next start.
    void closeWithoutQuestions();

    // Commands. New and Open offer to save first and go back to the plan
    // editor in 2D. Open is true when a file replaced the project; a file
    // that does not load is reported and changes nothing.
    void newProject();
    bool openProject();
    // Save asks a name when the project has none; cancelled, nothing is
    // written. A file changed by another program since it was opened or
    // saved here is replaced only when the user agrees; a file deleted
    // meanwhile is written again.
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
    // An autosave period ran out: the recovery copy is written in both
    // modes; with "Напоминать" and unsaved changes the status line and a
    // note tell how long they have been waiting.
    void autosavePeriodEnded();

    // The caption marks unsaved changes or not, as the project is now, and
    // the time the first of them came is kept for the reminder; the program
    // calls it whenever it is idle.
    void showModified();

private:
    bool saveTo(std::string path);
    // Whether a plain Save may write over the file at path.
    bool mayReplace(const std::string& path);
    // The project was just written to path: the file's stamp, the path, the
    // caption. Everything a successful save is followed by belongs here.
    void savedTo(const std::string& path);
    void updateCurrentEditor();

    void keepDialogFolders() const;

    std::filesystem::path dataFolder_;
    std::filesystem::path recoveryFile_;
    ShellHost defaultHost_;
    ShellHost* host_;
    AutosaveTimer autosave_;
    // The project file as it was when it was last opened or saved here.
    std::optional<FileStamp> fileAsKnown_;
    // When the project was first seen with unsaved changes; none while saved.
    std::optional<AutosaveTimer::Clock::time_point> unsavedSince_;
};

// "Изменения в проекте «дом.tvp» не сохранены уже 17 минут."
std::string unsavedReminder(const std::string& projectName, int minutes);

// The stored project path, "" when the project has none.
std::string currentProjectPath();

// Names the project in the caption: the name of the file at path, "Без имени"
// for none.
void titleMainWindow(const std::string& path);

}  // namespace gui
