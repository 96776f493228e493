#pragma once
// A floor covering of a slab: a flat plate under an outline, all of whose
// points lie at the floor's level, with a thickness. A plain value, not a
// model element.
#include <vector>

#include <boost/serialization/export.hpp>

#include "geometry/values/affine3d.h"
#include "geometry/values/point3d.h"
#include "model/core/geometry_serialization.h"
#include "model/core/serialization_support.h"

namespace logic_model {

class Floor {
public:
    // Identity transforms, no outline, 60 mm thick.
    Floor();
    Floor(const Floor& other) = default;
    Floor& operator=(const Floor& other) = default;
    virtual ~Floor();

    double getThickness() const { return thickness; }
    void setThickness(double value) { thickness = value; }
    math::geometry3D::Affine getTransform() const { return transform; }
    void setTransform(const math::geometry3D::Affine& t) { transform = t; }

    std::vector<math::geometry3D::Point>& getOutlineRef() { return outline; }
    const std::vector<math::geometry3D::Point>& getOutlineRef() const { return outline; }
    std::vector<math::geometry3D::Point> getOutline() const { return outline; }
    void setOutline(const std::vector<math::geometry3D::Point>& points) { outline = points; }
    void clearOutline() { outline.clear(); }

    // Height of the first outline point; 0 without an outline.
    double getLevel() const;
    // Puts every outline point at that height.
    void setLevel(double level);

    // Files of version 0 kept the placement, outline and thickness in the
    // saved fields: move them over.
    void onAfterLoad(unsigned version);

private:
    math::geometry3D::Affine transform;
    std::vector<math::geometry3D::Point> outline;
    double thickness = 60.0;
    math::geometry3D::Affine savedTransform;
    std::vector<math::geometry3D::Point> savedOutline;
    double savedThickness = 60.0;

    friend class boost::serialization::access;
    template <class Archive>
    void fields(Archive& ar)
    {
        ar& boost::serialization::make_nvp("transform", transform);
        ar& boost::serialization::make_nvp("outline", outline);
        ar& boost::serialization::make_nvp("thickness", thickness);
        ar& boost::serialization::make_nvp("savedTransform", savedTransform);
        ar& boost::serialization::make_nvp("savedOutline", savedOutline);
        ar& boost::serialization::make_nvp("savedThickness", savedThickness);
    }
    TARVEL_SERIALIZE_FIELDS_THEN_AFTER_LOAD(Floor)
};

// Every point's height lies in 0..0.00001 (true for no points).
bool isAtZeroHeight(const std::vector<math::geometry3D::Point>& points);

}  // namespace logic_model

BOOST_CLASS_VERSION(logic_model::Floor, 1)
BOOST_CLASS_EXPORT_KEY(logic_model::Floor)
