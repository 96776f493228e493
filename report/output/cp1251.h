#pragma once
// The 8-bit Cyrillic code page of the PDF font: texts are UTF-8 inside the
// program and become CP1251 only where they are written.
#include <string>

namespace report_output {

// Each character outside CP1251, and each malformed byte, becomes "?".
std::string utf8ToCp1251(const std::string& text);
// The number of characters (code points) of a UTF-8 text.
std::size_t characterCount(const std::string& text);

}  // namespace report_output
