#pragma once
#include <boost/serialization/export.hpp>

#include "view2d/framework/base_object_2d.h"

namespace View2D {

// A point; also the base of the primitives placed at one anchor (labels,
// grids, pictures). Anchors are whole model units.
class Point2D : public BaseObject2D {
public:
    Point2D() = default;
    // The point floored as setPosition does.
    Point2D(const math::geometry2D::Point& p, const Color& color, double lineWidth);

    int getTypeId() const override { return kPoint2D; }
    void transform(const math::geometry2D::Affine& a) override;
    math::Extent getExtent() const override;
    std::unique_ptr<BaseObject2D> clone() const override { return std::make_unique<Point2D>(*this); }
    int testExtent(const math::Extent& e) const override;

    // Stores (floor(x), floor(y)): 12.7 becomes 12, -0.2 becomes -1.
    // Transforms do not round.
    void setPosition(const math::geometry2D::Point& p);
    const math::geometry2D::Point& getPosition() const { return anchor_; }

    Point2D(const Point2D&) = default;
    Point2D& operator=(const Point2D&) = default;

protected:
    math::geometry2D::Point anchor_;

private:
    friend class boost::serialization::access;
    template <class Archive>
    void serialize(Archive& ar, const unsigned int)
    {
        ar& boost::serialization::make_nvp("BaseObject2D", boost::serialization::base_object<BaseObject2D>(*this));
        ar& boost::serialization::make_nvp("anchor", anchor_);
    }
};

}  // namespace View2D

BOOST_CLASS_VERSION(View2D::Point2D, 0)
BOOST_CLASS_EXPORT_KEY(View2D::Point2D)
