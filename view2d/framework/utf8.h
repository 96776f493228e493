#pragma once
// Texts are UTF-8 inside the program, and some come from project files: the
// decoder must survive any byte sequence.
#include <string>
#include <vector>

namespace Text {

// The code points of the text. A byte that does not start a well-formed
// sequence (stray continuation bytes, overlong forms, surrogates, values above
// U+10FFFF, a sequence cut short by the end) becomes one '?' and decoding
// goes on with the next byte; nothing past the end is ever read.
std::vector<char32_t> decodeUtf8(const std::string& text);

// The code point that starts at byte `at` of the text, by the same rules,
// with `at` moved past it; for reading a text without a vector of its code
// points (every text of a page is measured, some many times). `at` must lie
// before the end.
char32_t nextCodePoint(const std::string& text, std::size_t& at);

// The code point's UTF-8 bytes appended to the text.
void appendUtf8(std::string& out, char32_t code);

}  // namespace Text
