/*
 * Measures the box that the inked parts of a label's glyphs fill, in page units about its first
 * baseline. letterFrame starts from the frame label_metrics gives, walks the lines run by run and
 * narrows that frame to the ink found. Glyph boxes come from FreeType in font sizes and are cached
 * per font file and character, so one entry serves labels of any size. The caches grow without a
 * lock, so an instance belongs to one thread at a time.
 */
#include "view2d/framework/text/letter_metrics.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <string>

#include "view2d/framework/utf8.h"

namespace Text {

// The font files opened for their outlines as the labels need them; a file
// that cannot be read stays null and its characters print no ink we could
// measure.
struct LetterMetrics::Faces {
    FT_Library library = nullptr;
    std::map<PageFonts::FontFile, FT_Face, FileOrder> byFile;

    Faces()
    {
        if (FT_Init_FreeType(&library) != 0)
            library = nullptr;
    }
    ~Faces()
    {
        // Faces go before the library, since FT_Done_FreeType frees the faces still open and
        // closing one after that would touch freed memory.
        for (const auto& entry : byFile)
            if (entry.second)
                FT_Done_Face(entry.second);
        if (library)
            FT_Done_FreeType(library);
    }
    Faces(const Faces&) = delete;
    Faces& operator=(const Faces&) = delete;

    FT_Face face(const PageFonts::FontFile& file)
    {
        const auto known = byFile.find(file);
        if (known != byFile.end())
            return known->second;
        FT_Face opened = nullptr;
        if (!library || file.path.empty() || FT_New_Face(library, file.path.c_str(), file.index, &opened) != 0)
            opened = nullptr;
        // A failed open is stored as null too, so a bad file is tried once and not for every
        // glyph.
        byFile.emplace(file, opened);
        return opened;
    }
};

LetterMetrics::LetterMetrics() : faces_(std::make_unique<Faces>()) {}

LetterMetrics& LetterMetrics::ofThisThread()
{
    thread_local LetterMetrics metrics;
    return metrics;
}

// Defined here, where Faces is complete, as unique_ptr needs to delete it.
LetterMetrics::~LetterMetrics() = default;

LetterMetrics::Glyphs& LetterMetrics::glyphsOf(const PageFonts::FontFile& file) { return glyphs_[file]; }

const LetterMetrics::Ink& LetterMetrics::ink(const PageFonts::FontFile& file, Glyphs& glyphs, char32_t code)
{
    const auto known = glyphs.find(code);
    if (known != glyphs.end())
        return known->second;
    Ink g;
    FT_Face ft = faces_->face(file);
    // Unscaled loading gives font units, hence the division by the em; a glyph that fails to load
    // is cached as inkless.
    if (ft && ft->units_per_EM > 0 && FT_Load_Char(ft, code, FT_LOAD_NO_SCALE | FT_LOAD_NO_BITMAP) == 0) {
        const FT_Glyph_Metrics& m = ft->glyph->metrics;
        const double em = static_cast<double>(ft->units_per_EM);
        g.any = m.width > 0 && m.height > 0;
        g.left = static_cast<double>(m.horiBearingX) / em;
        g.right = static_cast<double>(m.horiBearingX + m.width) / em;
        g.top = static_cast<double>(m.horiBearingY) / em;
        // Negative below the baseline: bearing 1000, height 1400 and em 2000 give -0.2.
        g.bottom = static_cast<double>(m.horiBearingY - m.height) / em;
    }
    return glyphs.emplace(code, g).first->second;
}

bool LetterMetrics::letterFrame(const View2D::Label2D& label, PrintedTextFrame& frame)
{
    if (label.getText().empty())
        return false;
    const LabelMetrics m = measureLabel(label);
    frame = printedTextFrame(m);
    const PageFonts& fonts = PageFonts::forStyle(label.getTextStyle());
    if (!fonts.hasFace(PageFace::kMain) || !faces_->face(fonts.file(PageFace::kMain)))
        return true;
    // Each line's ink along its baseline from the first line's start, the
    // lines `leading` apart downwards, every character where the page sets
    // it: in its face, after the advances the page gives those before it.
    double left = 0.0, right = 0.0, bottom = 0.0, top = 0.0;
    bool inked = false;
    for (std::size_t i = 0; i < m.lines.size(); ++i) {
        const double baseline = -m.leading * static_cast<double>(i);
        double pen = 0.0;
        for (const FaceRun& run : fonts.runs(m.lines[i])) {
            const PageFonts::FontFile& file = fonts.file(run.face);
            Glyphs& glyphs = glyphsOf(file);
            for (std::size_t at = 0; at < run.text.size();) {
                const char32_t code = nextCodePoint(run.text, at);
                const Ink& g = ink(file, glyphs, code);
                if (g.any) {
                    const double l = pen + m.size * g.left, r = pen + m.size * g.right;
                    const double b = baseline + m.size * g.bottom, t = baseline + m.size * g.top;
                    // The first inked glyph sets the box outright; starting from the zeros would
                    // stretch it to the origin.
                    left = inked ? std::min(left, l) : l;
                    right = inked ? std::max(right, r) : r;
                    bottom = inked ? std::min(bottom, b) : b;
                    top = inked ? std::max(top, t) : t;
                    inked = true;
                }
                // Blanks move the pen too, though they add no ink.
                pen += m.size * fonts.advance(run.face, code);
            }
        }
    }
    if (!inked)
        return false;
    // The shift follows the text's direction: at 90 degrees, a left of 2 raises y by 2 and leaves
    // x.
    frame.x += left * frame.cosA;
    frame.y += left * frame.sinA;
    frame.width = right - left;
    frame.low = bottom;
    frame.high = top;
    return true;
}

}  // namespace Text
