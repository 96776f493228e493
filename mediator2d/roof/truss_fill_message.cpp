/*
 * Turns the report of a truss fill into the Russian text shown to the user. The trusses left out
 * make one sentence with a shortened list of places, and each bare face makes a line with its
 * reason. Each part is empty when it has nothing to tell, and trussFillMessage relies on that to
 * join them.
 */
#include "mediator2d/roof/truss_fill_message.h"

#include <algorithm>
#include <cmath>

namespace View2D {

namespace {

// A long list helps no one: the first few places, then the rest counted.
constexpr std::size_t kPlacesNamed = 6;

// Rounds to the nearest whole number, halves away from zero: 1199.6 gives 1200 and -0.4 gives 0.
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
        // The closing "и" is used only when the list is complete. Of three places the third gets
        // it; of eight the sixth gets a comma, as "и ещё 2" follows.
        if (i > 0)
            list += i + 1 == named && named == places.size() ? " и " : ", ";
        list += place(places[i]);
    }
    if (named < places.size())
        list += " и ещё " + std::to_string(places.size() - named);
    return "Не поставлено стропильных конструкций без опоры: " + std::to_string(places.size()) +
           (places.size() == 1 ? " (у точки " : " (у точек ") + list + ").";
}

std::string bareFacesMessage(const std::vector<logic_model::BareFace>& faces)
{
    std::string text;
    for (const logic_model::BareFace& face : faces) {
        std::string why;
        // A new reason needs its own case here, otherwise the sentence ends without an
        // explanation.
        switch (face.reason) {
        case logic_model::BareFaceReason::kNoBearing: why = "стропилам на нём не на что опереться"; break;
        case logic_model::BareFaceReason::kRunsAlong:
            why = "ряд идёт вдоль ската, а карниза, от которого поставить стропила, у ската нет";
            break;
        case logic_model::BareFaceReason::kTooNarrow: why = "он уже, чем стропило высотой"; break;
        case logic_model::BareFaceReason::kNotReached: why = "ни одна стропильная конструкция ряда на него не попала"; break;
        }
        text += (text.empty() ? "" : "\n") + std::string("Скат у точки ") + place(face.at) + " оставлен без стропил: " +
                why + ".";
    }
    return text;
}

std::string trussFillMessage(const logic_model::TrussFillReport& report)
{
    const std::string leftOut = trussesLeftOutMessage(report.leftOut);
    const std::string bare = bareFacesMessage(report.bareFaces);
    // The line break goes in only between two non-empty parts, so an empty report gives an empty
    // string.
    return leftOut + (leftOut.empty() || bare.empty() ? "" : "\n") + bare;
}

}  // namespace View2D
