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
#include <boost/serialization/library_version_type.hpp>
#include <boost/serialization/tracking.hpp>

#include <cstddef>
#include <cstring>
#include <type_traits>

namespace boost {
namespace archive {
class binary_oarchive;
}  // namespace archive
}  // namespace boost

namespace archive_detail {
class CheckedBinaryArchive;
}  // namespace archive_detail

namespace geometry_archive {

// The binary archive is written and read by far the most (every project file),
// and a house holds a frame and points for every log: through Boost's general
// path each number and each count is a call of its own, so these go as one
// block of exactly the bytes that path writes and reads.
template <class Archive>
constexpr bool kBinaryWriter = std::is_same_v<Archive, boost::archive::binary_oarchive>;
template <class Archive>
constexpr bool kBinaryReader = std::is_same_v<Archive, archive_detail::CheckedBinaryArchive>;

// A square matrix as Boost's binary archive stores a C array of arrays: the
// row count, then each row's count and its numbers (counts as std::size_t,
// which readers of archive library version 6 on expect).
template <std::size_t N>
struct SquareBlock {
    static constexpr std::size_t kSize = sizeof(std::size_t) + N * (sizeof(std::size_t) + N * sizeof(double));

    static void pack(const double (&m)[N][N], char* out) {
        const std::size_t count = N;
        std::memcpy(out, &count, sizeof count);
        out += sizeof count;
        for (std::size_t r = 0; r < N; ++r) {
            std::memcpy(out, &count, sizeof count);
            out += sizeof count;
            std::memcpy(out, m[r], sizeof m[r]);
            out += sizeof m[r];
        }
    }

    // False, leaving the matrix as it was, when a count is other than N.
    static bool unpack(const char* in, double (&m)[N][N]) {
        std::size_t count = 0;
        for (std::size_t r = 0, at = 0; r <= N; ++r, at += sizeof count + N * sizeof(double)) {
            std::memcpy(&count, in + at, sizeof count);
            if (count != N) {
                return false;
            }
        }
        in += sizeof count;
        for (std::size_t r = 0; r < N; ++r) {
            in += sizeof count;
            std::memcpy(m[r], in, sizeof m[r]);
            in += sizeof m[r];
        }
        return true;
    }
};

template <class Archive, std::size_t N>
void serializeSquare(Archive& ar, double (&m)[N][N]) {
    using Block = SquareBlock<N>;
    if constexpr (kBinaryWriter<Archive>) {
        char block[Block::kSize];
        Block::pack(m, block);
        ar.save_binary(block, sizeof block);
        return;
    } else if constexpr (kBinaryReader<Archive>) {
        // Counts other than the usual ones (or an archive of another library
        // version) take Boost's path, which checks and reads them as ever.
        if (boost::serialization::library_version_type(5) < ar.get_library_version()) {
            const char* block = ar.nextBytes(Block::kSize);
            if (block != nullptr && Block::unpack(block, m)) {
                ar.skipBytes(Block::kSize);
                return;
            }
        }
    }
    ar& boost::serialization::make_nvp("m", m);
}

}  // namespace geometry_archive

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
    if constexpr (geometry_archive::kBinaryWriter<Archive>) {
        const double xyz[3] = {x, y, z};
        ar.save_binary(xyz, sizeof xyz);
    } else {
        ar& make_nvp("x", x);
        ar& make_nvp("y", y);
        ar& make_nvp("z", z);
    }
}

template <class Archive>
void load(Archive& ar, math::geometry3D::Point& p, const unsigned int /*version*/) {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    if constexpr (geometry_archive::kBinaryReader<Archive>) {
        double xyz[3] = {0.0, 0.0, 0.0};
        ar.load_binary(xyz, sizeof xyz);
        x = xyz[0];
        y = xyz[1];
        z = xyz[2];
    } else {
        ar& make_nvp("x", x);
        ar& make_nvp("y", y);
        ar& make_nvp("z", z);
    }
    p.set(x, y, z);
}

template <class Archive>
void serialize(Archive& ar, math::geometry3D::Point& p, const unsigned int version) {
    split_free(ar, p, version);
}

// Matrices row by row, all elements: a model element's transform may carry any.
template <class Archive>
void serialize(Archive& ar, math::geometry2D::Affine& a, const unsigned int /*version*/) {
    geometry_archive::serializeSquare(ar, a.m);
}

template <class Archive>
void serialize(Archive& ar, math::geometry3D::Affine& a, const unsigned int /*version*/) {
    geometry_archive::serializeSquare(ar, a.m);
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
