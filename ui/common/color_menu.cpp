#include "ui/common/color_menu.h"

namespace gui {

const char* const CColorMenu::kFreeChoiceText = "Выбрать цвет";

SwatchColour CColorMenu::Item::swatch() const {
    return {static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
            static_cast<int>((colour >> 16) & 0xFF)};
}

void CColorMenu::addColor(int index, std::uint32_t colour, const std::string& name) {
    if (index >= 0)
        names_.push_back(name);
    Item item;
    item.commandId = firstCommandId_ + index;
    item.index = index;
    item.colour = colour;
    // The free choice reads the same whatever name it was given; "Без
    // покраски" paints nothing, so it shows no swatch.
    item.label = index < 0 ? kFreeChoiceText : name;
    item.hasSwatch = index > 0;
    items_.push_back(item);
    if (index <= 0) {
        Item separator;
        separator.separator = true;
        items_.push_back(separator);
    }
}

std::uint32_t CColorMenu::fromRgb(std::uint32_t rgb) {
    const std::uint32_t red = (rgb >> 16) & 0xFF;
    const std::uint32_t green = (rgb >> 8) & 0xFF;
    const std::uint32_t blue = rgb & 0xFF;
    return red | (green << 8) | (blue << 16);
}

}  // namespace gui
