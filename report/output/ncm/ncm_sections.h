#pragma once
// The sections of the job file of the timber-processing machine: an INI-like
// text, one "key=value" per line, German keys. The writers take the caller's
// narrow stream (code page 1251 text) and change none of its settings;
// numbers are written with a decimal point whatever its locale.
#include <ostream>
#include <string>

namespace logic_model {
namespace ncm {

// The machine's controller reads DOS text: every line ends in CR LF.
constexpr const char* kLineEnd = "\r\n";

// A number as a plain text stream writes it by default: up to six
// significant digits, no trailing zeros, no point for whole values.
std::string plainNumber(double value);

// "[Format0]" with the order (UTF-8 texts, written in code page 1251) and the
// fixed waste and saw settings; 12 lines and a blank one.
void writeHeader(std::string orderName, std::string orderInfo, std::ostream& out);
// The header the machine accepts without order information.
void writeShortHeader(std::string orderName, std::ostream& out);
// One "[Stange]" stock section; 13 lines and a blank one.
void writeStock(int number, double height, double width, double length, std::ostream& out);

}  // namespace ncm
}  // namespace logic_model
