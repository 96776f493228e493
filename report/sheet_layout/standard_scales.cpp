#include "report/sheet_layout/standard_scales.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "geometry/values/decimal_text.h"

namespace logic_model {
namespace report {
namespace {

// Scales a hair apart are one: a print scale written back from its text or
// carried through a file may differ from the row's value in the last digits.
constexpr double kSameScale = 1e-9;

bool same(double a, double b) { return std::fabs(a - b) <= kSameScale * std::max(std::fabs(a), std::fabs(b)); }

// The ratio's number, its figures as a draughtsman writes them: "2.5", "42".
std::string ratioNumber(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", value);
    return math::withoutTrailingZeros(text);
}

}  // namespace

const std::vector<double>& standardScales()
{
    static const std::vector<double> row = [] {
        const double enlargements[] = {100, 50, 40, 20, 10, 5, 4, 2.5, 2};
        const double reductions[] = {1, 2, 2.5, 4, 5, 10, 15, 20, 25, 40, 50, 75, 100, 200, 400, 500, 800, 1000};
        std::vector<double> scales;
        for (const double n : enlargements)
            scales.push_back(100.0 * n);
        for (const double n : reductions)
            scales.push_back(100.0 / n);
        return scales;
    }();
    return row;
}

bool isStandardScale(double printScale)
{
    for (const double s : standardScales())
        if (same(s, printScale))
            return true;
    return false;
}

double standardScaleAtMost(double printScale)
{
    for (const double s : standardScales())
        if (s <= printScale || same(s, printScale))
            return s;
    return standardScales().back();
}

double standardScaleAtLeast(double printScale)
{
    const std::vector<double>& row = standardScales();
    for (auto s = row.rbegin(); s != row.rend(); ++s)
        if (*s >= printScale || same(*s, printScale))
            return *s;
    return row.front();
}

double standardScaleBelow(double printScale)
{
    for (const double s : standardScales())
        if (s < printScale && !same(s, printScale))
            return s;
    return 0.0;
}

std::string ratioText(double printScale)
{
    const double scale = std::fabs(printScale);
    if (!(scale > 0.0) || !std::isfinite(scale))
        return "1:100";
    const std::string sign = printScale < 0.0 ? "-" : "";
    // At 1:1 and above the paper's side counts, below it the model's.
    if (scale >= 100.0 || same(scale, 100.0))
        return sign + ratioNumber(scale / 100.0) + ":1";
    return sign + "1:" + ratioNumber(100.0 / scale);
}

}  // namespace report
}  // namespace logic_model
