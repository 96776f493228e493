#pragma once
// A foundation slab: a flat plate of the given thickness under a polygon of
// guide points held in its own frame.
#include <vector>

#include <boost/serialization/export.hpp>

#include "geometry/values/point3d.h"
#include "model/core/object_guided_by_n_points.h"
#include "model/core/serialization_support.h"

namespace logic_model {

class BasementPlate : public ObjectGuidedByNPoints {
public:
    // Thickness from the project's foundation height as it is now.
    explicit BasementPlate(ModelElement* parent = nullptr);
    // No parent; the points as they are, already in the plate's frame.
    explicit BasementPlate(const std::vector<math::geometry3D::Point>& points);
    BasementPlate(const BasementPlate& other) = default;
    BasementPlate& operator=(const BasementPlate& other) = default;
    ~BasementPlate() override;

    double getThickness() const { return thickness; }
    // In an update bracket on the plate.
    void setThickness(double value);

private:
    double thickness = 0.0;

    friend class boost::serialization::access;
    template <class Archive>
    void serialize(Archive& ar, const unsigned int)
    {
        ar& boost::serialization::make_nvp("ObjectGuidedByNPoints",
                                           boost::serialization::base_object<ObjectGuidedByNPoints>(*this));
        ar& boost::serialization::make_nvp("thickness", thickness);
    }
};

}  // namespace logic_model

BOOST_CLASS_VERSION(logic_model::BasementPlate, 0)
BOOST_CLASS_EXPORT_KEY(logic_model::BasementPlate)
