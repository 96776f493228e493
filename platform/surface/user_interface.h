#pragma once

#include "platform/surface/dialog_folders.h"
#include "platform/surface/notify_user.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace platform {

enum class FileDialogMode { Open, Save };

// One file dialog as the caller asked for it. The filter is in the
// "description|pattern|...||" form the project's commands are written with.
struct FileDialogRequest {
    FileDialogMode mode = FileDialogMode::Open;
    std::string filter;
    std::string defaultExtension;
    // The name a save dialog offers; no folder.
    std::filesystem::path initialName;
    // Where the dialog opens.
    std::filesystem::path folder;
};

// What the program needs from a toolkit. One backend is installed at a time;
// the code above the platform only calls the free functions of this folder.
class UserInterface {
public:
    virtual ~UserInterface() = default;

    // Nothing when the box could not be shown.
    virtual std::optional<MessageResult::MessageResultsEnum> showMessage(
        const std::string& text, MessageType::MessageTypesEnum kind) = 0;
    // The same box under a title of its own instead of "Tarvel".
    virtual std::optional<MessageResult::MessageResultsEnum> showTitledMessage(
        const std::string& text, const std::string& title, MessageType::MessageTypesEnum kind) {
        (void)title;
        return showMessage(text, kind);
    }

    // A question with three labelled buttons (Yes the default, Cancel on
    // Escape); nothing when the box could not be shown. Without labelled
    // buttons of its own a backend asks with Yes, No and Cancel.
    virtual std::optional<MessageResult::MessageResultsEnum> askQuestion(const std::string& text,
                                                                         const ButtonLabels& labels) {
        (void)labels;
        return showMessage(text, MessageType::YesNoCancel);
    }

    // The confirmed text, or nothing when the user cancelled or no box appeared.
    virtual std::optional<std::string> askText(const std::string& caption,
                                               const std::string& value) = 0;

    // The chosen path as the user gave it, or nothing when cancelled.
    virtual std::optional<std::filesystem::path> chooseFile(const FileDialogRequest& request) = 0;
    // The file type (the 0-based entry of the filter) chosen in the last
    // dialog that returned a path; -1 when the backend does not tell.
    virtual int chosenFileType() const { return -1; }

    // Called for the outermost wait period only.
    virtual void beginWait() = 0;
    virtual void endWait() = 0;
    // Called by nested BeginWait/EndWait while a period is open: a chance to
    // keep the indicator moving while the main thread computes.
    virtual void pulseWait() {}
    // How far the open period's operation has come, shown beside the bar;
    // a new period starts without.
    virtual void showWaitProgress(const std::string& text) { (void)text; }

    // The screen's size in pixels; off-screen pictures are made this big.
    virtual std::pair<int, int> screenSize() { return {1280, 1024}; }

    // Where this backend's file dialogs open; remembered while it is installed.
    DialogFolders& dialogFolders() { return dialogFolders_; }

private:
    DialogFolders dialogFolders_;
};

// Installs the backend; nullptr goes back to the headless default.
void installUserInterface(std::shared_ptr<UserInterface> ui);

// The installed backend, the headless one when none was installed.
std::shared_ptr<UserInterface> userInterface();

// Width and height of the screen (1280 x 1024 without a display).
std::pair<int, int> screenSize();

}  // namespace platform
