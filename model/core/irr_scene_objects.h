#pragma once
// What the interactive 3D view shows and where its camera stands: the
// visibility of its eleven element groups, and a view the user stored under
// a name. Plain values kept in the project's 3D settings.
#include <string>

#include "geometry/values/vector3d.h"
#include "model/core/geometry_serialization.h"
#include "model/core/serialization_support.h"

namespace irr3D {

struct irrSceneObjects {
    static constexpr int kGroupCount = 11;

    bool basement = true;
    bool substrateBeams = true;
    bool walls = true;
    bool columns = true;
    bool openings = true;  // jambs, window frames, glass, doors
    bool slabBeams = true;
    bool floors = true;
    bool roof = true;
    bool roofTimber = true;  // truss members, valley and ridge beams
    bool stairs = true;
    bool surroundings = true;  // ground, sky dome, trees

    // By the group's flag index 0..10; false outside.
    bool get(int index) const
    {
        const bool* f = field(index);
        return f ? *f : false;
    }
    void set(int index, bool value)
    {
        if (bool* f = field(index))
            *f = value;
    }

    bool operator==(const irrSceneObjects& o) const
    {
        for (int i = 0; i < kGroupCount; ++i)
            if (get(i) != o.get(i))
                return false;
        return true;
    }
    bool operator!=(const irrSceneObjects& o) const { return !(*this == o); }

    template <class Archive>
    void serialize(Archive& ar, const unsigned int /*version*/)
    {
        using boost::serialization::make_nvp;
        ar& make_nvp("basement", basement);
        ar& make_nvp("substrateBeams", substrateBeams);
        ar& make_nvp("walls", walls);
        ar& make_nvp("columns", columns);
        ar& make_nvp("openings", openings);
        ar& make_nvp("slabBeams", slabBeams);
        ar& make_nvp("floors", floors);
        ar& make_nvp("roof", roof);
        ar& make_nvp("roofTimber", roofTimber);
        ar& make_nvp("stairs", stairs);
        ar& make_nvp("surroundings", surroundings);
    }

private:
    const bool* field(int index) const { return const_cast<irrSceneObjects*>(this)->field(index); }
    bool* field(int index)
    {
        bool* fields[kGroupCount] = {&basement,   &substrateBeams, &walls, &columns,    &openings,    &slabBeams,
                                     &floors,     &roof,           &roofTimber, &stairs, &surroundings};
        return index >= 0 && index < kGroupCount ? fields[index] : nullptr;
    }
};

struct SnapParams {
    std::string name;
    math::geometry3D::Vector eye;
    math::geometry3D::Vector target;
    math::geometry3D::Vector lightRotation;  // degrees about x, y, z
    irrSceneObjects objects;

    bool operator==(const SnapParams& o) const
    {
        return name == o.name && eye == o.eye && target == o.target && lightRotation == o.lightRotation &&
               objects == o.objects;
    }
    bool operator!=(const SnapParams& o) const { return !(*this == o); }

    template <class Archive>
    void serialize(Archive& ar, const unsigned int /*version*/)
    {
        using boost::serialization::make_nvp;
        ar& make_nvp("name", name);
        ar& make_nvp("eye", eye);
        ar& make_nvp("target", target);
        ar& make_nvp("lightRotation", lightRotation);
        ar& make_nvp("objects", objects);
    }
};

}  // namespace irr3D

BOOST_CLASS_VERSION(irr3D::irrSceneObjects, 0)
BOOST_CLASS_VERSION(irr3D::SnapParams, 0)
