/*
 * Draws characters as small alpha textures, one quad each. GLMapFont renders a character's bitmap
 * once and stores it as a GLMapAlpha, which at first holds only pixels and metrics. Its texture
 * and display list are made on the first draw() or quad(), so those calls need the font's context
 * current. Drawing runs between beginText and endText, since a glyph switches on neither blending
 * nor texturing itself.
 */
#include "view2d/framework/gl_map_font.h"

#include <algorithm>

#include "view2d/framework/gl_api.h"

namespace Text {

GLMapAlpha::GLMapAlpha(const BitmapGlyph& bitmap)
    : width_(bitmap.width),
      height_(bitmap.rows),
      originX_(bitmap.left),
      originY_(bitmap.top),
      advanceX_(bitmap.advanceX),
      advanceY_(bitmap.advanceY)
{
    // Larger bitmaps are cut to the texture.
    const int columns = std::min(bitmap.width, kSide);
    const int rows = std::min(bitmap.rows, kSide);
    // The two arrays have different row lengths: with a bitmap 20 wide, row 1 is read from index
    // 20 but written from index 16, and columns 16 to 19 are dropped.
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            alpha_[static_cast<std::size_t>(row * kSide + column)] =
                bitmap.alpha[static_cast<std::size_t>(row * bitmap.width + column)];
}

GLMapAlpha::~GLMapAlpha()
{
    View2D::GlApi& gl = View2D::glApi();
    if (list_)
        gl.deleteLists(list_, 1);
    if (texture_)
        gl.deleteTextures(1, &texture_);
}

// With both names 0 the destructor makes no GL call, and the next draw builds new objects from the
// pixels kept in alpha_.
void GLMapAlpha::forgetGlObjects()
{
    list_ = 0;
    texture_ = 0;
}

void GLMapAlpha::buildGlObjects()
{
    View2D::GlApi& gl = View2D::glApi();
    gl.pushAttrib(GL_ALL_ATTRIB_BITS);
    list_ = gl.genLists(1);
    gl.genTextures(1, &texture_);
    gl.bindTexture(GL_TEXTURE_2D, texture_);
    gl.pixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl.texImage2D(GL_TEXTURE_2D, 0, GL_ALPHA, kSide, kSide, 0, GL_ALPHA, GL_UNSIGNED_BYTE, alpha_.data());
    gl.texParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
    gl.texParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
    gl.texParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl.texParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);

    const Quad q = quadGeometry();
    gl.newList(list_, GL_COMPILE);
    gl.begin(GL_QUADS);
    gl.texCoord2f(0.0f, 0.0f);
    gl.vertex3f(q.x[0], q.y[0], 0.0f);
    gl.texCoord2f(0.0f, q.t);
    gl.vertex3f(q.x[1], q.y[1], 0.0f);
    gl.texCoord2f(q.s, q.t);
    gl.vertex3f(q.x[2], q.y[2], 0.0f);
    gl.texCoord2f(q.s, 0.0f);
    gl.vertex3f(q.x[3], q.y[3], 0.0f);
    gl.end();
    gl.endList();
    gl.popAttrib();
}

GLMapAlpha::Quad GLMapAlpha::quadGeometry() const
{
    const float side = static_cast<float>(kSide);
    const float ox = static_cast<float>(originX_), oy = static_cast<float>(originY_);
    const float bw = static_cast<float>(width_), bh = static_cast<float>(height_);
    Quad q;
    q.texture = texture_;
    // The origin is the bitmap's top left corner with y up, so rows run downwards. Left 1, top 10,
    // width 8 and height 12 give x 1 to 9, y 10 to -2, s 0.5 and t 0.75.
    const float xs[4] = {ox, ox, ox + bw, ox + bw};
    const float ys[4] = {oy, oy - bh, oy - bh, oy};
    std::copy(xs, xs + 4, q.x);
    std::copy(ys, ys + 4, q.y);
    q.s = bw / side;
    q.t = bh / side;
    return q;
}

GLMapAlpha::Quad GLMapAlpha::quad()
{
    if (!list_)
        buildGlObjects();
    return quadGeometry();
}

double GLMapAlpha::draw()
{
    View2D::GlApi& gl = View2D::glApi();
    if (!list_)
        buildGlObjects();
    // The list holds only the quad, and buildGlObjects restores the previous binding when it pops
    // the attributes, so the texture is bound here each time.
    gl.bindTexture(GL_TEXTURE_2D, texture_);
    gl.callList(list_);
    gl.translatef(static_cast<float>(advanceX_), 0.0f, 0.0f);
    return advanceX_;
}

GLMapFont::GLMapFont(const void* deviceContext, const TextStyle& style)
    : GLFont(deviceContext, style), face_(FreeTypeFace::open(style))
{
}

void GLMapFont::beginText()
{
    View2D::GlApi& gl = View2D::glApi();
    gl.pushAttrib(GL_COLOR_BUFFER_BIT | GL_ENABLE_BIT);
    gl.enable(GL_BLEND);
    gl.blendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    gl.enable(GL_TEXTURE_2D);
}

void GLMapFont::endText() { View2D::glApi().popAttrib(); }

bool GLMapFont::ensureGlyph(char32_t code)
{
    if (findGlyph(code))
        return true;
    BitmapGlyph bitmap;
    // A failure stores nothing, so the same code is tried again on the next call.
    if (!face_ || !face_->bitmapGlyph(code, kCellHeight, &bitmap))
        return false;
    storeGlyph(code, std::make_unique<GLMapAlpha>(bitmap), bitmap.rows);
    return true;
}

GLMapAlpha* GLMapFont::mapGlyph(char32_t code)
{
    return ensureGlyph(code) ? static_cast<GLMapAlpha*>(findGlyph(code)) : nullptr;
}

math::Extent GLMapFont::glyphExtent(char32_t code)
{
    if (!ensureGlyph(code))
        return math::Extent();
    const auto* glyph = static_cast<const GLMapAlpha*>(findGlyph(code));
    // The pen advance, not the inked box.
    return math::Extent(0.0, 0.0, glyph->advanceX(), glyph->advanceY(), 0.0, 0.0);
}

}  // namespace Text
