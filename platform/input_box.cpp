#include "platform/input_box.h"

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
