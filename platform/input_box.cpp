/*
 * Asks the user for one line of text through the installed user interface and hands it back
 * through the caller's string, which changes only on OK.
 */
#include "platform/input_box.h"

#include "geometry/values/number_text.h"
#include "platform/notify_user.h"
#include "platform/user_interface.h"

#include <optional>
#include <utility>

bool InputBox::ask(std::string caption, std::string* value) {
    if (!value)
        return false;
    std::optional<std::string> answer = platform::userInterface()->askText(caption, *value);
    if (!answer)
        return false;
    *value = std::move(*answer);
    return true;
}

bool InputBox::askNumber(std::string caption, std::string* value, bool signedAllowed) {
    if (!value)
        return false;
    // Works on a copy, so a refused entry comes up again for correction while *value stays
    // untouched until a number is accepted.
    std::string answer = *value;
    for (;;) {
        if (!ask(caption, &answer))
            return false;
        if (View2D::Service::readNumberText(answer, signedAllowed)) {
            *value = std::move(answer);
            return true;
        }
        NotifyUser::Message("Введите число.", MessageType::Ok);
    }
}
