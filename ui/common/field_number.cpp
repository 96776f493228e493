#include "ui/common/field_number.h"

#include "geometry/values/number_text.h"
#include "platform/notify_user.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

namespace gui {

const char* const kNotANumber = "Введите число.";

namespace {

// A bound as the message writes it: whole, or with the decimals it needs
// (at most two).
std::string boundText(double value) {
    std::string text = View2D::Service::numberToString(value + 0.0, 2);
    while (!text.empty() && text.back() == '0')
        text.pop_back();
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    return text == "-0" ? "0" : text;
}

bool blank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

}  // namespace

std::optional<double> readFieldNumber(const std::string& text, bool signedAllowed) {
    if (std::optional<double> value = View2D::Service::readNumberText(text, signedAllowed))
        return value;
    // The reader refuses a number that overflows a double. The same text with
    // every digit 0 tells whether it was one: then it lies beyond any range.
    std::string zeros = text;
    std::replace_if(zeros.begin(), zeros.end(), [](unsigned char c) { return std::isdigit(c) != 0; }, '0');
    if (!View2D::Service::readNumberText(zeros, signedAllowed))
        return std::nullopt;
    const bool negative = text.find('-') != std::string::npos;
    return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
}

bool isFieldNumber(const std::string& text) {
    return readFieldNumber(text).has_value();
}

bool NumberRange::holds(double value) const {
    if (!(value >= min_ && value <= max_))
        return false;
    return !whole_ || value == std::floor(value);
}

std::string NumberRange::message() const {
    return "Введите число от " + boundText(min_) + " до " + boundText(max_) + ".";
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

NumberRange count(int least, int most) {
    return NumberRange(least, most, true);
}

}  // namespace house

std::string NumberField::refusal(const std::string& typed) const {
    if (emptyAllowed && blank(typed))
        return {};
    const std::optional<double> number = readFieldNumber(typed);
    if (!number)
        return kNotANumber;
    if (range.holds(*number))
        return {};
    if (*number < range.min() && !belowMessage.empty())
        return belowMessage;
    return outsideMessage.empty() ? range.message() : outsideMessage;
}

std::optional<double> NumberField::value(const std::string& typed) const {
    if (!refusal(typed).empty() || blank(typed))
        return std::nullopt;
    return *readFieldNumber(typed) + 0.0;
}

int refuseBadNumbers(const std::vector<NumberField>& fields, const std::vector<std::string>& texts) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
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
