#pragma once
// Polygon fonts for world mode: glyphs are filled outlines in em units, drawn
// from display lists and scaled by the text manager to model units, so labels
// zoom with the drawing. They are the outlines of the faces a page prints
// the style with (page_fonts.h), a character the main face lacks drawn from
// the fallback face, and each moves the pen by the advance the page gives it.
#include <memory>
#include <vector>

#include "geometry/values/point2d.h"
#include "view2d/framework/freetype_face.h"
#include "view2d/framework/gl_font.h"
#include "view2d/framework/text/page_fonts.h"

namespace Text {

class GLPolyAlpha final : public Glyph {
public:
    // The outline, moving the pen by `advance` (em units).
    GLPolyAlpha(const OutlineGlyph& outline, double advance);
    ~GLPolyAlpha() override;
    GLPolyAlpha(const GLPolyAlpha&) = delete;
    GLPolyAlpha& operator=(const GLPolyAlpha&) = delete;

    // Calls the list, which fills the glyph and moves on by advance x (em units).
    double draw() override;
    void forgetGlObjects() override { list_ = 0; }

    double blackBoxWidth() const { return width_; }
    double blackBoxHeight() const { return height_; }
    double advanceX() const { return advanceX_; }
    double advanceY() const { return advanceY_; }
    std::size_t triangleCount() const { return triangles_.size() / 3; }

private:
    double width_;
    double height_;
    double originX_;
    double originY_;
    double advanceX_;
    double advanceY_;
    std::vector<math::geometry2D::Point> triangles_;
    unsigned int list_ = 0;
};

class GLPolyFont final : public GLFont {
public:
    GLPolyFont(const void* deviceContext, const TextStyle& style);

    bool ensureGlyph(char32_t code) override;
    // Advance times the world text scale and the style height: model units.
    math::Extent glyphExtent(char32_t code) override;
    double lineHeight() override;
    double lineStep() override;
    int getFontKind() const override { return PolygonFont; }

private:
    // The face's outlines, opened on first use; the style's own face where
    // the page has none (no font file installed).
    FreeTypeFace* face(PageFace which);

    const PageFonts& fonts_;
    std::unique_ptr<FreeTypeFace> faces_[2];
    bool opened_[2] = {false, false};
};

}  // namespace Text
