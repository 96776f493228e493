/*
 * Turns an eye, a target and an up vector into a view matrix, and loads that matrix and the lens
 * into OpenGL. lookAt() does the work once and stores the result; direction, up and target are
 * later read back from the matrix, not from the arguments. The load methods change the current
 * matrix mode and leave it changed.
 */
#include "view3d/scene/camera.h"

#include <cmath>

#include "view2d/framework/gl_api.h"

namespace View3D {

using math::geometry3D::Point;
using math::geometry3D::Vector;

namespace {

constexpr double kDegrees = 180.0 / M_PI;

}  // namespace

Camera::Camera() : eye_(0.0, 0.0, 0.0), target_(0.0, 0.0, 0.0) {}

void Camera::lookAt(const Point& eye, const Point& target, const Vector& up)
{
    eye_ = eye;
    target_ = target;
    Vector back = eye - target;
    back.normalize();
    Vector side = up.cross(back);
    // A cross product this short means up is parallel to the line of sight and gives no sideways
    // axis.
    if (side.length() < 1e-12) {
        // Up along the line of sight: any vertical that is not will do.
        side = (std::fabs(back.y) < 0.9 ? Vector(0.0, 1.0, 0.0) : Vector(0.0, 0.0, -1.0)).cross(back);
    }
    side.normalize();
    const Vector vertical = back.cross(side);
    // Yaw is the compass direction of the backward axis, pitch its elevation;
    // roll is left 0 for an upright camera.
    double azimuth;
    if (std::fabs(back.z) < 0.00001)
        azimuth = back.x > 0 ? 90.0 : (back.x < 0 ? 270.0 : 0.0);
    else
        azimuth = std::fmod(std::atan2(back.x, back.z) * kDegrees + 360.0, 360.0);
    // An eye on the -x side of its target has azimuth 270 and so yaw 90; azimuth 0 gives 360, not
    // 0.
    yaw_ = 360.0 - azimuth;
    // The clamp keeps rounding just past 1 from making asin return NaN.
    pitch_ = std::asin(std::max(-1.0, std::min(1.0, back.y))) * kDegrees;
    roll_ = std::atan2(side.y, std::hypot(side.x, side.z)) * kDegrees;
    // Row-vector convention: a point times the view gives eye coordinates.
    math::geometry3D::Affine v;
    const Vector e(eye.x(), eye.y(), eye.z());
    const Vector axes[3] = {side, vertical, back};
    for (int col = 0; col < 3; ++col) {
        v.m[0][col] = axes[col].x;
        v.m[1][col] = axes[col].y;
        v.m[2][col] = axes[col].z;
        // Minus the eye's projection on each axis, so that the eye itself lands on the origin.
        v.m[3][col] = -(axes[col].x * e.x + axes[col].y * e.y + axes[col].z * e.z);
    }
    v.m[0][3] = v.m[1][3] = v.m[2][3] = 0.0;
    v.m[3][3] = 1.0;
    view_ = v;
}

void Camera::lookAtCoordinates(double ex, double ey, double ez, double tx, double ty, double tz, double ux, double uy,
                               double uz)
{
    lookAt(Point(ex, ey, ez), Point(tx, ty, tz), Vector(ux, uy, uz));
}

void Camera::setPerspective(double fovy, double aspect, double nearPlane, double farPlane)
{
    fovy_ = fovy;
    aspect_ = aspect;
    near_ = nearPlane;
    far_ = farPlane;
}

void Camera::setOrthographic(double width, double height)
{
    orthoWidth_ = width;
    orthoHeight_ = height;
}

Vector Camera::getDirection() const { return Vector(-view_.m[0][2], -view_.m[1][2], -view_.m[2][2]); }

// One unit ahead of the eye, whatever distance lookAt() was given.
Point Camera::getTarget() const { return eye_ + getDirection(); }

Vector Camera::getUp() const { return Vector(view_.m[0][1], view_.m[1][1], view_.m[2][1]); }

// Multiplies onto the current matrix, so the caller chooses the mode and what lies beneath. An
// unknown projection type multiplies nothing.
void Camera::multProjection() const
{
    View2D::GlApi& gl = View2D::glApi();
    if (projection_ == Perspective)
        gl.perspective(fovy_, aspect_, near_, far_);
    else if (projection_ == Orthographic)
        gl.ortho(-0.5 * orthoWidth_, 0.5 * orthoWidth_, -0.5 * orthoHeight_, 0.5 * orthoHeight_, near_, far_);
}

void Camera::loadProjection() const
{
    View2D::GlApi& gl = View2D::glApi();
    gl.matrixMode(GL_PROJECTION);
    gl.loadIdentity();
    multProjection();
}

void Camera::loadViewMatrix() const
{
    View2D::GlApi& gl = View2D::glApi();
    gl.matrixMode(GL_MODELVIEW);
    // Row-vector matrices stored by rows have the memory layout OpenGL expects, so no transpose is
    // needed.
    gl.loadMatrixd(&view_.m[0][0]);
}

void Camera::loadWindowProjection() const
{
    View2D::GlApi& gl = View2D::glApi();
    GLint viewport[4] = {0, 0, 0, 0};
    gl.getIntegerv(GL_VIEWPORT, viewport);
    gl.matrixMode(GL_PROJECTION);
    gl.loadIdentity();
    gl.ortho2D(0.0, viewport[2], 0.0, viewport[3]);
}

}  // namespace View3D
