#pragma once
// A column's section in a floor plan (or the level underlay of a roof or
// slab plan). A column whose height range meets the plan's band is filled
// with the wood fill and can be picked; one outside it is a dotted outline.
#include <vector>

#include "view2d/elements/child_column_view.h"

namespace View2D {

class ChildColumnUpView : public ChildColumnView {
public:
    // The plan's band of heights, bounds included.
    ChildColumnUpView(logic_model::Column* column, double lowerLevel, double upperLevel);

    void getPrimitives(PrimitiveList& out) const override;
    void getReportPrimitives(PrimitiveList& out) const override;
    bool hitTest(const math::geometry2D::Point& p) const override;
    math::Extent getExtent() const override { return extent_; }
    void updateGeometry() override;
    bool hitTestRect(const math::Extent& e) const override;

    bool isInBand() const { return inBand; }
    const std::vector<math::geometry2D::Point>& getOutline() const { return outline; }
    const math::geometry2D::Point& getPosition() const { return position; }

private:
    boost::shared_ptr<BaseObject2D> sectionPolygon(const Color& color) const;

    math::geometry2D::Point position;
    double lowerLevel = 0.0;
    double upperLevel = 0.0;
    bool inBand = false;
    std::vector<math::geometry2D::Point> outline;
};

}  // namespace View2D
