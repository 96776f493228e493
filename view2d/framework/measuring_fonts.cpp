/*
 * Lends out whole font sets: a taken set leaves the shelf, so the lock guards only the list and
 * selecting a font needs none.
 */
#include "view2d/framework/measuring_fonts.h"

#include "view2d/framework/font_choice.h"

namespace Text {

GLFont& MeasuringFonts::select(const TextStyle& style, bool screenMode)
{
    return chooseFont(screenMode ? textureFonts_ : polygonFonts_, style, screenMode, nullptr);
}

std::unique_ptr<MeasuringFonts> MeasuringFontsShelf::take()
{
    const std::lock_guard<std::mutex> lock(guard_);
    if (spare_.empty())
        return std::make_unique<MeasuringFonts>();
    // Move the set out first, since pop_back destroys the slot it came from.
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
