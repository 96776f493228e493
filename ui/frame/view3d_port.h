#pragma once
// What the main view asks of the interactive 3D view. The program installs
// the engine's viewer behind it; tests install a recording stand-in, so that
// the shell builds and tests without the engine.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace irr3D {
struct SnapParams;
}

namespace gui {

// What the 3D view's menus offer, from its texture table.
struct TextureChoices {
    using Group = std::pair<std::string, std::vector<std::string>>;
    // Paint colours as 0xAARRGGBB; entry 0 is "Без покраски".
    std::vector<std::string> colourNames;
    std::vector<std::uint32_t> colourValues;
    std::vector<Group> roofGroups;
    std::vector<Group> basementGroups;
    std::vector<std::string> floorNames;
    std::vector<std::string> skyDomeNames;
};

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

    // The 3D view's own commands; without a viewer they do nothing.
    // Element kinds 0 to 11, 12 all of 0 to 10.
    virtual void toggleKindVisibility(unsigned kind) { (void)kind; }
    virtual bool isKindVisible(unsigned kind) const { return (void)kind, false; }
    // 0 free, 1 orbit, 2 left, 3 right, 4 front, 5 back, 6 top.
    virtual void setCameraMode(int mode) { (void)mode; }
    virtual void selectMaterial(unsigned kind, int index) { (void)kind, (void)index; }
    // The camera and the visibility of every kind into the project's views.
    virtual void storeCurrentView(const std::string& name) { (void)name; }
    // A stored view shown again: its camera, light and visible kinds.
    virtual void showView(const irr3D::SnapParams& view) { (void)view; }
    // The view as it is shown, as the bytes of a JPEG file; empty when no
    // picture could be taken.
    virtual std::string pictureAsJpeg() { return {}; }
    // The kinds shown, the surroundings left out, as Wavefront OBJ text whose
    // materials come from the library mtlFileName, and that library's text.
    // False when there is no model to write.
    virtual bool modelAsObj(const std::string& mtlFileName, std::string& obj, std::string& mtl)
    {
        return (void)mtlFileName, (void)obj, (void)mtl, false;
    }
    virtual TextureChoices textureChoices() const { return {}; }
    // The viewer's free colour (0x01RRGGBB) of a paint family: 0 openings,
    // 1 walls, 2 stairs.
    virtual void setCustomColour(int family, std::uint32_t colour) { (void)family, (void)colour; }
};

}  // namespace gui
