/*
 * Turns UTF-8 text into single bytes of code page 1251, or counts its characters. The three public
 * functions share one loop: decode reads a character at the index and moves it on, and the caller
 * then writes a byte, a blank, an escape or a question mark, or just counts. Because decode moves
 * the index even when it fails, the loops end on any input.
 */
#include "report/output/cp1251.h"

#include <cstdint>
#include <cstdio>

namespace logic_model {
namespace report {

namespace {

// Code points of the bytes 0x80..0xBF; 0 where the code page has no character.
const std::uint16_t kUpperHalf[64] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0000, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
};

// ASCII maps to itself and U+0410..U+044F to 0xC0..0xFF by offset; the rest is searched in the
// table, so U+20AC at index 8 gives 0x88. The table's 0 entry can't match, as code 0 has already
// returned.
char toCp1251(std::uint32_t code)
{
    if (code < 0x80)
        return static_cast<char>(code);
    if (code >= 0x0410 && code <= 0x044F)
        return static_cast<char>(0xC0 + (code - 0x0410));
    for (int i = 0; i < 64; ++i)
        if (kUpperHalf[i] == code)
            return static_cast<char>(0x80 + i);
    return '?';
}

// Decodes one character at i and moves past it; false for a malformed
// sequence, past which i moves by one byte.
bool decode(const std::string& text, std::size_t& i, std::uint32_t& code)
{
    // For E2 82 AC the lead leaves 2, the next byte makes it 0x82 and the last 0x20AC. The caller
    // must keep i below the text's size.
    unsigned char lead = static_cast<unsigned char>(text[i]);
    int extra = 0;
    if (lead < 0x80) {
        code = lead;
    } else if ((lead & 0xE0) == 0xC0) {
        code = lead & 0x1F;
        extra = 1;
    } else if ((lead & 0xF0) == 0xE0) {
        code = lead & 0x0F;
        extra = 2;
    } else if ((lead & 0xF8) == 0xF0) {
        code = lead & 0x07;
        extra = 3;
    } else {
        ++i;
        return false;
    }
    // i + extra is the sequence's last byte, so a text cut off inside a character fails here
    // before anything past its end is read.
    if (i + extra >= text.size()) {
        ++i;
        return false;
    }
    for (int k = 1; k <= extra; ++k) {
        unsigned char next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80) {
            ++i;
            return false;
        }
        code = (code << 6) | (next & 0x3F);
    }
    // Overlong forms and surrogates are malformed.
    static const std::uint32_t kLeast[4] = {0, 0x80, 0x800, 0x10000};
    // C0 80 decodes to 0, below the 0x80 that two bytes must reach, and is refused.
    if (code < kLeast[extra] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) {
        ++i;
        return false;
    }
    i += extra + 1;
    return true;
}

}  // namespace

std::string utf8ToCp1251(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        std::uint32_t code = 0;
        // A bad sequence can give several marks: E2 82 at the end of the text yields two, one per
        // byte.
        out.push_back(decode(text, i, code) ? toCp1251(code) : '?');
    }
    return out;
}

std::string utf8ToCp1251Escaped(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        std::uint32_t code = 0;
        if (!decode(text, i, code)) {
            out.push_back('?');
            continue;
        }
        if (code < 0x20 || code == 0x7F) {
            out.push_back(' ');
            continue;
        }
        const char byte = toCp1251(code);
        // A question mark from toCp1251 means "not in the code page" unless the text itself held
        // one, hence the second test.
        if (byte != '?' || code == '?') {
            out.push_back(byte);
            continue;
        }
        char escape[10];
        // The cap at 16 bits keeps the escape to seven characters and the closing zero, within the
        // buffer.
        std::snprintf(escape, sizeof escape, "\\U+%04X", static_cast<unsigned>(code > 0xFFFF ? 0xFFFD : code));
        out += escape;
    }
    return out;
}

std::size_t utf8Length(const std::string& text)
{
    std::size_t count = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        std::uint32_t code = 0;
        // The result is ignored on purpose: i moves on either way, and a failed byte counts too.
        decode(text, i, code);
        ++count;
    }
    return count;
}

}  // namespace report
}  // namespace logic_model
