#include "view2d/elements/report/printed_text.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "view2d/framework/utf8.h"

namespace View2D {
namespace printed_text {
namespace {

// The page's face (Arial's metrics): ascent and descent in font sizes.
constexpr double kAscent = 0.905;
constexpr double kDescent = 0.212;
// The page aligns a text by a line height of 0.8 of the size.
constexpr double kLeading = 0.8;
// The page once counted every character 0.6 of the size wide and still sets
// a text's start by that count.
constexpr double kEstimate = 0.6;

double characterAdvance(char32_t c)
{
    if (c >= U'0' && c <= U'9')
        return 0.556;
    switch (c) {
    case U'.':
    case U',':
    case U' ':
    case U'/':
        return 0.278;
    case U'-':
    case U'(':
    case U')':
        return 0.333;
    case U'*':
        return 0.389;
    default:
        // Latin and Cyrillic letters of the face run from 0.5 to 0.92.
        return c < 0x80 ? 0.75 : 0.92;
    }
}

}  // namespace

double fontSize(const Label2D& label) { return 6.0 * label.getTextStyle().height; }

double advance(const std::string& line)
{
    const std::vector<char32_t> codes = Text::decodeUtf8(line);
    double measured = 0.0;
    for (const char32_t c : codes)
        measured += characterAdvance(c);
    return std::max(measured, kEstimate * static_cast<double>(codes.size()));
}

math::AlignRect box(const Label2D& label)
{
    if (label.getText().empty())
        return math::AlignRect();
    const double size = fontSize(label);
    const double w = size * advance(label.getText());
    const double h = kLeading * size;
    const double a = label.getAngle() * M_PI / 180.0;
    const double c = std::cos(a), s = std::sin(a);
    // The alignment's shift of the baseline's start, as the page makes it.
    double dx = 0.0, dy = 0.0, f = 0.0;
    switch (label.getHorizontalAlignment()) {
    case 0: dx = -w * c - h * s; f = 1.0; break;
    case 1: dx = -0.5 * w * c - 0.5 * h * s; f = 0.5; break;
    case 2: dx = -h * s; break;
    default: break;
    }
    switch (label.getVerticalAlignment()) {
    case 0: dy = h * c + w * s; break;
    case 1: dy = 0.5 * h * c + 0.5 * w * s; break;
    case 2: dy = f * w * s; break;
    default: break;
    }
    std::vector<double> xs, ys;
    for (const double u : {0.0, w})
        for (const double v : {-kDescent * size, kAscent * size}) {
            xs.push_back(dx + u * c - v * s);
            ys.push_back(-dy + u * s + v * c);
        }
    return math::AlignRect(*std::min_element(xs.begin(), xs.end()), *std::min_element(ys.begin(), ys.end()),
                           *std::max_element(xs.begin(), xs.end()), *std::max_element(ys.begin(), ys.end()));
}

math::AlignRect placedBox(const Label2D& label)
{
    const math::AlignRect b = box(label);
    const auto& at = label.getPosition();
    return math::AlignRect(at.x + b.left, at.y + b.bottom, at.x + b.right, at.y + b.top);
}

}  // namespace printed_text
}  // namespace View2D
