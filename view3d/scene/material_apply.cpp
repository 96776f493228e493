/*
 * Sets up OpenGL for the faces drawn next from one material, finding its texture in the pool by
 * name.
 */
#include "view2d/framework/gl_api.h"
#include "view3d/scene/material.h"
#include "view3d/scene/texture_pool.h"

namespace View3D {

void Material::apply() const
{
    View2D::GlApi& gl = View2D::glApi();
    if (textured) {
        const std::shared_ptr<Texture> texture = TexturePoolImpl::instance()->get(textureName);
        gl.enable(texture->target);
        TexturePoolImpl::bind(*texture);
    } else {
        // Without this an untextured face would be drawn with a 2D texture left enabled by an
        // earlier one.
        gl.disable(GL_TEXTURE_2D);
    }
    gl.materialfv(GL_FRONT, GL_AMBIENT, ambient.data());
    gl.materialfv(GL_FRONT, GL_DIFFUSE, diffuse.data());
    gl.materialfv(GL_FRONT, GL_SPECULAR, specular.data());
    gl.materialfv(GL_FRONT, GL_EMISSION, emission.data());
}

}  // namespace View3D
