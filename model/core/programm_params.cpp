/*
 * Compares the program settings and guards the texture paths by index: a slot outside 0..Count-1
 * reads as null, and a write to it is dropped.
 */
#include "model/core/programm_params.h"

#include "platform/files/folders.h"

#include <tuple>

namespace logic_model {

bool ProgrammParamsBasic::operator==(const ProgrammParamsBasic& o) const {
    // A new field has to join both ties, or settings differing only in it compare equal.
    return std::tie(highlightLongLogs, autosavePeriod, autosaveMode) ==
           std::tie(o.highlightLongLogs, o.autosavePeriod, o.autosaveMode);
}

const char* ProgrammParamsTextures::defaultFileName(int index) {
    // Order follows enum Texture, whose value is the index: Sky is 12 and names[12] is "sky.png".
    static const char* const names[Count] = {
        "basement.png", "beam.png",   "floor.png",  "roof.png",     "window_frame.png",
        "window_glass.png", "door.png", "side_1.png", "side_2.png", "side_3.png",
        "side_4.png",   "ground.png", "sky.png",    "big_glow.tga", "flare.tga",
        "hard_glow.tga"};
    return index >= 0 && index < Count ? names[index] : nullptr;
}

void ProgrammParamsTextures::setDefaults() {
    const std::filesystem::path folder = platform::programFolder() / "textures";
    for (int i = 0; i < Count; ++i) {
        // The loop bound keeps defaultFileName from returning null, which must not reach the path
        // operator.
        paths[i] = (folder / defaultFileName(i)).string();
    }
}

const std::string* ProgrammParamsTextures::path(int index) const {
    return index >= 0 && index < Count ? &paths[index] : nullptr;
}

void ProgrammParamsTextures::setPath(int index, const std::string& value) {
    if (index >= 0 && index < Count) {
        paths[index] = value;
    }
}

}  // namespace logic_model
