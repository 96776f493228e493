#pragma once
// The horizontal or vertical span of two points, or their true distance; a
// third point chooses which, and the dimension line runs through it.
#include <boost/serialization/export.hpp>

#include "view2d/annotations/line_dimension.h"

namespace View2D {
namespace Service {

// How a three-point dimension measures.
enum ThreePointsValueMode : int {
    kOrthogonalValue = 0,  // the third point picks the horizontal or vertical span
    kAlignedValue = 1,     // the distance between the points
};

class ThreePointsDimension : public LineDimension {
public:
    explicit ThreePointsDimension(bool userDefined);
    ThreePointsDimension(const math::geometry2D::Point& first, const math::geometry2D::Point& second,
                         const math::geometry2D::Point& third, int valueMode, bool userDefined);
    ThreePointsDimension(const ThreePointsDimension&) = default;
    ThreePointsDimension& operator=(const ThreePointsDimension&) = default;

    // Orthogonal: the box side the third point faces (inside the wedges of
    // the box's diagonals); a level pair always measures its width and a
    // plumb one its height; anything else 0. Aligned: the distance. Other
    // modes measure only level or plumb pairs.
    double getValue() const override;
    int getKind() const override { return kThreePointsDimension; }
    std::unique_ptr<Dimension> clone() const override;

    using LineDimension::setPoints;
    // All three points, then the text.
    void setPoints(const math::geometry2D::Point& first, const math::geometry2D::Point& second,
                   const math::geometry2D::Point& third);
    math::geometry2D::Point getThirdPoint() const { return third_; }
    // Leaves the text as it is until a recomputing call.
    void setThirdPoint(const math::geometry2D::Point& p) { third_ = p; }
    void setAux(int aux) { aux_ = aux; }
    int getAux() const { return aux_; }
    // Sets the mode only: the text follows at the next recomputing call.
    void setValueMode(int mode) { valueMode_ = mode; }
    int getValueMode() const { return valueMode_; }

    // Version 0 kept the third point only as a 3D point; the text is recomputed.
    void onAfterLoad(unsigned version);

private:
    math::geometry2D::Point third_;
    int aux_ = 0;
    int valueMode_ = kOrthogonalValue;
    math::geometry3D::Point storedThird_;

    friend class boost::serialization::access;
    template <class Archive>
    void fields(Archive& ar)
    {
        ar& boost::serialization::make_nvp("LineDimension", boost::serialization::base_object<LineDimension>(*this));
        ar& boost::serialization::make_nvp("third", third_);
        ar& boost::serialization::make_nvp("aux", aux_);
        ar& boost::serialization::make_nvp("valueMode", valueMode_);
        ar& boost::serialization::make_nvp("storedThird", storedThird_);
    }
    TARVEL_SERIALIZE_FIELDS_THEN_AFTER_LOAD(ThreePointsDimension)
};

}  // namespace Service
}  // namespace View2D

BOOST_CLASS_VERSION(View2D::Service::ThreePointsDimension, 2)
BOOST_CLASS_EXPORT_KEY(View2D::Service::ThreePointsDimension)
TARVEL_SERVICE_OBJECT_LOADS_FROM_FLAG_CONSTRUCTOR(View2D::Service::ThreePointsDimension)
