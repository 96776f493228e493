#pragma once

#include "model/core/programm_params.h"
#include "model/core/serialization_support.h"

#include <filesystem>
#include <memory>

namespace logic_model {

// The program settings of this run. Their file "programm.cfg" in the program's
// data folder is an archive of the program-settings model type.
class Programm {
public:
    ProgrammParams getParams() const { return {basic_, textures_}; }
    void setParams(ProgrammParams params);

    // Both work on the singleton's settings, the object the archives know.
    // Reads the settings file. A missing or empty file leaves the defaults; so
    // does one that cannot be read, with a line in the log, because a half-read
    // archive may have changed any field.
    void loadConfig();
    // Writes the settings file through a temporary file, so a failed write keeps
    // the previous one. False when it could not be written.
    bool saveConfig() const;

    // Where the settings file lives.
    static std::filesystem::path configPath();

    void setDefaults();

private:
    friend class boost::serialization::access;
    template <class Archive>
    void serialize(Archive& ar, const unsigned int /*version*/) {
        ar& boost::serialization::make_nvp("basic", basic_);
        ar& boost::serialization::make_nvp("textures", textures_);
    }

    ProgrammParamsBasic basic_;
    ProgrammParamsTextures textures_;
};

// The one Programm of the process, created at start-up and kept until exit.
class ProgrammSingleton {
public:
    // A fresh object with the defaults; the previous one, if any, is replaced.
    static void create();
    // Creates the object on first use, so a caller before start-up finds defaults
    // rather than nothing.
    static Programm& Instance();

private:
    static std::shared_ptr<Programm> instance_;
};

}  // namespace logic_model

BOOST_CLASS_VERSION(logic_model::Programm, 0)
