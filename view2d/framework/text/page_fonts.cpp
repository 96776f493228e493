#include "view2d/framework/text/page_fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <tuple>

#include "view2d/framework/font_file.h"
#include "view2d/framework/utf8.h"

namespace Text {
namespace {

// Where no font can be read: the width every character was once estimated at.
constexpr double kEstimatedAdvance = 0.6;
constexpr char32_t kReplacementMark = 0xFFFD;

struct LibraryDeleter {
    void operator()(FT_Library library) const { FT_Done_FreeType(library); }
};
struct FaceDeleter {
    void operator()(FT_Face face) const { FT_Done_Face(face); }
};

bool isControl(char32_t code) { return code < 0x20 || (code >= 0x7F && code < 0xA0); }

// Thousandths of the size, cut towards zero, as the PDF states them.
int thousandths(long fontUnits, unsigned unitsPerEm) { return static_cast<int>(fontUnits * 1000 / static_cast<long>(unitsPerEm)); }

// A family fontconfig serves with no TrueType outlines of its own (a
// Type 1 or CFF face) is printed in the program's own family instead.
constexpr const char* kProgramFamily = "Arial";

const std::string& programFamily()
{
    static const std::string family = kProgramFamily;
    return family;
}

PageFonts::FontFile fileOf(const std::string& family, bool bold, bool italic)
{
    const FontFile found = findFontFile(family, bold, italic);
    return {found.path, found.index};
}

}  // namespace

const PageFonts& PageFonts::forStyle(const TextStyle& style)
{
    const bool bold = style.bold != 0, italic = style.italic != 0;
    const std::string& family = style.face.empty() ? programFamily() : style.face;
    // Every text of every page and every screen is measured with these, from
    // every thread that lays out a page. Each thread keeps the few styles it
    // has asked for, so the shared table's lock is taken once per thread and
    // style, never for each text measured.
    struct Seen {
        std::string family;
        bool bold, italic;
        const PageFonts* fonts;
    };
    thread_local std::vector<Seen> seen;
    for (const Seen& known : seen)
        if (known.bold == bold && known.italic == italic && known.family == family)
            return *known.fonts;
    const PageFonts& fonts = read(family, bold, italic);
    seen.push_back({family, bold, italic, &fonts});
    return fonts;
}

const PageFonts& PageFonts::read(const std::string& family, bool bold, bool italic)
{
    // The faces are read once per family, weight and slant, under the lock,
    // and never change or move afterwards.
    using Key = std::tuple<std::string, bool, bool>;
    static std::mutex guard;
    static std::map<Key, std::unique_ptr<PageFonts>> known;
    const std::lock_guard<std::mutex> lock(guard);
    std::unique_ptr<PageFonts>& fonts = known[Key(family, bold, italic)];
    if (!fonts) {
        const FontFile fallback = fileOf(fallbackFamily(), bold, italic);
        fonts = std::make_unique<PageFonts>(fileOf(family, bold, italic), fallback);
        if (!fonts->hasFace(PageFace::kMain) && family != kProgramFamily)
            fonts = std::make_unique<PageFonts>(fileOf(kProgramFamily, bold, italic), fallback);
    }
    return *fonts;
}

const PageFonts& PageFonts::standard() { return forStyle(TextStyle()); }

PageFonts::PageFonts(const FontFile& main, const FontFile& fallback)
{
    load(main, faces_[index(PageFace::kMain)]);
    if (fallback.path != main.path || fallback.index != main.index)
        load(fallback, faces_[index(PageFace::kFallback)]);
    // The mark for a character no face has: the replacement character where
    // a face draws it, else a question mark.
    for (const PageFace face : {PageFace::kMain, PageFace::kFallback})
        if (faces_[index(face)].loaded && faces_[index(face)].has(kReplacementMark)) {
            replacement_ = kReplacementMark;
            replacementFace_ = face;
            break;
        }
}

bool PageFonts::load(const FontFile& file, Face& face)
{
    face.file = file;
    if (file.path.empty())
        return false;
    FT_Library rawLibrary = nullptr;
    if (FT_Init_FreeType(&rawLibrary) != 0)
        return false;
    std::unique_ptr<FT_LibraryRec_, LibraryDeleter> library(rawLibrary);
    FT_Face rawFace = nullptr;
    if (FT_New_Face(library.get(), file.path.c_str(), file.index, &rawFace) != 0)
        return false;
    std::unique_ptr<FT_FaceRec_, FaceDeleter> ft(rawFace);
    // The PDF library embeds TrueType outlines only.
    FT_ULong glyfLength = 0;
    if (!FT_IS_SFNT(ft.get()) || FT_Load_Sfnt_Table(ft.get(), TTAG_glyf, 0, nullptr, &glyfLength) != 0 ||
        glyfLength == 0 || ft->units_per_EM == 0 || FT_Select_Charmap(ft.get(), FT_ENCODING_UNICODE) != 0)
        return false;
    const auto* hhea = static_cast<const TT_HoriHeader*>(FT_Get_Sfnt_Table(ft.get(), FT_SFNT_HHEA));
    if (!hhea)
        return false;
    const unsigned em = ft->units_per_EM;
    face.ascent = thousandths(hhea->Ascender, em) / 1000.0;
    face.descent = -thousandths(hhea->Descender, em) / 1000.0;
    face.widths.assign(kPlane, kNoGlyph);
    FT_UInt glyph = 0;
    for (FT_ULong code = FT_Get_First_Char(ft.get(), &glyph); glyph != 0; code = FT_Get_Next_Char(ft.get(), code, &glyph)) {
        if (code >= kPlane)
            break;
        FT_Fixed advance = 0;
        if (FT_Get_Advance(ft.get(), glyph, FT_LOAD_NO_SCALE, &advance) != 0)
            continue;
        face.widths[code] = static_cast<unsigned short>(std::clamp(thousandths(advance, em), 0, kNoGlyph - 1));
    }
    face.loaded = true;
    return true;
}

void PageFonts::resolve(char32_t code, PageFace& face, char32_t& printed) const
{
    if (isControl(code))
        code = U' ';
    for (const PageFace candidate : {PageFace::kMain, PageFace::kFallback})
        if (faces_[index(candidate)].loaded && faces_[index(candidate)].has(code)) {
            face = candidate;
            printed = code;
            return;
        }
    face = replacementFace_;
    printed = replacement_;
}

std::vector<FaceRun> PageFonts::runs(const std::string& line) const
{
    std::vector<FaceRun> out;
    for (std::size_t at = 0; at < line.size();) {
        const char32_t code = nextCodePoint(line, at);
        PageFace face = PageFace::kMain;
        char32_t printed = code;
        resolve(code, face, printed);
        if (out.empty() || out.back().face != face)
            out.push_back({face, {}});
        appendUtf8(out.back().text, printed);
    }
    return out;
}

PageFonts::LineMeasure PageFonts::measure(const std::string& line) const
{
    int total = 0;
    bool fallback = false;
    std::size_t characters = 0;
    for (std::size_t at = 0; at < line.size(); ++characters) {
        const char32_t code = nextCodePoint(line, at);
        PageFace face = PageFace::kMain;
        char32_t printed = code;
        resolve(code, face, printed);
        fallback = fallback || face == PageFace::kFallback;
        const Face& f = faces_[index(face)];
        total += f.has(printed) ? f.widths[printed] : 0;
    }
    LineMeasure m;
    m.advance = hasFace(PageFace::kMain) ? total / 1000.0 : kEstimatedAdvance * static_cast<double>(characters);
    const Face& main = faces_[index(PageFace::kMain)];
    const Face& second = faces_[index(PageFace::kFallback)];
    fallback = fallback && hasFace(PageFace::kFallback);
    m.ascent = fallback ? std::max(main.ascent, second.ascent) : main.ascent;
    m.descent = fallback ? std::max(main.descent, second.descent) : main.descent;
    return m;
}

double PageFonts::advance(const std::string& line) const { return measure(line).advance; }

double PageFonts::advance(PageFace face, char32_t printed) const
{
    if (!hasFace(PageFace::kMain))
        return kEstimatedAdvance;
    const Face& f = faces_[index(face)];
    return f.has(printed) ? f.widths[printed] / 1000.0 : 0.0;
}

double PageFonts::ascent(const std::string& line) const { return measure(line).ascent; }

double PageFonts::descent(const std::string& line) const { return measure(line).descent; }

}  // namespace Text
