/*
 * Asks for one line of text through the installed user interface and, for numbers, repeats the
 * question until the text passes a check. Both askNumber forms hand their own check to
 * askUntilTaken, which loops over InputBox::ask and reports a refusal through NotifyUser.
 */
#include "platform/surface/input_box.h"

#include "geometry/values/number_text.h"
#include "platform/surface/notify_user.h"
#include "platform/surface/user_interface.h"

#include <functional>
#include <optional>
#include <utility>

namespace {

// Asks until the answer has no problem or the box is cancelled; a refused
// answer is shown with its message and offered again as typed.
bool askUntilTaken(const std::string& caption, std::string& answer,
                   const std::function<std::string(const std::string&)>& problemOf) {
    for (;;) {
        // ask writes to answer only on OK, so the next round offers the refused text; cancelling
        // is the other way out of the loop.
        if (!InputBox::ask(caption, &answer))
            return false;
        const std::string problem = problemOf(answer);
        if (problem.empty())
            return true;
        NotifyUser::Message(problem, MessageType::Ok);
    }
}

}  // namespace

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
    // Works on a copy, so a cancel after several refused answers leaves the caller's text
    // untouched.
    std::string answer = *value;
    const auto problemOf = [signedAllowed](const std::string& text) {
        return View2D::Service::readNumberText(text, signedAllowed) ? std::string() : std::string("Введите число.");
    };
    if (!askUntilTaken(caption, answer, problemOf))
        return false;
    *value = std::move(answer);
    return true;
}

std::optional<double> InputBox::askNumber(std::string caption, const std::string& initial,
                                          const View2D::Service::NumberRange& range) {
    std::string answer = initial;
    if (!askUntilTaken(caption, answer, [&range](const std::string& text) { return range.problem(text); }))
        return std::nullopt;
    // Reads the same text that range.problem has just accepted.
    return range.read(answer);
}
