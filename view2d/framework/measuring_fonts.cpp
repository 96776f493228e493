#include "view2d/framework/measuring_fonts.h"

#include "view2d/framework/gl_map_font.h"
#include "view2d/framework/gl_poly_font.h"
#include "view2d/framework/gl_poly_font_clon.h"

namespace Text {

GLFont& MeasuringFonts::select(const TextStyle& style, bool screenMode)
{
    std::vector<std::unique_ptr<GLFont>>& fonts = screenMode ? textureFonts_ : polygonFonts_;
    for (const auto& font : fonts)
        if (font->getStyle() == style)
            return *font;
    if (screenMode) {
        fonts.push_back(std::make_unique<GLMapFont>(nullptr, style));
        return *fonts.back();
    }
    for (const auto& font : fonts)
        if (font->getFontKind() == PolygonFont && font->getStyle().equalsIgnoringHeight(style)) {
            fonts.push_back(std::make_unique<GLPolyFontClon>(*font, style.height));
            return *fonts.back();
        }
    fonts.push_back(std::make_unique<GLPolyFont>(nullptr, style));
    return *fonts.back();
}

std::unique_ptr<MeasuringFonts> MeasuringFontsShelf::take()
{
    const std::lock_guard<std::mutex> lock(guard_);
    if (spare_.empty())
        return std::make_unique<MeasuringFonts>();
    std::unique_ptr<MeasuringFonts> fonts = std::move(spare_.back());
    spare_.pop_back();
    return fonts;
}

void MeasuringFontsShelf::putBack(std::unique_ptr<MeasuringFonts> fonts)
{
    const std::lock_guard<std::mutex> lock(guard_);
    spare_.push_back(std::move(fonts));
}

}  // namespace Text
