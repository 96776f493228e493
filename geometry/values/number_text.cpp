#include "geometry/values/number_text.h"

#include <algorithm>
#include <cmath>
#include <locale>
#include <sstream>

#include "geometry/values/numeric.h"

namespace View2D {
namespace Service {

std::string numberToString(const double& value, int decimals)
{
    decimals = std::clamp(decimals, 0, 9);
    // A figure that rounds to zero reads "0" whatever side it came from: a
    // remainder of -0.2 mm is no negative length to a workshop.
    double rounded = math::round(value, static_cast<unsigned>(decimals));
    if (rounded == 0.0)
        rounded = 0.0;
    std::ostringstream stream;
    stream.imbue(std::locale::classic());
    stream.setf(std::ios::fixed, std::ios::floatfield);
    stream.setf(std::ios::showpoint);
    stream.precision(decimals);
    stream << rounded;
    std::string text = stream.str();
    // showpoint forces a point after a whole number; it is not part of the text.
    if (decimals == 0 && std::isfinite(rounded) && !text.empty() && text.back() == '.')
        text.pop_back();
    return text;
}

std::optional<double> readNumberText(const std::string& text, bool signedAllowed)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && blank(text[begin]))
        ++begin;
    while (end > begin && blank(text[end - 1]))
        --end;
    std::string number;
    std::size_t pos = begin;
    if (pos < end && (text[pos] == '-' || text[pos] == '+')) {
        if (!signedAllowed)
            return std::nullopt;
        number += text[pos++];
    }
    bool digits = false;
    bool point = false;
    for (; pos < end; ++pos) {
        const char c = text[pos];
        if (c >= '0' && c <= '9') {
            digits = true;
            number += c;
        } else if ((c == '.' || c == ',') && !point) {
            point = true;
            number += '.';
        } else {
            return std::nullopt;
        }
    }
    if (!digits)
        return std::nullopt;
    // Only digits, a sign and a point are left, so the classic stream reads
    // them whole whatever the process's locale.
    std::istringstream in(number);
    in.imbue(std::locale::classic());
    double value = 0.0;
    in >> value;
    if (in.fail() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

}  // namespace Service
}  // namespace View2D
