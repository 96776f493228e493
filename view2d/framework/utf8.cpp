/*
 * Converts between UTF-8 bytes and code points. decodeUtf8 walks a text with nextCodePoint, which
 * reads the length from the lead byte, gathers the continuation bytes and then checks the finished
 * value. Every step moves on by at least one byte, so decoding ends on any input. appendUtf8 goes
 * the other way and picks the length from the size of the code.
 */
#include "view2d/framework/utf8.h"

namespace Text {

namespace {

constexpr char32_t kReplacement = U'?';

bool isContinuation(unsigned char byte) { return (byte & 0xC0u) == 0x80u; }

// The length of the sequence that starts with the byte and the bits it carries,
// or 0 for a byte that starts none.
int sequenceLength(unsigned char lead, char32_t* bits)
{
    if (lead < 0x80u) {
        *bits = lead;
        return 1;
    }
    if ((lead & 0xE0u) == 0xC0u) {
        *bits = lead & 0x1Fu;
        return 2;
    }
    if ((lead & 0xF0u) == 0xE0u) {
        *bits = lead & 0x0Fu;
        return 3;
    }
    if ((lead & 0xF8u) == 0xF0u) {
        *bits = lead & 0x07u;
        return 4;
    }
    // Left here are the continuation bytes 0x80 to 0xBF and the bytes from 0xF8 up; bits stays
    // unwritten.
    return 0;
}

bool isWellFormed(char32_t code, int length)
{
    // Indexed by length: the smallest code that needs that many bytes. C0 AF carries 0x2F, which
    // is below 0x80, so it is refused.
    static const char32_t kSmallest[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kSmallest[length])
        return false;  // overlong
    if (code >= 0xD800 && code <= 0xDFFF)
        return false;  // surrogate
    return code <= 0x10FFFF;
}

}  // namespace

char32_t nextCodePoint(const std::string& text, std::size_t& at)
{
    const std::size_t size = text.size();
    char32_t code = 0;
    const int length = sequenceLength(static_cast<unsigned char>(text[at]), &code);
    // Must come before the loop, which reads up to length - 1 bytes ahead without a bounds check
    // of its own.
    bool good = length > 0 && at + static_cast<std::size_t>(length) <= size;
    for (int k = 1; good && k < length; ++k) {
        const unsigned char byte = static_cast<unsigned char>(text[at + static_cast<std::size_t>(k)]);
        good = isContinuation(byte);
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        code = (code << 6) | (byte & 0x3Fu);
    }
    if (good && isWellFormed(code, length)) {
        at += static_cast<std::size_t>(length);
        return code;
    }
    // Steps over one byte, not the whole announced length, so a good character after a broken lead
    // survives: C3 41 gives '?' and then 'A'.
    ++at;
    return kReplacement;
}

std::vector<char32_t> decodeUtf8(const std::string& text)
{
    std::vector<char32_t> codes;
    // No text has more codes than bytes, so the vector does not grow again.
    codes.reserve(text.size());
    for (std::size_t at = 0; at < text.size();)
        codes.push_back(nextCodePoint(text, at));
    return codes;
}

void appendUtf8(std::string& out, char32_t code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

}  // namespace Text
