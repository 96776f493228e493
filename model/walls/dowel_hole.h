#pragma once
// A dowel (нагель) hole of a log: where along the log it is and of which kind.
#include "model/core/serialization_support.h"

namespace logic_model {

struct DowelHole {
    // Every dowel the program lays itself, and two dowels of different kinds
    // merged at one place.
    static constexpr int kPlacedKind = 2;

    double position = 0.0;  // mm from the log's start
    int kind = kPlacedKind;

    template <class Archive>
    void serialize(Archive& ar, const unsigned int)
    {
        ar& boost::serialization::make_nvp("position", position);
        ar& boost::serialization::make_nvp("kind", kind);
    }
};

}  // namespace logic_model
