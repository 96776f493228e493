#pragma once
// Named places of the interactive view's material choices and custom colours
// among the reserved numbers of the project's 3D settings: saved with the
// project and applied again at every scene build.
#include <cstdint>

#include "model/core/project_params.h"

namespace logic_model {

enum class View3dChoice : int {
    basementTexture = 0,
    wallColour = 1,
    floorTexture = 2,
    openingColour = 3,
    stairsColour = 4,
    roofTexture = 5,
    skyTexture = 6,
};

enum class View3dCustomColour : int {
    openings = 7,
    walls = 8,
    stairs = 9,
};

inline int& view3dChoice(ProjectParams3dViews& p, View3dChoice c) { return p.reserved3d[static_cast<int>(c)]; }
inline int view3dChoice(const ProjectParams3dViews& p, View3dChoice c) { return p.reserved3d[static_cast<int>(c)]; }

// A colour as 0xAARRGGBB, kept in an int of the settings.
inline std::uint32_t view3dCustomColour(const ProjectParams3dViews& p, View3dCustomColour c)
{
    return static_cast<std::uint32_t>(p.reserved3d[static_cast<int>(c)]);
}
inline void setView3dCustomColour(ProjectParams3dViews& p, View3dCustomColour c, std::uint32_t argb)
{
    p.reserved3d[static_cast<int>(c)] = static_cast<int>(argb);
}

}  // namespace logic_model
