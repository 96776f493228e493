#pragma once
// The contents of a house, kept apart from the house element so that undo and
// loading can replace them while the house object itself stays.
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "geometry/values/affine3d.h"
#include "model/core/basement.h"
#include "model/core/geometry_serialization.h"
#include "model/core/house.h"
#include "model/core/part_marker.h"
#include "model/core/profile_library.h"
#include "model/core/serialization_support.h"
#include "model/core/slab.h"
#include "model/core/stairs.h"
#include "model/roof/roof.h"
#include "model/walls/column.h"
#include "model/walls/columns_group.h"
#include "model/walls/house_axis.h"
#include "model/walls/part_length_group.h"
#include "model/walls/substrate_beam.h"
#include "model/walls/wall.h"

namespace logic_model {

class House::Impl {
public:
    Impl();
    Impl(const Impl& other);
    // Takes the other's elements as copies; the axes are taken over onto the
    // copied walls, other derived tables (part groups, marks) are rebuilt.
    Impl& operator=(const Impl& other);
    ~Impl();

    void rebuildAxes();
    void copyAxesOf(const Impl& other);
    // Sorts the axes and names them and their walls, automatically or from
    // the stored names.
    void nameAxes();
    void collectAxisNames();
    void clearAxisNames();
    // Every wall, slab, column and roof moves from its profile in oldLibrary to
    // the profile at the same place of newLibrary.
    void relinkProfiles(ProfileLibrary* newLibrary, const ProfileLibrary* oldLibrary);
    std::vector<std::string>* axisNamesOf(int kind);
    const std::vector<std::string>* axisNamesOf(int kind) const;

    // The foundation; the first member, so the record can stand for it.
    Basement basement;
    std::list<Slab> slabs;
    std::list<Roof> roofs;
    // Index of the active roof; -1 when none is active.
    int activeRoof = -1;
    std::list<Stairs> stairs;
    std::list<Wall> walls;
    std::list<Column> columns;
    std::list<PartLengthGroup> columnLengths;
    std::list<HouseAxis> axes;
    // The axes in list order, kinds 0 and 1 also sorted by their line's
    // coordinate; built as a lookup opens (axes rebuilt meanwhile go without).
    struct AxisIndex {
        std::vector<const HouseAxis*> order;
        std::vector<std::pair<double, std::size_t>> alongZ;  // kind 0 by x
        std::vector<std::pair<double, std::size_t>> alongX;  // kind 1 by z
        std::vector<std::size_t> oblique;
    };
    int axisLookups = 0;
    std::unique_ptr<AxisIndex> axisIndex;
    void dropAxisIndex() { axisIndex.reset(); }
    void buildAxisIndex();
    std::list<PartLengthGroup> slabBeamLengths;
    unsigned int dowelCount = 0;
    math::geometry3D::Affine houseTransform;
    std::list<SubstrateBeam> substrateBeams;
    // Always present; a load replaces its profiles in place.
    std::unique_ptr<ProfileLibrary> profileLibrary;
    std::list<ColumnsGroup> columnsGroups;
    std::list<PartGroup> roofBeamMarks;
    std::list<PartGroup> valleyBeamMarks;
    std::list<PartGroup> ridgeBeamMarks;
    std::list<PartGroup> columnMarks;
    std::list<PartGroup> slabBeamMarks;
    PartMarker partMarker;
    std::vector<std::string> axisNames1;
    std::vector<std::string> axisNames0;
    std::vector<std::string> axisNames2;

    // Archives older than version 4 lack the column groups, older than 3 also
    // the columns and sill beams: those lists start empty.
    void onAfterLoad(unsigned version);

private:

    friend class boost::serialization::access;
    template <class Archive>
    void fields(Archive& ar, const unsigned int version)
    {
        ar& boost::serialization::make_nvp("basement", basement);
        ar& boost::serialization::make_nvp("slabs", slabs);
        ar& boost::serialization::make_nvp("roofs", roofs);
        ar& boost::serialization::make_nvp("stairs", stairs);
        ar& boost::serialization::make_nvp("walls", walls);
        if (version >= 3)
            ar& boost::serialization::make_nvp("columns", columns);
        ar& boost::serialization::make_nvp("dowelCount", dowelCount);
        ar& boost::serialization::make_nvp("houseTransform", houseTransform);
        if (version >= 3)
            ar& boost::serialization::make_nvp("substrateBeams", substrateBeams);
        // By value: loading replaces the library's profiles in place.
        ar& boost::serialization::make_nvp("profileLibrary", *profileLibrary);
        if (version >= 4)
            ar& boost::serialization::make_nvp("columnsGroups", columnsGroups);
        ar& boost::serialization::make_nvp("axisNames1", axisNames1);
        ar& boost::serialization::make_nvp("axisNames0", axisNames0);
        ar& boost::serialization::make_nvp("axisNames2", axisNames2);
    }
    template <class Archive>
    void save(Archive& ar, const unsigned int version) const
    {
        const_cast<Impl*>(this)->fields(ar, version);
    }
    template <class Archive>
    void load(Archive& ar, const unsigned int version)
    {
        fields(ar, version);
        onAfterLoad(version);
    }
    BOOST_SERIALIZATION_SPLIT_MEMBER()
};

}  // namespace logic_model

BOOST_CLASS_VERSION(logic_model::House::Impl, 4)
