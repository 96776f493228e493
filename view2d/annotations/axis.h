#pragma once
// A building axis as the drawings mark it: a bubble with the axis name, placed
// by the axis's direction, index and the side of the outline it stands at.
#include <string>

#include <boost/serialization/export.hpp>

#include "geometry/values/point2d.h"
#include "model/core/geometry_serialization.h"
#include "view2d/annotations/service_object.h"

namespace View2D {
namespace Service {

class Axis : public ServiceObject {
public:
    explicit Axis(bool userDefined) : ServiceObject(userDefined) {}
    Axis(const Axis&) = default;
    Axis& operator=(const Axis&) = default;

    // A point the axis runs through.
    void setPosition(const math::geometry2D::Point& p) { position_ = p; }
    math::geometry2D::Point getPosition() const { return position_; }
    void setName(const std::string& name) { name_ = name; }
    const std::string& getName() const { return name_; }
    // Degrees; -1 until the axis is laid out (0 horizontal, 90 vertical).
    void setAngle(double angle) { angle_ = angle; }
    double getAngle() const { return angle_; }
    // The axis's place in its family: each index moves the bubble one step out.
    void setIndex(int index) { index_ = index; }
    int getIndex() const { return index_; }
    // The outline edge the marks stand at: 0 top, 1 bottom, 2 left, 3 right.
    void setSide(int side) { side_ = side; }
    int getSide() const { return side_; }
    // The drawn extent of the axis line.
    void setStart(const math::geometry2D::Point& p) { start_ = p; }
    math::geometry2D::Point getStart() const { return start_; }
    void setEnd(const math::geometry2D::Point& p) { end_ = p; }
    math::geometry2D::Point getEnd() const { return end_; }
    void setAuxPoint(const math::geometry2D::Point& p) { auxPoint_ = p; }
    math::geometry2D::Point getAuxPoint() const { return auxPoint_; }
    // The axis's snap segment.
    void setSegment(const math::geometry2D::Point& start, const math::geometry2D::Point& end)
    {
        segmentStart_ = start;
        segmentEnd_ = end;
        hasSegment_ = 1;
    }
    bool hasSegment() const { return hasSegment_ != 0; }
    math::geometry2D::Point getSegmentStart() const { return segmentStart_; }
    math::geometry2D::Point getSegmentEnd() const { return segmentEnd_; }

private:
    unsigned char hasSegment_ = 0;
    math::geometry2D::Point segmentStart_;
    math::geometry2D::Point segmentEnd_;
    std::string name_;
    math::geometry2D::Point position_;
    double angle_ = -1.0;
    int index_ = -1;
    math::geometry2D::Point start_;
    math::geometry2D::Point end_;
    math::geometry2D::Point auxPoint_;
    int side_ = 2;

    friend class boost::serialization::access;
    template <class Archive>
    void serialize(Archive& ar, const unsigned int)
    {
        ar& boost::serialization::make_nvp("ServiceObject", boost::serialization::base_object<ServiceObject>(*this));
        ar& boost::serialization::make_nvp("hasSegment", hasSegment_);
        ar& boost::serialization::make_nvp("segmentStart", segmentStart_);
        ar& boost::serialization::make_nvp("segmentEnd", segmentEnd_);
        ar& boost::serialization::make_nvp("name", name_);
        ar& boost::serialization::make_nvp("position", position_);
        ar& boost::serialization::make_nvp("angle", angle_);
        ar& boost::serialization::make_nvp("index", index_);
        ar& boost::serialization::make_nvp("start", start_);
        ar& boost::serialization::make_nvp("end", end_);
        ar& boost::serialization::make_nvp("auxPoint", auxPoint_);
        ar& boost::serialization::make_nvp("side", side_);
    }
};

}  // namespace Service
}  // namespace View2D

BOOST_CLASS_VERSION(View2D::Service::Axis, 2)
BOOST_CLASS_EXPORT_KEY(View2D::Service::Axis)
TARVEL_SERVICE_OBJECT_LOADS_FROM_FLAG_CONSTRUCTOR(View2D::Service::Axis)
