#pragma once

#include <string>

// A one-line question for a name or a single value.
class InputBox {
public:
    // Shows `caption` as the title and *value in the edit box. On OK the
    // edited text (also an empty one) is written to *value and true returned;
    // on any other end *value keeps what it held. A null value is refused.
    static bool ask(std::string caption, std::string* value);
};
