#pragma once
// How small a drawing may print and still be read, as a print scale (sheet
// units per model millimetre): a plan of a floor, the foundation, a slab or
// a roof at 1:200 at least; a course plan where the marks of its logs stand
// clear of each other course by course. What a sheet cannot hold at that
// goes on to the next (drawing_pieces.h).
namespace logic_model {
namespace report {

inline constexpr double kLeastPlanScale = 0.5;

// The least scale of a course plan whose lowest course is that high: the
// marks stand at their logs' middles, a half log's at its own, so the marks
// of the lowest two courses stand the closest, 0.8 of a course apart, and
// need the capitals' height between their baselines. A plan's where there
// is no course.
double leastCoursePlanScale(double lowestCourse);

}  // namespace report
}  // namespace logic_model
