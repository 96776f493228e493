// Save and load of a house of 10,000 logs through each archive type, in the
// project container (gzip and seal), as the Save and Open commands and the
// autosave do, and of the binary archive over houses of 2,500 to 20,000 logs;
// and the sizes and times of the gzip levels on its binary archive, which
// chose the level projects are written with.
#include "model/core/project.h"
#include "platform/serialization/archive_files.h"
#include "model/io/model_stream.h"
#include "model/testing/generated_house.h"

#include <benchmark/benchmark.h>
#include <unistd.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

using logic_model::ProjectSingleton;

// Walls of 20 courses, 500 of them by default: 10,000 logs.
void buildLargeHouse(int logs = 10000) {
    logic_model::House& house = model_testing::newHouseWithLogProfile();
    model_testing::drawWalls(house, model_testing::ParallelWalls{logs / 20, 500.0, 3000.0, 19});
}

// The peak resident size since the last reset, in bytes (Linux: the kernel
// resets VmHWM when told 5 through clear_refs).
void resetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }
double memoryFigure(const char* key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(key, 0) == 0) {
            return std::stod(line.substr(std::string(key).size())) * 1024.0;
        }
    }
    return 0.0;
}

void saveAndLoad(benchmark::State& state, ArchiveType::ArchiveTypeEnum type, int logs = 10000) {
    buildLargeHouse(logs);
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("tarvel_save_load_" + std::to_string(::getpid()) + ".tvp");
    logic_model::Project& project = ProjectSingleton::Instance();
    const double before = memoryFigure("VmRSS:");
    resetPeakMemory();
    const auto write = [type](std::ostream& out) { return writeModel(out, type, ModelType::Project); };
    for (auto _ : state) {
        if (!platform::writeArchiveFile(path, platform::FileCompression::Gzip, write) ||
            !project.load(path.string())) {
            state.SkipWithError("the house did not come back");
            break;
        }
    }
    state.counters["peak MB"] = (memoryFigure("VmHWM:") - before) / 1e6;
    state.counters["file KB"] = static_cast<double>(std::filesystem::file_size(path)) / 1e3;
    std::filesystem::remove(path);
}

void BM_SaveLoadBinary(benchmark::State& state) {
    saveAndLoad(state, ArchiveType::Binary, static_cast<int>(state.range(0)));
}
void BM_SaveLoadText(benchmark::State& state) { saveAndLoad(state, ArchiveType::Text); }
void BM_SaveLoadXml(benchmark::State& state) { saveAndLoad(state, ArchiveType::Xml); }
// Grows linearly with the logs: every log is written, packed and read once.
BENCHMARK(BM_SaveLoadBinary)->Arg(2500)->Arg(5000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveLoadText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveLoadXml)->Unit(benchmark::kMillisecond);

void BM_GzipLevelOnBinaryArchive(benchmark::State& state) {
    buildLargeHouse();
    std::ostringstream stream;
    writeModel(stream, ArchiveType::Binary, ModelType::Project);
    const std::string archive = stream.str();
    std::string packed(compressBound(archive.size()), '\0');
    uLongf size = 0;
    for (auto _ : state) {
        size = packed.size();
        compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(archive.data()),
                  archive.size(), static_cast<int>(state.range(0)));
    }
    state.counters["archive KB"] = static_cast<double>(archive.size()) / 1e3;
    state.counters["packed KB"] = static_cast<double>(size) / 1e3;
}
BENCHMARK(BM_GzipLevelOnBinaryArchive)->DenseRange(1, 6)->Unit(benchmark::kMillisecond);

}  // namespace
