#pragma once
// Code page 1251 at the edges of the file formats that need 8-bit text (DXF
// drawings, CNC job files). Inside, text is UTF-8.
#include <string>

namespace logic_model {
namespace report {

// Every character outside code page 1251, and every malformed UTF-8
// sequence, becomes "?".
std::string utf8ToCp1251(const std::string& text);

// As a DXF drawing of code page 1251 writes a text: the characters outside
// the code page as the format's escapes "\U+XXXX" (four upper-case hex
// digits), so that they read back as typed; a character beyond the 16 bits
// those hold as the replacement character's escape "\U+FFFD", a control
// character (which would end the file's line) as a blank, and a malformed
// byte as "?".
std::string utf8ToCp1251Escaped(const std::string& text);

// The number of characters of a UTF-8 text (a malformed byte counts as one).
std::size_t utf8Length(const std::string& text);

}  // namespace report
}  // namespace logic_model
