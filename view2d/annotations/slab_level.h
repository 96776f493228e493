#pragma once
// A slab's level line in a wall elevation: its height, and on report sheets
// the stretch it is drawn over when bounded.
#include <boost/serialization/export.hpp>

#include "view2d/annotations/service_object.h"

namespace View2D {
namespace Service {

class SlabLevel : public ServiceObject {
public:
    explicit SlabLevel(bool userDefined) : ServiceObject(userDefined) {}
    // What the program generates.
    SlabLevel(double level, double startX, double endX, bool bounded, bool upper)
        : ServiceObject(false), level_(level), startX_(startX), endX_(endX), bounded_(bounded ? 1 : 0),
          upper_(upper ? 1 : 0)
    {
    }
    SlabLevel(const SlabLevel&) = default;
    SlabLevel& operator=(const SlabLevel&) = default;

    double getLevel() const { return level_; }
    void setLevel(double level) { level_ = level; }
    double getStartX() const { return startX_; }
    double getEndX() const { return endX_; }
    // Report sheets draw a bounded level from start x to end x only.
    bool isBounded() const { return bounded_ != 0; }
    bool isUpper() const { return upper_ != 0; }

private:
    double level_ = 0.0;
    double startX_ = 0.0;
    double endX_ = 0.0;
    unsigned char bounded_ = 0;
    unsigned char upper_ = 0;

    friend class boost::serialization::access;
    template <class Archive>
    void serialize(Archive& ar, const unsigned int)
    {
        ar& boost::serialization::make_nvp("ServiceObject", boost::serialization::base_object<ServiceObject>(*this));
        ar& boost::serialization::make_nvp("level", level_);
        ar& boost::serialization::make_nvp("startX", startX_);
        ar& boost::serialization::make_nvp("endX", endX_);
        ar& boost::serialization::make_nvp("bounded", bounded_);
        ar& boost::serialization::make_nvp("upper", upper_);
    }
};

}  // namespace Service
}  // namespace View2D

BOOST_CLASS_VERSION(View2D::Service::SlabLevel, 2)
BOOST_CLASS_EXPORT_KEY(View2D::Service::SlabLevel)
TARVEL_SERVICE_OBJECT_LOADS_FROM_FLAG_CONSTRUCTOR(View2D::Service::SlabLevel)
