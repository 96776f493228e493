#include "model/core/programm.h"

#include "platform/files/folders.h"
#include "platform/files/log_line.h"
#include "platform/serialization/archive_files.h"
#include "model/io/model_stream.h"

#include <string>
#include <sstream>

namespace logic_model {

std::shared_ptr<Programm> ProgrammSingleton::instance_;

void ProgrammSingleton::create() { instance_ = std::make_shared<Programm>(); }

Programm& ProgrammSingleton::Instance() {
    if (!instance_) {
        create();
    }
    return *instance_;
}

void Programm::setParams(ProgrammParams params) {
    basic_ = std::move(params.basic);
    textures_ = std::move(params.textures);
}

void Programm::setDefaults() {
    basic_.setDefaults();
    textures_.setDefaults();
}

std::filesystem::path Programm::configPath() {
    return platform::joinWindowsName(platform::applicationDataFolder(), "\\programm.cfg");
}

void Programm::loadConfig() {
    // The archive fills the singleton, so the singleton is what is reset too.
    Programm& target = ProgrammSingleton::Instance();
    const std::filesystem::path path = configPath();
    std::string text;
    // Anything there but an empty regular file is read, and refused with a log
    // line when it is no archive of ours (a FIFO, a device, a gzip bomb).
    std::error_code missing;
    const std::filesystem::file_status status = std::filesystem::status(path, missing);
    if (!std::filesystem::exists(status) ||
        (std::filesystem::is_regular_file(status) && std::filesystem::file_size(path, missing) == 0)) {
        // No settings stored yet: the defaults apply.
        target.setDefaults();
        return;
    }
    if (!platform::readArchiveFile(path, text)) {
        platform::logLine("the program settings in " + path.string() + " are damaged; the defaults apply");
        target.setDefaults();
        return;
    }
    if (!readModelText(text, archiveTypeOf(text), ModelType::Programm)) {
        platform::logLine("the program settings in " + path.string() + " cannot be read; the defaults apply");
        target.setDefaults();
    }
}

bool Programm::saveConfig() const {
    std::ostringstream stream;
    if (!writeModel(stream, ArchiveType::Xml, ModelType::Programm)) {
        return false;
    }
    return platform::writeArchiveFile(configPath(), stream.str(), platform::FileCompression::None);
}

}  // namespace logic_model
