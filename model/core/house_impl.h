#pragma once
// The contents of a house, kept apart from the house element so that undo and
// loading can replace them while the house object itself stays.
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "geometry/affine3d.h"
#include "model/core/geometry_serialization.h"
#include "model/core/house.h"
#include "model/core/profile_library.h"
#include "model/core/serialization_support.h"
#include "model/walls/column.h"
#include "model/walls/part_length_group.h"

namespace logic_model {

class House::Impl {
public:
    Impl();
    Impl(const Impl& other);
    // Takes the other's elements as copies; derived tables (axes, part groups,
    // marks) are rebuilt, not copied.
    Impl& operator=(const Impl& other);
    ~Impl();

    // Element lists, in this order, as their kinds are added to the model:
    //   basement (by value, first member), slabs, roofs with the active roof,
    //   stairs, walls,
    std::list<Column> columns;
    std::list<PartLengthGroup> columnLengths;
    //   axes,
    std::list<PartLengthGroup> slabBeamLengths;
    unsigned int dowelCount = 0;
    math::geometry3D::Affine houseTransform;
    //   substrateBeams,
    // Always present; a load replaces its profiles in place.
    std::unique_ptr<ProfileLibrary> profileLibrary;
    //   columnsGroups, the mark groups (roofBeam, valleyBeam, ridgeBeam, column,
    //   slabBeam) and the part marker.
    std::vector<std::string> axisNames1;
    std::vector<std::string> axisNames0;
    std::vector<std::string> axisNames2;

private:
    friend class boost::serialization::access;
    template <class Archive>
    void serialize(Archive& ar, const unsigned int version)
    {
        if (version >= 4)
            ar& boost::serialization::make_nvp("columns", columns);
        ar& boost::serialization::make_nvp("dowelCount", dowelCount);
        ar& boost::serialization::make_nvp("houseTransform", houseTransform);
        // By value: loading replaces the library's profiles in place.
        ar& boost::serialization::make_nvp("profileLibrary", *profileLibrary);
        ar& boost::serialization::make_nvp("axisNames1", axisNames1);
        ar& boost::serialization::make_nvp("axisNames0", axisNames0);
        ar& boost::serialization::make_nvp("axisNames2", axisNames2);
    }
};

}  // namespace logic_model

// Archives of versions below 4 lack the columns, sill beams and column groups.
BOOST_CLASS_VERSION(logic_model::House::Impl, 4)
