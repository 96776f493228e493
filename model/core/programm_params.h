#pragma once

#include "model/core/serialization_support.h"

#include <boost/serialization/array.hpp>

#include <array>
#include <string>

// Settings of the installation rather than of a project.
namespace logic_model {

// Page "Основные" of the program settings.
struct ProgrammParamsBasic {
    bool highlightLongLogs = true;
    int autosavePeriod = 15;  // minutes between automatic saves; 0 or less: none
    int autosaveMode = 0;     // 0 save, 1 remind

    void setDefaults() { *this = ProgrammParamsBasic(); }

    bool operator==(const ProgrammParamsBasic& other) const;
    bool operator!=(const ProgrammParamsBasic& other) const { return !(*this == other); }

    template <class Archive>
    void serialize(Archive& ar, const unsigned int /*version*/) {
        using boost::serialization::make_nvp;
        ar& make_nvp("highlightLongLogs", highlightLongLogs);
        ar& make_nvp("autosavePeriod", autosavePeriod);
        ar& make_nvp("autosaveMode", autosaveMode);
    }
};

// Page "Текстуры": the pictures of the model and its surroundings in 3D.
struct ProgrammParamsTextures {
    enum Texture {
        Basement, Beam, Floor, Roof, WindowFrame, WindowGlass, Door,
        Side1, Side2, Side3, Side4, Ground, Sky, BigGlow, Flare, HardGlow,
        Count
    };

    std::array<std::string, Count> paths;

    ProgrammParamsTextures() { setDefaults(); }

    // Every path back to its picture in the program folder's textures/.
    void setDefaults();

    // Null outside 0..Count-1.
    const std::string* path(int index) const;
    // Does nothing outside 0..Count-1.
    void setPath(int index, const std::string& value);

    // The file name a texture has by default ("sky.png").
    static const char* defaultFileName(int index);

    bool operator==(const ProgrammParamsTextures& other) const { return paths == other.paths; }
    bool operator!=(const ProgrammParamsTextures& other) const { return !(*this == other); }

    template <class Archive>
    void serialize(Archive& ar, const unsigned int /*version*/) {
        ar& boost::serialization::make_nvp("paths", paths);
    }
};

// The value in which the settings are handed around (dialogs edit a copy).
struct ProgrammParams {
    ProgrammParamsBasic basic;
    ProgrammParamsTextures textures;

    bool operator==(const ProgrammParams& other) const {
        return basic == other.basic && textures == other.textures;
    }
    bool operator!=(const ProgrammParams& other) const { return !(*this == other); }
};

}  // namespace logic_model

BOOST_CLASS_VERSION(logic_model::ProgrammParamsBasic, 0)
BOOST_CLASS_VERSION(logic_model::ProgrammParamsTextures, 0)
