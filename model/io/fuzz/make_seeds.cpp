// Writes the fuzzer's first inputs: saved projects with settings, user
// profiles and columns, in every archive format, compressed and plain, sealed
// and not.
#include "model/core/profile_library.h"
#include "model/core/project.h"
#include "platform/serialization/archive_files.h"
#include "model/walls/column.h"
#include "model/io/model_stream.h"

#include <filesystem>
#include <iostream>
#include <sstream>

// Returns 2 on wrong usage, and 1 when an archive or one of the files could not be written, so
// that a build step can stop on an incomplete corpus.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " <corpus folder>\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);

    logic_model::Project& project = logic_model::ProjectSingleton::Instance();
    project.newProject();
    project.getParams().reports.projectName = "Баня 6x4";
    project.getParams().reports.floorPlans = {{0, 7}, {8, 15}};
    logic_model::House& house = *project.getHouse();
    // These point to the profiles the library returned. The local source ends with each pass of
    // the loop, so the columns must be linked to these and not to it.
    logic_model::Profile* profiles[2];
    for (int i = 0; i < 2; ++i) {
        logic_model::Profile source;
        source.setKind(i == 0 ? logic_model::Profile::kColumns : logic_model::Profile::kWalls);
        profiles[i] = house.getProfileLibrary()->addProfile(source);
    }
    for (int i = 0; i < 3; ++i) {
        logic_model::Column& column = house.getColumns().emplace_back();
        // Columns 0 and 2 share the first profile and column 1 takes the second, so the seeds hold
        // a profile with two links as well as one with a single link.
        column.linkProfile(profiles[i % 2]);
        column.setGuidePoints(math::geometry3D::Point(1500.0 * i, 0, 0), math::geometry3D::Point(1500.0 * i, 2400, 0));
        column.rotate(90 * i);
    }

    int written = 0;
    for (const auto type : {ArchiveType::Xml, ArchiveType::Text, ArchiveType::Binary}) {
        std::ostringstream out;
        if (!writeModel(out, type, ModelType::Project)) {
            return 1;
        }
        const std::string name = type == ArchiveType::Xml ? "xml" : type == ArchiveType::Text ? "text" : "binary";
        // The seal is laid over the raw archive text and the file is compressed afterwards, so a
        // loader has to unpack first and unseal second.
        const std::string sealed = platform::sealArchive(out.str());
        // Each successful write adds one: three archive types with three files each give the 9
        // that the exit code asks for.
        written += platform::replaceFile(folder / (name + "-plain.tvp"), out.str(), platform::FileCompression::None);
        written += platform::replaceFile(folder / (name + "-packed.tvp"), out.str(), platform::FileCompression::Gzip);
        written += platform::replaceFile(folder / (name + "-sealed.tvp"), sealed, platform::FileCompression::Gzip);
    }
    project.newProject();
    std::cout << written << " seed projects in " << folder << '\n';
    return written == 9 ? 0 : 1;
}
