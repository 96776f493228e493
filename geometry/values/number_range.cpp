#include "geometry/values/number_range.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "geometry/values/number_text.h"

namespace View2D {
namespace Service {

namespace {

const char* const kNotANumber = "Введите число.";

bool blank(const std::string& text) { return text.find_first_not_of(" \t") == std::string::npos; }

// The pieces between the list's separators; a separator at the very end
// closes the last piece and opens none.
std::vector<std::string> listPieces(const std::string& text)
{
    std::vector<std::string> pieces;
    std::string piece;
    for (char c : text) {
        if (c == ';' || c == ',') {
            pieces.push_back(piece);
            piece.clear();
        } else {
            piece += c;
        }
    }
    if (pieces.empty() || !blank(piece))
        pieces.push_back(piece);
    return pieces;
}

std::string boundText(double value)
{
    std::string text = numberToString(value + 0.0, 2);
    while (!text.empty() && text.back() == '0')
        text.pop_back();
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    return text == "-0" ? "0" : text;
}

}  // namespace

std::optional<double> readTypedNumber(const std::string& text, bool signedAllowed)
{
    if (std::optional<double> value = readNumberText(text, signedAllowed))
        return value;
    // The reader refuses a number that overflows a double. The same text with
    // every digit 0 tells whether it was one.
    std::string zeros = text;
    std::replace_if(zeros.begin(), zeros.end(), [](unsigned char c) { return std::isdigit(c) != 0; }, '0');
    if (!readNumberText(zeros, signedAllowed))
        return std::nullopt;
    const bool negative = text.find('-') != std::string::npos;
    return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
}

bool NumberRange::holds(double value) const
{
    if (!(value >= min && value <= max))
        return false;
    return !whole || value == std::trunc(value);
}

std::string NumberRange::problem(const std::string& text) const
{
    const std::optional<double> value = readTypedNumber(text);
    if (!value)
        return noNumberMessage();
    if (!holds(*value))
        return messageFor(*value);
    return {};
}

std::optional<double> NumberRange::read(const std::string& text) const
{
    if (!problem(text).empty())
        return std::nullopt;
    // Adding zero turns a negative zero into the zero the user meant.
    return *readTypedNumber(text) + 0.0;
}

std::string NumberRange::message() const
{
    return "Введите число от " + boundText(min) + " до " + boundText(max) + ".";
}

std::string NumberRange::messageFor(double value) const
{
    if (whole && value >= min && value <= max && value != std::trunc(value))
        return wholeMessage();
    return message();
}

bool NumberRange::bounded() const
{
    // The ends of the default range are the extremes of a double, which no
    // typed text below an overflow reaches.
    return min > std::numeric_limits<double>::lowest() && max < std::numeric_limits<double>::max();
}

std::string NumberRange::noNumberMessage() const
{
    if (!bounded())
        return kNotANumber;
    return whole ? wholeMessage() : message();
}

std::string NumberRange::wholeMessage() const
{
    return "Введите целое число от " + boundText(min) + " до " + boundText(max) + ".";
}

std::string numberListProblem(const std::string& text, const NumberRange& each)
{
    if (blank(text))
        return {};
    for (const std::string& piece : listPieces(text)) {
        const std::string problem = each.problem(piece);
        if (!problem.empty())
            return problem;
    }
    return {};
}

std::optional<std::vector<double>> readNumberList(const std::string& text, const NumberRange& each)
{
    if (!numberListProblem(text, each).empty())
        return std::nullopt;
    std::vector<double> numbers;
    if (blank(text))
        return numbers;
    for (const std::string& piece : listPieces(text))
        numbers.push_back(*each.read(piece));
    return numbers;
}

}  // namespace Service
}  // namespace View2D
