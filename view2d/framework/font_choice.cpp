/*
 * Turns a text style into a font, adding to the caller's list when nothing in it fits. The list
 * owns the fonts through pointers, so a returned reference stays good when later calls make the
 * vector grow.
 */
#include "view2d/framework/font_choice.h"

#include "view2d/framework/gl_map_font.h"
#include "view2d/framework/gl_poly_font.h"
#include "view2d/framework/gl_poly_font_clon.h"

namespace Text {

namespace {

bool sameFaceInPolygons(const GLFont& font, const TextStyle& style)
{
    return font.getFontKind() == PolygonFont && font.getStyle().equalsIgnoringHeight(style);
}

}  // namespace

GLFont& chooseFont(std::vector<std::unique_ptr<GLFont>>& fonts, const TextStyle& style, bool screenMode,
                   const void* deviceContext, GLFont* preferredBase)
{
    for (const auto& font : fonts)
        if (font->getStyle() == style)
            return *font;
    // The exact match above comes before the mode is looked at, so a font of that very style is
    // returned whatever its kind.
    if (screenMode) {
        fonts.push_back(std::make_unique<GLMapFont>(deviceContext, style));
        return *fonts.back();
    }
    GLFont* base = preferredBase && sameFaceInPolygons(*preferredBase, style) ? preferredBase : nullptr;
    for (std::size_t i = 0; !base && i < fonts.size(); ++i)
        if (sameFaceInPolygons(*fonts[i], style))
            base = fonts[i].get();
    // With a polygon font of height 200 listed, asking for the same face at 300 ends here with a
    // clone built on it.
    if (base)
        fonts.push_back(std::make_unique<GLPolyFontClon>(*base, style.height));
    else
        fonts.push_back(std::make_unique<GLPolyFont>(deviceContext, style));
    return *fonts.back();
}

}  // namespace Text
