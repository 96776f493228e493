#pragma once
// The scales a workshop reads a drawing at: the row of ГОСТ 2.302, reduction
// 1:1 … 1:1000 and enlargement 2:1 … 100:1. A print scale is in sheet units
// (0.01 mm) per model millimetre: 1.0 is 1:100, 2.0 is 1:50, 100.0 is 1:1.
#include <string>
#include <vector>

namespace logic_model {
namespace report {

// The row as print scales, largest first.
const std::vector<double>& standardScales();
bool isStandardScale(double printScale);
// The largest scale of the row not above the given one; the smallest of the
// row when every one is above it.
double standardScaleAtMost(double printScale);
// The smallest scale of the row not below the given one; the largest of the
// row when every one is below it.
double standardScaleAtLeast(double printScale);
// The next scale of the row below the given one; 0 when there is none.
double standardScaleBelow(double printScale);
// "1:100", "1:2.5", "2.5:1", "1:1"; a scale off the row as it stands
// ("1:42", "1:42.5"), to a hundredth.
std::string ratioText(double printScale);

}  // namespace report
}  // namespace logic_model
