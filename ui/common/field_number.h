#pragma once
// How every dialog field turns its text into a number, and the one range
// check that refuses a bad entry with the program's own wording.
#include <string>

namespace gui {

// The number a dialog field holds: "." and "," both separate the decimals;
// text that is no number reads as 0, as the C library's conversion gives.
// Only the leading number counts: "12abc" reads 12.
double fieldNumber(const std::string& text);
// Whether the text is a number at all (blanks around it allowed).
bool isFieldNumber(const std::string& text);
// The leading whole number of the text, 0 without one ("12abc" reads 12).
int fieldInteger(const std::string& text);

// A field that must hold a number from min to max. The check shows
// "Введите число." for text that is no number and "Введите число от A до B."
// for one outside the range; the caller keeps its dialog open and puts the
// focus back on the field.
class RangeValidator {
public:
    RangeValidator(double min, double max, bool whole = false) : min_(min), max_(max), whole_(whole) {}

    // True and the value when the text is accepted; otherwise the message
    // has been shown and value is untouched.
    bool check(const std::string& text, double& value) const;
    // The message for the text, empty when it is accepted.
    std::string problem(const std::string& text) const;

    double min() const { return min_; }
    double max() const { return max_; }

private:
    double min_;
    double max_;
    bool whole_;
};

}  // namespace gui
