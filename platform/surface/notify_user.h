#pragma once

#include <string>

// The kind of box: which buttons the user is offered.
struct MessageType {
    // A fixed underlying type, so any int a caller passes is a valid value.
    enum MessageTypesEnum : int {
        Ok = 0,
        OkCancel = 1,
        YesNo = 2,
        YesNoCancel = 3,
        AbortRetryIgnore = 4,
    };
};

// The button the user answered with.
struct MessageResult {
    enum MessageResultsEnum : int {
        Ok = 0,
        Cancel = 1,
        Yes = 2,
        No = 3,
        Abort = 4,
        Retry = 5,
        Ignore = 6,
    };
};

// The texts of a question's three buttons, which answer Yes, No and Cancel:
// Yes is the default (Return), Cancel is what Escape answers.
struct ButtonLabels {
    std::string yes;
    std::string no;
    std::string cancel;
};

// The one way an error, notice or question reaches the user. The box is
// titled "Tarvel", carries the warning icon and blocks until answered.
class NotifyUser {
public:
    // A kind outside the enumeration shows an OK box. A box that cannot be
    // shown answers with the most cautious button it has (Cancel, else No,
    // else Abort, else OK), so a failed question never reads as consent.
    static MessageResult::MessageResultsEnum Message(std::string text,
                                                     MessageType::MessageTypesEnum kind);
    // The same under a title of its own ("Внимание" for the questions that
    // destroy data).
    static MessageResult::MessageResultsEnum Message(std::string text,
                                                     MessageType::MessageTypesEnum kind,
                                                     std::string title);
    // A question with three buttons of its own ("Сохранить", "Не
    // сохранять", "Отмена"): Yes, No or Cancel; Cancel when the box cannot be
    // shown.
    static MessageResult::MessageResultsEnum Ask(std::string text, ButtonLabels labels);
};

namespace platform {

// Whether a box of this kind has a button giving this answer.
bool offersAnswer(MessageType::MessageTypesEnum kind, MessageResult::MessageResultsEnum answer);

// The answer of the first button of the box (what Enter picks).
MessageResult::MessageResultsEnum firstButtonAnswer(MessageType::MessageTypesEnum kind);

// The answer taken when the box cannot be shown.
MessageResult::MessageResultsEnum unshownBoxAnswer(MessageType::MessageTypesEnum kind);

}  // namespace platform
