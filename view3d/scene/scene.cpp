/*
 * Draws the report scene with fixed-function OpenGL and finds the item under a window point.
 * setupGL sets the lasting state that render builds on, so it has to run in a context before the
 * first frame. render then places the lights around the loading of the view and draws sky, items,
 * ground and overlay in that order. pick redraws the items in selection mode and reads the nearest
 * one from the hit records. Cameras, items, lights and visibility flags are shared by all of
 * these, and the visibility of kinds reaches the items only through applyVisibility.
 */
#include "view3d/scene/scene.h"

#include <chrono>

#include "platform/files/log_line.h"
#include "view2d/framework/gl_api.h"
#include "view2d/framework/gl_font_manager.h"
#include "view2d/framework/text_style.h"
#include "view3d/scene/texture_pool.h"

namespace View3D {

using math::geometry3D::Point;
using math::geometry3D::Vector;

const char* const kKindNames[9] = {"Basement", "SubBeam", "WallBeam", "Column", "Embrasure",
                                   "SlabBeam", "Floor",   "Roof",     "Truss"};

Point getModelOffset() { return Point(100000.0, 0.0, 100000.0); }

LightSet::LightSet()
{
    // OpenGL guarantees at least eight lights with consecutive names. Listing them all lets
    // setupGL switch off those not in use.
    for (int i = 0; i < 8; ++i) {
        Light light;
        light.glLight = GL_LIGHT0 + static_cast<GLenum>(i);
        lights_.push_back(light);
    }
    // Two eye-fixed directional lights: the house is lit from over the
    // viewer's shoulder whichever way the camera looks.
    Light& key = lights_[0];
    key.enabled = key.directional = true;
    // A directional light is sent with w = 0, so only the direction of this point counts, not its
    // distance. In eye space it lies to the right, above and behind the viewer.
    key.position = Point(199000.0, 150000.0, 199000.0);
    key.diffuse = {{0.55f, 0.55f, 0.55f, 1.0f}};
    key.ambient = {{0.1f, 0.1f, 0.1f, 1.0f}};
    Light& fill = lights_[1];
    fill.enabled = fill.directional = true;
    // Eye space looks along negative z, so this light comes from the left, from above and from
    // ahead.
    fill.position = Point(-1.0, 1.0, -1.0);
    fill.diffuse = {{0.25f, 0.25f, 0.25f, 1.0f}};
    fill.ambient = {{0.1f, 0.1f, 0.1f, 1.0f}};
}

Scene& Scene::Instance()
{
    static Scene scene;
    return scene;
}

Scene::Scene()
{
    Camera walk;
    walk.setName("Обход модели");
    // The first point lies 2000 mm short of the model offset along x and z, at a height of 1700
    // mm.
    walk.lookAt(Point(98000.0, 1700.0, 98000.0), Point(200000.0, 0.0, 200000.0), Vector(0.0, 1.0, 0.0));
    walk.setSteps(2200.0, 2200.0, 2200.0);
    addCamera(walk);
    // A steady clock is not moved by changes of the system time, which would upset the one-second
    // windows of countFrame.
    clock_ = [] {
        using namespace std::chrono;
        return static_cast<unsigned>(
            duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
    };
}

void Scene::initGL()
{
    setupGL();
    clearItems();
    // Only the stored flags change. With the list just emptied no item needs updating, and new
    // items start out visible.
    visibility_.setAll(true);
}

// Colours and on/off states of the lights are sent only here, so a change made through lights()
// needs another call. Light positions are sent by render on each frame.
void Scene::setupGL()
{
    View2D::GlApi& gl = View2D::glApi();
    gl.enable(GL_DEPTH_TEST);
    gl.enable(GL_LIGHTING);
    // Clockwise polygons are front faces and the others are culled, so closed bodies must be wound
    // clockwise as seen from outside.
    gl.frontFace(GL_CW);
    gl.cullFace(GL_BACK);
    gl.enable(GL_CULL_FACE);
    gl.lightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient_.data());
    // Highlights are computed from the direction between each vertex and the eye instead of one
    // fixed view direction.
    gl.lightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, 1);
    for (const Light& light : lights_.all()) {
        if (light.enabled)
            gl.enable(light.glLight);
        else
            gl.disable(light.glLight);
        gl.lightfv(light.glLight, GL_AMBIENT, light.ambient.data());
        gl.lightfv(light.glLight, GL_DIFFUSE, light.diffuse.data());
        gl.lightfv(light.glLight, GL_SPECULAR, light.specular.data());
    }
    gl.clearColor(clearColour_[0], clearColour_[1], clearColour_[2], clearColour_[3]);
}

// Growing the list can move the stored cameras, so pointers from getCamera or getCurrentCamera
// must not be kept across this call.
void Scene::addCamera(const Camera& camera)
{
    cameras_.push_back(camera);
    current_ = static_cast<int>(cameras_.size()) - 1;
}

void Scene::clearCameras()
{
    cameras_.clear();
    current_ = -1;
}

void Scene::removeCamera(int i)
{
    const int count = getCameraCount();
    if (i < 0 || i >= count)
        return;
    // With three cameras and current 1, removing 1 sets current to 2, and the step after the erase
    // brings it back to 1, the former third camera. Removing the current last one gives 0.
    // Removing a camera before the current one only takes the step back.
    if (i == current_)
        current_ = (i == count - 1) ? 0 : i + 1;
    cameras_.erase(cameras_.begin() + i);
    if (current_ > i)
        --current_;
    if (cameras_.empty())
        current_ = -1;
}

Camera* Scene::getCurrentCamera()
{
    if (current_ < 0 || current_ >= getCameraCount())
        return nullptr;
    return &cameras_[static_cast<std::size_t>(current_)];
}

void Scene::setActiveCamera(const std::string& name)
{
    for (int i = getCameraCount() - 1; i >= 0; --i)
        if (cameras_[static_cast<std::size_t>(i)].getName() == name) {
            current_ = i;
            return;
        }
}

// setVisibility only stores the flags; this hands them to the items present now, so it has to run
// again after items are added. Items whose name is not among the nine keep their own flag.
void Scene::applyVisibility()
{
    for (int i = 0; i < 9; ++i)
        setVisibleByName(kKindNames[i], visibility_.get(i));
}

void Scene::setVisibleByName(const std::string& name, bool visible)
{
    for (const SceneItemPtr& item : items_)
        if (item->hasName(name))
            item->setVisible(visible);
}

void Scene::render()
{
    View2D::GlApi& gl = View2D::glApi();
    const Camera* camera = getCurrentCamera();
    // The clear comes before the camera check, so a scene without a camera gives an empty frame
    // rather than the previous one.
    gl.clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (!camera)
        return;
    camera->loadProjection();
    gl.matrixMode(GL_MODELVIEW);
    gl.loadIdentity();
    // OpenGL transforms a light position by the modelview matrix current at this call. Sent under
    // the identity, a light stays fixed to the eye; sent after the view is loaded, it stays fixed
    // in the world.
    auto position = [&gl](const Light& light) {
        const float p[4] = {static_cast<float>(light.position.x()), static_cast<float>(light.position.y()),
                            static_cast<float>(light.position.z()), light.directional ? 0.0f : 1.0f};
        gl.lightfv(light.glLight, GL_POSITION, p);
    };
    for (const Light& light : lights_.all())
        if (!light.worldFixed)
            position(light);
    camera->loadViewMatrix();
    countFrame();
    for (const Light& light : lights_.all())
        if (light.worldFixed)
            position(light);
    if (visibility_.environment)
        drawSky();
    // Items may change GL state as they draw; the push and pop keep such attribute changes from
    // the ground and the overlay.
    gl.pushAttrib(0xFFFFF);
    for (const SceneItemPtr& item : items_)
        item->drawIfVisible();
    gl.popAttrib();
    if (visibility_.environment)
        drawGround();
    if (overlay_)
        drawOverlay();
    reportGlErrors("frame");
}

void Scene::drawSky()
{
    View2D::GlApi& gl = View2D::glApi();
    TexturePoolImpl* pool = TexturePoolImpl::instance();
    // The box is seen from inside, its quads wound either way: both sides draw.
    gl.pushAttrib(GL_ENABLE_BIT);
    gl.disable(GL_CULL_FACE);
    // The texture colour replaces the lit colour, so the lights do not shade the sky.
    gl.texEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    gl.enable(GL_TEXTURE_2D);
    struct Quad {
        const char* texture;
        double normal[3];
        float corners[4][5];  // s, t, x, y, z
    };
    // The box has four sides and a top, each as high or wide as the ground square. The bottom is
    // left to drawGround.
    constexpr float F = static_cast<float>(kGroundSide);
    // The sides stand 10 mm inside the square's edges.
    static const Quad quads[5] = {
        {"небо", {0, -1, 0}, {{0, 0, F, F, 0}, {0, 1, F, F, F}, {1, 1, 0, F, F}, {1, 0, 0, F, 0}}},
        {"сторона 1", {0, 0, 1}, {{0, 0, 0, 0, 10}, {1, 0, F, 0, 10}, {1, 1, F, F, 10}, {0, 1, 0, F, 10}}},
        {"сторона 2",
         {-1, 0, 0},
         {{0, 0, F - 10, 0, 0}, {1, 0, F - 10, 0, F}, {1, 1, F - 10, F, F}, {0, 1, F - 10, F, 0}}},
        {"сторона 3",
         {0, 0, -1},
         {{0, 0, F, 0, F - 10}, {1, 0, 0, 0, F - 10}, {1, 1, 0, F, F - 10}, {0, 1, F, F, F - 10}}},
        {"сторона 4", {1, 0, 0}, {{0, 0, 10, 0, F}, {1, 0, 10, 0, 0}, {1, 1, 10, F, 0}, {0, 1, 10, F, F}}},
    };
    for (const Quad& quad : quads) {
        // A texture cannot be bound between begin and end, so each quad has a pair of its own.
        TexturePoolImpl::bind(*pool->get(quad.texture));
        gl.begin(GL_QUADS);
        gl.normal3dv(quad.normal);
        for (const auto& c : quad.corners) {
            gl.texCoord2f(c[0], c[1]);
            gl.vertex3f(c[2], c[3], c[4]);
        }
        gl.end();
    }
    gl.disable(GL_TEXTURE_2D);
    gl.popAttrib();
}

void Scene::drawGround()
{
    View2D::GlApi& gl = View2D::glApi();
    const std::shared_ptr<Texture> grass = TexturePoolImpl::instance()->get("трава");
    // Seen from above its corners run counter-clockwise: both sides draw.
    gl.pushAttrib(GL_ENABLE_BIT);
    gl.disable(GL_CULL_FACE);
    gl.enable(grass->target);
    TexturePoolImpl::bind(*grass);
    const float g = static_cast<float>(groundLevel_);
    constexpr float F = static_cast<float>(kGroundSide);
    static const double up[3] = {0.0, 1.0, 0.0};
    // The grass repeats forty times along each side.
    gl.begin(GL_QUADS);
    gl.normal3dv(up);
    // One copy of the grass covers 200000 / 40 = 5000 mm.
    gl.texCoord2f(0, 0);
    gl.vertex3f(0, g, 0);
    gl.texCoord2f(0, 40);
    gl.vertex3f(0, g, F);
    gl.texCoord2f(40, 40);
    gl.vertex3f(F, g, F);
    gl.texCoord2f(40, 0);
    gl.vertex3f(F, g, 0);
    gl.end();
    gl.disable(grass->target);
    gl.popAttrib();
}

void Scene::countFrame()
{
    const double t = clock_() * 0.001;
    ++frameCount_;
    lastFrame_ = t;
    // The text is the plain number of frames since the last update, not divided by the time. After
    // an update at 10.0 s, frames at 10.4, 10.8 and 11.2 s give "3" at the third.
    if (t - lastUpdate_ > 1.0) {
        lastUpdate_ = t;
        frameText_ = std::to_string(frameCount_);
        frameCount_ = 0;
    }
}

void Scene::drawOverlay()
{
    View2D::GlApi& gl = View2D::glApi();
    // Not checked for null: render, the only caller, has already returned when there is no camera.
    const Camera* camera = getCurrentCamera();
    gl.pushAttrib(0xFFFFF);
    // pushAttrib does not save matrices, so both stacks are pushed here and popped at the end,
    // each under its own matrix mode.
    gl.matrixMode(GL_PROJECTION);
    gl.pushMatrix();
    gl.matrixMode(GL_MODELVIEW);
    gl.pushMatrix();
    camera->loadWindowProjection();
    gl.matrixMode(GL_MODELVIEW);
    gl.loadIdentity();
    // With lighting on, the colour set below would not decide the colour of the text.
    gl.disable(GL_LIGHTING);
    GLint viewport[4] = {0, 0, 0, 0};
    gl.getIntegerv(GL_VIEWPORT, viewport);
    gl.translatef(10.0f, static_cast<float>(viewport[3] - 30), 0.0f);
    gl.color3ub(235, 0, 0);
    Text::GLFontManager& fonts = Text::GLFontManager::Instance();
    fonts.setScreenMode();
    fonts.selectFont(TextStyle());
    fonts.setAngle(0.0);
    fonts.setAlignment(2, 2);
    fonts.drawText(camera->getName() + " [" + frameText_ + "]");
    gl.matrixMode(GL_PROJECTION);
    gl.popMatrix();
    gl.matrixMode(GL_MODELVIEW);
    gl.popMatrix();
    gl.popAttrib();
}

// The modelview matrix is used as it stands, so a render with the current camera has to come
// first.
SceneItemPtr Scene::pick(double x, double y)
{
    const Camera* camera = getCurrentCamera();
    if (items_.empty() || !camera)
        return nullptr;
    View2D::GlApi& gl = View2D::glApi();
    // Each item yields at most one record of four values: the name count, two depths and one name.
    // Three items need 12, and 4 more are spare.
    std::vector<GLuint> buffer(items_.size() * 4 + 4);
    gl.selectBuffer(static_cast<GLsizei>(buffer.size()), buffer.data());
    GLint viewport[4] = {0, 0, 0, 0};
    gl.getIntegerv(GL_VIEWPORT, viewport);
    gl.matrixMode(GL_PROJECTION);
    gl.pushMatrix();
    gl.loadIdentity();
    // The pick region must be multiplied in before the projection, so the camera multiplies its
    // matrix here instead of loading it.
    gl.pickMatrix(x, y, 1.0, 1.0, viewport);
    camera->multProjection();
    gl.matrixMode(GL_MODELVIEW);
    gl.renderMode(GL_SELECT);
    gl.initNames();
    // loadName replaces the top of the name stack and is an error on an empty stack, hence this
    // placeholder.
    gl.pushName(0);
    for (std::size_t i = 0; i < items_.size(); ++i) {
        gl.loadName(static_cast<GLuint>(i));
        items_[i]->drawPlainIfVisible();
    }
    gl.flush();
    reportGlErrors("pick");
    // Leaving selection mode returns the number of hits, or a negative number if the buffer
    // overflowed; then the loop below does not run and the result is null.
    const GLint hits = gl.renderMode(GL_RENDER);
    gl.matrixMode(GL_PROJECTION);
    gl.popMatrix();
    gl.matrixMode(GL_MODELVIEW);
    // Each hit: name count, minimum and maximum depth, then the names (one
    // here). The nearest minimum wins; the earlier record on a tie.
    SceneItemPtr found;
    GLuint nearest = 0;
    std::size_t at = 0;
    for (GLint h = 0; h < hits && at + 3 < buffer.size(); ++h) {
        const GLuint names = buffer[at];
        const GLuint depth = buffer[at + 1];
        if (names >= 1 && at + 3 < buffer.size()) {
            const GLuint index = buffer[at + 3];
            if ((!found || depth < nearest) && index < items_.size()) {
                found = items_[index];
                nearest = depth;
            }
        }
        // A record is 3 + names long. With 1, 900, 950, 4, 1, 300, 400, 7 the first step takes
        // item 4 and moves to 4, where depth 300 beats 900 and item 7 wins.
        at += 3 + names;
    }
    return found;
}

std::intptr_t Scene::pickId(double x, double y)
{
    const SceneItemPtr item = pick(x, y);
    // 0 stands both for no hit and for an item that reports no id.
    return item ? item->getPickId() : 0;
}

void Scene::reportGlErrors(const char* where)
{
    View2D::GlApi& gl = View2D::glApi();
    if (!reportGlErrors_)
        return;
    GLenum error = gl.getError();
    if (error == GL_NO_ERROR)
        return;
    // Reported once: a broken frame repeats its errors on every frame.
    for (int i = 0; error != GL_NO_ERROR && i < 64; ++i) {
        platform::logLine(std::string("3D scene GL error after ") + where + ": " + std::to_string(error));
        error = gl.getError();
    }
    reportGlErrors_ = false;
}

}  // namespace View3D
