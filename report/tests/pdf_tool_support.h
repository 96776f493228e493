#pragma once
// Running the poppler and qpdf command-line readers on a written PDF file.
#include <array>
#include <cstdio>
#include <string>

namespace pdf_test {

struct ToolRun {
    int status = -1;
    std::string output;
};

// The command's exit status and its standard output and error together.
inline ToolRun run(const std::string& command)
{
    ToolRun result;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe)
        return result;
    std::array<char, 4096> buffer;
    std::size_t n;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        result.output.append(buffer.data(), n);
    result.status = pclose(pipe);
    return result;
}

inline int countOf(const std::string& text, const std::string& part)
{
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

}  // namespace pdf_test
