/*
 * Picks the ruler's column of course numbers out of a page's text lines and reports numbers set
 * too close, out of order or too near other words. The column is found by its right ends and
 * sorted from the bottom up, and the checks rely on that order to compare each number with the one
 * before it. Each number keeps a pointer into the page's own lines, so the page must outlive the
 * list.
 */
#include "report/tests/printed_course_scale.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

namespace printed_course_scale {
namespace {

using printed_pdf::TextLine;

// Right ends this near (points) stand in one column.
constexpr double kOneColumn = 0.3;
// Closer than this is the same place (poppler's and the writer's rounding).
constexpr double kSamePlace = 0.05;
// Liberation Sans's blank, in font sizes; a course number keeps two clear.
constexpr double kBlank = 0.278;
constexpr double kBlanksClear = 2.0;

bool upright(const TextLine& line) { return std::fabs(line.along.x - 1.0) < 1e-6 && std::fabs(line.along.y) < 1e-6; }

// The advances add up along the line's own direction, so origin.x plus this width is a right end
// only for upright lines; both callers test that first.
double widthOf(const TextLine& line)
{
    double width = 0.0;
    for (double advance : line.advances)
        width += advance;
    return width;
}

// Four digits at most keep the later atoi within 9999; a sign, a point or a blank rules the text
// out.
bool isFigures(const std::string& text)
{
    return !text.empty() && text.size() <= 4 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string mm(double points)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", printed_pdf::toMillimetres(points));
    return text;
}

}  // namespace

std::vector<CourseNumber> courseNumbersOf(const printed_pdf::PrintedPage& page, const sheet_checks::SheetOnPage& sheet)
{
    if (sheet.table || sheet.title.rfind("План порядовки", 0) != 0)
        return {};
    // Columns of upright figures by their right ends.
    std::map<long, std::vector<CourseNumber>> columns;
    for (const TextLine& line : page.lines)
        if (upright(line) && isFigures(line.text)) {
            const double right = line.origin.x + widthOf(line);
            columns[std::lround(right / kOneColumn)].push_back(
                {&line, std::atoi(line.text.c_str()), line.origin.x, right});
        }
    // Neighbouring keys may split one column at a rounding edge.
    std::vector<CourseNumber> best;
    for (auto it = columns.begin(); it != columns.end(); ++it) {
        std::vector<CourseNumber> column = it->second;
        // Right ends at 100.04 and 100.06 points get the keys 333 and 334, so each column is tried
        // together with the next key's, if there is one.
        if (auto next = std::next(it); next != columns.end() && next->first == it->first + 1)
            column.insert(column.end(), next->second.begin(), next->second.end());
        const bool startsAtOne =
            std::any_of(column.begin(), column.end(), [](const CourseNumber& c) { return c.number == 1; });
        // Only a strictly longer column replaces the best, so of equal ones the leftmost stays.
        if (startsAtOne && column.size() > best.size())
            best = column;
    }
    // y grows down the page, so the greatest y, the lowest course, comes first.
    std::sort(best.begin(), best.end(),
              [](const CourseNumber& a, const CourseNumber& b) { return a.line->origin.y > b.line->origin.y; });
    return best.size() >= 2 ? best : std::vector<CourseNumber>{};
}

std::vector<sheet_checks::Finding> findCourseNumbersCrowded(const printed_pdf::PrintedPage& page,
                                                            const sheet_checks::SheetOnPage& sheet)
{
    std::vector<sheet_checks::Finding> found;
    const std::vector<CourseNumber> numbers = courseNumbersOf(page, sheet);
    const auto name = [](const CourseNumber& c) {
        return "the course number \"" + c.line->text + "\" at y " + mm(c.line->origin.y) + " mm";
    };
    for (std::size_t i = 1; i < numbers.size(); ++i) {
        const CourseNumber& below = numbers[i - 1];
        const CourseNumber& above = numbers[i];
        const double apart = below.line->origin.y - above.line->origin.y;
        if (apart < above.line->capHeight - kSamePlace)
            found.push_back({sheet.name(), name(above) + " stands " + mm(apart) + " mm over " + name(below) +
                                               ", less than its capitals' height"});
        // A repeated number is reported as well, while a skipped one (2, then 4) passes.
        if (above.number <= below.number)
            found.push_back({sheet.name(), name(above) + " stands over " + name(below)});
    }
    for (const CourseNumber& c : numbers) {
        const TextLine& own = *c.line;
        // At size 10 this is 2 * 0.278 * 10 = 5.56 points; less kSamePlace, gaps under 5.51 are
        // reported.
        const double clear = kBlanksClear * kBlank * own.size;
        for (const TextLine& other : page.lines) {
            // The numbers among themselves stand a capital apart, above.
            const bool aNumber = std::any_of(numbers.begin(), numbers.end(),
                                             [&](const CourseNumber& n) { return n.line == &other; });
            if (aNumber || !upright(other) || other.text.empty())
                continue;
            // On one line: their capitals' heights meet.
            const bool oneLine = other.origin.y - other.capHeight < own.origin.y &&
                                 own.origin.y - own.capHeight < other.origin.y;
            const double otherLeft = other.origin.x, otherRight = other.origin.x + widthOf(other);
            // The larger difference belongs to the side the word stands on: a number from 90 to
            // 100 and a word from 104 to 120 give max(4, -30) = 4. An overlap gives a negative
            // gap, which is reported too.
            const double gap = std::max(otherLeft - c.right, c.left - otherRight);
            if (oneLine && gap < clear - kSamePlace)
                found.push_back({sheet.name(), name(c) + " stands " + mm(gap) + " mm from \"" + other.text +
                                                   "\" on its line, less than two blanks"});
        }
    }
    return found;
}

}  // namespace printed_course_scale
