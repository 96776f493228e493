#pragma once
// The fonts every text of the program is printed and drawn with, and the
// advances it is set at: the PDF embeds these faces, the screen draws their
// outlines, and every layout measures with their numbers, so a text takes
// on paper and on screen the room it was given.
//
// A style's main face is the one fontconfig serves for its family, weight
// and slant ("Arial" is served by Liberation Sans, whose metrics match); a
// family with no TrueType face of its own is printed in "Arial" of that
// weight and slant. A character the main face has no glyph for is printed in
// the fallback family's face (DejaVu Sans) of the same weight and slant, and
// one neither has prints as the replacement mark "�" (or "?" where no face
// has that). The PDF states every glyph's advance in whole thousandths of the
// font size, cut as the PDF library cuts them; these are the advances used
// everywhere.
#include <array>
#include <string>
#include <vector>

#include "view2d/framework/text_style.h"

namespace Text {

enum class PageFace { kMain = 0, kFallback = 1 };

// A piece of one line printed in one face, in UTF-8.
struct FaceRun {
    PageFace face = PageFace::kMain;
    std::string text;
};

class PageFonts {
public:
    // A font file and the face inside it.
    struct FontFile {
        std::string path;  // empty when there is none
        int index = 0;
    };

    // The faces of the style's family, weight and slant (its height and its
    // underline and strike-out flags do not matter), read once and kept for
    // the program's run: installed font files do not change while it runs.
    // Without a readable main face every character counts 0.6 of the size
    // wide, the old estimate, so that layouts still work where no font is
    // installed (no PDF can be written there).
    static const PageFonts& forStyle(const TextStyle& style);
    // The regular "Arial".
    static const PageFonts& standard();

    // The faces of the given files; an empty or unreadable fallback leaves
    // only the main face. Only TrueType-outline faces count: the PDF library
    // embeds nothing else.
    PageFonts(const FontFile& main, const FontFile& fallback);

    bool hasFace(PageFace face) const { return faces_[index(face)].loaded; }
    const FontFile& file(PageFace face) const { return faces_[index(face)].file; }

    // The line cut into runs of one face each, with what is printed in place
    // of a character no face has (and a blank for a control character).
    std::vector<FaceRun> runs(const std::string& line) const;
    // The face and the character printed for a character of a text.
    void resolve(char32_t code, PageFace& face, char32_t& printed) const;
    // How a line prints, read once: its advance and the ascent and descent
    // as advance(), ascent() and descent() give them.
    struct LineMeasure {
        double advance = 0.0, ascent = 0.0, descent = 0.0;
    };
    LineMeasure measure(const std::string& line) const;
    // How wide the line prints, in font sizes.
    double advance(const std::string& line) const;
    // How far a printed character (as resolve gives it) moves the pen, in
    // font sizes.
    double advance(PageFace face, char32_t printed) const;
    // The main face's ascent and descent (positive), in font sizes, or the
    // larger of both faces' when the line uses the fallback face too.
    double ascent(const std::string& line) const;
    double descent(const std::string& line) const;

private:
    static constexpr std::size_t kPlane = 0x10000;  // the PDF's codes are 16 bits
    static constexpr unsigned short kNoGlyph = 0xFFFF;
    struct Face {
        FontFile file;
        bool loaded = false;
        double ascent = 0.905, descent = 0.212;
        // Advances in thousandths of the size by code point; kNoGlyph where
        // the face has no glyph.
        std::vector<unsigned short> widths;
        bool has(char32_t code) const { return code < widths.size() && widths[code] != kNoGlyph; }
    };
    static std::size_t index(PageFace face) { return static_cast<std::size_t>(face); }
    static bool load(const FontFile& file, Face& face);
    // The shared table behind forStyle.
    static const PageFonts& read(const std::string& family, bool bold, bool italic);

    std::array<Face, 2> faces_;
    char32_t replacement_ = U'?';
    PageFace replacementFace_ = PageFace::kMain;
};

}  // namespace Text
