/*
 * Converts between window pixels and scene coordinates with the matrices and viewport read back
 * from GL at the time of the call, and draws text at a window position. Nothing is cached, so the
 * caller's scene matrices must still be current.
 */
#include "view2d/framework/screen_world.h"

#include "view2d/framework/gl_api.h"
#include "view2d/framework/gl_font_manager.h"

namespace View2D {

namespace {

struct SceneMatrices {
    GLint viewport[4] = {0, 0, 0, 0};
    GLdouble modelView[16] = {};
    GLdouble projection[16] = {};
};

SceneMatrices currentMatrices(GlApi& gl)
{
    SceneMatrices m;
    gl.getIntegerv(GL_VIEWPORT, m.viewport);
    gl.getDoublev(GL_MODELVIEW_MATRIX, m.modelView);
    gl.getDoublev(GL_PROJECTION_MATRIX, m.projection);
    return m;
}

}  // namespace

math::geometry3D::Point screenToWorld(double x, double y)
{
    GlApi& gl = glApi();
    const SceneMatrices m = currentMatrices(gl);
    GLfloat depth = 1.0f;
    // The depth is read from a whole pixel, 10.7 becoming 10, while unProject below uses the
    // unrounded position.
    gl.readPixels(static_cast<GLint>(x), static_cast<GLint>(y), 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
    double wx = 0.0, wy = 0.0, wz = 0.0;
    gl.unProject(x, y, depth, m.modelView, m.projection, m.viewport, &wx, &wy, &wz);
    return math::geometry3D::Point(wx, wy, wz);
}

math::geometry3D::Point worldToScreen(const math::geometry3D::Point& p)
{
    GlApi& gl = glApi();
    const SceneMatrices m = currentMatrices(gl);
    double wx = 0.0, wy = 0.0, wz = 0.0;
    gl.project(p.x(), p.y(), p.z(), m.modelView, m.projection, m.viewport, &wx, &wy, &wz);
    return math::geometry3D::Point(wx, wy, wz);
}

void drawScreenText(const std::string& text, const math::geometry3D::Point& windowPosition)
{
    GlApi& gl = glApi();
    GLint viewport[4] = {0, 0, 0, 0};
    gl.getIntegerv(GL_VIEWPORT, viewport);
    // Saves the attributes, the matrix mode among them, but not the matrices, which is why both
    // are pushed separately.
    gl.pushAttrib(GL_ALL_ATTRIB_BITS);
    gl.matrixMode(GL_PROJECTION);
    gl.pushMatrix();
    gl.loadIdentity();
    // One unit becomes one pixel, with the origin at the lower left.
    gl.ortho2D(0.0, viewport[2], 0.0, viewport[3]);
    gl.matrixMode(GL_MODELVIEW);
    gl.pushMatrix();
    gl.loadIdentity();
    gl.disable(GL_LIGHTING);
    gl.translatef(static_cast<float>(windowPosition.x()), static_cast<float>(windowPosition.y()),
                  static_cast<float>(windowPosition.z()));
    Text::GLFontManager::Instance().drawText(text);
    // Projection and model view have separate stacks, so the mode is chosen before each pop.
    gl.matrixMode(GL_MODELVIEW);
    gl.popMatrix();
    gl.matrixMode(GL_PROJECTION);
    gl.popMatrix();
    gl.popAttrib();
}

}  // namespace View2D
