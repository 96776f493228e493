#pragma once
// The report scene: the house as scene items, named cameras, two lights that
// turn with the camera, the ground square and the sky box around it, drawn
// with OpenGL 1.x into whatever context is current. Snapshots render it into
// report pictures.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <GL/gl.h>

#include "model/core/kind_visibility.h"
#include "view3d/scene/camera.h"
#include "view3d/scene/editor3d.h"
#include "view3d/scene/scene_item.h"

namespace View3D {

// The house stands at this point, in the middle of the ground square that
// spans 0..200000 mm along x and z.
math::geometry3D::Point getModelOffset();
constexpr double kGroundSide = 200000.0;

struct Light {
    using Colour = std::array<float, 4>;
    bool worldFixed = false;  // positioned after the view, else in eye space
    bool directional = false;
    math::geometry3D::Point position{0.0, 0.0, 0.0};
    GLenum glLight = GL_LIGHT0;
    Colour specular{{0.0f, 0.0f, 0.0f, 1.0f}};
    Colour ambient{{0.0f, 0.0f, 0.0f, 1.0f}};
    Colour diffuse{{0.0f, 0.0f, 0.0f, 1.0f}};
    bool enabled = false;

    void setPosition(const math::geometry3D::Point& p) { position = p; }
    void setDirectional(bool value) { directional = value; }
    void setAmbient(const Colour& c) { ambient = c; }
    void setSpecular(const Colour& c) { specular = c; }
    void setDiffuse(const Colour& c) { diffuse = c; }
    void enable(bool value = true) { enabled = value; }
};

class LightSet {
public:
    LightSet();
    Light& get(int i) { return lights_.at(static_cast<std::size_t>(i)); }
    const std::vector<Light>& all() const { return lights_; }

private:
    std::vector<Light> lights_;
};

// Names of the element kinds in the order of KindVisibility's first nine flags.
extern const char* const kKindNames[9];

class Scene : public Editor {
public:
    // The one scene of the program.
    static Scene& Instance();

    Scene();

    // With the target context current: its GL state; empties the items and
    // shows every kind.
    void initGL();
    void setupGL();

    void clearItems() { items_.clear(); }
    void addItem(SceneItemPtr item) { items_.push_back(std::move(item)); }
    int getItemCount() const { return static_cast<int>(items_.size()); }
    SceneItemPtr getItem(int i) const { return items_.at(static_cast<std::size_t>(i)); }

    // Appends a copy and makes it current.
    void addCamera(const Camera& camera);
    void clearCameras();
    // The current camera stays valid: removing it makes the next current
    // (the first when it was the last).
    void removeCamera(int i);
    int getCameraCount() const { return static_cast<int>(cameras_.size()); }
    Camera* getCamera(int i) { return &cameras_.at(static_cast<std::size_t>(i)); }
    // Null when there is no camera.
    Camera* getCurrentCamera();
    int getCurrentCameraIndex() const { return current_; }
    // Outside the list: unchanged.
    void setCurrentCamera(int i)
    {
        if (i >= 0 && i < getCameraCount())
            current_ = i;
    }
    // The last camera of that name; none: unchanged.
    void setActiveCamera(const std::string& name);

    void setVisibility(const KindVisibility& visibility) { visibility_ = visibility; }
    const KindVisibility& getVisibility() const { return visibility_; }
    void applyVisibility();
    // Top-level items of that name only.
    void setVisibleByName(const std::string& name, bool visible);

    bool isOverlayOn() const { return overlay_; }
    void setOverlay(bool on) { overlay_ = on; }
    double getGroundLevel() const { return groundLevel_; }
    void setGroundLevel(double level) { groundLevel_ = level; }
    LightSet& lights() { return lights_; }
    const std::array<float, 4>& getClearColour() const { return clearColour_; }

    // One frame. No swap: the pictures are read from the frame just drawn.
    void render();
    // The top-level item under the window point (GL window coordinates,
    // origin bottom left); null when none.
    SceneItemPtr pick(double x, double y);
    std::intptr_t pickId(double x, double y) override;

    // The millisecond clock of the frame counter; tests put in their own.
    void setClock(std::function<unsigned()> clock) { clock_ = std::move(clock); }
    const std::string& getFrameRateText() const { return frameText_; }

private:
    void drawSky();
    void drawGround();
    void drawOverlay();
    void countFrame();
    void reportGlErrors(const char* where);

    std::vector<SceneItemPtr> items_;
    std::vector<Camera> cameras_;
    int current_ = -1;
    std::array<float, 4> ambient_{{0.2f, 0.2f, 0.2f, 1.0f}};
    std::array<float, 4> clearColour_{{1.0f, 1.0f, 1.0f, 0.0f}};
    LightSet lights_;
    bool reportGlErrors_ = true;
    bool overlay_ = true;
    KindVisibility visibility_;
    double groundLevel_ = 0.0;
    std::function<unsigned()> clock_;
    int frameCount_ = 0;
    double lastFrame_ = 0.0;
    double lastUpdate_ = 0.0;
    std::string frameText_;
};

}  // namespace View3D
