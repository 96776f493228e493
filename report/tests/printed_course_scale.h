#pragma once
// The course scale of a course plan as its page prints it: the ruler's
// course numbers, right-aligned in one column, "1" at the lowest course. A
// workshop counts the courses by them: each number stands at least a
// capital's height above the one below it, and two blanks and more clear of
// any word on its line (the height figures right of the ruler), so that "1"
// beside "0" never reads "10".
#include <vector>

#include "report/tests/printed_pdf.h"
#include "report/tests/sheet_checks.h"

namespace printed_course_scale {

struct CourseNumber {
    const printed_pdf::TextLine* line = nullptr;
    int number = 0;
    double left = 0.0, right = 0.0;  // points
};

// The course numbers of a course plan's page, from the lowest course up;
// none on any other page.
std::vector<CourseNumber> courseNumbersOf(const printed_pdf::PrintedPage& page,
                                          const sheet_checks::SheetOnPage& sheet);

std::vector<sheet_checks::Finding> findCourseNumbersCrowded(const printed_pdf::PrintedPage& page,
                                                            const sheet_checks::SheetOnPage& sheet);

}  // namespace printed_course_scale
