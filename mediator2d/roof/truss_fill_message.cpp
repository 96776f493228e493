#include "mediator2d/roof/truss_fill_message.h"

#include <algorithm>
#include <cmath>

namespace View2D {

namespace {

// A long list helps no one: the first few places, then the rest counted.
constexpr std::size_t kPlacesNamed = 6;

std::string millimetres(double v)
{
    const long rounded = std::lround(v);
    return std::to_string(rounded == 0 ? 0L : rounded);
}

std::string place(const math::geometry2D::Point& p) { return millimetres(p.x) + "; " + millimetres(p.y); }

}  // namespace

std::string trussesLeftOutMessage(const std::vector<math::geometry2D::Point>& places)
{
    if (places.empty())
        return {};
    const std::size_t named = std::min(places.size(), kPlacesNamed);
    std::string list;
    for (std::size_t i = 0; i < named; ++i) {
        if (i > 0)
            list += i + 1 == named && named == places.size() ? " и " : ", ";
        list += place(places[i]);
    }
    if (named < places.size())
        list += " и ещё " + std::to_string(places.size() - named);
    return "Не поставлено стропильных конструкций без опоры: " + std::to_string(places.size()) +
           (places.size() == 1 ? " (у точки " : " (у точек ") + list + ").";
}

}  // namespace View2D
