#pragma once
#include <boost/serialization/export.hpp>

#include "view2d/framework/polygon_2d.h"

namespace View2D {

// A circular arc, counter-clockwise from the start to the end angle, kept
// as tessellated points. The points are generated around the origin; only
// setCenter moves them, so builders set radius, angles and step first and
// place the arc with setCenter last.
class Arc2D : public Polygon2D {
public:
    // Radius 10, from 30 to 390 degrees (a full circle), step 30: 13 points.
    Arc2D();
    // The centre is stored without moving the points (see setCenter).
    Arc2D(const math::geometry2D::Point& center, double radius, double start, double end, double step);
    Arc2D(const Arc2D&) = default;
    Arc2D& operator=(const Arc2D&) = default;

    int getTypeId() const override { return kArc2D; }
    void transform(const math::geometry2D::Affine& a) override;
    // The box of the points and the centre.
    math::Extent getExtent() const override;
    std::unique_ptr<BaseObject2D> clone() const override { return std::make_unique<Arc2D>(*this); }
    int testExtent(const math::Extent& e) const override;

    // Angles above 360 lose whole turns; an end below the start gains one.
    // Does not rebuild the points.
    void setAngles(double start, double end);
    // A radius of 0 or less becomes 1. Rebuilds the points.
    void setRadius(double radius);
    // A step of 0 or less (or not a number) would never end the
    // tessellation: it is refused and the old step kept. Rebuilds the points.
    void setStep(double step);
    // Moves the points by center minus the old centre.
    void setCenter(const math::geometry2D::Point& center);
    void setSector(bool sector) { sector_ = sector; }
    void setArc(const math::geometry2D::Point& center, double radius, double start, double end, double step);

    double getStartAngle() const { return start_; }
    double getEndAngle() const { return end_; }
    bool isSector() const { return sector_; }
    const math::geometry2D::Point& getCenter() const { return center_; }
    int getRadius() const { return static_cast<int>(radius_); }
    int getStep() const { return static_cast<int>(step_); }

    // The most points one tessellation makes; finer steps are coarsened.
    static constexpr int kMaxPoints = 36001;

private:
    void storeAngles(double start, double end);
    void storeRadius(double radius);
    void storeStep(double step);
    void tessellate();
    void onAfterLoad(unsigned version);

    math::geometry2D::Point center_;
    float radius_ = 10.0f;
    float start_ = 30.0f;
    float end_ = 390.0f;
    float step_ = 30.0f;
    bool sector_ = false;

    friend class boost::serialization::access;
    template <class Archive>
    void fields(Archive& ar)
    {
        ar& boost::serialization::make_nvp("Polygon2D", boost::serialization::base_object<Polygon2D>(*this));
        ar& boost::serialization::make_nvp("center", center_);
        ar& boost::serialization::make_nvp("radius", radius_);
        ar& boost::serialization::make_nvp("start", start_);
        ar& boost::serialization::make_nvp("end", end_);
        ar& boost::serialization::make_nvp("step", step_);
        ar& boost::serialization::make_nvp("sector", sector_);
    }
    TARVEL_SERIALIZE_FIELDS_THEN_AFTER_LOAD(Arc2D)
};

}  // namespace View2D

BOOST_CLASS_VERSION(View2D::Arc2D, 0)
BOOST_CLASS_EXPORT_KEY(View2D::Arc2D)
