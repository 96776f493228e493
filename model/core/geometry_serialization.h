#pragma once
// Field lists of the geometry value types for the archives. The geometry layer
// knows nothing of storage, so these are non-intrusive: free functions that
// Boost finds in its own namespace. Weights are not stored: a point's is 1 and a
// vector's 0 after every construction, so they come back by themselves.
#include "geometry/values/affine2d.h"
#include "geometry/values/extent.h"
#include "geometry/values/point2d.h"
#include "geometry/values/point3d.h"
#include "geometry/skeleton/roof_edge.h"
#include "geometry/values/vector2d.h"
#include "geometry/values/vector3d.h"

#include <boost/serialization/nvp.hpp>
#include <boost/serialization/split_free.hpp>
#include <boost/serialization/level.hpp>
#include <boost/serialization/tracking.hpp>

namespace boost {
namespace serialization {

template <class Archive>
void serialize(Archive& ar, math::geometry2D::Point& p, const unsigned int /*version*/) {
    ar& make_nvp("x", p.x);
    ar& make_nvp("y", p.y);
}

template <class Archive>
void serialize(Archive& ar, math::geometry2D::Vector& v, const unsigned int /*version*/) {
    ar& make_nvp("x", v.x);
    ar& make_nvp("y", v.y);
}

template <class Archive>
void serialize(Archive& ar, math::geometry3D::Vector& v, const unsigned int /*version*/) {
    ar& make_nvp("x", v.x);
    ar& make_nvp("y", v.y);
    ar& make_nvp("z", v.z);
}

// The 3D point keeps its coordinates private.
template <class Archive>
void save(Archive& ar, const math::geometry3D::Point& p, const unsigned int /*version*/) {
    double x = p.x();
    double y = p.y();
    double z = p.z();
    ar& make_nvp("x", x);
    ar& make_nvp("y", y);
    ar& make_nvp("z", z);
}

template <class Archive>
void load(Archive& ar, math::geometry3D::Point& p, const unsigned int /*version*/) {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    ar& make_nvp("x", x);
    ar& make_nvp("y", y);
    ar& make_nvp("z", z);
    p.set(x, y, z);
}

template <class Archive>
void serialize(Archive& ar, math::geometry3D::Point& p, const unsigned int version) {
    split_free(ar, p, version);
}

// Matrices row by row, all elements: a model element's transform may carry any.
template <class Archive>
void serialize(Archive& ar, math::geometry2D::Affine& a, const unsigned int /*version*/) {
    ar& make_nvp("m", a.m);
}

template <class Archive>
void serialize(Archive& ar, math::geometry3D::Affine& a, const unsigned int /*version*/) {
    ar& make_nvp("m", a.m);
}

// An edge of the roof graph: its two point indices, first then second.
template <class Archive>
void save(Archive& ar, const logic_model::RoofEdge& e, const unsigned int /*version*/) {
    int first = e.getFirstIndex();
    int second = e.getSecondIndex();
    ar& make_nvp("first", first);
    ar& make_nvp("second", second);
}

template <class Archive>
void load(Archive& ar, logic_model::RoofEdge& e, const unsigned int /*version*/) {
    int first = -1;
    int second = -1;
    ar& make_nvp("first", first);
    ar& make_nvp("second", second);
    e.setFirstIndex(first);
    e.setSecondIndex(second);
}

template <class Archive>
void serialize(Archive& ar, logic_model::RoofEdge& e, const unsigned int version) {
    split_free(ar, e, version);
}

// The rectangle's four sides, then the z range.
template <class Archive>
void serialize(Archive& ar, math::Extent& e, const unsigned int /*version*/) {
    ar& make_nvp("left", e.left);
    ar& make_nvp("right", e.right);
    ar& make_nvp("top", e.top);
    ar& make_nvp("bottom", e.bottom);
    ar& make_nvp("zmin", e.zmin);
    ar& make_nvp("zmax", e.zmax);
}

}  // namespace serialization
}  // namespace boost

// Stored by value in great numbers: no class header and no object tracking, so
// an archive holds only the coordinates.
#define TARVEL_GEOMETRY_VALUE_TYPE(T)                                 \
    BOOST_CLASS_IMPLEMENTATION(T, boost::serialization::object_serializable) \
    BOOST_CLASS_TRACKING(T, boost::serialization::track_never)

TARVEL_GEOMETRY_VALUE_TYPE(math::geometry2D::Point)
TARVEL_GEOMETRY_VALUE_TYPE(math::geometry2D::Vector)
TARVEL_GEOMETRY_VALUE_TYPE(math::geometry2D::Affine)
TARVEL_GEOMETRY_VALUE_TYPE(math::geometry3D::Point)
TARVEL_GEOMETRY_VALUE_TYPE(math::geometry3D::Vector)
TARVEL_GEOMETRY_VALUE_TYPE(math::geometry3D::Affine)
TARVEL_GEOMETRY_VALUE_TYPE(logic_model::RoofEdge)
TARVEL_GEOMETRY_VALUE_TYPE(math::Extent)

#undef TARVEL_GEOMETRY_VALUE_TYPE
