#pragma once
// What the main view asks of the interactive 3D view. The program installs
// the engine's viewer behind it; tests install a recording stand-in, so that
// the shell builds and tests without the engine.

namespace gui {

class View3DPort {
public:
    virtual ~View3DPort() = default;

    // The device in a child window over the main view; false when it cannot start.
    virtual bool createDevice() = 0;
    virtual void rebuildScene() = 0;
    virtual void destroyDevice() = 0;
    virtual void renderFrame() = 0;
    // The main view changed size while the device exists.
    virtual void resize(int width, int height) = 0;

    virtual void onLButtonDown(int x, int y) = 0;
    virtual void onLButtonUp(int x, int y) = 0;
    virtual void onMouseMove(int x, int y) = 0;
    virtual void onKeyDown(int key) = 0;
    virtual void onKeyUp(int key) = 0;
};

}  // namespace gui
