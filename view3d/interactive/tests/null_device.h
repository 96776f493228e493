#pragma once
// An engine device on the null driver: scene managers and mesh tools without
// a window or a display.
#include <gtest/gtest.h>
#include <irrlicht.h>

namespace irr3d_test {

class NullDeviceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        irr::SIrrlichtCreationParameters p;
        p.DriverType = irr::video::EDT_NULL;
        p.WindowSize = irr::core::dimension2du(640, 480);
        p.LoggingLevel = irr::ELL_NONE;
        device = irr::createDeviceEx(p);
        ASSERT_NE(device, nullptr);
        manager = device->getSceneManager();
    }
    void TearDown() override
    {
        if (device)
            device->drop();
    }

    irr::IrrlichtDevice* device = nullptr;
    irr::scene::ISceneManager* manager = nullptr;
};

// A cursor whose position the test sets; window 1 x 1 in relative units,
// 640 x 480 in pixels.
class FakeCursor : public irr::gui::ICursorControl {
public:
    void setVisible(bool) override {}
    bool isVisible() const override { return true; }
    void setPosition(const irr::core::position2d<irr::f32>& p) override { setPosition(p.X, p.Y); }
    void setPosition(irr::f32 x, irr::f32 y) override { relative.set(x, y); }
    void setPosition(const irr::core::position2d<irr::s32>& p) override { setPosition(p.X, p.Y); }
    void setPosition(irr::s32 x, irr::s32 y) override { relative.set(x / 640.0f, y / 480.0f); }
    const irr::core::position2d<irr::s32>& getPosition() override
    {
        pixels.set(static_cast<irr::s32>(relative.X * 640.0f), static_cast<irr::s32>(relative.Y * 480.0f));
        return pixels;
    }
    irr::core::position2d<irr::f32> getRelativePosition() override { return relative; }
    void setReferenceRect(irr::core::rect<irr::s32>* = nullptr) override {}

    irr::core::position2d<irr::f32> relative{0.5f, 0.5f};
    irr::core::position2d<irr::s32> pixels;
};

}  // namespace irr3d_test
