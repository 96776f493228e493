#pragma once
// What the program gives the interactive view: a native child window over
// the main view for the engine to draw into. The wx program makes a child
// window covering its canvas; tests make a plain X11 window.

namespace irr3D {

class DeviceWindowHost {
public:
    virtual ~DeviceWindowHost() = default;
    // Makes the window at the main view's size; its X11 id, 0 when none
    // could be made.
    virtual unsigned long createDeviceWindow() = 0;
    virtual void destroyDeviceWindow() = 0;
    // The main view's client size in pixels.
    virtual int viewWidth() const = 0;
    virtual int viewHeight() const = 0;
};

}  // namespace irr3D
