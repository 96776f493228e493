/*
 * Keeps a font's table of glyphs: storeGlyph is the way in, and drawGlyph has a glyph built first,
 * then looks it up and draws it.
 */
#include "view2d/framework/gl_font.h"

#include <algorithm>

namespace Text {

GLFont::GLFont(const void* deviceContext, const TextStyle& style) : deviceContext_(deviceContext), style_(style) {}

GLFont::~GLFont() = default;

double GLFont::drawGlyph(char32_t code)
{
    if (!ensureGlyph(code))
        return 0.0;
    Glyph* glyph = findGlyph(code);
    return glyph ? glyph->draw() : 0.0;
}

void GLFont::forgetGlObjects()
{
    for (auto& entry : glyphs_)
        entry.second->forgetGlObjects();
}

Glyph* GLFont::findGlyph(char32_t code) const
{
    const auto found = glyphs_.find(code);
    return found == glyphs_.end() ? nullptr : found->second.get();
}

void GLFont::storeGlyph(char32_t code, std::unique_ptr<Glyph> glyph, double blackBoxHeight)
{
    tallestGlyph_ = std::max(tallestGlyph_, blackBoxHeight);
    // Storing a code again destroys its earlier glyph and any pointer findGlyph gave to it, while
    // tallestGlyph_ does not shrink.
    glyphs_[code] = std::move(glyph);
}

}  // namespace Text
