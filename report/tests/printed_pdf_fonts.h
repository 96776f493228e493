#pragma once
// The fonts of a PDF file made plain by qpdf (--qdf), as the content streams
// use them: for each page, its fonts by resource name, each with how its
// codes are read from a shown string, what they advance, and which
// characters they stand for. Two kinds are read: the Type0 fonts of the
// program's Unicode pages (Identity-H, two bytes a code, /W widths and a
// ToUnicode map) and simple fonts (one byte a code, /Widths), which the
// program's older pages wrote in code page 1251 without a map.
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace printed_pdf {

struct PdfFont {
    std::string name;  // its /BaseFont, "/HPDFAB+LiberationSans-Bold,Bold"
    bool twoByteCodes = false;
    std::map<unsigned, double> widths;  // thousandths of the size, by code
    double defaultWidth = 0.0;
    // The ToUnicode map: single codes, UTF-8, and ranges of codes whose
    // characters count up from the first one's code point.
    std::map<unsigned, std::string> characters;
    struct Range {
        unsigned low = 0, high = 0, first = 0;
    };
    std::vector<Range> ranges;
    double ascent = 0.905, descent = 0.212, capHeight = 0.716;  // in sizes, descent positive

    std::vector<unsigned> codes(const std::string& shown) const;
    double width(unsigned code) const;
    // The character a code stands for: the map's, else code page 1251 for a
    // one-byte code, else the code read as a code point.
    std::string character(unsigned code) const;
};

using PageFontTable = std::map<std::string, std::shared_ptr<const PdfFont>>;  // by resource name, "/F1"

// The fonts of every page, pages in order ("%% Page n" of the plain file).
std::vector<PageFontTable> readPageFonts(const std::string& plainPdf);

// The bytes between "stream" and "endstream" after `from`.
std::string streamAfter(const std::string& pdf, std::size_t from);

}  // namespace printed_pdf
