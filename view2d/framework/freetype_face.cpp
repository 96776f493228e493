/*
 * Reads glyphs from a font file through FreeType, either as coverage bitmaps at a pixel height or
 * as polygon contours measured in ems. Opening makes a library instance and loads one scalable
 * face into it; both glyph methods use that face and need it loaded. The bitmap path sets a size
 * on the face and remembers it between calls, while the outline path works in unscaled font units
 * and flattens curves with callbacks that FreeType calls for each piece of the outline.
 */
#include "view2d/framework/freetype_face.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>

#include "view2d/framework/font_file.h"

namespace Text {

namespace {

using math::geometry2D::Point;
using Contour = std::vector<Point>;

// Curves become chords of about a twentieth of an em at most: finer than a
// window-system outline font's chordal deviation, still a few dozen
// triangles per letter.
constexpr double kChordLengthEm = 0.05;
constexpr int kMaxChordsPerCurve = 12;

// Collects the outline in font units. FreeType hands each callback only the new points, so pen
// keeps the end of the previous piece as the start of the next. Returning 0 tells FreeType to go
// on.
struct Flattener {
    std::vector<Contour> contours;
    Point pen;
    double chordLength = 1.0;

    static Flattener& of(void* user) { return *static_cast<Flattener*>(user); }
    static Point point(const FT_Vector* v) { return Point(static_cast<double>(v->x), static_cast<double>(v->y)); }

    // The control polygon is never shorter than its curve, so the count errs towards finer. With
    // an em of 2048 a chord is 102.4 units: a control length of 500 gives 5 chords, 0 still gives
    // 1, and 3000 would need 30 but is held at 12.
    int chordsFor(double controlLength) const
    {
        const int n = static_cast<int>(std::ceil(controlLength / chordLength));
        return std::clamp(n, 1, kMaxChordsPerCurve);
    }

    static int moveTo(const FT_Vector* to, void* user)
    {
        Flattener& f = of(user);
        f.contours.emplace_back();
        f.pen = point(to);
        f.contours.back().push_back(f.pen);
        return 0;
    }
    static int lineTo(const FT_Vector* to, void* user)
    {
        Flattener& f = of(user);
        if (f.contours.empty())
            f.contours.emplace_back();
        f.pen = point(to);
        f.contours.back().push_back(f.pen);
        return 0;
    }
    static int conicTo(const FT_Vector* control, const FT_Vector* to, void* user)
    {
        Flattener& f = of(user);
        if (f.contours.empty())
            f.contours.emplace_back();
        const Point p0 = f.pen, p1 = point(control), p2 = point(to);
        const int n = f.chordsFor((p1 - p0).length() + (p2 - p1).length());
        // Starts at 1 because the curve's first point is already in the contour. At i = n, t is
        // exactly 1, so the last point is exactly the end point.
        for (int i = 1; i <= n; ++i) {
            const double t = static_cast<double>(i) / n, u = 1.0 - t;
            f.contours.back().emplace_back(u * u * p0.x + 2 * u * t * p1.x + t * t * p2.x,
                                           u * u * p0.y + 2 * u * t * p1.y + t * t * p2.y);
        }
        f.pen = p2;
        return 0;
    }
    static int cubicTo(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user)
    {
        Flattener& f = of(user);
        if (f.contours.empty())
            f.contours.emplace_back();
        const Point p0 = f.pen, p1 = point(c1), p2 = point(c2), p3 = point(to);
        const int n = f.chordsFor((p1 - p0).length() + (p2 - p1).length() + (p3 - p2).length());
        for (int i = 1; i <= n; ++i) {
            const double t = static_cast<double>(i) / n, u = 1.0 - t;
            const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
            f.contours.back().emplace_back(a * p0.x + b * p1.x + c * p2.x + d * p3.x,
                                           a * p0.y + b * p1.y + c * p2.y + d * p3.y);
        }
        f.pen = p3;
        return 0;
    }
};

}  // namespace

std::unique_ptr<FreeTypeFace> FreeTypeFace::open(const TextStyle& style)
{
    auto face = std::make_unique<FreeTypeFace>(Key());
    if (FT_Init_FreeType(&face->library_) != 0) {
        // A null library keeps the destructor from releasing one that was never set up.
        face->library_ = nullptr;
        return nullptr;
    }
    const FontFile wanted = findFontFile(style.face, style.bold != 0, style.italic != 0);
    // A failed load leaves face_ null, so the same object can go on to try the fallback file.
    if (!wanted.path.empty() && face->load(wanted.path, wanted.index))
        return face;
    const FontFile fallback = findFontFile(fallbackFamily(), style.bold != 0, style.italic != 0);
    if (!fallback.path.empty() && face->load(fallback.path, fallback.index))
        return face;
    return nullptr;
}

std::unique_ptr<FreeTypeFace> FreeTypeFace::openFile(const std::string& path, int index)
{
    if (path.empty())
        return nullptr;
    auto face = std::make_unique<FreeTypeFace>(Key());
    if (FT_Init_FreeType(&face->library_) != 0) {
        face->library_ = nullptr;
        return nullptr;
    }
    return face->load(path, index) ? std::move(face) : nullptr;
}

FreeTypeFace::~FreeTypeFace()
{
    // The face goes first: FT_Done_FreeType also destroys the library's remaining faces, so the
    // reverse order would release this one twice.
    if (face_)
        FT_Done_Face(face_);
    if (library_)
        FT_Done_FreeType(library_);
}

// Stores the face only once it proves scalable. It does not release an earlier face, so it must
// run while face_ is null.
bool FreeTypeFace::load(const std::string& path, int index)
{
    FT_Face face = nullptr;
    if (FT_New_Face(library_, path.c_str(), index, &face) != 0)
        return false;
    if (!FT_IS_SCALABLE(face)) {
        FT_Done_Face(face);
        return false;
    }
    // FT_Load_Char looks codes up in the selected charmap, and the callers pass Unicode.
    FT_Select_Charmap(face, FT_ENCODING_UNICODE);
    face_ = face;
    return true;
}

std::string FreeTypeFace::familyName() const
{
    return face_ && face_->family_name ? std::string(face_->family_name) : std::string();
}

bool FreeTypeFace::bitmapGlyph(char32_t code, int cellHeight, BitmapGlyph* out)
{
    // The size stays set on the face, so it is requested only when the height changes. A cell
    // request fits the face's ascender-to-descender height, not its em, to the given pixels, in
    // 1/64 units: 20 pixels become 1280. If that is refused, the height sizes the em instead.
    // cellHeight_ changes only after success, so a failed height is tried again.
    if (cellHeight != cellHeight_) {
        FT_Size_RequestRec request{};
        request.type = FT_SIZE_REQUEST_TYPE_CELL;
        request.height = static_cast<FT_Long>(cellHeight) * 64;
        if (FT_Request_Size(face_, &request) != 0 && FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(cellHeight)) != 0)
            return false;
        cellHeight_ = cellHeight;
    }
    if (FT_Load_Char(face_, code, FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL) != 0)
        return false;
    const FT_GlyphSlot slot = face_->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    out->width = static_cast<int>(bitmap.width);
    out->rows = static_cast<int>(bitmap.rows);
    out->left = slot->bitmap_left;
    out->top = slot->bitmap_top;
    // Advances come in 1/64 pixel and lose their fraction: 719 becomes 11.
    out->advanceX = static_cast<int>(slot->advance.x >> 6);
    out->advanceY = static_cast<int>(slot->advance.y >> 6);
    out->alpha.assign(static_cast<std::size_t>(out->width) * static_cast<std::size_t>(out->rows), 0);
    // Source rows lie pitch bytes apart, which may be more than the width; the copy is packed
    // without gaps. A blank glyph such as a space has no rows, leaves alpha empty and still
    // succeeds with its advance.
    for (int row = 0; row < out->rows; ++row) {
        const unsigned char* source = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
        for (int column = 0; column < out->width; ++column) {
            unsigned char value = 0;
            // One bit per pixel, highest bit first: column 10 is bit 0x20 of byte 1.
            if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO)
                value = (source[column / 8] & (0x80 >> (column % 8))) ? 255 : 0;
            else
                value = source[column];
            out->alpha[static_cast<std::size_t>(row * out->width + column)] = value;
        }
    }
    return true;
}

bool FreeTypeFace::outlineGlyph(char32_t code, OutlineGlyph* out)
{
    if (face_->units_per_EM == 0)
        return false;
    // Without scaling, the outline, metrics and advance all come in font units, whatever size the
    // bitmap path has set. Hence the division by the em below: 1024 units of 2048 become 0.5.
    if (FT_Load_Char(face_, code, FT_LOAD_NO_SCALE | FT_LOAD_NO_BITMAP) != 0)
        return false;
    const FT_GlyphSlot slot = face_->glyph;
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE)
        return false;
    const double em = static_cast<double>(face_->units_per_EM);
    Flattener flattener;
    flattener.chordLength = kChordLengthEm * em;
    FT_Outline_Funcs funcs{};
    funcs.move_to = &Flattener::moveTo;
    funcs.line_to = &Flattener::lineTo;
    funcs.conic_to = &Flattener::conicTo;
    funcs.cubic_to = &Flattener::cubicTo;
    if (FT_Outline_Decompose(&slot->outline, &funcs, &flattener) != 0)
        return false;
    // Nothing is written to the output before this point, so a failed call leaves it as it was.
    out->contours.clear();
    for (Contour& contour : flattener.contours) {
        // A contour that returns to its start repeats the first point; it is dropped because
        // contours are closed implicitly. Fewer than three points enclose no area, so such a
        // contour is skipped.
        if (contour.size() > 1 && contour.front() == contour.back())
            contour.pop_back();
        if (contour.size() < 3)
            continue;
        for (Point& p : contour)
            p.set(p.x / em, p.y / em);
        out->contours.push_back(std::move(contour));
    }
    const FT_Glyph_Metrics& m = slot->metrics;
    out->width = static_cast<double>(m.width) / em;
    out->height = static_cast<double>(m.height) / em;
    out->originX = static_cast<double>(m.horiBearingX) / em;
    out->originY = static_cast<double>(m.horiBearingY) / em;
    out->advanceX = static_cast<double>(slot->advance.x) / em;
    out->advanceY = static_cast<double>(slot->advance.y) / em;
    return true;
}

}  // namespace Text
