#pragma once

#include "platform/surface/user_interface.h"

#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The backend for tests and tools without a display: every box is recorded
// and answered from a script the test sets up beforehand. With an empty
// script a message box takes its first button, an input box and a file
// dialog are cancelled.
class HeadlessUi : public UserInterface {
public:
    struct Message {
        std::string text;
        MessageType::MessageTypesEnum kind;
        std::string title = "Tarvel";
        bool duringWait = false;  // a wait period was open when it came
        // The buttons' own texts (Yes, No, Cancel); empty for the standard ones.
        std::vector<std::string> buttons = {};
    };
    struct Input {
        std::string caption;
        std::string value;
    };

    // Scripts, consumed in order.
    void answerMessage(MessageResult::MessageResultsEnum answer);
    void failMessage();  // the next message box cannot be shown
    void answerInput(std::string text);
    void cancelInput();
    void answerFileDialog(std::filesystem::path path);
    // The path as typed with the file type (the filter's entry) chosen.
    void answerFileDialog(std::filesystem::path path, int fileType);
    void cancelFileDialog();

    // What the program showed.
    const std::vector<Message>& messages() const { return messages_; }
    const std::vector<Input>& inputs() const { return inputs_; }
    const std::vector<FileDialogRequest>& fileDialogs() const { return fileDialogs_; }
    int waitBegins() const { return waitBegins_; }
    int waitEnds() const { return waitEnds_; }
    int waitPulses() const { return waitPulses_; }
    bool waitShown() const { return waitBegins_ > waitEnds_; }
    // Every progress text shown, in order.
    const std::vector<std::string>& waitProgress() const { return waitProgress_; }

    std::optional<MessageResult::MessageResultsEnum> showMessage(
        const std::string& text, MessageType::MessageTypesEnum kind) override;
    std::optional<MessageResult::MessageResultsEnum> showTitledMessage(
        const std::string& text, const std::string& title,
        MessageType::MessageTypesEnum kind) override;
    std::optional<MessageResult::MessageResultsEnum> askQuestion(const std::string& text,
                                                                 const ButtonLabels& labels) override;
    std::optional<std::string> askText(const std::string& caption,
                                       const std::string& value) override;
    std::optional<std::filesystem::path> chooseFile(const FileDialogRequest& request) override;
    int chosenFileType() const override { return chosenFileType_; }
    void beginWait() override { ++waitBegins_; }
    void endWait() override { ++waitEnds_; }
    void pulseWait() override { ++waitPulses_; }
    void showWaitProgress(const std::string& text) override { waitProgress_.push_back(text); }

private:
    // An empty entry stands for "cancelled" or "could not be shown".
    std::deque<std::optional<MessageResult::MessageResultsEnum>> messageScript_;
    std::deque<std::optional<std::string>> inputScript_;
    std::deque<std::optional<std::filesystem::path>> fileScript_;
    std::deque<int> fileTypeScript_;  // beside fileScript_, -1 where none was chosen
    int chosenFileType_ = -1;

    std::vector<Message> messages_;
    std::vector<Input> inputs_;
    std::vector<FileDialogRequest> fileDialogs_;
    int waitBegins_ = 0;
    int waitEnds_ = 0;
    int waitPulses_ = 0;
    std::vector<std::string> waitProgress_;
};

// Installs a fresh headless backend for one test and puts the previous
// backend back when it goes out of scope.
class HeadlessUiScope {
public:
    HeadlessUiScope();
    ~HeadlessUiScope();
    HeadlessUiScope(const HeadlessUiScope&) = delete;
    HeadlessUiScope& operator=(const HeadlessUiScope&) = delete;

    HeadlessUi& operator*() const { return *ui_; }
    HeadlessUi* operator->() const { return ui_.get(); }

private:
    std::shared_ptr<UserInterface> previous_;
    std::shared_ptr<HeadlessUi> ui_;
};

}  // namespace platform
