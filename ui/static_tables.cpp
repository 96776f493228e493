/*
 * Keeps the standard paper sizes in one table, built on first use and shared by the lookup and the
 * choice list. A format's code is its index there, so the choices are a separate copy that carries
 * the code through sorting, and the table's own order stays untouched.
 */
#include "ui/static_tables.h"

#include <algorithm>

namespace gui {

const std::vector<PaperFormat>& paperFormats() {
    static const std::vector<PaperFormat> formats{
        {"A4 (210x297)", 21000.0, 29700.0},
        {"A3 (297x420)", 29700.0, 42000.0},
        {"A2 (420x594)", 42000.0, 59400.0},
        {"A1 (594x841)", 59400.0, 84100.0},
        {"A0 (841x1189)", 84100.0, 118900.0},
    };
    return formats;
}

std::vector<PaperFormatChoice> paperFormatChoices() {
    std::vector<PaperFormatChoice> choices;
    const std::vector<PaperFormat>& formats = paperFormats();
    for (std::size_t code = 0; code < formats.size(); ++code)
        choices.push_back({formats[code].name, static_cast<int>(code)});
    // Sorting by text puts A0 with code 4 first; the custom entry is added afterwards to stay
    // last.
    std::sort(choices.begin(), choices.end(),
              [](const PaperFormatChoice& a, const PaperFormatChoice& b) { return a.name < b.name; });
    choices.push_back({kCustomPaperFormatName, kCustomPaperFormat});
    return choices;
}

const PaperFormat* paperFormatOf(int code) {
    const std::vector<PaperFormat>& formats = paperFormats();
    if (code < 0 || static_cast<std::size_t>(code) >= formats.size())
        return nullptr;
    return &formats[static_cast<std::size_t>(code)];
}

}  // namespace gui
