#pragma once
// Reading the export tests' files back with real readers: DXF drawings with
// ezdxf, the material norms with openpyxl and Python's csv module.
#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include <sys/wait.h>

namespace output_test {

inline std::filesystem::path artifactsDir()
{
    std::filesystem::path dir(TARVEL_TEST_ARTIFACTS_DIR);
    std::filesystem::create_directories(dir);
    return dir;
}

// What the reader script of this folder printed for the file, or its error.
inline std::string readerOutput(const std::string& script, const std::filesystem::path& file)
{
    std::string command =
        "/usr/bin/python3 '" TARVEL_TEST_DATA_DIR "/output/tests/" + script + "' '" + file.string() + "' 2>&1";
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return "cannot run the reader";
    std::array<char, 4096> buffer{};
    std::size_t n = 0;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        output.append(buffer.data(), n);
    pclose(pipe);
    return output;
}

// ezdxf's summary of the file (tests/dxf_summary.py), or the reader's error.
inline std::string dxfSummary(const std::filesystem::path& file) { return readerOutput("dxf_summary.py", file); }

inline bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

inline std::size_t countOf(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

}  // namespace output_test
