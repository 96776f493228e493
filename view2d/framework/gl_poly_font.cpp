/*
 * Draws characters as filled triangles in em units. The page fonts choose the face, the printed
 * character and the advance for a code; the outline is tessellated when the glyph is stored and
 * compiled into a display list on its first draw. Stored glyphs do not depend on the style height,
 * which enters only when measuring, so one set serves every height.
 */
#include "view2d/framework/gl_poly_font.h"

#include "view2d/framework/gl_api.h"
#include "view2d/framework/glyph_tessellation.h"

namespace Text {

GLPolyAlpha::GLPolyAlpha(const OutlineGlyph& outline, double advance)
    : width_(outline.width),
      height_(outline.height),
      originX_(outline.originX),
      originY_(outline.originY),
      advanceX_(advance),
      advanceY_(outline.advanceY),
      triangles_(tessellateContours(outline.contours))
{
}

GLPolyAlpha::~GLPolyAlpha()
{
    if (list_)
        View2D::glApi().deleteLists(list_, 1);
}

double GLPolyAlpha::draw()
{
    View2D::GlApi& gl = View2D::glApi();
    if (!list_) {
        list_ = gl.genLists(1);
        gl.newList(list_, GL_COMPILE);
        // A glyph without triangles, such as a space, still gets a list, because the list also
        // moves the pen.
        if (!triangles_.empty()) {
            gl.begin(GL_TRIANGLES);
            for (const math::geometry2D::Point& p : triangles_)
                gl.vertex(p.x, p.y);
            gl.end();
        }
        gl.translatef(static_cast<float>(advanceX_), 0.0f, 0.0f);
        gl.endList();
    }
    gl.callList(list_);
    return advanceX_;
}

GLPolyFont::GLPolyFont(const void* deviceContext, const TextStyle& style)
    : GLFont(deviceContext, style), fonts_(PageFonts::forStyle(style))
{
}

FreeTypeFace* GLPolyFont::face(PageFace which)
{
    const std::size_t i = which == PageFace::kMain ? 0 : 1;
    if (!opened_[i]) {
        // Marked before the attempt, so a face that fails to open stays null and is not tried
        // again.
        opened_[i] = true;
        if (fonts_.hasFace(which)) {
            const PageFonts::FontFile& file = fonts_.file(which);
            faces_[i] = FreeTypeFace::openFile(file.path, file.index);
        } else if (which == PageFace::kMain) {
            faces_[i] = FreeTypeFace::open(getStyle());
        }
    }
    return faces_[i].get();
}

bool GLPolyFont::ensureGlyph(char32_t code)
{
    if (findGlyph(code))
        return true;
    PageFace which = PageFace::kMain;
    char32_t printed = code;
    // The resolved face and character may differ from the request; the glyph is still stored under
    // the requested code, which is what findGlyph looks up.
    fonts_.resolve(code, which, printed);
    FreeTypeFace* source = face(which);
    OutlineGlyph outline;
    if (!source || !source->outlineGlyph(printed, &outline))
        return false;
    // Without a main page face the outline's own advance is used.
    const double advance = fonts_.hasFace(PageFace::kMain) ? fonts_.advance(which, printed) : outline.advanceX;
    storeGlyph(code, std::make_unique<GLPolyAlpha>(outline, advance), outline.height);
    return true;
}

math::Extent GLPolyFont::glyphExtent(char32_t code)
{
    if (!ensureGlyph(code))
        return math::Extent();
    const auto* glyph = static_cast<const GLPolyAlpha*>(findGlyph(code));
    const double scale = kWorldTextScale * getStyle().height;
    return math::Extent(0.0, 0.0, scale * glyph->advanceX(), scale * glyph->advanceY(), 0.0, 0.0);
}

double GLPolyFont::lineHeight() { return kWorldTextScale * getStyle().height * kWorldLeading; }

double GLPolyFont::lineStep() { return kWorldTextScale * getStyle().height * kWorldLineStep; }

}  // namespace Text
