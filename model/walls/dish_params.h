#pragma once
// One record of the notch-parameter library: the machining values P1-P6 that
// the machine-code output writes for a notch of a crossing section of the
// given width cut into a log of the given full height.
#include <string>

#include "model/core/serialization_support.h"

namespace logic_model {
namespace ncm {

class NCM_DishParams {
public:
    NCM_DishParams() = default;

    std::string name;
    double profileWidth = 0.0;   // width of the crossing section (= the notch width)
    double profileHeight = 0.0;  // full height of the notched log's section
    double p1 = 0.0;
    double p2 = 0.0;
    double p3 = 0.0;
    double p4 = 0.0;
    double p5 = 0.0;
    double p6 = 0.0;

    bool operator==(const NCM_DishParams& other) const;
    bool operator!=(const NCM_DishParams& other) const { return !(*this == other); }

private:
    friend class boost::serialization::access;
    template <class Archive>
    void serialize(Archive& ar, const unsigned int)
    {
        ar& boost::serialization::make_nvp("name", name);
        ar& boost::serialization::make_nvp("profileWidth", profileWidth);
        ar& boost::serialization::make_nvp("profileHeight", profileHeight);
        ar& boost::serialization::make_nvp("P1", p1);
        ar& boost::serialization::make_nvp("P2", p2);
        ar& boost::serialization::make_nvp("P3", p3);
        ar& boost::serialization::make_nvp("P4", p4);
        ar& boost::serialization::make_nvp("P5", p5);
        ar& boost::serialization::make_nvp("P6", p6);
    }
};

}  // namespace ncm
}  // namespace logic_model

BOOST_CLASS_VERSION(logic_model::ncm::NCM_DishParams, 0)
