// The INI utility on a file of 10,000 records (100 sections of 99 keys):
// one load, and one save of the loaded records.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ui/session/ini_file.h"

namespace {

namespace fs = std::filesystem;
using gui::CIniFile;

constexpr int kSections = 100;
// With its header each section gives 100 lines, so 100 sections make 10,000, besides one comment
// line per section.
constexpr int kKeysPerSection = 99;

// Writes the sample under a fixed name in the temporary folder and returns its path; the stream
// closes on return, so the caller reads a complete file. The caller removes it.
std::string writeSample() {
    const std::string file = (fs::temp_directory_path() / "tarvel_ini_bench.ini").string();
    std::ofstream out(file, std::ios::binary);
    for (int s = 0; s < kSections; ++s) {
        out << "# section " << s << "\n[section" << s << "]\n";
        for (int k = 0; k < kKeysPerSection; ++k)
            out << "key" << k << "=value of " << s << "." << k << "\n";
    }
    return file;
}

void BM_IniLoad10000Records(benchmark::State& state) {
    const std::string file = writeSample();
    CIniFile::Records records;
    for (auto _ : state) {
        CIniFile::load(file, records);
        // Keeps the compiler from dropping the load as unused work.
        benchmark::DoNotOptimize(records.data());
    }
    // Taken after the loop, so it shows what the last load left in records.
    state.counters["records"] = static_cast<double>(records.size());
    fs::remove(file);
}
BENCHMARK(BM_IniLoad10000Records)->Unit(benchmark::kMillisecond);

void BM_IniSave10000Records(benchmark::State& state) {
    const std::string file = writeSample();
    CIniFile::Records records;
    // Loaded once outside the loop, so only saving is timed; each pass writes the same records
    // over the same file.
    CIniFile::load(file, records);
    for (auto _ : state)
        benchmark::DoNotOptimize(CIniFile::save(file, records));
    fs::remove(file);
}
BENCHMARK(BM_IniSave10000Records)->Unit(benchmark::kMillisecond);

}  // namespace
