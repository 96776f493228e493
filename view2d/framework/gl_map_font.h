#pragma once
// Texture fonts for screen mode: each glyph a 16 x 16 GL_ALPHA texture drawn
// as one quad, sized in window pixels, so overlay texts stay crisp at any zoom.
#include <array>
#include <memory>

#include "view2d/framework/freetype_face.h"
#include "view2d/framework/gl_font.h"

namespace Text {

class GLMapAlpha final : public Glyph {
public:
    static constexpr int kSide = 16;

    // The quad draw() draws, for drawing many glyphs in one go: its corners
    // from the glyph's origin in the order (top left, bottom left, bottom
    // right, top right), and the texture coordinates of the bottom right
    // corner (the top left one's are 0, 0).
    struct Quad {
        unsigned int texture = 0;
        float x[4] = {};
        float y[4] = {};
        float s = 0.0f;
        float t = 0.0f;
    };
    // Makes the texture on first use, as draw() does.
    Quad quad();

    explicit GLMapAlpha(const BitmapGlyph& bitmap);
    ~GLMapAlpha() override;
    GLMapAlpha(const GLMapAlpha&) = delete;
    GLMapAlpha& operator=(const GLMapAlpha&) = delete;

    // Blends the texture in the current colour and moves on by advance x;
    // blending and texturing are on (GLMapFont::beginText).
    double draw() override;
    void forgetGlObjects() override;

    int blackBoxWidth() const { return width_; }
    int blackBoxHeight() const { return height_; }
    int advanceX() const { return advanceX_; }
    int advanceY() const { return advanceY_; }

private:
    void buildGlObjects();
    Quad quadGeometry() const;

    int width_;
    int height_;
    int originX_;
    int originY_;
    int advanceX_;
    int advanceY_;
    // The glyph's coverage cut to 16 x 16, top row first.
    std::array<unsigned char, kSide * kSide> alpha_{};
    unsigned int list_ = 0;
    unsigned int texture_ = 0;
};

class GLMapFont final : public GLFont {
public:
    // Glyphs are rendered for a 16-pixel cell whatever the style height:
    // screen texts have one size.
    static constexpr int kCellHeight = 16;

    GLMapFont(const void* deviceContext, const TextStyle& style);

    bool ensureGlyph(char32_t code) override;
    math::Extent glyphExtent(char32_t code) override;
    // The glyph after ensureGlyph; null when there is none.
    GLMapAlpha* mapGlyph(char32_t code);
    // Alpha blending and texturing on for the glyphs, and back off after.
    void beginText() override;
    void endText() override;
    // The tallest glyph so far, in pixels; 0 before any glyph was built.
    double lineHeight() override { return tallestGlyph(); }
    int getFontKind() const override { return TextureFont; }

private:
    std::unique_ptr<FreeTypeFace> face_;
};

}  // namespace Text
