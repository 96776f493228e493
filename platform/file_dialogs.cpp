/*
 * Runs the Open and Save As dialogs through the installed user interface and parses filter
 * strings. Both dialogs share one function that differs only by mode: it normalises the extension,
 * asks for a path, and completes the name on saving. The filter is handed over as text;
 * parseFileFilter turns such text into pairs.
 */
#include "platform/file_dialogs.h"

#include "platform/user_interface.h"

#include <cstddef>
#include <utility>

namespace platform {

namespace {

// Keeps empty parts, so n bars give n + 1 parts: "a||b" gives "a", "" and "b". The caller relies
// on this to keep descriptions and patterns in step.
std::vector<std::string> splitAtBars(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t bar = text.find('|', start);
        parts.push_back(text.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos)
            return parts;
        start = bar + 1;
    }
}

// With the extension "tvp" or ".tvp", a saved "house" becomes "house.tvp", while "house.old" keeps
// its ending. A cancelled dialog and an empty path both give nothing.
std::optional<std::filesystem::path> runFileDialog(FileDialogMode mode, const std::string& filter,
                                                   const std::string& defaultExtension,
                                                   const std::filesystem::path& initialName) {
    std::string extension = defaultExtension;
    if (!extension.empty() && extension.front() == '.')
        extension.erase(0, 1);
    std::optional<std::filesystem::path> chosen =
        userInterface()->chooseFile({mode, filter, extension, initialName});
    if (!chosen || chosen->empty())
        return std::nullopt;
    // GTK's save dialog takes the name as typed; the project's files are
    // found by their extension, so supply it as the Windows dialog did.
    if (mode == FileDialogMode::Save && !extension.empty() && !chosen->has_extension())
        chosen->replace_extension(extension);
    return chosen;
}

}  // namespace

std::vector<FileFilter> parseFileFilter(const std::string& filter) {
    const std::vector<std::string> parts = splitAtBars(filter);
    std::vector<FileFilter> filters;
    // "Tarvel Project|*.tvp|All files|*.*||" splits into six parts: two full pairs and an empty
    // one, which is skipped. The bound i + 1 leaves out a last description that has no partner.
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].empty() || parts[i + 1].empty())
            continue;
        filters.push_back({parts[i], parts[i + 1]});
    }
    return filters;
}

std::optional<std::filesystem::path> openFileDialog(const std::string& filter,
                                                    const std::string& defaultExtension,
                                                    const std::filesystem::path& initialName) {
    return runFileDialog(FileDialogMode::Open, filter, defaultExtension, initialName);
}

std::optional<std::filesystem::path> saveFileDialog(const std::string& filter,
                                                    const std::string& defaultExtension,
                                                    const std::filesystem::path& initialName) {
    return runFileDialog(FileDialogMode::Save, filter, defaultExtension, initialName);
}

}  // namespace platform
