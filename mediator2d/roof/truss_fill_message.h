#pragma once
// The one message a truss fill gives when it left trusses out for bearing on
// nothing (how many, and where) or left a picked face of the roof without a
// rafter (where, and why).
#include <string>
#include <vector>

#include "geometry/values/point2d.h"
#include "model/roof/truss_fill_report.h"

namespace View2D {

// For plan points in world plan coordinates (one per truss left out), the
// text with their count and their coordinates in whole millimetres; empty
// when none was left out.
std::string trussesLeftOutMessage(const std::vector<math::geometry2D::Point>& places);

// A line for each face left bare, named by a plan point inside it, with why;
// empty when every face got rafters.
std::string bareFacesMessage(const std::vector<logic_model::BareFace>& faces);

// Both, the trusses left out first, a line apart; empty when the fill did all.
std::string trussFillMessage(const logic_model::TrussFillReport& report);

}  // namespace View2D
