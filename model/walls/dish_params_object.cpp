/*
 * Holds the table of notch machining parameters in one shared object and moves it to and from an
 * XML archive in the application data folder. load works on the shared instance and leaves its
 * table empty when the file is absent, empty or unreadable, so callers must expect find to return
 * null. save reports failure through its result.
 */
#include "model/walls/dish_params_object.h"

#include <string>
#include <sstream>
#include <system_error>

#include "geometry/values/numeric.h"
#include "geometry/values/tolerances.h"
#include "platform/files/folders.h"
#include "platform/files/log_line.h"
#include "platform/serialization/archive_files.h"
#include "model/io/model_stream.h"

namespace logic_model {
namespace ncm {

// Exact on every field, unlike find, which matches the two sizes within a tolerance.
bool NCM_DishParams::operator==(const NCM_DishParams& other) const
{
    return name == other.name && profileWidth == other.profileWidth && profileHeight == other.profileHeight &&
           p1 == other.p1 && p2 == other.p2 && p3 == other.p3 && p4 == other.p4 && p5 == other.p5 &&
           p6 == other.p6;
}

std::shared_ptr<DishParamsObject> DishParamsSingleton::instance_;

// Another call replaces the object, so a reference taken from Instance() must not be kept across
// it.
void DishParamsSingleton::create() { instance_ = std::make_shared<DishParamsObject>(); }

DishParamsObject& DishParamsSingleton::Instance()
{
    if (!instance_)
        create();
    return *instance_;
}

std::filesystem::path DishParamsObject::filePath()
{
    return platform::joinWindowsName(platform::applicationDataFolder(), "\\dish_params.cfg");
}

void DishParamsObject::load()
{
    DishParamsObject& target = DishParamsSingleton::Instance();
    const std::filesystem::path path = filePath();
    std::string text;
    // Anything there but an empty regular file is read, and refused with a log
    // line when it is no archive of ours (a FIFO, a device, a gzip bomb).
    std::error_code missing;
    const std::filesystem::file_status status = std::filesystem::status(path, missing);
    // An absent or empty file is a normal start and is not logged. If the size cannot be read,
    // file_size returns its largest value, not 0, and the read is still tried.
    if (!std::filesystem::exists(status) ||
        (std::filesystem::is_regular_file(status) && std::filesystem::file_size(path, missing) == 0)) {
        target.params.clear();
        return;
    }
    if (!platform::readArchiveFile(path, text)) {
        platform::logLine("the notch parameters in " + path.string() + " are damaged; the table is empty");
        target.params.clear();
        return;
    }
    if (!readModelText(text, ArchiveType::Xml, ModelType::DishParams)) {
        platform::logLine("the notch parameters in " + path.string() + " cannot be read; the table is empty");
        // Clearing here keeps a read that failed halfway from leaving some of its records in the
        // table.
        target.params.clear();
    }
}

bool DishParamsObject::save() const
{
    std::ostringstream stream;
    // The archive is built in memory first, so a failure here leaves the file on disk untouched.
    if (!writeModel(stream, ArchiveType::Xml, ModelType::DishParams))
        return false;
    const std::filesystem::path path = filePath();
    // The data folder may have gone since start-up: make it again (one level).
    std::error_code ignored;
    std::filesystem::create_directory(path.parent_path(), ignored);
    return platform::writeArchiveFile(path, stream.str(), platform::FileCompression::None);
}

// The first match in table order wins and null entries are skipped. The result shares the table's
// own record, so a change made through it changes the table.
std::shared_ptr<NCM_DishParams> DishParamsObject::find(double width, double height) const
{
    for (const std::shared_ptr<NCM_DishParams>& record : params) {
        if (record && math::isEqual(record->profileWidth, width, math::kPointTolerance) &&
            math::isEqual(record->profileHeight, height, math::kPointTolerance))
            return record;
    }
    return nullptr;
}

}  // namespace ncm
}  // namespace logic_model
