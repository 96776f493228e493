#pragma once
// Between the geometry kernel's doubles and the engine's floats.
#include <irrlicht.h>

#include "geometry/values/affine3d.h"
#include "geometry/values/point3d.h"

namespace irr3D {

// Both keep the translation in the last row (row vectors), so the sixteen
// values copy over in their stored order.
inline irr::core::matrix4 toMatrix(const math::geometry3D::Affine& a)
{
    irr::core::matrix4 m(irr::core::matrix4::EM4CONST_NOTHING);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            m[r * 4 + c] = static_cast<irr::f32>(a.m[r][c]);
    return m;
}

inline irr::core::vector3df toVector(const math::geometry3D::Point& p)
{
    return irr::core::vector3df(static_cast<irr::f32>(p.x()), static_cast<irr::f32>(p.y()),
                                static_cast<irr::f32>(p.z()));
}

// A new mesh buffer of standard vertices; the caller owns one reference.
// Static mapping: the buffers never change after they are built except for
// their vertex colours, which are re-sent when changed (setDirty).
inline irr::scene::SMeshBuffer* newStaticBuffer()
{
    auto* b = new irr::scene::SMeshBuffer();
    b->setHardwareMappingHint(irr::scene::EHM_STATIC);
    return b;
}

// Gives every vertex of every buffer of mesh the colour.
inline void paintMesh(irr::scene::IMesh* mesh, irr::video::SColor colour)
{
    for (irr::u32 b = 0; b < mesh->getMeshBufferCount(); ++b) {
        irr::scene::IMeshBuffer* buffer = mesh->getMeshBuffer(b);
        auto* v = static_cast<irr::video::S3DVertex*>(buffer->getVertices());
        for (irr::u32 i = 0; i < buffer->getVertexCount(); ++i)
            v[i].Color = colour;
        buffer->setDirty(irr::scene::EBT_VERTEX);
    }
}

}  // namespace irr3D
