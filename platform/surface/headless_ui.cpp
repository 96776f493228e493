/*
 * Plays the user's part for a program running without a display. The answer, cancel and fail
 * methods queue entries, and each box first records what it was asked, then takes the front entry
 * of its queue through takeFront. Message boxes and questions share one queue, so their answers
 * must be queued in the order the boxes will come. HeadlessUiScope swaps such a backend in and
 * out.
 */
#include "platform/surface/headless_ui.h"

#include <utility>

namespace platform {

namespace {

// An entry that is itself empty comes back as nothing, not as whenEmpty; the fallback applies only
// when no entry is left. So a scripted failure differs from an unscripted box, which for a YesNo
// kind answers Yes.
template <typename T>
std::optional<T> takeFront(std::deque<std::optional<T>>& script, std::optional<T> whenEmpty) {
    if (script.empty())
        return whenEmpty;
    std::optional<T> front = std::move(script.front());
    script.pop_front();
    return front;
}

}  // namespace

void HeadlessUi::answerMessage(MessageResult::MessageResultsEnum answer) {
    messageScript_.emplace_back(answer);
}

void HeadlessUi::failMessage() {
    messageScript_.emplace_back(std::nullopt);
}

void HeadlessUi::answerInput(std::string text) {
    inputScript_.emplace_back(std::move(text));
}

void HeadlessUi::cancelInput() {
    inputScript_.emplace_back(std::nullopt);
}

void HeadlessUi::answerFileDialog(std::filesystem::path path) {
    answerFileDialog(std::move(path), -1);
}

void HeadlessUi::answerFileDialog(std::filesystem::path path, int fileType) {
    fileScript_.emplace_back(std::move(path));
    fileTypeScript_.push_back(fileType);
}

void HeadlessUi::cancelFileDialog() {
    fileScript_.emplace_back(std::nullopt);
    fileTypeScript_.push_back(-1);
}

std::optional<MessageResult::MessageResultsEnum> HeadlessUi::showMessage(
    const std::string& text, MessageType::MessageTypesEnum kind) {
    // Recorded before the script is read, so a box scripted to fail is listed too.
    messages_.push_back({text, kind, "Tarvel", waitShown()});
    return takeFront(messageScript_,
                     std::optional<MessageResult::MessageResultsEnum>(firstButtonAnswer(kind)));
}

std::optional<MessageResult::MessageResultsEnum> HeadlessUi::showTitledMessage(
    const std::string& text, const std::string& title, MessageType::MessageTypesEnum kind) {
    messages_.push_back({text, kind, title, waitShown()});
    return takeFront(messageScript_,
                     std::optional<MessageResult::MessageResultsEnum>(firstButtonAnswer(kind)));
}

std::optional<MessageResult::MessageResultsEnum> HeadlessUi::askQuestion(const std::string& text,
                                                                     const ButtonLabels& labels) {
    messages_.push_back({text, MessageType::YesNoCancel, "Tarvel", waitShown(), {labels.yes, labels.no, labels.cancel}});
    return takeFront(messageScript_, std::optional<MessageResult::MessageResultsEnum>(MessageResult::Yes));
}

std::optional<std::string> HeadlessUi::askText(const std::string& caption,
                                               const std::string& value) {
    inputs_.push_back({caption, value});
    return takeFront<std::string>(inputScript_, std::nullopt);
}

std::optional<std::filesystem::path> HeadlessUi::chooseFile(const FileDialogRequest& request) {
    fileDialogs_.push_back(request);
    // The answer and cancel methods push to both queues, so taking one entry from each keeps a
    // path beside its own file type; a cancelled dialog takes its -1.
    if (!fileTypeScript_.empty()) {
        chosenFileType_ = fileTypeScript_.front();
        fileTypeScript_.pop_front();
    }
    return takeFront<std::filesystem::path>(fileScript_, std::nullopt);
}

HeadlessUiScope::HeadlessUiScope()
    : previous_(userInterface()), ui_(std::make_shared<HeadlessUi>()) {
    // The backend is shared with the installer, so ui_ stays readable through the scope.
    installUserInterface(ui_);
}

HeadlessUiScope::~HeadlessUiScope() {
    installUserInterface(std::move(previous_));
}

}  // namespace platform
