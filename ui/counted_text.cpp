/*
 * Picks the Russian noun form by a count's last two digits and joins it to the number.
 */
#include "ui/counted_text.h"

#include <cstdlib>

namespace gui {

const char* countForm(long count, const char* one, const char* few, const char* many) {
    const long last = std::labs(count) % 10;
    const long lastTwo = std::labs(count) % 100;
    // Tested before the last digit: 112 ends in 2 yet takes many.
    if (lastTwo >= 11 && lastTwo <= 14)
        return many;
    if (last == 1)
        return one;
    if (last >= 2 && last <= 4)
        return few;
    return many;
}

std::string counted(long count, const char* one, const char* few, const char* many) {
    return std::to_string(count) + " " + countForm(count, one, few, many);
}

}  // namespace gui
