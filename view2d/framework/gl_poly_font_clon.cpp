#include "view2d/framework/gl_poly_font_clon.h"

namespace Text {

namespace {

TextStyle withHeight(TextStyle style, int height)
{
    style.height = height;
    return style;
}

// Lends the clone's height to the base for one call.
class BorrowedHeight {
public:
    BorrowedHeight(GLFont& base, int height) : base_(base), own_(base.getStyle().height)
    {
        base_.setStyleHeight(height);
    }
    ~BorrowedHeight() { base_.setStyleHeight(own_); }
    BorrowedHeight(const BorrowedHeight&) = delete;
    BorrowedHeight& operator=(const BorrowedHeight&) = delete;

private:
    GLFont& base_;
    int own_;
};

}  // namespace

GLPolyFontClon::GLPolyFontClon(GLFont& base, int height)
    : GLFont(base.deviceContext(), withHeight(base.getStyle(), height)), base_(base)
{
}

bool GLPolyFontClon::ensureGlyph(char32_t code)
{
    BorrowedHeight borrowed(base_, getStyle().height);
    return base_.ensureGlyph(code);
}

double GLPolyFontClon::drawGlyph(char32_t code)
{
    BorrowedHeight borrowed(base_, getStyle().height);
    return base_.drawGlyph(code);
}

math::Extent GLPolyFontClon::glyphExtent(char32_t code)
{
    BorrowedHeight borrowed(base_, getStyle().height);
    return base_.glyphExtent(code);
}

double GLPolyFontClon::lineHeight()
{
    // The base's line height is proportional to its style height; scaling
    // directly also serves a base of height 0.
    return kWorldTextScale * getStyle().height * kWorldLeading;
}

double GLPolyFontClon::lineStep() { return kWorldTextScale * getStyle().height * kWorldLineStep; }

}  // namespace Text
