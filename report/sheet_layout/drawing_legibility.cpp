/*
 * Sets the smallest print scale at which neighbouring course marks stay apart.
 */
#include "report/sheet_layout/drawing_legibility.h"

#include "report/sheet_layout/sheet_lettering.h"

namespace logic_model {
namespace report {

double leastCoursePlanScale(double lowestCourse)
{
    constexpr double kClosestMarks = 0.8;
    // The test also keeps a zero height out of the division.
    return lowestCourse > 0.0 ? SheetLettering::kNormCapitals / (kClosestMarks * lowestCourse) : kLeastPlanScale;
}

}  // namespace report
}  // namespace logic_model
