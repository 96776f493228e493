#pragma once
// The interactive 3D view inside the program: a child window covering the
// GL canvas, with its X11 id handed to the engine, and the main view's
// requests passed to the viewer. The child's mouse and keys go to the main
// view like the canvas's own.
#include <wx/window.h>

#include "ui/frame/view3d_port.h"
#include "view3d/interactive/device_window_host.h"

namespace gui {

class MainView;

class WxView3D : public View3DPort, public irr3D::DeviceWindowHost {
public:
    WxView3D(wxWindow* canvas, MainView& view);
    ~WxView3D() override;

    // View3DPort
    bool createDevice() override;
    void rebuildScene() override;
    void destroyDevice() override;
    void renderFrame() override;
    void resize(int width, int height) override;
    void onLButtonDown(int x, int y) override;
    void onLButtonUp(int x, int y) override;
    void onMouseMove(int x, int y) override;
    void onKeyDown(int key) override;
    void onKeyUp(int key) override;
    void toggleKindVisibility(unsigned kind) override;
    bool isKindVisible(unsigned kind) const override;
    void setCameraMode(int mode) override;
    void selectMaterial(unsigned kind, int index) override;
    void storeCurrentView(const std::string& name) override;
    void showView(const irr3D::SnapParams& view) override;
    std::string pictureAsJpeg() override;
    bool modelAsObj(const std::string& mtlFileName, std::string& obj, std::string& mtl) override;
    TextureChoices textureChoices() const override;
    void setCustomColour(int family, std::uint32_t colour) override;

    // irr3D::DeviceWindowHost
    unsigned long createDeviceWindow() override;
    void destroyDeviceWindow() override;
    int viewWidth() const override;
    int viewHeight() const override;

private:
    void onMouse(wxMouseEvent& event);
    void onKey(wxKeyEvent& event);

    wxWindow* canvas_;
    MainView& view_;
    wxWindow* child_ = nullptr;
};

}  // namespace gui
