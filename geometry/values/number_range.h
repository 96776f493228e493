#pragma once
// The values a typed number may take, and the program's answer when a text
// is no number or a number outside them. Every place that reads a number the
// user typed reads it through readNumberText and then one such range, so a
// text is either taken whole or refused with a message, never read in part.
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace View2D {
namespace Service {

// The number a text holds by readNumberText; a number too long for a double
// reads as an infinity of its sign, so it is still a number, one that lies
// beyond every range.
std::optional<double> readTypedNumber(const std::string& text, bool signedAllowed = true);

struct NumberRange {
    double min = std::numeric_limits<double>::lowest();
    double max = std::numeric_limits<double>::max();
    // Only whole numbers: a fraction is outside the range.
    bool whole = false;

    bool holds(double value) const;
    // The answer to a text that is no number (see noNumberMessage), "Введите
    // число от A до B." for a number outside the range, "Введите целое число от
    // A до B." for a fraction between the ends of a whole range; empty when the
    // text is taken.
    std::string problem(const std::string& text) const;
    // The number of a text the range takes (a typed "-0" is 0); none else.
    std::optional<double> read(const std::string& text) const;
    // "Введите число от A до B.": the bounds with the decimals they need,
    // two at most.
    std::string message() const;
    // "Введите целое число от A до B."
    std::string wholeMessage() const;
    // The answer to a number the range does not hold: a fraction between the
    // ends of a whole range is told that a whole number is asked, since the
    // plain message would read as if it lay outside them.
    std::string messageFor(double value) const;
    // Whether both ends are numbers a user could type: the default range
    // takes every number and has none.
    bool bounded() const;
    // The answer to a text that is no number: a range with ends names them,
    // so the user learns at once what the field takes ("Введите число от A до
    // B.", "Введите целое число от A до B." for whole numbers); "Введите
    // число." without ends.
    std::string noNumberMessage() const;
};

// A typed list of numbers such as the courses that end each row sheet,
// "10;20,30": the numbers stand between ';' and ',' (the list's separators,
// so no decimal comma inside it), each with blanks around it allowed and one
// separator after the last. An empty text is the empty list. A piece that is
// empty, no number or outside the range refuses the whole text, with the
// message the range gives that piece.
std::string numberListProblem(const std::string& text, const NumberRange& each);
std::optional<std::vector<double>> readNumberList(const std::string& text, const NumberRange& each);

}  // namespace Service
}  // namespace View2D
