#pragma once
// A named camera of the report scene: a look-at view and a perspective or
// orthographic lens. Plain value.
#include <string>

#include "geometry/values/affine3d.h"
#include "geometry/values/point3d.h"
#include "geometry/values/vector3d.h"

namespace View3D {

class Camera {
public:
    enum Projection { Perspective = 0, Orthographic = 1 };

    Camera();

    // The view from eye towards target with up as near to the picture's
    // vertical as it can be. Roll, pitch and yaw are kept for the record.
    void lookAt(const math::geometry3D::Point& eye, const math::geometry3D::Point& target,
                const math::geometry3D::Vector& up);
    void lookAtCoordinates(double ex, double ey, double ez, double tx, double ty, double tz, double ux, double uy,
                           double uz);
    void setPerspective(double fovy, double aspect, double nearPlane, double farPlane);
    void setOrthographic(double width, double height);
    void setProjectionType(int type) { projection_ = type; }
    int getProjectionType() const { return projection_; }

    const std::string& getName() const { return name_; }
    void setName(const std::string& name) { name_ = name; }
    const math::geometry3D::Point& getEye() const { return eye_; }
    // The point one unit in front of the eye.
    math::geometry3D::Point getTarget() const;
    // The world direction of the picture's vertical.
    math::geometry3D::Vector getUp() const;
    // The world direction of the line of sight.
    math::geometry3D::Vector getDirection() const;
    double getFovy() const { return fovy_; }
    double getAspect() const { return aspect_; }
    double getNear() const { return near_; }
    double getFar() const { return far_; }
    double getOrthoWidth() const { return orthoWidth_; }
    double getOrthoHeight() const { return orthoHeight_; }
    double getRoll() const { return roll_; }
    double getPitch() const { return pitch_; }
    double getYaw() const { return yaw_; }
    const math::geometry3D::Affine& getView() const { return view_; }

    // Kept with the camera for the presets; nothing reads them.
    void setNavigationMode(int mode) { navigationMode_ = mode; }
    int getNavigationMode() const { return navigationMode_; }
    void setSteps(double a, double b, double c)
    {
        steps_[0] = a;
        steps_[1] = b;
        steps_[2] = c;
    }
    double getStep(int i) const { return steps_[i]; }
    void lockRoll(bool value) { rollLock_ = value; }
    void lockPitch(bool value) { pitchLock_ = value; }

    // GL_PROJECTION from the lens; GL_MODELVIEW from the view; window pixels.
    void loadProjection() const;
    void multProjection() const;
    void loadViewMatrix() const;
    void loadWindowProjection() const;

private:
    std::string name_;
    math::geometry3D::Affine view_;
    math::geometry3D::Point eye_;
    math::geometry3D::Point target_;
    double fovy_ = 55.0;
    double aspect_ = 1.7;
    double near_ = 100.0;
    double far_ = 1000000.0;
    double orthoWidth_ = 0.0;
    double orthoHeight_ = 0.0;
    double roll_ = 0.0, pitch_ = 0.0, yaw_ = 0.0;
    bool rollLock_ = false, pitchLock_ = false;
    int navigationMode_ = 1;
    double steps_[3] = {0.0, 0.0, 0.0};
    int projection_ = Perspective;
};

}  // namespace View3D
