#pragma once
// Where an opening sits in its wall's elevation.
#include "model/core/serialization_support.h"

namespace logic_model {

struct EmbrasurePlacement {
    // Distance of the opening's near edge from the wall start along the wall
    // (the wall frame's local z).
    double offset = 0.0;
    // Height of the opening's bottom above the wall bottom (local y).
    double level = 0.0;
    // level counts courses: the wall's fit test multiplies it by the row height.
    // Only stored projects set it; every move and contour change clears it.
    bool inCourses = false;

private:
    friend class boost::serialization::access;
    template <class Archive>
    void serialize(Archive& ar, const unsigned int)
    {
        ar& boost::serialization::make_nvp("offset", offset);
        ar& boost::serialization::make_nvp("level", level);
        ar& boost::serialization::make_nvp("inCourses", inCourses);
    }
};

}  // namespace logic_model

BOOST_CLASS_VERSION(logic_model::EmbrasurePlacement, 0)
