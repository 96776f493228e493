#pragma once

#include "model/core/serialization_support.h"

namespace View3D {

// Which element kinds a 3D picture shows. The first nine flags follow the scene
// items' kind names in this order; the tenth switches the ground and the sky box.
struct KindVisibility {
    static constexpr int count = 10;

    bool basement = true;
    bool subBeam = true;
    bool wallBeam = true;
    bool column = true;
    bool embrasure = true;
    bool slabBeam = true;
    bool floor = true;
    bool roof = true;
    bool truss = true;
    bool environment = true;

    // Flag by position in the order above; false outside 0..count-1.
    bool get(int index) const;
    // Does nothing outside 0..count-1.
    void set(int index, bool visible);
    void setAll(bool visible);

    bool operator==(const KindVisibility& other) const;
    bool operator!=(const KindVisibility& other) const { return !(*this == other); }

    template <class Archive>
    void serialize(Archive& ar, const unsigned int /*version*/) {
        using boost::serialization::make_nvp;
        ar& make_nvp("basement", basement);
        ar& make_nvp("subBeam", subBeam);
        ar& make_nvp("wallBeam", wallBeam);
        ar& make_nvp("column", column);
        ar& make_nvp("embrasure", embrasure);
        ar& make_nvp("slabBeam", slabBeam);
        ar& make_nvp("floor", floor);
        ar& make_nvp("roof", roof);
        ar& make_nvp("truss", truss);
        ar& make_nvp("environment", environment);
    }

private:
    // The flags in their stored order, so indexed access needs no switch.
    bool* flag(int index);
};

}  // namespace View3D

BOOST_CLASS_VERSION(View3D::KindVisibility, 0)
