#pragma once
// A vertex of the roof graph in the roof's own coordinates: x and y span the
// plan, z is the height.
#include <boost/serialization/level.hpp>
#include <boost/serialization/tracking.hpp>

#include "geometry/values/point3d.h"
#include "model/core/serialization_support.h"

namespace logic_model {

class RoofPoint : public math::geometry3D::Point {
public:
    RoofPoint() = default;
    RoofPoint(const math::geometry3D::Point& p) : math::geometry3D::Point(p) {}
    RoofPoint(double x, double y, double z) : math::geometry3D::Point(x, y, z) {}

private:
    friend class boost::serialization::access;
    template <class Archive>
    void save(Archive& ar, const unsigned int) const
    {
        double px = x();
        double py = y();
        double pz = z();
        ar& boost::serialization::make_nvp("x", px);
        ar& boost::serialization::make_nvp("y", py);
        ar& boost::serialization::make_nvp("z", pz);
    }
    template <class Archive>
    void load(Archive& ar, const unsigned int)
    {
        double px = 0.0;
        double py = 0.0;
        double pz = 0.0;
        ar& boost::serialization::make_nvp("x", px);
        ar& boost::serialization::make_nvp("y", py);
        ar& boost::serialization::make_nvp("z", pz);
        set(px, py, pz);
    }
    BOOST_SERIALIZATION_SPLIT_MEMBER()
};

}  // namespace logic_model

// Stored by value in great numbers: no class header and no object tracking.
BOOST_CLASS_IMPLEMENTATION(logic_model::RoofPoint, boost::serialization::object_serializable)
BOOST_CLASS_TRACKING(logic_model::RoofPoint, boost::serialization::track_never)
