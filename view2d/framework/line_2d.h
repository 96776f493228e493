#pragma once
#include <boost/serialization/export.hpp>

#include "geometry/values/point3d.h"
#include "view2d/framework/polyline_2d.h"

namespace View2D {

// One segment.
class Line2D : public BaseObject2D {
public:
    Line2D() = default;
    Line2D(const Color& color, double lineWidth, int stipple) : BaseObject2D(color, lineWidth), stipple_(stipple) {}
    Line2D(const Line2D&) = default;
    Line2D& operator=(const Line2D&) = default;

    int getTypeId() const override { return kLine2D; }
    void transform(const math::geometry2D::Affine& a) override;
    math::Extent getExtent() const override;
    std::unique_ptr<BaseObject2D> clone() const override { return std::make_unique<Line2D>(*this); }
    // Inside when the start or the end is.
    int testExtent(const math::Extent& e) const override;

    void setPoints(const math::geometry2D::Point& start, const math::geometry2D::Point& end)
    {
        start_ = start;
        end_ = end;
    }
    void setStart(const math::geometry2D::Point& p) { start_ = p; }
    void setEnd(const math::geometry2D::Point& p) { end_ = p; }
    const math::geometry2D::Point& getStart() const { return start_; }
    const math::geometry2D::Point& getEnd() const { return end_; }
    void resetPoints() { start_ = end_ = math::geometry2D::Point(); }
    void setStipple(int stipple) { stipple_ = stipple; }
    int getStipple() const { return stipple_; }

    // Archives of version 0 carried the ends only as 3D points: their x and y
    // become the ends. Later versions keep the stored 2D ends.
    void onAfterLoad(unsigned version);

private:
    math::geometry2D::Point start_;
    math::geometry2D::Point end_;
    int stipple_ = kSolidStipple;
    // The ends as version-0 archives store them; read only by onAfterLoad.
    math::geometry3D::Point start3D_;
    math::geometry3D::Point end3D_;

    friend class boost::serialization::access;
    template <class Archive>
    void fields(Archive& ar)
    {
        ar& boost::serialization::make_nvp("BaseObject2D", boost::serialization::base_object<BaseObject2D>(*this));
        ar& boost::serialization::make_nvp("start", start_);
        ar& boost::serialization::make_nvp("end", end_);
        ar& boost::serialization::make_nvp("stipple", stipple_);
        ar& boost::serialization::make_nvp("start3D", start3D_);
        ar& boost::serialization::make_nvp("end3D", end3D_);
    }
    TARVEL_SERIALIZE_FIELDS_THEN_AFTER_LOAD(Line2D)
};

}  // namespace View2D

BOOST_CLASS_VERSION(View2D::Line2D, 1)
BOOST_CLASS_EXPORT_KEY(View2D::Line2D)
