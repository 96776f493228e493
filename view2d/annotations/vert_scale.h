#pragma once
// A vertical height ruler beside a wall elevation: marks from the base up to
// the height, numbered course marks every row height.
#include <boost/serialization/export.hpp>

#include "view2d/annotations/service_object.h"

namespace View2D {
namespace Service {

class VertScale : public ServiceObject {
public:
    explicit VertScale(bool userDefined) : ServiceObject(userDefined) {}
    VertScale(const VertScale&) = default;
    VertScale& operator=(const VertScale&) = default;

    // What the program generates, in its argument order.
    void set(double height, double x, double baseY, double rowHeight)
    {
        setHeight(height);
        setX(x);
        setBaseY(baseY);
        setRowHeight(rowHeight);
    }
    void setHeight(double height) { height_ = height; }
    double getHeight() const { return height_; }
    // The position parameter the view derives the drawn x from.
    void setX(double x) { x_ = x; }
    double getX() const { return x_; }
    // 0 or less: no numbered row marks.
    void setRowHeight(double rowHeight) { rowHeight_ = rowHeight; }
    double getRowHeight() const { return rowHeight_; }
    void setBaseY(double baseY) { baseY_ = baseY; }
    double getBaseY() const { return baseY_; }

private:
    double height_ = 0.0;
    double x_ = 0.0;
    double rowHeight_ = 0.0;
    double baseY_ = 0.0;

    friend class boost::serialization::access;
    template <class Archive>
    void serialize(Archive& ar, const unsigned int)
    {
        ar& boost::serialization::make_nvp("ServiceObject", boost::serialization::base_object<ServiceObject>(*this));
        ar& boost::serialization::make_nvp("height", height_);
        ar& boost::serialization::make_nvp("x", x_);
        ar& boost::serialization::make_nvp("rowHeight", rowHeight_);
        ar& boost::serialization::make_nvp("baseY", baseY_);
    }
};

}  // namespace Service
}  // namespace View2D

BOOST_CLASS_VERSION(View2D::Service::VertScale, 2)
BOOST_CLASS_EXPORT_KEY(View2D::Service::VertScale)
TARVEL_SERVICE_OBJECT_LOADS_FROM_FLAG_CONSTRUCTOR(View2D::Service::VertScale)
