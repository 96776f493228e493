#pragma once
// How every dialog field turns its text into a number and checks it against
// the numbers the field can hold, refusing a bad entry with the program's
// own wording.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "geometry/values/number_range.h"

namespace gui {

// The one reading of a typed number: blanks around it, a sign where the
// field allows one, digits with one "." or ",", nothing else. A number too
// long for a double reads as an infinity of its sign, so it is still a
// number, one that lies beyond every range.
std::optional<double> readFieldNumber(const std::string& text, bool signedAllowed = true);
// Whether the text is a number at all, by the reading above.
bool isFieldNumber(const std::string& text);

// The numbers a field takes: from min to max, both ends taken; a whole range
// takes whole numbers only. The kernel's range below the toolkit layers
// words and judges alike; this one adds the dialogs' message box.
class NumberRange {
public:
    NumberRange(double min, double max, bool whole = false) : min_(min), max_(max), whole_(whole) {}

    double min() const { return min_; }
    double max() const { return max_; }
    bool whole() const { return whole_; }
    bool holds(double value) const;
    // The same numbers told from another origin: both ends moved by amount.
    NumberRange shiftedBy(double amount) const { return NumberRange(min_ + amount, max_ + amount, whole_); }
    // The same numbers as the kernel's range, for the readers below the
    // dialogs (a typed list of numbers).
    View2D::Service::NumberRange kernel() const { return {min_, max_, whole_}; }
    // "Введите число от A до B."
    std::string message() const;
    // The answer to a number outside: "Введите целое число от A до B." for a
    // fraction between the ends of a whole range, else message().
    std::string messageFor(double value) const { return kernel().messageFor(value); }

    // The message for the text (the range's, for a text that is no number
    // too), empty when the text is taken.
    std::string problem(const std::string& text) const;
    // True and the value when the text is taken; otherwise the message has
    // been shown and value is untouched.
    bool check(const std::string& text, double& value) const;

private:
    double min_;
    double max_;
    bool whole_;
};
// The name callers of the range check knew it by.
using RangeValidator = NumberRange;

// Where a dialog's own description names no range, these are the numbers a
// house can have, in millimetres.
namespace house {
// A building site reaches a kilometre from the drawing's origin.
constexpr double kSite = 1000000.0;
// No part of a log house is 100 m long.
constexpr double kLargestSize = 99999.0;
// No house has a thousand courses, steps or plans.
constexpr int kLargestCount = 999;
// A coordinate, an offset or a level on the site.
NumberRange coordinate(bool whole = false);
// A size or a length: above 0.
NumberRange size(bool whole = false);
// A size where 0 means none (a chamfer, a rounding radius, an allowance).
NumberRange sizeOrNone(bool whole = false);
// A course of a wall, counted from 0 at the foundation.
NumberRange courseNumber();
// A count from its least value.
NumberRange count(int least, int most = kLargestCount);
}  // namespace house

// One number field of a dialog, as its model lists it: the label the user
// reads beside it, the numbers it takes, and whether an empty field has a
// meaning of its own (then an empty text passes the check).
struct NumberField {
    NumberField(std::string label, NumberRange numbers, std::string* fieldText = nullptr, bool isEnabled = true)
        : name(std::move(label)), range(numbers), text(fieldText), enabled(isEnabled) {}

    std::string name;
    NumberRange range;
    // The field's text where the model keeps it; null where the dialog hands
    // the text to the model only with its OK.
    std::string* text = nullptr;
    // A disabled field (one that takes no typing now, or one that only
    // follows what another field was typed) is not checked.
    bool enabled = true;
    bool emptyAllowed = false;
    // The dialog's own answers, where its description gives them: to a
    // number below the range, and to any other number outside it (below it
    // when there is no answer of its own, or above it). Otherwise the
    // range's message. A fraction between the ends of a whole range is
    // always told that a whole number is asked.
    std::string belowMessage;
    std::string outsideMessage;

    NumberField& allowEmpty() {
        emptyAllowed = true;
        return *this;
    }
    NumberField& answering(std::string below, std::string outside) {
        belowMessage = std::move(below);
        outsideMessage = std::move(outside);
        return *this;
    }

    // The message for the text, empty when the field takes it.
    std::string refusal(const std::string& typed) const;
    // The number when the field takes the text and it is not an allowed
    // blank; a minus zero reads as 0.
    std::optional<double> value(const std::string& typed) const;
    std::optional<double> value() const { return text ? value(*text) : std::nullopt; }
};

// The check every dialog's OK runs before anything changes: the index of the
// first text its field refuses, after the field's message has been shown, or
// -1 when every field takes its text. texts[i] belongs to fields[i]; a field
// whose text is missing there is read from its own text pointer. Disabled
// fields are passed over.
int refuseBadNumbers(const std::vector<NumberField>& fields, const std::vector<std::string>& texts = {});

// What a dialog's OK reads once every field takes its text: the numbers in
// field order, or nothing when a field refused its text, whose message has
// been shown and whose index is then in badField. texts as for
// refuseBadNumbers.
template <std::size_t N>
std::optional<std::array<double, N>> acceptedNumbers(const std::vector<NumberField>& fields, int& badField,
                                                     const std::vector<std::string>& texts = {}) {
    badField = refuseBadNumbers(fields, texts);
    if (badField >= 0)
        return std::nullopt;
    std::array<double, N> values{};
    for (std::size_t i = 0; i < N && i < fields.size(); ++i)
        values[i] = (i < texts.size() ? fields[i].value(texts[i]) : fields[i].value()).value_or(0.0);
    return values;
}

// The fields of a dialog that keeps its texts in one array, under these names
// and ranges.
template <std::size_t N>
std::vector<NumberField> arrayNumberFields(std::array<std::string, N>& texts, const std::array<const char*, N>& names,
                                           const std::array<NumberRange, N>& ranges) {
    std::vector<NumberField> fields;
    for (std::size_t i = 0; i < N; ++i)
        fields.emplace_back(names[i], ranges[i], &texts[i]);
    return fields;
}

}  // namespace gui
