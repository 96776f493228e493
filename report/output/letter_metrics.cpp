/*
 * Narrows the estimated frame of a label to the ink of its letters, read from the outlines of the
 * page fonts through FreeType. letterFrame starts from printedTextFrame, moves a pen along each
 * line by the page's own faces and advances, and gathers the ink boxes it passes. ink supplies
 * those boxes as fractions of the font size and keeps them in glyphs_, so later calls for the same
 * face and character need no loading. If the main face is unavailable, the estimated frame stands.
 */
#include "report/output/letter_metrics.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>
#include <string>

#include "view2d/framework/utf8.h"

namespace report_output {

// The page faces opened for their outlines; a face that cannot be read
// stays null and its characters print no ink we could measure.
struct LetterMetrics::Faces {
    FT_Library library = nullptr;
    std::array<FT_Face, 2> faces{nullptr, nullptr};

    Faces()
    {
        // A failed start leaves the library and both faces null, which the destructor and ink test
        // for.
        if (FT_Init_FreeType(&library) != 0) {
            library = nullptr;
            return;
        }
        const PageFonts& fonts = PageFonts::standard();
        for (const PageFace face : {PageFace::kMain, PageFace::kFallback}) {
            const PageFonts::FontFile& file = fonts.file(face);
            FT_Face opened = nullptr;
            if (fonts.hasFace(face) && FT_New_Face(library, file.path.c_str(), file.index, &opened) == 0)
                faces[static_cast<std::size_t>(face)] = opened;
        }
    }
    ~Faces()
    {
        // Faces are closed before the library: FT_Done_FreeType also destroys the faces still open
        // in it, and closing one afterwards would touch freed memory.
        for (FT_Face face : faces)
            if (face)
                FT_Done_Face(face);
        if (library)
            FT_Done_FreeType(library);
    }
    // A copy would hold the same FreeType handles and release them a second time.
    Faces(const Faces&) = delete;
    Faces& operator=(const Faces&) = delete;
};

LetterMetrics::LetterMetrics() : faces_(std::make_unique<Faces>()) {}

LetterMetrics::~LetterMetrics() = default;

const LetterMetrics::Ink& LetterMetrics::ink(PageFace face, char32_t code)
{
    const auto key = std::make_pair(static_cast<int>(face), code);
    const auto known = glyphs_.find(key);
    if (known != glyphs_.end())
        return known->second;
    // A character that cannot be loaded keeps the default Ink and is stored as well, so the failed
    // load is not repeated.
    Ink g;
    FT_Face ft = faces_->faces[static_cast<std::size_t>(face)];
    if (ft && ft->units_per_EM > 0 && FT_Load_Char(ft, code, FT_LOAD_NO_SCALE | FT_LOAD_NO_BITMAP) == 0) {
        const FT_Glyph_Metrics& m = ft->glyph->metrics;
        const double em = static_cast<double>(ft->units_per_EM);
        g.any = m.width > 0 && m.height > 0;
        // FT_LOAD_NO_SCALE leaves the metrics in font units, and dividing by the em makes them fit
        // any text size. With 2048 units per em, a bearing of 512 and a width of 1024 give left
        // 0.25 and right 0.75.
        g.left = static_cast<double>(m.horiBearingX) / em;
        g.right = static_cast<double>(m.horiBearingX + m.width) / em;
        g.top = static_cast<double>(m.horiBearingY) / em;
        g.bottom = static_cast<double>(m.horiBearingY - m.height) / em;
    }
    return glyphs_.emplace(key, g).first->second;
}

bool LetterMetrics::letterFrame(const View2D::Label2D& label, PrintedTextFrame& frame)
{
    if (!printedTextFrame(label, frame))
        return false;
    const PageFonts& fonts = PageFonts::standard();
    // This still succeeds, with the frame that printedTextFrame estimated.
    if (!fonts.hasFace(PageFace::kMain) || !faces_->faces[0])
        return true;
    const LabelMetrics m = measureLabel(label);
    // Each line's ink along its baseline from the first line's start, the
    // lines `leading` apart downwards, every character where the page sets
    // it: in its face, after the advances the page gives those before it.
    double left = 0.0, right = 0.0, bottom = 0.0, top = 0.0;
    bool inked = false;
    for (std::size_t i = 0; i < m.lines.size(); ++i) {
        const double baseline = -m.leading * static_cast<double>(i);
        double pen = 0.0;
        for (const FaceRun& run : fonts.runs(m.lines[i]))
            for (const char32_t code : Text::decodeUtf8(run.text)) {
                std::string character;
                Text::appendUtf8(character, code);
                const Ink& g = ink(run.face, code);
                if (g.any) {
                    const double l = pen + m.size * g.left, r = pen + m.size * g.right;
                    const double b = baseline + m.size * g.bottom, t = baseline + m.size * g.top;
                    left = inked ? std::min(left, l) : l;
                    right = inked ? std::max(right, r) : r;
                    bottom = inked ? std::min(bottom, b) : b;
                    top = inked ? std::max(top, t) : t;
                    inked = true;
                }
                // The pen moves on for characters without ink too, so a blank parts its neighbours
                // but does not stretch the frame itself.
                pen += m.size * fonts.advance(character);
            }
    }
    // A text of blanks alone counts as printing nothing, although frame already holds the estimate
    // by now.
    if (!inked)
        return false;
    // The origin slides along the slanted baseline to the first ink: left 2 and right 100 move it
    // by 2 and give width 98. low and high need no such shift, since they are measured across the
    // baseline.
    frame.x += left * frame.cosA;
    frame.y += left * frame.sinA;
    frame.width = right - left;
    frame.low = bottom;
    frame.high = top;
    return true;
}

}  // namespace report_output
