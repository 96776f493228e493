#include "ui/session/app_session.h"

#include "editor/editors_manager.h"
#include "editor/model_editor.h"
#include "editor/status_bar.h"
#include "mediator2d/editor_manager_services.h"
#include "mediator2d/logic_2d_mediator.h"
#include "mediator2d/mediator_dialogs.h"
#include "mediator2d/plan/plan_mediator.h"
#include "model/core/main_window_services.h"
#include "model/core/programm.h"
#include "model/core/project.h"
#include "model/core/project_files.h"
#include "model/core/update_guard.h"
#include "model/core/house.h"
#include "platform/surface/dialog_folders.h"
#include "platform/surface/file_dialogs.h"
#include "platform/files/folders.h"
#include "platform/files/log_line.h"
#include "platform/files/write_failure.h"
#include "platform/surface/notify_user.h"
#include "platform/surface/wait.h"
#include "ui/session/app_spawn.h"
#include "ui/session/current_directory_keeper.h"
#include "ui/session/dialog_folders_file.h"
#include "ui/session/project_messages.h"
#include "ui/frame/main_frame_ids.h"
#include "ui/frame/main_view_commands.h"
#include "ui/dialogs/project_params_dialog.h"
#include "ui/counted_text.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <system_error>
#include <utility>

namespace gui {

namespace {

constexpr char kRecoveryName[] = "autosave.tvp";
constexpr char kDialogFoldersName[] = "file_dialogs.ini";
constexpr char kRemoteSupportProgram[] = "TeamViewerQS.exe";
// The program settings' autosave mode "Напоминать" ("Сохранять" is 0).
constexpr int kAutosaveRemind = 1;

bool canRead(const std::filesystem::path& file) {
    std::error_code error;
    if (file.empty() || !std::filesystem::is_regular_file(file, error))
        return false;
    return std::ifstream(file, std::ios::binary).good();
}

void removeFile(const std::filesystem::path& file) {
    if (file.empty())
        return;
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
}

void rememberProjectPath(const std::string& path) {
    if (View2D::Logic2DMediatorImpl* mediator = View2D::Logic2DMediatorImpl::Instance())
        mediator->plan->setProjectPath(path);
}

// Empties the project the way the New command does, or the project alone
// when no mediator exists.
void startEmptyProject() {
    if (View2D::Logic2DMediatorImpl* mediator = View2D::Logic2DMediatorImpl::Instance()) {
        mediator->newProject();
        return;
    }
    logic_model::ProjectSingleton::Instance().newProject();
    titleMainWindow({});
}

logic_model::Project& project() {
    return logic_model::ProjectSingleton::Instance();
}

std::filesystem::path currentProjectFolder() {
    const std::filesystem::path path = currentProjectPath();
    return path.empty() ? std::filesystem::path() : path.parent_path();
}

void switchToPlanEditor() {
    if (model_editor::EditorsManagerImpl* manager = model_editor::EditorsManagerImpl::Instance())
        manager->switchEditor(0u);
}

model_editor::ModelEditor* currentEditor() {
    model_editor::EditorsManagerImpl* manager = model_editor::EditorsManagerImpl::Instance();
    return manager ? manager->currentEditor() : nullptr;
}

// The profile kind the library shows first, by the editor it is opened from.
int profileKindFor(int editorKind) {
    switch (editorKind) {
    case 2:
        return 3;
    case 4:
        return 1;
    default:
        return 0;
    }
}

// The user picks a project file; it is read under the wait box and replaces
// the project only when it loaded (see loadProjectFile), else the user is told.
// False when the dialog was cancelled or the file did not load. The working
// directory is the one before in every case.
bool openChosenProjectFile() {
    const CurrentDirectoryKeeper keeper;
    const std::optional<std::filesystem::path> chosen = platform::openFileDialog(platform::FileKind::Project);
    if (!chosen) {
        keeper.restore();
        return false;
    }
    bool loaded = false;
    {
        const WaitGuard wait;
        loaded = logic_model::loadProjectFile(chosen->string());
    }
    if (!loaded)
        NotifyUser::Message("Ошибка при загрузке файла", MessageType::Ok);
    keeper.restore();
    return loaded;
}

// Writes the project to path under the wait box; a failure is reported with
// the file and the reason, and the project stays unsaved.
bool saveProjectFileOrSayWhy(const std::string& path) {
    std::error_code error;
    bool saved = false;
    {
        const WaitGuard wait;
        saved = logic_model::saveProjectFile(path, &error);
    }
    // Only changes the file lacks are at risk; a project without any is kept
    // whole by the file it came from.
    if (!saved)
        NotifyUser::Message("Не удалось сохранить проект в файл «" + path + "»: " +
                                platform::writeFailureReason(path, error) + ".\nФайл на диске не изменён" +
                                (logic_model::ProjectSingleton::Instance().isModified()
                                     ? "; изменения есть только в программе."
                                     : "."),
                            MessageType::Ok);
    return saved;
}

}  // namespace

std::string currentProjectPath() {
    View2D::Logic2DMediatorImpl* mediator = View2D::Logic2DMediatorImpl::Instance();
    return mediator ? mediator->plan->getProjectPath() : std::string();
}

void titleMainWindow(const std::string& path) {
    if (logic_model::MainWindowServices* window = logic_model::mainWindowServices())
        window->setTitle(logic_model::projectName(path));
}

AppSession::AppSession(std::filesystem::path dataFolder, ShellHost* host, AutosaveTimer::Now now,
                       AutosaveTimer::Busy busy)
    : dataFolder_(std::move(dataFolder)),
      recoveryFile_(dataFolder_.empty() ? std::filesystem::path() : dataFolder_ / kRecoveryName),
      host_(host ? host : &defaultHost_),
      autosave_([this] { autosavePeriodEnded(); }, std::move(now), std::move(busy)) {
    platform::dialogFolders().setProjectFolder(currentProjectFolder);
    if (!dataFolder_.empty())
        loadDialogFolders(dataFolder_ / kDialogFoldersName, platform::dialogFolders());
}

void AppSession::keepDialogFolders() const {
    if (!dataFolder_.empty())
        saveDialogFolders(dataFolder_ / kDialogFoldersName, platform::dialogFolders());
}

void AppSession::startUp(const std::string& commandLineFile, const std::filesystem::path& startFolder) {
    std::filesystem::path fileToOpen;
    if (!commandLineFile.empty()) {
        fileToOpen = commandLineFile;
        if (fileToOpen.is_relative())
            fileToOpen = startFolder / fileToOpen;
        fileToOpen = fileToOpen.lexically_normal();
    }
    bool recovering = false;
    if (canRead(recoveryFile_)) {
        if (NotifyUser::Message("Программа была завершена не корректно.\nВосстановить данные?",
                                MessageType::YesNo) == MessageResult::Yes) {
            fileToOpen = recoveryFile_;
            recovering = true;
        } else if (!host_->ending()) {
            // A question ended by the program's end keeps the copy for the
            // next start.
            removeFile(recoveryFile_);
        }
    }
    if (!fileToOpen.empty()) {
        const std::string path = fileToOpen.string();
        const bool loaded = logic_model::ProjectSingleton::Instance().load(path);
        if (model_editor::ModelEditor* editor = currentEditor()) {
            editor->update();
            editor->zoomToExtents();
        }
        // A recovered project is not the recovery file: it has no path, so
        // Save asks for one and the next exit may delete the copy. A file
        // that did not load gets no path either, so a later Save cannot
        // overwrite it with an empty project.
        rememberProjectPath(loaded && !recovering ? path : std::string());
        if (!loaded) {
            platform::logLine("the project " + path + " could not be loaded");
            NotifyUser::Message("Ошибка при загрузке файла", MessageType::Ok);
        } else if (recovering) {
            // The recovered work is in no file the user chose: an exit
            // without a save would delete the copy, the only one there is.
            project().markUnsaved();
        } else {
            project().markSaved();
            fileAsKnown_ = fileStamp(path);
        }
    }
    titleMainWindow(currentProjectPath());
    showModified();
    rearmAutosave();
}

bool AppSession::offerToSave() {
    if (!project().isModified())
        return true;
    const std::string question =
        "Сохранить изменения в проекте «" + logic_model::projectName(currentProjectPath()) + "»?";
    switch (NotifyUser::Ask(question, {"Сохранить", "Не сохранять", "Отмена"})) {
    case MessageResult::Yes:
        return saveProject();
    case MessageResult::No:
        return true;
    default:
        return false;
    }
}

bool AppSession::confirmClose() {
    if (!offerToSave())
        return false;
    // Saved or given up on purpose: nothing is left to recover.
    autosave_.disarm();
    removeFile(recoveryFile_);
    keepDialogFolders();
    return true;
}

void AppSession::closeWithoutQuestions() {
    autosave_.disarm();
    keepDialogFolders();
}

void AppSession::newProject() {
    if (!offerToSave())
        return;
    host_->showIn2D();
    startEmptyProject();
    fileAsKnown_.reset();
    showModified();
    switchToPlanEditor();
    host_->refillReportsPanel();
    // Told last: the message is about the project in the editor it ends in.
    tellCommandResult(kNewProjectMessage);
}

bool AppSession::openProject() {
    if (!offerToSave())
        return false;
    // A file that did not load leaves the user where they were: the editor,
    // its selection and the histories an editor switch would clear.
    if (!openChosenProjectFile())
        return false;
    fileAsKnown_ = fileStamp(currentProjectPath());
    showModified();
    host_->showIn2D();
    switchToPlanEditor();
    updateCurrentEditor();
    host_->refillReportsPanel();
    tellCommandResult(openedProjectMessage(currentProjectPath()));
    return true;
}

bool AppSession::saveProject() {
    const bool saved = saveTo(currentProjectPath());
    updateCurrentEditor();
    return saved;
}

bool AppSession::saveProjectAs() {
    const bool saved = saveTo({});
    updateCurrentEditor();
    return saved;
}

bool AppSession::saveTo(std::string path) {
    if (path.empty()) {
        const std::string current = currentProjectPath();
        const std::string offered =
            current.empty() ? logic_model::projectName(current) + ".tvp" : logic_model::projectName(current);
        const std::optional<std::filesystem::path> chosen =
            platform::saveFileDialog(platform::FileKind::Project, offered);
        if (!chosen || chosen->empty())
            return false;
        path = std::filesystem::absolute(*chosen).lexically_normal().string();
    } else if (!mayReplace(path)) {
        return false;
    }
    if (!saveProjectFileOrSayWhy(path)) {
        showModified();
        // An earlier save's "Сохранено в …" would now claim this one went.
        tellCommandResult({});
        return false;
    }
    savedTo(path);
    return true;
}

bool AppSession::mayReplace(const std::string& path) {
    const std::optional<FileStamp> now = fileStamp(path);
    // A file deleted meanwhile is simply written again.
    if (!now || !fileAsKnown_ || *now == *fileAsKnown_)
        return true;
    return NotifyUser::Message("Файл «" + logic_model::projectName(path) +
                                   "» был изменён другой программой после открытия.\nЗаменить его?",
                               MessageType::YesNo) == MessageResult::Yes;
}

void AppSession::savedTo(const std::string& path) {
    fileAsKnown_ = fileStamp(path);
    rememberProjectPath(path);
    titleMainWindow(path);
    showModified();
    tellCommandResult(savedProjectMessage(path));
}

void AppSession::showModified() {
    const bool modified = project().isModified();
    if (!modified)
        unsavedSince_.reset();
    else if (!unsavedSince_)
        unsavedSince_ = autosave_.now();
    if (logic_model::MainWindowServices* window = logic_model::mainWindowServices())
        window->setModified(modified);
}

void AppSession::openProfileLibrary() {
    model_editor::ModelEditor* editor = currentEditor();
    View2D::mediatorDialogs().showProfileLibrary(profileKindFor(editor ? editor->getKind() : 0));
    updateCurrentEditor();
}

void AppSession::editProjectProperties() {
    logic_model::Project& project = logic_model::ProjectSingleton::Instance();
    logic_model::ProjectParams working = project.getParams();
    bool confirmed = false;
    {
        ProjectParamsDlg dialog(working);
        confirmed = host_->showProjectProperties(dialog);
    }
    // A dialog closed without a change leaves no undo step behind.
    if (confirmed && working != project.getParams()) {
        logic_model::HouseUpdateGuard bracket;
        project.setParams(working);
        if (logic_model::House* house = bracket.house())
            house->rebuildAxes();
    }
    rearmAutosave();
    updateCurrentEditor();
}

void AppSession::startRemoteSupport() {
    const std::filesystem::path folder = platform::programFolder();
    const std::filesystem::path program = folder.empty() ? std::filesystem::path() : folder / kRemoteSupportProgram;
    if (program.empty() || !startProgramAt(program, {})) {
        NotifyUser::Message("Не удалось запустить программу удаленного подключения:\n" +
                                (program.empty() ? std::string(kRemoteSupportProgram) : program.string()),
                            MessageType::Ok);
    }
}

void AppSession::openHelp() {
    const std::filesystem::path folder = platform::programFolder();
    const std::filesystem::path document =
        folder.empty() ? std::filesystem::path() : folder / "documentation" / "Help.pdf";
    std::error_code error;
    if (document.empty() || !std::filesystem::is_regular_file(document, error) || !openDocument(document)) {
        NotifyUser::Message("Не удалось открыть справку:\n" +
                                (document.empty() ? std::string("Help.pdf") : document.string()),
                            MessageType::Ok);
    }
}

void AppSession::registerCommands(CommandTable& commands) {
    commands.add({2148, 2468}, [this] { newProject(); });
    commands.add({2282, 2469}, [this] { openProject(); });
    commands.add({2462, 2471}, [this] { saveProject(); });
    commands.add({2283}, [this] { saveProjectAs(); });
    commands.add({2898, 2897}, [this] { openProfileLibrary(); },
                 enabledWhen([] { return View2D::mediatorDialogsInstalled() != nullptr; }));
    commands.add({2659, 2896}, [this] { editProjectProperties(); });
    commands.add({3032}, [this] { startRemoteSupport(); });
    commands.add({2229}, [this] { openHelp(); });
    // House-wide wall commands of the plan part; the plan shows the result,
    // which the status line names, as it changes the whole house at once.
    auto planCommand = [](void (View2D::PlanMediator::*operation)(), const char* done) {
        return [operation, done] {
            if (View2D::Logic2DMediatorImpl* mediator = View2D::Logic2DMediatorImpl::Instance()) {
                (mediator->plan.get()->*operation)();
                View2D::editorManager().updateCurrentEditor();
                tellCommandResult(done);
            }
        };
    };
    commands.add({2399}, planCommand(&View2D::PlanMediator::invertHalfLogs, "Полубревна всех стен инвертированы"));
    commands.add({2351}, planCommand(&View2D::PlanMediator::recomputeDishes, "Чаши пересчитаны"), enabledWhen([] {
                     const model_editor::ModelEditor* editor = currentEditor();
                     return editor && editor->getKind() == kPlanEditor;
                 }));
}

void AppSession::rearmAutosave() {
    autosave_.arm(logic_model::ProgrammSingleton::Instance().getParams().basic.autosavePeriod);
}

bool AppSession::writeRecoveryCopy() {
    if (recoveryFile_.empty())
        return false;
    const bool written = logic_model::ProjectSingleton::Instance().save(recoveryFile_.string());
    if (!written)
        platform::logLine("the recovery copy " + recoveryFile_.string() + " could not be written");
    return written;
}

void AppSession::autosavePeriodEnded() {
    writeRecoveryCopy();
    showModified();
    if (!unsavedSince_ || logic_model::ProgrammSingleton::Instance().getParams().basic.autosaveMode != kAutosaveRemind)
        return;
    // Changes made within the last minute still count as a minute's.
    const auto waited = std::chrono::duration_cast<std::chrono::minutes>(autosave_.now() - *unsavedSince_);
    const std::string text =
        unsavedReminder(logic_model::projectName(currentProjectPath()), std::max(1, static_cast<int>(waited.count())));
    tellCommandResult(text);
    host_->remind(text);
}

std::string unsavedReminder(const std::string& projectName, int minutes) {
    return "Изменения в проекте «" + projectName + "» не сохранены уже " +
           counted(minutes, "минуту", "минуты", "минут") + ".";
}

void AppSession::updateCurrentEditor() {
    if (model_editor::ModelEditor* editor = currentEditor())
        editor->update();
}

}  // namespace gui
