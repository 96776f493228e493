#pragma once
// The root of the annotation objects drawn over the element views:
// dimensions, axes, levels, labels, scales and guide segments.
#include <new>

#include "model/core/serialization_support.h"

namespace View2D {
namespace Service {

class ServiceObject {
public:
    virtual ~ServiceObject() = default;

    // True for an annotation the user placed, false for one the program generated.
    void setUserDefined(bool userDefined) { userDefined_ = userDefined ? 1 : 0; }
    bool isUserDefined() const { return userDefined_ != 0; }

protected:
    explicit ServiceObject(bool userDefined) : userDefined_(userDefined ? 1 : 0) {}
    ServiceObject(const ServiceObject&) = default;
    ServiceObject& operator=(const ServiceObject&) = default;

private:
    unsigned char userDefined_;

    friend class boost::serialization::access;
    template <class Archive>
    void serialize(Archive& ar, const unsigned int)
    {
        ar& boost::serialization::make_nvp("userDefined", userDefined_);
    }
};

}  // namespace Service
}  // namespace View2D

// Archives build a stored annotation with its flag-only constructor (as a
// generated one) and then read every field, the flag included. Place after
// the class, at global scope.
#define TARVEL_SERVICE_OBJECT_LOADS_FROM_FLAG_CONSTRUCTOR(Type)                        \
    namespace boost {                                                                  \
    namespace serialization {                                                          \
    template <class Archive>                                                           \
    inline void load_construct_data(Archive&, Type* object, const unsigned int)        \
    {                                                                                  \
        ::new (object) Type(false);                                                    \
    }                                                                                  \
    }                                                                                  \
    }
