#include "report/output/label_metrics.h"

#include <algorithm>
#include <cmath>

#include "report/output/cp1251.h"

namespace report_output {
namespace {

// Larger texts are capped: no page file needs letters over 30 mm.
constexpr double kLargestText = 300.0;
// The page font's (Arial's metrics) ascent and descent, in font sizes.
constexpr double kAscent = 0.905;
constexpr double kDescent = 0.212;

}  // namespace

std::vector<std::string> splitTextLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", start)) {
        lines.push_back(text.substr(start, at - start));
        start = at + 2;
    }
    lines.push_back(text.substr(start));
    return lines;
}

LabelMetrics measureLabel(const View2D::Label2D& label)
{
    LabelMetrics m;
    m.lines = splitTextLines(label.getText());
    std::size_t longest = 0;
    for (const std::string& line : m.lines)
        longest = std::max(longest, logic_model::report::utf8Length(line));
    m.size = std::min(0.6 * label.getTextStyle().height, kLargestText);
    m.width = 0.6 * m.size * static_cast<double>(longest);
    m.leading = 0.8 * m.size;
    m.height = m.leading * static_cast<double>(m.lines.size());
    const double a = label.getAngle() * M_PI / 180.0;
    m.cosA = std::cos(a);
    m.sinA = std::sin(a);
    const double w = m.width, h = m.height;
    double f = 0.0;
    switch (label.getHorizontalAlignment()) {
    case 0: m.dx = -w * m.cosA - h * m.sinA; f = 1.0; break;
    case 1: m.dx = -0.5 * w * m.cosA - 0.5 * h * m.sinA; f = 0.5; break;
    case 2: m.dx = -h * m.sinA; break;
    default: break;
    }
    switch (label.getVerticalAlignment()) {
    case 0: m.dy = h * m.cosA + w * m.sinA; break;
    case 1: m.dy = 0.5 * h * m.cosA + 0.5 * w * m.sinA; break;
    case 2: m.dy = f * w * m.sinA; break;
    default: break;
    }
    m.dx = std::trunc(m.dx);
    m.dy = std::trunc(m.dy);
    return m;
}

double firstBaselineDrop(const LabelMetrics& m)
{
    return m.lines.size() > 1 ? std::trunc(m.dy - 0.8 * m.height) - m.dy : 0.0;
}

math::Extent printedTextBox(const View2D::Label2D& label)
{
    if (label.getText().empty())
        return math::Extent();
    const LabelMetrics m = measureLabel(label);
    // The first baseline's start, then the block in the text's own frame.
    const double ox = m.dx;
    const double oy = -(m.dy + firstBaselineDrop(m));
    const double low = -kDescent * m.size - m.leading * static_cast<double>(m.lines.size() - 1);
    const double high = kAscent * m.size;
    math::Extent box;
    bool first = true;
    for (const double u : {0.0, m.width})
        for (const double v : {low, high}) {
            const double x = ox + u * m.cosA - v * m.sinA;
            const double y = oy + u * m.sinA + v * m.cosA;
            if (first) {
                box = math::Extent(x, y, x, y, 0.0, 0.0);
                first = false;
                continue;
            }
            box.left = std::min(box.left, x);
            box.right = std::max(box.right, x);
            box.bottom = std::min(box.bottom, y);
            box.top = std::max(box.top, y);
        }
    return box;
}

}  // namespace report_output
