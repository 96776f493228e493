// libFuzzer target over the project loader (built by `make fuzz` only): each
// input is a project file as it comes from disk, compressed or plain, sealed or
// not. Whatever it holds, loading must either succeed or leave a clean new
// project; the sanitizers catch everything worse.
#include "model/core/project.h"
#include "model/core/project_params.h"
#include "model/core/reports_collection.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

// Objects a read creates for a profile link, or whose own read breaks off, are
// not freed yet (the known leak the archive tests suppress). Boost's reader
// allocates them from inside its library, whose frames clang cannot name.
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions() {
    return "leak:boost::archive::detail::heap_allocation\nleak:libboost_serialization.so\n";
}

namespace {

const std::filesystem::path& inputFile() {
    static const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("tarvel-fuzz-" + std::to_string(::getpid()) + ".tvp");
    return path;
}

bool projectIsNew(const logic_model::Project& project) {
    return project.getParams() == logic_model::ProjectParams() &&
           project.getReportsCollection()->getReports()->empty() && !project.canUndo() && !project.canRedo();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    {
        std::ofstream out(inputFile(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    logic_model::Project& project = logic_model::ProjectSingleton::Instance();
    const bool loaded = project.load(inputFile().string());
    if (!loaded && !projectIsNew(project)) {
        std::abort();  // a refused file must leave a clean new project
    }
    if (logic_model::g_serializing != 0) {
        std::abort();
    }
    project.newProject();
    return 0;
}
