#pragma once
// The editor's grid: its origin follows the reference point, its step is the
// rounding step of grid snap, every major-interval-th line is drawn darker.
#include <cstdint>

#include "geometry/values/point3d.h"

namespace model_editor {

class GridParams {
public:
    const math::geometry3D::Point& getOrigin() const { return origin_; }
    void setOrigin(const math::geometry3D::Point& origin) { origin_ = origin; }
    double getStep() const { return step_; }
    void setStep(double step) { step_ = step; }
    std::int16_t getMajorInterval() const { return majorInterval_; }
    void setMajorInterval(std::int16_t interval) { majorInterval_ = interval; }

private:
    math::geometry3D::Point origin_;
    double step_ = 10.0;
    std::int16_t majorInterval_ = 5;
};

}  // namespace model_editor
