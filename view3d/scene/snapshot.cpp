#include "view2d/framework/gl_api.h"
#include "view2d/framework/snap3d_pass.h"
#include "view3d/scene/scene.h"

namespace View3D {

namespace {

// The border the picture leaves out on each side, in pixels.
constexpr int kBorderX = 12;
constexpr int kBorderY = 9;

}  // namespace

void take(Snap3D& snap, Scene& scene)
{
    const Snap3DParams& params = snap.getParams();
    Camera camera;
    camera.lookAt(params.eye, params.target, params.up);
    camera.setName(params.name);
    camera.setProjectionType(params.projectionType);
    if (params.projectionType == Snap3DParams::Perspective)
        camera.setPerspective(params.fovy, params.aspect, params.nearPlane, params.farPlane);
    else if (params.projectionType == Snap3DParams::Orthographic)
        camera.setOrthographic(params.orthoWidth, params.orthoHeight);
    scene.addCamera(camera);
    scene.setOverlay(false);
    scene.setVisibility(params.visibility);
    scene.applyVisibility();
    // The second frame is the one read: the first may still show state left
    // from the context's set-up.
    scene.render();
    scene.render();
    View2D::GlApi& gl = View2D::glApi();
    GLint viewport[4] = {0, 0, 0, 0};
    gl.getIntegerv(GL_VIEWPORT, viewport);
    const int columns = viewport[2] - 2 * kBorderX;
    const int rows = viewport[3] - 2 * kBorderY;
    PixelBuffer& image = snap.getImage();
    if (columns > 0 && rows > 0) {
        image.resize(rows, columns, 4);
        gl.pixelStorei(GL_PACK_ALIGNMENT, 1);
        gl.finish();
        gl.readPixels(viewport[0] + kBorderX, viewport[1] + kBorderY, columns, rows, GL_BGRA, GL_UNSIGNED_BYTE,
                      image.getData());
    } else {
        // Nothing inside the border: an empty picture, nothing read.
        image = PixelBuffer();
    }
    scene.removeCamera(scene.getCameraCount() - 1);
    scene.setCurrentCamera(0);
}

}  // namespace View3D
