#pragma once
// The markers of a whole family of axes, with an extension line from each
// bubble towards its axis.
#include <list>

#include <boost/shared_ptr.hpp>

#include "view2d/annotations/axis_view.h"

namespace View2D {

class AxisDimView : public AxisView {
public:
    using AxisList = std::list<boost::shared_ptr<Service::Axis>>;

    // The view shares the axes, so it draws whatever becomes of the caller's list.
    AxisDimView(const AxisList& axes, unsigned char windowMode, double scale);

    void getPrimitives(PrimitiveList& out) const override;
    void getReportPrimitives(PrimitiveList& out) const override;
    bool hitTest(const math::geometry2D::Point&) const override { return false; }
    // The box of the first axis's bubble.
    math::Extent getExtent() const override;
    // The segment of every axis, whether or not it has one set.
    void updateGeometry() override;
    const void* getModelElement() const override { return &axes_; }

private:
    // Where an axis's extension line starts, in the mode's units.
    math::geometry2D::Point extensionStart(const Service::Axis& axis) const;
    // A size of the sheet picture at the view's scale, as the markers size
    // their steps.
    double onSheet(double units) const { return units * scale_; }

    AxisList axes_;
    std::list<boost::shared_ptr<AxisView>> markers_;
    unsigned char windowMode_;
    double scale_;
};

}  // namespace View2D
