#include "ui/common/field_number.h"

#include "geometry/values/number_text.h"
#include "platform/notify_user.h"

#include <algorithm>
#include <cmath>
#include <locale>
#include <sstream>

namespace gui {

const char* const kNotANumber = "Введите число.";

namespace {

// The leading number of the text, as the C library reads it; false when the
// text does not start with one.
bool readNumber(const std::string& text, double& value, bool& wholeText) {
    std::string normalised = text;
    std::replace(normalised.begin(), normalised.end(), ',', '.');
    std::istringstream in(normalised);
    in.imbue(std::locale::classic());
    in >> value;
    if (in.fail())
        return false;
    in >> std::ws;
    wholeText = in.eof() && std::isfinite(value);
    return true;
}

std::string boundText(double value) {
    const bool integral = std::fabs(value - std::round(value)) < 1e-9;
    return View2D::Service::numberToString(value, integral ? 0 : 1);
}

}  // namespace

double fieldNumber(const std::string& text) {
    double value = 0.0;
    bool wholeText = false;
    return readNumber(text, value, wholeText) ? value : 0.0;
}

bool isFieldNumber(const std::string& text) {
    return readFieldNumber(text).has_value();
}

std::optional<double> readFieldNumber(const std::string& text, bool signedAllowed) {
    return View2D::Service::readNumberText(text, signedAllowed);
}

bool fieldTakes(const NumberField& field, const std::string& text) {
    if (field.emptyAllowed && text.find_first_not_of(" \t") == std::string::npos)
        return true;
    return readFieldNumber(text, field.signedAllowed).has_value();
}

int refuseNonNumbers(const std::vector<NumberField>& fields, const std::vector<std::string>& texts) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::string* text = i < texts.size() ? &texts[i] : fields[i].text;
        if (!fields[i].enabled || !text || fieldTakes(fields[i], *text))
            continue;
        NotifyUser::Message(kNotANumber, MessageType::Ok);
        return static_cast<int>(i);
    }
    return -1;
}

int fieldInteger(const std::string& text) {
    // Digits only, as the C conversion reads an integer: "1.9" is 1.
    std::size_t pos = 0;
    while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos])))
        ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+'))
        negative = text[pos++] == '-';
    long long value = 0;
    while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos])) && value < 1000000000LL)
        value = value * 10 + (text[pos++] - '0');
    value = std::min(value, 2147483647LL);
    return static_cast<int>(negative ? -value : value);
}

std::string RangeValidator::problem(const std::string& text) const {
    double value = 0.0;
    bool wholeText = false;
    const bool number = isFieldNumber(text) && readNumber(text, value, wholeText);
    if (!number)
        return kNotANumber;
    const bool integral = std::fabs(value - std::round(value)) < 1e-9;
    if (value < min_ || value > max_ || (whole_ && !integral))
        return "Введите число от " + boundText(min_) + " до " + boundText(max_) + ".";
    return {};
}

bool RangeValidator::check(const std::string& text, double& value) const {
    const std::string message = problem(text);
    if (!message.empty()) {
        NotifyUser::Message(message, MessageType::Ok);
        return false;
    }
    value = *readFieldNumber(text);
    return true;
}

}  // namespace gui
