#pragma once
// The colour menu: a pop-up whose items show a colour swatch beside a
// colour name. Item index -1 is the free choice ("Выбрать цвет"), 0, 1, 2
// ... the entries of the 3D view's colour table, whose entry 0 ("Без
// покраски") has no swatch. An item's command is the first command id plus
// its index. This model decides the items; the toolkit view only shows them.
#include <cstdint>
#include <string>
#include <vector>

namespace gui {

struct SwatchColour {
    int red = 0;
    int green = 0;
    int blue = 0;
    bool operator==(const SwatchColour& other) const {
        return red == other.red && green == other.green && blue == other.blue;
    }
};

class CColorMenu {
public:
    static const char* const kFreeChoiceText;  // "Выбрать цвет"

    struct Item {
        bool separator = false;
        int commandId = 0;
        int index = 0;
        // The colour as the menu keeps it: red in the lowest byte, then
        // green, then blue (0x00BBGGRR).
        std::uint32_t colour = 0;
        std::string label;
        bool hasSwatch = false;
        SwatchColour swatch() const;
    };

    explicit CColorMenu(int firstCommandId) : firstCommandId_(firstCommandId) {}

    // Appends the item of that index; a separator follows every index <= 0.
    void addColor(int index, std::uint32_t colour, const std::string& name);

    int firstCommandId() const { return firstCommandId_; }
    const std::vector<Item>& items() const { return items_; }
    const std::vector<std::string>& names() const { return names_; }
    // The index a chosen command stands for.
    int indexOf(int commandId) const { return commandId - firstCommandId_; }

    // 0x??RRGGBB (the colour table's order; the top byte is ignored) to the
    // menu's 0x00BBGGRR.
    static std::uint32_t fromRgb(std::uint32_t rgb);

private:
    int firstCommandId_;
    std::vector<std::string> names_;
    std::vector<Item> items_;
};

}  // namespace gui
