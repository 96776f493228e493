#pragma once

#include <optional>
#include <string>

#include "geometry/values/number_range.h"

// A one-line question for a name or a single value.
class InputBox {
public:
    // Shows `caption` as the title and *value in the edit box. On OK the
    // edited text (also an empty one) is written to *value and true returned;
    // on any other end *value keeps what it held. A null value is refused.
    static bool ask(std::string caption, std::string* value);
    // The same for a value that must be a number (the one reading of every
    // number field: blanks, a sign where signedAllowed, digits with one "."
    // or ","). Any other answer gets "Введите число." and the box again,
    // holding that answer, until a number or a cancel; only a number is
    // written to *value.
    static bool askNumber(std::string caption, std::string* value, bool signedAllowed = true);
    // The number itself, which must also lie in the range: a number outside
    // it gets the range's message ("Введите число от A до B.") and the box
    // again, as text that is no number does. None when cancelled.
    static std::optional<double> askNumber(std::string caption, const std::string& initial,
                                           const View2D::Service::NumberRange& range);
};
