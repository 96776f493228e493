/*
 * Finds each page's fonts in the text of a plain PDF and turns the codes of shown strings into
 * widths and characters. The text is first indexed by object number; from each page marker the
 * reader then follows resources, font dictionary, widths, descriptor and character map by
 * searching for keys. Fonts are held by shared pointers, so pages that name the same object share
 * one record. Whoever shows a string asks its font first for the codes, then for the width and
 * text of each code.
 */
#include "report/tests/printed_pdf_fonts.h"

#include <array>
#include <cctype>
#include <cstdlib>
#include <regex>

#include "report/output/cp1251.h"
#include "view2d/framework/utf8.h"

namespace printed_pdf {
namespace {

// Code page 1251 back to UTF-8, one text per byte.
const std::array<std::string, 256>& cp1251Characters()
{
    // Built by running the forward conversion on the code points below 0x2200, which takes in
    // U+2122, the highest character of code page 1251. Bytes that no code point converts to stay
    // empty texts. Being static, the table is computed on the first call only.
    static const std::array<std::string, 256> table = [] {
        std::array<std::string, 256> t;
        for (unsigned cp = 0; cp < 0x2200; ++cp) {
            std::string utf8;
            Text::appendUtf8(utf8, cp);
            const std::string byte = logic_model::report::utf8ToCp1251(utf8);
            // A question mark counts only for the question mark itself; a conversion that answers
            // ? for characters it lacks would otherwise overwrite that entry.
            if (byte.size() == 1 && (byte != "?" || cp == '?'))
                t[static_cast<unsigned char>(byte[0])] = utf8;
        }
        return t;
    }();
    return table;
}

// --- Objects of the plain file ---------------------------------------------

class PlainFile {
public:
    explicit PlainFile(const std::string& pdf) : pdf_(pdf)
    {
        // qpdf starts every object on a line of its own: "n 0 obj".
        const std::string tail = " 0 obj\n";
        for (std::size_t at = pdf.find(tail); at != std::string::npos; at = pdf.find(tail, at + 1)) {
            // Walks back over the digits to find the number: for 12 0 obj the start lands on the
            // 1. It must stand at the beginning of a line, so a match further along a line is not
            // taken for an object. The stored offset is the first byte after the header line.
            std::size_t start = at;
            while (start > 0 && std::isdigit(static_cast<unsigned char>(pdf[start - 1])))
                --start;
            if (start < at && (start == 0 || pdf[start - 1] == '\n'))
                offsets_[std::atoi(pdf.c_str() + start)] = at + tail.size();
        }
    }

    // The object's text up to "endobj" (a stream's dictionary and its data).
    std::string object(int id) const
    {
        // An unknown number gives empty text, in which the lookups below find nothing and use
        // their fallbacks.
        const auto it = offsets_.find(id);
        if (it == offsets_.end())
            return {};
        const std::size_t end = pdf_.find("\nendobj", it->second);
        return pdf_.substr(it->second, end == std::string::npos ? std::string::npos : end - it->second);
    }
    // The object's dictionary, without its stream.
    std::string dictionary(int id) const
    {
        const std::string text = object(id);
        return text.substr(0, text.find("\nstream\n"));
    }
    std::string stream(int id) const
    {
        const std::string text = object(id);
        const std::size_t at = text.find("\nstream\n");
        return at == std::string::npos ? std::string() : streamAfter(text, at);
    }
    // What a value stands for: the referred object's dictionary for "n 0 R".
    std::string resolve(const std::string& value) const
    {
        // Follows one reference only. A direct value gets the number 0 and comes back unchanged,
        // so callers can treat both spellings alike.
        const int id = reference(value);
        return id > 0 ? dictionary(id) : value;
    }
    static int reference(const std::string& value)
    {
        static const std::regex ref(R"(^\s*(\d+) 0 R)");
        std::smatch m;
        return std::regex_search(value, m, ref) ? std::stoi(m[1]) : 0;
    }

private:
    const std::string& pdf_;
    std::map<int, std::size_t> offsets_;
};

bool isDelimiter(char c) { return std::isspace(static_cast<unsigned char>(c)) || std::string("()<>[]{}/%").find(c) != std::string::npos; }

// The text of the value that follows the key (a name, "/W") in a
// dictionary's text: an array or dictionary with its brackets, a reference
// "n 0 R", or one token. Empty without the key.
std::string valueOf(const std::string& dict, const std::string& key)
{
    // A key counts only if a delimiter follows, so /W passes over /Widths and /WMode.
    std::size_t at = dict.find(key);
    while (at != std::string::npos && at + key.size() < dict.size() && !isDelimiter(dict[at + key.size()]))
        at = dict.find(key, at + 1);
    if (at == std::string::npos)
        return {};
    std::size_t i = at + key.size();
    while (i < dict.size() && std::isspace(static_cast<unsigned char>(dict[i])))
        ++i;
    if (i >= dict.size())
        return {};
    // Counts nesting from the bracket at i and cuts after the one that brings the depth back to 0:
    // for << /A << /B 1 >> >> it goes 1, 2, 1, 0. Unbalanced text gives the rest of the
    // dictionary.
    const auto balanced = [&](const std::string& open, const std::string& close) {
        int depth = 0;
        for (std::size_t k = i; k < dict.size(); ++k) {
            if (dict.compare(k, open.size(), open) == 0) {
                ++depth;
                k += open.size() - 1;
            } else if (dict.compare(k, close.size(), close) == 0) {
                k += close.size() - 1;
                if (--depth == 0)
                    return dict.substr(i, k + 1 - i);
            }
        }
        return dict.substr(i);
    };
    if (dict[i] == '[')
        return balanced("[", "]");
    if (dict.compare(i, 2, "<<") == 0)
        return balanced("<<", ">>");
    static const std::regex ref(R"(^(\d+) 0 R)");
    std::smatch m;
    // A reference has to be tried before the single token, or 12 0 R would come back as just 12. A
    // short slice is enough to recognise one.
    const std::string rest = dict.substr(i, 32);
    if (std::regex_search(rest, m, ref))
        return m[0];
    std::size_t end = i + 1;
    while (end < dict.size() && !isDelimiter(dict[end]))
        ++end;
    return dict.substr(i, end - i);
}

double numberOf(const std::string& dict, const std::string& key, double fallback)
{
    // The fallback stands in only for a missing key; a value that does not start with a number
    // reads as 0.
    const std::string value = valueOf(dict, key);
    return value.empty() ? fallback : std::strtod(value.c_str(), nullptr);
}

// The items of an array's text, "[ 1 [ 2 3 ] ]" -> "1", "[ 2 3 ]".
std::vector<std::string> itemsOf(const std::string& array)
{
    std::vector<std::string> items;
    std::size_t i = array.find('[');
    if (i == std::string::npos)
        return items;
    ++i;
    while (i < array.size()) {
        const char c = array[i];
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else if (c == ']') {
            break;
        } else if (c == '[') {
            const std::size_t end = array.find(']', i);
            items.push_back(array.substr(i, end == std::string::npos ? std::string::npos : end + 1 - i));
            i = end == std::string::npos ? array.size() : end + 1;
        } else {
            std::size_t end = i + 1;
            while (end < array.size() && !std::isspace(static_cast<unsigned char>(array[end])) && array[end] != '[' &&
                   array[end] != ']')
                ++end;
            items.push_back(array.substr(i, end - i));
            i = end;
        }
    }
    return items;
}

void readDescriptor(const std::string& descriptor, PdfFont& font)
{
    // Descriptor values are thousandths of the font size and become fractions of it, to be
    // multiplied by the size later: 905 at size 10 gives 9.05 points. /Descent is normally
    // negative, so its sign is turned to give a depth: -212 becomes 0.212.
    font.ascent = numberOf(descriptor, "/Ascent", 905.0) / 1000.0;
    font.descent = -numberOf(descriptor, "/Descent", -212.0) / 1000.0;
    font.capHeight = numberOf(descriptor, "/CapHeight", 716.0) / 1000.0;
}

// A CID font's /W: "c [w w ...]" gives widths from code c on, "c1 c2 w" one
// width to every code from c1 to c2.
void readCidWidths(const std::string& w, PdfFont& font)
{
    const std::vector<std::string> items = itemsOf(w);
    // Items are taken in groups of two or three, told apart by the second. For 3 [ 500 600 ] 10 12
    // 250, code 3 gets 500 and 4 gets 600, then 10, 11 and 12 get 250. An incomplete last group
    // ends the reading.
    for (std::size_t i = 0; i + 1 < items.size();) {
        const unsigned first = static_cast<unsigned>(std::strtoul(items[i].c_str(), nullptr, 10));
        if (items[i + 1].front() == '[') {
            unsigned code = first;
            for (const std::string& width : itemsOf(items[i + 1]))
                font.widths[code++] = std::strtod(width.c_str(), nullptr);
            i += 2;
        } else if (i + 2 < items.size()) {
            const unsigned last = static_cast<unsigned>(std::strtoul(items[i + 1].c_str(), nullptr, 10));
            const double width = std::strtod(items[i + 2].c_str(), nullptr);
            for (unsigned code = first; code <= last; ++code)
                font.widths[code] = width;
            i += 3;
        } else {
            break;
        }
    }
}

unsigned hexValue(const std::string& hex) { return static_cast<unsigned>(std::strtoul(hex.c_str(), nullptr, 16)); }

// UTF-16 (big-endian hex digits) to UTF-8.
std::string fromUtf16(const std::string& hex)
{
    std::string out;
    for (std::size_t i = 0; i + 4 <= hex.size(); i += 4) {
        unsigned unit = hexValue(hex.substr(i, 4));
        // Characters above U+FFFF take two units: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
        // 0x1F600. The extra step of 4 passes over the second unit.
        if (unit >= 0xD800 && unit < 0xDC00 && i + 8 <= hex.size()) {
            const unsigned low = hexValue(hex.substr(i + 4, 4));
            unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
            i += 4;
        }
        Text::appendUtf8(out, unit);
    }
    return out;
}

// A ToUnicode map's bfchar and bfrange entries (and the cidrange entries the
// PDF library once wrote there, read as ranges of code points).
void readToUnicode(const std::string& cmap, PdfFont& font)
{
    static const std::regex token(R"(<([0-9A-Fa-f]*)>|\[|\]|[A-Za-z]+|\d+)");
    std::vector<std::string> tokens;
    for (auto it = std::sregex_iterator(cmap.begin(), cmap.end(), token); it != std::sregex_iterator(); ++it)
        tokens.push_back(it->str());
    const auto hex = [](const std::string& t) { return t.size() >= 2 && t.front() == '<' ? t.substr(1, t.size() - 2) : t; };
    // The section being read, empty between sections, so that the entry counts before each begin
    // word and the words of the map's header fall through to the last branch.
    std::string section;
    for (std::size_t i = 0; i < tokens.size();) {
        const std::string& t = tokens[i];
        if (t == "beginbfchar" || t == "beginbfrange" || t == "begincidrange") {
            section = t;
            ++i;
        } else if (t.rfind("end", 0) == 0) {
            section.clear();
            ++i;
        } else if (section == "beginbfchar" && i + 1 < tokens.size()) {
            font.characters[hexValue(hex(t))] = fromUtf16(hex(tokens[i + 1]));
            i += 2;
        } else if ((section == "beginbfrange" || section == "begincidrange") && i + 2 < tokens.size()) {
            const unsigned low = hexValue(hex(t)), high = hexValue(hex(tokens[i + 1]));
            if (tokens[i + 2] == "[") {
                std::size_t k = i + 3;
                // With an array each code from low on gets its own element, and the closing
                // bracket ends the run, not high.
                for (unsigned code = low; k < tokens.size() && tokens[k] != "]"; ++code, ++k)
                    font.characters[code] = fromUtf16(hex(tokens[k]));
                i = k + 1;
                continue;
            }
            const std::string& target = tokens[i + 2];
            if (target.front() == '<' && hex(target).size() > 4) {
                // Several characters to a code (a ligature): the same for the whole range.
                for (unsigned code = low; code <= high && code >= low; ++code)
                    font.characters[code] = fromUtf16(hex(target));
            } else {
                const unsigned first =
                    target.front() == '<' ? hexValue(hex(target)) : static_cast<unsigned>(std::stoul(target));
                // Kept as a range and worked out on demand in character: low 0x10 with first 1040
                // makes code 0x12 the character 1042.
                font.ranges.push_back({low, high, first});
            }
            i += 3;
        } else {
            ++i;
        }
    }
}

PdfFont readFont(const PlainFile& file, const std::string& dict)
{
    PdfFont font;
    font.name = valueOf(dict, "/BaseFont");
    const std::string toUnicode = valueOf(dict, "/ToUnicode");
    if (!toUnicode.empty())
        readToUnicode(file.stream(PlainFile::reference(toUnicode)), font);
    if (valueOf(dict, "/Subtype") == "/Type0") {
        font.twoByteCodes = true;
        // The array may be direct or an object of its own; resolve covers both. Widths and
        // descriptor sit in the CID font it names, not in this dictionary, and without one the
        // fallbacks apply.
        const std::string descendants = file.resolve(valueOf(dict, "/DescendantFonts"));
        static const std::regex ref(R"((\d+) 0 R)");
        std::smatch m;
        const std::string cid = std::regex_search(descendants, m, ref) ? file.dictionary(std::stoi(m[1])) : "";
        font.defaultWidth = numberOf(cid, "/DW", 1000.0);
        readCidWidths(file.resolve(valueOf(cid, "/W")), font);
        readDescriptor(file.resolve(valueOf(cid, "/FontDescriptor")), font);
        return font;
    }
    // Widths are listed without codes and counted up from /FirstChar: with 32, the first item
    // belongs to 32 and the second to 33.
    unsigned code = static_cast<unsigned>(numberOf(dict, "/FirstChar", 0.0));
    for (const std::string& width : itemsOf(file.resolve(valueOf(dict, "/Widths"))))
        font.widths[code++] = std::strtod(width.c_str(), nullptr);
    readDescriptor(file.resolve(valueOf(dict, "/FontDescriptor")), font);
    return font;
}

}  // namespace

std::string streamAfter(const std::string& pdf, std::size_t from)
{
    // The search also matches the tail of endstream, so from must lie past any earlier stream and
    // before the keyword wanted. The 7 is the length of the keyword with its line break.
    const std::size_t begin = pdf.find("stream\n", from);
    if (begin == std::string::npos)
        return {};
    const std::size_t end = pdf.find("endstream", begin + 7);
    return pdf.substr(begin + 7, end == std::string::npos ? std::string::npos : end - begin - 7);
}

std::vector<unsigned> PdfFont::codes(const std::string& shown) const
{
    std::vector<unsigned> out;
    // Two bytes make a code, high byte first: 04 10 becomes 0x0410. A single byte left over is
    // dropped.
    if (twoByteCodes) {
        for (std::size_t i = 0; i + 1 < shown.size(); i += 2)
            out.push_back(static_cast<unsigned char>(shown[i]) << 8 | static_cast<unsigned char>(shown[i + 1]));
    } else {
        for (const char c : shown)
            out.push_back(static_cast<unsigned char>(c));
    }
    return out;
}

double PdfFont::width(unsigned code) const
{
    const auto it = widths.find(code);
    return it == widths.end() ? defaultWidth : it->second;
}

std::string PdfFont::character(unsigned code) const
{
    // Single entries win over ranges. Without either, a one-byte code is read through code page
    // 1251 and a two-byte code is taken as the Unicode value itself.
    if (const auto it = characters.find(code); it != characters.end())
        return it->second;
    for (const Range& range : ranges)
        if (code >= range.low && code <= range.high) {
            std::string out;
            Text::appendUtf8(out, range.first + (code - range.low));
            return out;
        }
    if (!twoByteCodes && code < 256)
        return cp1251Characters()[code];
    std::string out;
    Text::appendUtf8(out, code);
    return out;
}

std::vector<PageFontTable> readPageFonts(const std::string& plainPdf)
{
    const PlainFile file(plainPdf);
    std::map<int, std::shared_ptr<const PdfFont>> fonts;  // by object, read once for all pages
    std::vector<PageFontTable> pages;
    const std::string marker = "%% Page ";
    static const std::regex pageObject(R"((\d+) 0 obj\n)");
    for (std::size_t at = plainPdf.find(marker); at != std::string::npos; at = plainPdf.find(marker, at + 1)) {
        std::smatch m;
        const std::string after = plainPdf.substr(at, 200);
        if (!std::regex_search(after, m, pageObject))
            continue;
        const std::string page = file.dictionary(std::stoi(m[1]));
        const std::string resources = file.resolve(valueOf(page, "/Resources"));
        const std::string fontDict = file.resolve(valueOf(resources, "/Font"));
        // The captured name keeps its slash, because Tf looks it up in that form.
        static const std::regex entry(R"((/[^\s/<>\[\]()]+)\s+(\d+) 0 R)");
        PageFontTable table;
        for (auto it = std::sregex_iterator(fontDict.begin(), fontDict.end(), entry); it != std::sregex_iterator();
             ++it) {
            const int id = std::stoi((*it)[2]);
            if (!fonts.count(id))
                fonts[id] = std::make_shared<const PdfFont>(readFont(file, file.dictionary(id)));
            table[(*it)[1]] = fonts[id];
        }
        // Tables go in the order of the markers, and readContents finds a page's table by that
        // position.
        pages.push_back(std::move(table));
    }
    return pages;
}

}  // namespace printed_pdf
