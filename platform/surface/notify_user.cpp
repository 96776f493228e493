/*
 * Shows message boxes and questions through the installed user interface and makes sure the caller
 * gets an answer that the box really offers. Both Message forms go through showBox, which corrects
 * the kind, asks the backend and checks the reply with offersAnswer. A missing or unfitting reply
 * becomes the one unshownBoxAnswer gives, while Ask falls back to Cancel directly.
 */
#include "platform/surface/notify_user.h"

#include "platform/surface/user_interface.h"

#include <memory>
#include <optional>

namespace platform {

namespace {

// The range test relies on the enumerators running without gaps from Ok to AbortRetryIgnore; a
// kind added after the last one must move the upper bound, or showBox turns it into an OK box.
bool isKnownKind(MessageType::MessageTypesEnum kind) {
    return kind >= MessageType::Ok && kind <= MessageType::AbortRetryIgnore;
}

}  // namespace

bool offersAnswer(MessageType::MessageTypesEnum kind, MessageResult::MessageResultsEnum answer) {
    switch (kind) {
    case MessageType::OkCancel:
        return answer == MessageResult::Ok || answer == MessageResult::Cancel;
    case MessageType::YesNo:
        return answer == MessageResult::Yes || answer == MessageResult::No;
    case MessageType::YesNoCancel:
        return answer == MessageResult::Yes || answer == MessageResult::No ||
               answer == MessageResult::Cancel;
    case MessageType::AbortRetryIgnore:
        return answer == MessageResult::Abort || answer == MessageResult::Retry ||
               answer == MessageResult::Ignore;
    case MessageType::Ok:
    default:
        return answer == MessageResult::Ok;
    }
}

// Differs from unshownBoxAnswer where consent matters: YesNo gives Yes here and No there, OkCancel
// gives Ok here and Cancel there.
MessageResult::MessageResultsEnum firstButtonAnswer(MessageType::MessageTypesEnum kind) {
    switch (kind) {
    case MessageType::YesNo:
    case MessageType::YesNoCancel:
        return MessageResult::Yes;
    case MessageType::AbortRetryIgnore:
        return MessageResult::Abort;
    case MessageType::Ok:
    case MessageType::OkCancel:
    default:
        return MessageResult::Ok;
    }
}

MessageResult::MessageResultsEnum unshownBoxAnswer(MessageType::MessageTypesEnum kind) {
    switch (kind) {
    case MessageType::OkCancel:
    case MessageType::YesNoCancel:
        return MessageResult::Cancel;
    case MessageType::YesNo:
        return MessageResult::No;
    case MessageType::AbortRetryIgnore:
        return MessageResult::Abort;
    case MessageType::Ok:
    default:
        return MessageResult::Ok;
    }
}

}  // namespace platform

namespace {

MessageResult::MessageResultsEnum showBox(const std::string& text, const std::string* title,
                                          MessageType::MessageTypesEnum kind) {
    // Must come before the backend call, so that the box shown, the check of its answer and the
    // fallback all use the same kind.
    if (!platform::isKnownKind(kind))
        kind = MessageType::Ok;
    // Holding the pointer keeps the backend alive until the box closes, even if another is
    // installed meanwhile.
    const std::shared_ptr<platform::UserInterface> ui = platform::userInterface();
    const std::optional<MessageResult::MessageResultsEnum> answer =
        title ? ui->showTitledMessage(text, *title, kind) : ui->showMessage(text, kind);
    // An answer the box does not offer means the toolkit failed somewhere;
    // treat it like a box that never appeared.
    if (!answer || !platform::offersAnswer(kind, *answer))
        return platform::unshownBoxAnswer(kind);
    return *answer;
}

}  // namespace

MessageResult::MessageResultsEnum NotifyUser::Message(std::string text,
                                                      MessageType::MessageTypesEnum kind) {
    return showBox(text, nullptr, kind);
}

MessageResult::MessageResultsEnum NotifyUser::Message(std::string text,
                                                      MessageType::MessageTypesEnum kind,
                                                      std::string title) {
    return showBox(text, &title, kind);
}

MessageResult::MessageResultsEnum NotifyUser::Ask(std::string text, ButtonLabels labels) {
    const std::optional<MessageResult::MessageResultsEnum> answer =
        platform::userInterface()->askQuestion(text, labels);
    if (!answer || !platform::offersAnswer(MessageType::YesNoCancel, *answer))
        return MessageResult::Cancel;
    return *answer;
}
