#pragma once
// Where a label's letters print: the ink of their glyphs in the style's faces
// (page_fonts.h), each character in the face and at the advance the page
// prints it with, placed as the page files place the text (label_metrics.h).
// A line opened behind a text stops short of what the reader sees, not of
// the font's spare room above and below the letters.
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "view2d/framework/label_2d.h"
#include "view2d/framework/text/label_metrics.h"
#include "view2d/framework/text/page_fonts.h"

namespace Text {

class LetterMetrics {
public:
    LetterMetrics();
    ~LetterMetrics();
    LetterMetrics(const LetterMetrics&) = delete;
    LetterMetrics& operator=(const LetterMetrics&) = delete;

    // The calling thread's own: every page of a layout asks for the same few
    // faces and glyphs, read once per thread rather than once per page.
    static LetterMetrics& ofThisThread();

    // The label's letters in the text's own frame (printedTextFrame): the
    // frame's start moved along the baseline to where the first ink is,
    // `width` the ink's length, `low` and `high` its lowest and highest
    // point about the first baseline. False for a text that prints no ink
    // (empty or blanks only). Without the style's main face the frame is the
    // font's printed one.
    bool letterFrame(const View2D::Label2D& label, PrintedTextFrame& frame);

private:
    // A glyph's ink from the pen on the baseline, in font sizes; none for a
    // blank.
    struct Ink {
        bool any = false;
        double left = 0.0, right = 0.0, bottom = 0.0, top = 0.0;
    };
    // The glyphs of one font file measured so far.
    using Glyphs = std::map<char32_t, Ink>;
    // Font files in the order of their paths, then their face indices: looked
    // up for every run of every label, without a key made for each look.
    struct FileOrder {
        bool operator()(const PageFonts::FontFile& a, const PageFonts::FontFile& b) const
        {
            const int byPath = a.path.compare(b.path);
            return byPath != 0 ? byPath < 0 : a.index < b.index;
        }
    };
    Glyphs& glyphsOf(const PageFonts::FontFile& file);
    const Ink& ink(const PageFonts::FontFile& file, Glyphs& glyphs, char32_t code);

    struct Faces;
    std::unique_ptr<Faces> faces_;
    std::map<PageFonts::FontFile, Glyphs, FileOrder> glyphs_;
};

}  // namespace Text
