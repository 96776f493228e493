#pragma once
// A polygon font in another height: it shares the glyphs (and display lists)
// of its base font, so a new world-mode height of a face builds nothing.
#include "view2d/framework/gl_font.h"

namespace Text {

class GLPolyFontClon final : public GLFont {
public:
    // The base stays owned by the text manager and outlives the clone.
    GLPolyFontClon(GLFont& base, int height);

    // Forwarded to the base with its style height set to the clone's for
    // the call and set back afterwards.
    bool ensureGlyph(char32_t code) override;
    double drawGlyph(char32_t code) override;
    void beginText() override { base_.beginText(); }
    void endText() override { base_.endText(); }
    math::Extent glyphExtent(char32_t code) override;
    // The base's line height scaled by clone height / base height.
    double lineHeight() override;
    double lineStep() override;
    int getFontKind() const override { return PolygonFontClone; }

    const GLFont& base() const { return base_; }

private:
    GLFont& base_;
};

}  // namespace Text
