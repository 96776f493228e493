#pragma once
// The slope of an inclined plane (a roof or slab face), given by its corner
// points in model space (y up).
#include <vector>

#include <boost/serialization/export.hpp>

#include "geometry/values/point3d.h"
#include "model/core/geometry_serialization.h"
#include "view2d/annotations/dimension.h"

namespace View2D {
namespace Service {

class SlopeDirectionDimension : public Dimension {
public:
    explicit SlopeDirectionDimension(bool userDefined);
    SlopeDirectionDimension(const std::vector<math::geometry3D::Point>& points, bool userDefined);
    SlopeDirectionDimension(const SlopeDirectionDimension&) = default;
    SlopeDirectionDimension& operator=(const SlopeDirectionDimension&) = default;

    // The angle in degrees between the plane and the horizontal; 0 for an
    // outline without a plane (fewer than three points, collinear ones).
    double getValue() const override;
    // One decimal: slopes are read to a tenth of a degree.
    std::string getText() const override;
    int getKind() const override { return kSlopeDirectionDimension; }
    std::unique_ptr<Dimension> clone() const override;

    const std::vector<math::geometry3D::Point>& getPoints() const { return points_; }
    std::vector<math::geometry3D::Point> copyPoints() const { return points_; }
    // Whether the points lie in one plane within 1 mm.
    bool isPlanar() const;

private:
    std::vector<math::geometry3D::Point> points_;

    friend class boost::serialization::access;
    template <class Archive>
    void serialize(Archive& ar, const unsigned int)
    {
        ar& boost::serialization::make_nvp("Dimension", boost::serialization::base_object<Dimension>(*this));
        ar& boost::serialization::make_nvp("points", points_);
    }
};

}  // namespace Service
}  // namespace View2D

BOOST_CLASS_VERSION(View2D::Service::SlopeDirectionDimension, 2)
BOOST_CLASS_EXPORT_KEY(View2D::Service::SlopeDirectionDimension)
TARVEL_SERVICE_OBJECT_LOADS_FROM_FLAG_CONSTRUCTOR(View2D::Service::SlopeDirectionDimension)
