/*
 * Judges typed texts against number ranges and shows the message for a refused one.
 * NumberField::refusal makes the decision: NumberRange::problem wraps the range in a nameless
 * field to reach it, and check, value and refuseBadNumbers build on its answer, where an empty
 * message means the text is taken.
 */
#include "ui/common/field_number.h"

#include "geometry/values/number_range.h"
#include "platform/surface/notify_user.h"


namespace gui {

namespace {

bool blank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

}  // namespace

std::optional<double> readFieldNumber(const std::string& text, bool signedAllowed) {
    return View2D::Service::readTypedNumber(text, signedAllowed);
}

bool isFieldNumber(const std::string& text) {
    return readFieldNumber(text).has_value();
}

bool NumberRange::holds(double value) const {
    return kernel().holds(value);
}

std::string NumberRange::message() const {
    return kernel().message();
}

std::string NumberRange::problem(const std::string& text) const {
    return NumberField(std::string(), *this).refusal(text);
}

bool NumberRange::check(const std::string& text, double& value) const {
    const std::string message = problem(text);
    if (!message.empty()) {
        NotifyUser::Message(message, MessageType::Ok);
        return false;
    }
    // Adding 0.0 turns a minus zero into 0.
    value = *readFieldNumber(text) + 0.0;
    return true;
}

namespace house {

NumberRange coordinate(bool whole) {
    return NumberRange(-kSite, kSite, whole);
}

NumberRange size(bool whole) {
    return NumberRange(1.0, kLargestSize, whole);
}

NumberRange sizeOrNone(bool whole) {
    return NumberRange(0.0, kLargestSize, whole);
}

NumberRange courseNumber() {
    return count(0);
}

NumberRange count(int least, int most) {
    return NumberRange(least, most, true);
}

}  // namespace house

std::string NumberField::refusal(const std::string& typed) const {
    if (emptyAllowed && blank(typed))
        return {};
    // Read with a sign allowed whatever the range, so "-5" in a size field gets the range's
    // answer, not the one for a text that is no number.
    const std::optional<double> number = readFieldNumber(typed);
    if (!number)
        return range.kernel().noNumberMessage();
    if (range.holds(*number))
        return {};
    if (*number >= range.min() && *number <= range.max())
        return range.messageFor(*number);  // a fraction where a whole number is asked
    // For whole numbers from 1 to 10, 2.5 was answered above, 0 gets belowMessage if there is one,
    // and 11 goes on to the last line.
    if (*number < range.min() && !belowMessage.empty())
        return belowMessage;
    return outsideMessage.empty() ? range.message() : outsideMessage;
}

std::optional<double> NumberField::value(const std::string& typed) const {
    // An allowed blank passes refusal but holds no number, so it must be caught before the result
    // is dereferenced.
    if (!refusal(typed).empty() || blank(typed))
        return std::nullopt;
    return *readFieldNumber(typed) + 0.0;
}

int refuseBadNumbers(const std::vector<NumberField>& fields, const std::vector<std::string>& texts) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // A text handed in wins over the field's own pointer; with neither, the field is passed
        // over.
        const std::string* text = i < texts.size() ? &texts[i] : fields[i].text;
        if (!fields[i].enabled || !text)
            continue;
        const std::string message = fields[i].refusal(*text);
        if (message.empty())
            continue;
        NotifyUser::Message(message, MessageType::Ok);
        return static_cast<int>(i);
    }
    return -1;
}

}  // namespace gui
