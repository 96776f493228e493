/*
 * Turns an axis's place in its family into a label, computed or taken from the stored names, and
 * finds that place by counting the axes ahead of it.
 */
#include "model/walls/house_axis_names.h"

namespace logic_model {

std::string writeAxisLabel(bool letters, bool ascending, int n, int count)
{
    // Reversed, the second of five axes gets position 4.
    const int position = ascending ? n : count - n + 1;
    if (letters)
        return axisLetterName(position > 0 ? static_cast<unsigned int>(position) : 0u);
    return std::to_string(position);
}

std::string writeStoredAxisName(unsigned int n, const std::vector<std::string>& names)
{
    if (n == 0 || names.size() < n)
        return "?";
    return names[n - 1];
}

int countAxesBefore(std::list<HouseAxis> axes, int kind, const HouseAxis& axis)
{
    int count = 0;
    for (const HouseAxis& a : axes) {
        if (a.getKind() != kind)
            continue;
        // Stopping here relies on the list already being in naming order; the axis itself also
        // ends the count.
        if (!compareAxes(a, axis))
            break;
        ++count;
    }
    return count;
}

}  // namespace logic_model
