#pragma once
#include <vector>

#include <boost/serialization/export.hpp>

#include "view2d/framework/base_object_2d.h"

namespace View2D {

// The solid pattern; builders use 0xFF00 for dashed and 0xCCCC for dotted lines.
inline constexpr int kSolidStipple = 0xFFFF;

class Polyline2D : public BaseObject2D {
public:
    Polyline2D() = default;
    Polyline2D(const Color& color, double lineWidth, int stipple) : BaseObject2D(color, lineWidth), stipple_(stipple) {}
    // A copy starts with its read cursor at the first point.
    Polyline2D(const Polyline2D& o) : BaseObject2D(o), points_(o.points_), stipple_(o.stipple_) {}
    Polyline2D& operator=(const Polyline2D& o);

    int getTypeId() const override { return kPolyline2D; }
    void transform(const math::geometry2D::Affine& a) override;
    // The box of the points; the all-zero box when there are none.
    math::Extent getExtent() const override;
    std::unique_ptr<BaseObject2D> clone() const override { return std::make_unique<Polyline2D>(*this); }
    // Inside when every point is (also when there are none), partly when some are.
    int testExtent(const math::Extent& e) const override;

    void addPoint(const math::geometry2D::Point& p) { points_.push_back(p); }
    // Room for that many points, for a caller that knows how many it adds.
    void reservePoints(std::size_t count) { points_.reserve(count); }
    void clearPoints();
    const std::vector<math::geometry2D::Point>& getPoints() const { return points_; }
    std::size_t getPointCount() const { return points_.size(); }

    // A 16-bit OpenGL line-stipple pattern in an int.
    void setStipple(int stipple) { stipple_ = stipple; }
    int getStipple() const { return stipple_; }

    // The read cursor of the sheet writers.
    void rewind() const { cursor_ = 0; }
    bool atEnd() const { return cursor_ >= points_.size(); }
    const math::geometry2D::Point& current() const { return points_[cursor_]; }
    void advance() const
    {
        if (cursor_ < points_.size())
            ++cursor_;
    }
    void stepBack() const
    {
        if (cursor_ > 0)
            --cursor_;
    }

protected:
    std::vector<math::geometry2D::Point> points_;

private:
    int stipple_ = kSolidStipple;
    mutable std::size_t cursor_ = 0;

    friend class boost::serialization::access;
    template <class Archive>
    void serialize(Archive& ar, const unsigned int)
    {
        ar& boost::serialization::make_nvp("BaseObject2D", boost::serialization::base_object<BaseObject2D>(*this));
        ar& boost::serialization::make_nvp("points", points_);
        ar& boost::serialization::make_nvp("stipple", stipple_);
        cursor_ = 0;
    }
};

// The all-zero box for no points.
math::Extent extentOfPoints(const std::vector<math::geometry2D::Point>& points);
// The testExtent rule over a set of points.
int testPointsAgainstExtent(const std::vector<math::geometry2D::Point>& points, const math::Extent& e);

}  // namespace View2D

BOOST_CLASS_VERSION(View2D::Polyline2D, 0)
BOOST_CLASS_EXPORT_KEY(View2D::Polyline2D)
