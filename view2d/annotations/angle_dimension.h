#pragma once
// An angle between two legs that meet at a vertex: the first and third points
// lie on the legs, the second is the vertex and the fourth the point the arc
// runs through (it also picks the inner or the reflex angle).
#include <boost/serialization/export.hpp>

#include "geometry/values/point2d.h"
#include "geometry/values/point3d.h"
#include "model/core/geometry_serialization.h"
#include "view2d/annotations/dimension.h"

namespace View2D {
namespace Service {

class AngleDimension : public Dimension {
public:
    explicit AngleDimension(bool userDefined);
    AngleDimension(const math::geometry2D::Point& first, const math::geometry2D::Point& second,
                   const math::geometry2D::Point& third, const math::geometry2D::Point& fourth, bool userDefined);
    AngleDimension(const AngleDimension&) = default;
    AngleDimension& operator=(const AngleDimension&) = default;

    // The arc's radius: the distance from the vertex to the fourth point.
    double getValue() const override { return getLength(); }
    std::string getText() const override;
    int getKind() const override { return kAngleDimension; }
    std::unique_ptr<Dimension> clone() const override;

    double getLength() const;
    math::geometry2D::Point getFirstPoint() const { return points_[0]; }
    math::geometry2D::Point getSecondPoint() const { return points_[1]; }
    math::geometry2D::Point getThirdPoint() const { return points_[2]; }
    math::geometry2D::Point getFourthPoint() const { return points_[3]; }
    void setPoints(const math::geometry2D::Point& first, const math::geometry2D::Point& second,
                   const math::geometry2D::Point& third, const math::geometry2D::Point& fourth);

    // Version 0 kept the points only as 3D points.
    void onAfterLoad(unsigned version);

private:
    math::geometry2D::Point points_[4];
    math::geometry3D::Point stored_[4];

    friend class boost::serialization::access;
    template <class Archive>
    void fields(Archive& ar)
    {
        ar& boost::serialization::make_nvp("Dimension", boost::serialization::base_object<Dimension>(*this));
        ar& boost::serialization::make_nvp("first", points_[0]);
        ar& boost::serialization::make_nvp("second", points_[1]);
        ar& boost::serialization::make_nvp("third", points_[2]);
        ar& boost::serialization::make_nvp("fourth", points_[3]);
        ar& boost::serialization::make_nvp("storedFirst", stored_[0]);
        ar& boost::serialization::make_nvp("storedSecond", stored_[1]);
        ar& boost::serialization::make_nvp("storedThird", stored_[2]);
        ar& boost::serialization::make_nvp("storedFourth", stored_[3]);
    }
    TARVEL_SERIALIZE_FIELDS_THEN_AFTER_LOAD(AngleDimension)
};

}  // namespace Service
}  // namespace View2D

BOOST_CLASS_VERSION(View2D::Service::AngleDimension, 2)
BOOST_CLASS_EXPORT_KEY(View2D::Service::AngleDimension)
TARVEL_SERVICE_OBJECT_LOADS_FROM_FLAG_CONSTRUCTOR(View2D::Service::AngleDimension)
