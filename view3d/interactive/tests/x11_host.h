#pragma once
// A plain X11 window standing in for the program's child window, for the
// pictures of the OpenGL viewer under the test display.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdint>
#include <vector>

#include "view3d/interactive/device_window_host.h"

namespace irr3d_test {

class X11Host : public irr3D::DeviceWindowHost {
public:
    X11Host(int w, int h) : width(w), height(h) { display = XOpenDisplay(nullptr); }
    ~X11Host() override
    {
        destroyDeviceWindow();
        if (display)
            XCloseDisplay(display);
    }
    bool hasDisplay() const { return display != nullptr; }

    unsigned long createDeviceWindow() override
    {
        if (!display)
            return 0;
        window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, static_cast<unsigned>(width),
                                     static_cast<unsigned>(height), 0, 0, WhitePixel(display, DefaultScreen(display)));
        XMapWindow(display, window);
        XSync(display, False);
        return window;
    }
    void destroyDeviceWindow() override
    {
        if (display && window) {
            XDestroyWindow(display, window);
            XSync(display, False);
        }
        window = 0;
    }
    int viewWidth() const override { return width; }
    int viewHeight() const override { return height; }

    // On top of the test display's other windows (other tests share it), so
    // that the next frame lands whole.
    void raise() const
    {
        XRaiseWindow(display, window);
        XSync(display, False);
    }

    // The window's pixels as 8-bit RGBA, rows bottom-up as GL reads them.
    std::vector<std::uint8_t> windowRgba() const
    {
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
        XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(width), static_cast<unsigned>(height),
                                  AllPlanes, ZPixmap);
        if (!image)
            return {};
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const unsigned long p = XGetPixel(image, x, y);
                std::uint8_t* out = &rgba[(static_cast<std::size_t>(height - 1 - y) * width + x) * 4];
                out[0] = static_cast<std::uint8_t>((p >> 16) & 0xFF);
                out[1] = static_cast<std::uint8_t>((p >> 8) & 0xFF);
                out[2] = static_cast<std::uint8_t>(p & 0xFF);
                out[3] = 255;
            }
        XDestroyImage(image);
        return rgba;
    }

    Display* display = nullptr;
    Window window = 0;
    int width;
    int height;
};

}  // namespace irr3d_test
