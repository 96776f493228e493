#pragma once
// The dimensions of the drawings: annotation objects that measure something
// and carry the text their views show.
#include <memory>
#include <string>

#include <boost/serialization/assume_abstract.hpp>

#include "view2d/annotations/service_object.h"

namespace View2D {
namespace Service {

// Kind codes of the dimension families (getKind); editors choose the view by them.
enum DimensionKind : int {
    kLineDimension = 0,
    kThreePointsDimension = 1,
    kLevelDimension = 2,
    kAngleDimension = 3,
    kSlopeDirectionDimension = 4,
};

class Dimension : public ServiceObject {
public:
    ~Dimension() override = default;
    virtual double getValue() const = 0;
    // True for every kind but level marks, which store it.
    virtual bool getFlag() const { return true; }
    virtual std::string getText() const = 0;
    virtual int getKind() const = 0;
    // A new object copying every field.
    virtual std::unique_ptr<Dimension> clone() const = 0;

protected:
    explicit Dimension(bool userDefined) : ServiceObject(userDefined) {}
    Dimension(const Dimension&) = default;
    Dimension& operator=(const Dimension&) = default;

private:
    friend class boost::serialization::access;
    template <class Archive>
    void serialize(Archive& ar, const unsigned int)
    {
        ar& boost::serialization::make_nvp("ServiceObject", boost::serialization::base_object<ServiceObject>(*this));
    }
};

}  // namespace Service
}  // namespace View2D

BOOST_SERIALIZATION_ASSUME_ABSTRACT(View2D::Service::Dimension)
