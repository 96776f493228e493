#pragma once

#include "platform/surface/user_interface.h"

#include <wx/modalhook.h>
#include <wx/string.h>

class wxWindow;

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class WaitBox;

// The backend of the program: wx dialogs owned by the window that asked for
// them (the newest open modal dialog, else the active top-level window, else
// the application's top window), so that a message box stays modal to the
// dialog it answers: a click on that dialog brings the box back to the front.
// Install it once the wx application is initialised and remove it before wx
// shuts down.
// The wait box never covers a dialog: a modal dialog (a message, the input
// box, a file dialog, any other) that opens during a wait period takes the
// box down before it shows; when the last of them closes and the period is
// still open, the box comes back with its bar from 0.
class WxUi : public UserInterface, private wxModalDialogHook {
public:
    WxUi();
    ~WxUi() override;
    WxUi(const WxUi&) = delete;
    WxUi& operator=(const WxUi&) = delete;

    std::optional<MessageResult::MessageResultsEnum> showMessage(
        const std::string& text, MessageType::MessageTypesEnum kind) override;
    std::optional<MessageResult::MessageResultsEnum> showTitledMessage(
        const std::string& text, const std::string& title,
        MessageType::MessageTypesEnum kind) override;
    // wx's message box with the three labels; Return answers Yes, Escape Cancel.
    std::optional<MessageResult::MessageResultsEnum> askQuestion(const std::string& text,
                                                                 const ButtonLabels& labels) override;
    std::optional<std::string> askText(const std::string& caption,
                                       const std::string& value) override;
    std::optional<std::filesystem::path> chooseFile(const FileDialogRequest& request) override;
    int chosenFileType() const override { return chosenFileType_; }
    void beginWait() override;
    void endWait() override;
    void showWaitProgress(const std::string& text) override;
    std::pair<int, int> screenSize() override;

    // The box of the wait periods; nothing before the first one.
    const WaitBox* waitBox() const { return waitBox_.get(); }

    // The parent of the next message box or dialog.
    wxWindow* dialogOwner() const;

private:
    int Enter(wxDialog* dialog) override;
    void Exit(wxDialog* dialog) override;

    std::unique_ptr<WaitBox> waitBox_;
    bool waiting_ = false;
    int chosenFileType_ = -1;
    // The modal dialogs opened during the open wait period, still open.
    std::vector<wxDialog*> coveringDialogs_;
    // Every modal dialog open, oldest first.
    std::vector<wxDialog*> openDialogs_;
};

// "desc|pattern|...||" in the form wx's file dialogs take ("desc|pattern|...");
// all files when the filter has no usable pair.
wxString toWxWildcard(const std::string& filter);

wxString fromUtf8(const std::string& text);
std::string toUtf8(const wxString& text);

}  // namespace platform
