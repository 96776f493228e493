#pragma once
// How every dialog field turns its text into a number, and the one range
// check that refuses a bad entry with the program's own wording.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace gui {

// What the program answers to a field that holds no number.
extern const char* const kNotANumber;  // "Введите число."

// One number field of a dialog, as its model lists it: the label the user
// reads beside it, whether a minus may lead it, and whether an empty field
// has a meaning of its own (then an empty text passes the check).
struct NumberField {
    std::string name;
    bool signedAllowed = true;
    bool emptyAllowed = false;
    // The field's text where the model keeps it; null where the dialog hands
    // the text to the model only with its OK.
    std::string* text = nullptr;
    // A disabled field takes no typing now and is not checked.
    bool enabled = true;
};

// The one reading of a typed number: blanks around it, a sign where the
// field allows one, digits with one "." or ",", nothing else.
std::optional<double> readFieldNumber(const std::string& text, bool signedAllowed = true);
// Whether the field takes the text (an empty one only where it means something).
bool fieldTakes(const NumberField& field, const std::string& text);

// The check every dialog's OK runs before its own range checks: the index
// of the first text its field refuses, after "Введите число." has been
// shown, or -1 when every field holds a number. texts[i] belongs to fields[i];
// a field whose text is missing there is read from its own text pointer.
// Disabled fields are passed over.
int refuseNonNumbers(const std::vector<NumberField>& fields, const std::vector<std::string>& texts = {});

// The fields of a dialog that keeps its texts in one array, under these names.
template <std::size_t N>
std::vector<NumberField> arrayNumberFields(std::array<std::string, N>& texts, const std::array<const char*, N>& names,
                                           bool signedAllowed = true) {
    std::vector<NumberField> fields;
    for (std::size_t i = 0; i < N; ++i)
        fields.push_back({names[i], signedAllowed, false, &texts[i]});
    return fields;
}

// The number a field holds once the check above has passed it; for a live
// readout of a text still being typed, text that is no number reads as 0
// and only a leading number counts ("12abc" reads 12).
double fieldNumber(const std::string& text);
// Whether the text is a number at all, by the one reading above.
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
