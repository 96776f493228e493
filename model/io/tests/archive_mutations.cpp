/*
 * Turns a saved archive into a damaged one through one to three random edits that suit its format.
 * The format is told from the opening bytes; XML is then edited by elements and attributes, text
 * by tokens, and binary by runs of bytes. Every edit first measures the text as it stands, because
 * positions found before an edit no longer fit after it. All randomness comes from the caller's
 * generator, so a failing case can be repeated from the same archive and generator state.
 */
#include "archive_mutations.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstdint>
#include <vector>

namespace archive_test {

namespace {

// A half-open range of offsets, so end minus begin is its length. It holds offsets and no text,
// and is stale once an edit before it changes the length.
struct Span {
    std::size_t begin;
    std::size_t end;  // one past the last character
};

// Uniform from 0 to n - 1. For n = 0 it returns 0, since n - 1 would wrap to the largest size;
// that 0 is not a usable index.
std::size_t below(std::mt19937& random, std::size_t n) {
    return n == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
}

// The list must not be empty. The result refers into the list and is valid only as long as the
// list is.
template <class T>
const T& anyOf(const std::vector<T>& items, std::mt19937& random) {
    return items[below(random, items.size())];
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The number at a position, kept well inside the range its neighbours are computed in.
long long numberAt(const std::string& text, std::size_t at) {
    // numberNear computes value * 1000 + 7: at this limit that is about 10^18, which still fits a
    // long long (about 9.2 * 10^18). strtoll itself stops at the type's limits for longer digit
    // runs, and those are then cut to this one.
    constexpr long long kLimit = 1000000000000000LL;
    return std::max(-kLimit, std::min(kLimit, std::strtoll(text.c_str() + at, nullptr, 10)));
}

std::vector<Span> digitRuns(const std::string& text) {
    std::vector<Span> runs;
    for (std::size_t i = 0; i < text.size();) {
        if (!isDigit(text[i])) {
            ++i;
            continue;
        }
        const std::size_t from = i;
        while (i < text.size() && isDigit(text[i])) {
            ++i;
        }
        runs.push_back({from, i});
    }
    return runs;
}

// Values a count or an id may be turned into: the next ones, far ones and the
// limits of the reader's integer types.
std::string numberNear(long long value, const std::vector<long long>& others, std::mt19937& random) {
    const long long choices[] = {value + 1,
                                 value - 1,
                                 value + 2 + static_cast<long long>(below(random, 5)),
                                 value * 1000 + 7,
                                 0,
                                 -1,
                                 -2,
                                 32767,
                                 65535,
                                 2147483647LL,
                                 4294967295LL,
                                 1000000000000LL,
                                 others.empty() ? 0 : anyOf(others, random)};
    // One more outcome than the array has entries. The extra one is the largest unsigned 64-bit
    // value, which a long long cannot hold and which is therefore returned as text.
    const std::size_t pick = below(random, std::size(choices) + 1);
    if (pick == std::size(choices)) {
        return "18446744073709551615";
    }
    return std::to_string(choices[pick]);
}

// Elements below the archive's root, attributes inside start tags.
struct XmlLayout {
    std::vector<Span> elements;
    std::vector<Span> attributes;  // from the blank before the name to the closing quote
    std::vector<Span> idValues;    // the number inside class and object id attributes
    std::vector<Span> counts;      // the text of <count> elements
};

// Scans from one '<' to the next and keeps the starts of the open tags on a stack; an end tag
// closes the latest one. Names are not compared, so text already damaged by an earlier edit still
// gives a layout. In "<a><b/></a>" the element b is recorded as 3 to 7, and a, as the root, is
// left out.
XmlLayout xmlLayout(const std::string& text) {
    XmlLayout layout;
    std::vector<std::size_t> open;
    for (std::size_t at = text.find('<'); at != std::string::npos; at = text.find('<', at + 1)) {
        const std::size_t end = text.find('>', at);
        // A tag that is cut off ends the scan, and what was found up to there is kept.
        if (end == std::string::npos || at + 1 >= text.size()) {
            break;
        }
        const char next = text[at + 1];
        if (next == '?' || next == '!') {
            continue;
        }
        if (next == '/') {
            if (!open.empty()) {
                // With one entry left, the tag being closed is the root. It is not recorded, so no
                // edit removes or repeats the whole content at once.
                if (open.size() > 1) {
                    layout.elements.push_back({open.back(), end + 1});
                }
                open.pop_back();
            }
            continue;
        }
        for (std::size_t eq = text.find("=\"", at); eq != std::string::npos && eq < end;
             eq = text.find("=\"", eq + 2)) {
            const std::size_t name = text.rfind(' ', eq);
            const std::size_t close = text.find('"', eq + 2);
            // The name starts at the last blank before the equals sign. A blank before the tag's
            // own start, or a closing quote beyond its end, means that this is no attribute of the
            // tag.
            if (name == std::string::npos || name < at || close == std::string::npos || close > end) {
                break;
            }
            layout.attributes.push_back({name, close + 1});
            // Matches by the end of the name, so class_id and object_id are found as well as their
            // _reference forms. The test for 9 keeps the subtraction from wrapping near the start
            // of the text.
            if (text.compare(eq - 2, 2, "id") == 0 || (eq >= 9 && text.compare(eq - 9, 9, "reference") == 0)) {
                std::size_t from = eq + 2;
                // Boost writes object ids with a leading underscore: for "_3" the span covers just
                // the 3, and the changed id keeps its form.
                if (text[from] == '_') {
                    ++from;
                }
                layout.idValues.push_back({from, close});
            }
        }
        if (text.compare(at, 7, "<count>") == 0) {
            const std::size_t valueEnd = text.find('<', at + 7);
            if (valueEnd != std::string::npos) {
                layout.counts.push_back({at + 7, valueEnd});
            }
        }
        // A self-closing tag is complete by itself. On the stack it would wait for an end tag that
        // does not come and would shift the pairing of all the tags around it.
        if (text[end - 1] == '/') {
            layout.elements.push_back({at, end + 1});
        } else {
            open.push_back(at);
        }
    }
    return layout;
}

std::vector<long long> valuesIn(const std::string& text, const std::vector<Span>& spans) {
    std::vector<long long> values;
    for (const Span& s : spans) {
        values.push_back(numberAt(text, s.begin));
    }
    return values;
}

void replaceSpan(std::string& text, const Span& span, const std::string& with) {
    text.replace(span.begin, span.end - span.begin, with);
}

// Overwrites up to three digits in place. The length stays the same, so the runs found at the
// start hold for every pass; a digit may also be replaced by itself.
void changeDigits(std::string& text, std::mt19937& random) {
    const std::vector<Span> runs = digitRuns(text);
    if (runs.empty()) {
        return;
    }
    for (std::size_t n = 1 + below(random, 3); n > 0; --n) {
        const Span& run = anyOf(runs, random);
        text[run.begin + below(random, run.end - run.begin)] = static_cast<char>('0' + below(random, 10));
    }
}

void damageBytes(std::string& text, std::mt19937& random) {
    if (text.empty()) {
        return;
    }
    // Half of the draws cut the text to a shorter length, possibly to nothing. The others
    // overwrite three bytes and keep the length.
    if (random() % 2 == 0) {
        text.resize(below(random, text.size()));
        return;
    }
    for (int i = 0; i < 3; ++i) {
        text[below(random, text.size())] = static_cast<char>(random() & 0xff);
    }
}

// Makes one edit out of nine equally likely kinds. When the layout has nothing of the drawn kind,
// the text stays as it is. The layout is used for a single edit only.
void mutateXmlOnce(std::string& text, std::mt19937& random) {
    const XmlLayout layout = xmlLayout(text);
    switch (below(random, 9)) {
        case 0:
            changeDigits(text, random);
            return;
        case 1:
            if (!layout.attributes.empty()) {
                replaceSpan(text, anyOf(layout.attributes, random), "");
            }
            return;
        case 2:
            if (!layout.attributes.empty()) {
                const Span& a = anyOf(layout.attributes, random);
                // The span begins with the blank before the name, so the copy is separated from
                // the original and the tag stays well formed apart from the doubled name.
                text.insert(a.end, text.substr(a.begin, a.end - a.begin));
            }
            return;
        case 3:
            if (!layout.idValues.empty()) {
                const Span& id = anyOf(layout.idValues, random);
                const long long value = numberAt(text, id.begin);
                // The other ids of the archive are offered too, so an id can come to name a
                // different class or object that does exist.
                replaceSpan(text, id, numberNear(value, valuesIn(text, layout.idValues), random));
            }
            return;
        case 4:
            if (!layout.elements.empty()) {
                replaceSpan(text, anyOf(layout.elements, random), "");
            }
            return;
        case 5:
            if (!layout.elements.empty()) {
                const Span& e = anyOf(layout.elements, random);
                text.insert(e.end, text.substr(e.begin, e.end - e.begin));
            }
            return;
        case 6:
            if (layout.elements.size() > 1) {
                const Span& e = anyOf(layout.elements, random);
                const std::string moved = text.substr(e.begin, e.end - e.begin);
                const Span& target = anyOf(layout.elements, random);
                // The target may not lie inside the element being moved, nor be that element: the
                // copy would land within the very text that is cut out afterwards.
                if (target.begin >= e.begin && target.begin < e.end) {
                    return;
                }
                // Insert first where the target stands, then cut the original.
                text.insert(target.begin, moved);
                // Inserting in front of the original pushes it back by the inserted length. An
                // element at 50 to 60 moved to 20 then stands at 60, and is cut there; moved to 80
                // it still stands at 50.
                const std::size_t from = target.begin < e.begin ? e.begin + moved.size() : e.begin;
                text.erase(from, moved.size());
            }
            return;
        case 7:
            if (!layout.counts.empty()) {
                const Span& c = anyOf(layout.counts, random);
                const long long value = numberAt(text, c.begin);
                replaceSpan(text, c, numberNear(value, {}, random));
            }
            return;
        default:
            damageBytes(text, random);
            return;
    }
}

std::vector<Span> tokens(const std::string& text) {
    std::vector<Span> found;
    for (std::size_t i = 0; i < text.size();) {
        // isspace is undefined for negative values, which a plain char can have for bytes above
        // 127, hence the cast.
        if (std::isspace(static_cast<unsigned char>(text[i]))) {
            ++i;
            continue;
        }
        const std::size_t from = i;
        while (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i]))) {
            ++i;
        }
        found.push_back({from, i});
    }
    return found;
}

// Accepts an optional minus and at least one digit. "-" alone and "1.5" are refused, so the edits
// of ids and counts pass over fractional values.
bool isInteger(const std::string& text, const Span& s) {
    std::size_t i = s.begin;
    if (i < s.end && text[i] == '-') {
        ++i;
    }
    if (i == s.end) {
        return false;
    }
    for (; i < s.end; ++i) {
        if (!isDigit(text[i])) {
            return false;
        }
    }
    return true;
}

void mutateTextOnce(std::string& text, std::mt19937& random) {
    const std::vector<Span> all = tokens(text);
    // Too few tokens to remove or move runs of them, so the bytes are damaged instead.
    if (all.size() < 4) {
        damageBytes(text, random);
        return;
    }
    std::vector<Span> integers;
    for (const Span& t : all) {
        if (isInteger(text, t)) {
            integers.push_back(t);
        }
    }
    // A run of tokens with the blank after it.
    const auto run = [&](std::size_t maxLength) {
        // The run is cut at the last token: with 10 tokens, first = 8 and a draw of 4, last
        // becomes 9 and not 12, and the span then reaches to the end of the text.
        const std::size_t first = below(random, all.size());
        const std::size_t last = std::min(all.size() - 1, first + below(random, maxLength));
        const std::size_t end = last + 1 < all.size() ? all[last + 1].begin : text.size();
        return Span{all[first].begin, end};
    };
    switch (below(random, 7)) {
        case 0:
            changeDigits(text, random);
            return;
        case 1:
            replaceSpan(text, run(5), "");
            return;
        case 2: {
            const Span r = run(10);
            text.insert(r.end, text.substr(r.begin, r.end - r.begin));
            return;
        }
        case 3:  // an id or a small number turned into a neighbour or another one of the file
            if (!integers.empty()) {
                const Span& t = anyOf(integers, random);
                const long long value = numberAt(text, t.begin);
                const long long other = numberAt(text, anyOf(integers, random).begin);
                const long long choices[] = {value + 1, value - 1, other, -1};
                replaceSpan(text, t, std::to_string(choices[below(random, 4)]));
            }
            return;
        case 4: {
            const Span r = run(30);
            const std::string moved = text.substr(r.begin, r.end - r.begin);
            const std::size_t target = anyOf(all, random).begin;
            // As with XML elements, a run cannot be moved into itself; the text is left unchanged
            // for this draw.
            if (target >= r.begin && target < r.end) {
                return;
            }
            text.insert(target, moved);
            text.erase(target < r.begin ? r.begin + moved.size() : r.begin, moved.size());
            return;
        }
        case 5:
            if (!integers.empty()) {
                const Span& t = anyOf(integers, random);
                const long long value = numberAt(text, t.begin);
                replaceSpan(text, t, numberNear(value, {}, random));
            }
            return;
        default:
            damageBytes(text, random);
            return;
    }
}

// The binary archive stores numbers as they lie in memory: counts, lengths
// and ids are runs of 1, 2, 4 or 8 bytes anywhere. Such a run is overwritten
// with a value near its own or at a limit, bytes are flipped, and runs are
// removed, repeated or cut off, past the header (whose damage only refuses).
void mutateBinaryOnce(std::string& bytes, std::mt19937& random) {
    constexpr std::size_t kHeader = 21;
    // More than 8 bytes must follow the header, so that a place can be drawn at all and the widest
    // number fits behind it. With 40 bytes the place lies between 21 and 31, and 8 bytes from 31
    // end at 38. Earlier removals can bring an archive below this, and it is then left as it is.
    if (bytes.size() <= kHeader + 8) {
        return;
    }
    const std::size_t body = bytes.size() - kHeader;
    const std::size_t at = kHeader + below(random, body - 8);
    switch (below(random, 6)) {
        case 0: {  // a number of some width turned into another
            // Shifting by 0 to 3 gives the widths 1, 2, 4 and 8.
            const std::size_t width = std::size_t{1} << below(random, 4);
            std::uint64_t value = 0;
            for (std::size_t i = 0; i < width; ++i) {
                // The lowest byte comes first: 0x10 0x27 reads as 0x2710, which is 10000. The cast
                // keeps bytes above 127 from being extended with sign bits.
                value |= std::uint64_t{static_cast<unsigned char>(bytes[at + i])} << (8 * i);
            }
            const std::uint64_t choices[] = {value + 1, value - 1, value + 2 + below(random, 5), value * 1000 + 7,
                                             0, ~std::uint64_t{0}, 0x7fffffffu, 0x80000000u, 0xffffffffu};
            value = choices[below(random, sizeof choices / sizeof choices[0])];
            for (std::size_t i = 0; i < width; ++i) {
                // Only the lowest bytes that fit the width are written back, so 0xffffffff becomes
                // 0xffff in a two-byte number.
                bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xff);
            }
            break;
        }
        case 1:  // a byte flipped
            // Exactly one bit changes, so the byte differs from before for certain.
            bytes[at] = static_cast<char>(bytes[at] ^ (1 << below(random, 8)));
            break;
        case 2:  // a run removed
            // The length is limited to what is left behind the place, so a run near the end is
            // shorter than 64.
            bytes.erase(at, 1 + below(random, std::min<std::size_t>(64, bytes.size() - at)));
            break;
        case 3: {  // a run repeated
            const std::size_t length = 1 + below(random, std::min<std::size_t>(64, bytes.size() - at));
            bytes.insert(at, bytes.substr(at, length));
            break;
        }
        case 4:  // the end cut off
            // The place lies behind the header, so the header survives the cut and the reader gets
            // as far as the body.
            bytes.resize(at);
            break;
        default: {  // a run moved elsewhere
            const std::size_t length = 1 + below(random, std::min<std::size_t>(32, bytes.size() - at));
            const std::string run = bytes.substr(at, length);
            bytes.erase(at, length);
            // The new place is drawn after the removal, from the shortened length, and can be the
            // very end or the old place again.
            bytes.insert(kHeader + below(random, bytes.size() - kHeader), run);
            break;
        }
    }
}

}  // namespace

std::string mutateArchive(const std::string& archive, std::mt19937& random) {
    std::string text = archive;
    // The format is settled before the first edit. An edit may destroy the opening bytes, and the
    // following ones should still be of the same kind.
    const bool xml = text.compare(0, 5, "<?xml") == 0;
    // The hex escape ends at 89 because T is no hex digit, so four characters are compared.
    const bool binary = text.compare(0, 4, "\x89TVB") == 0;
    // Each pass works on the result of the one before. The outcome can still equal the input,
    // since some draws change nothing.
    for (std::size_t n = 1 + below(random, 3); n > 0; --n) {
        if (xml) {
            mutateXmlOnce(text, random);
        } else if (binary) {
            mutateBinaryOnce(text, random);
        } else {
            mutateTextOnce(text, random);
        }
    }
    return text;
}

}  // namespace archive_test
