#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct FileFilter {
    std::string description;
    std::string pattern;  // one or more wildcards joined by ';'
};

inline bool operator==(const FileFilter& a, const FileFilter& b) {
    return a.description == b.description && a.pattern == b.pattern;
}

// Splits "Tarvel Project|*.tvp|All files|*.*||" into its pairs. Empty
// entries and a description without a pattern are dropped.
std::vector<FileFilter> parseFileFilter(const std::string& filter);

// The common Open and Save As dialogs. `filter` is in the form above,
// `defaultExtension` is given without the dot ("tvp") and is added to a
// name the user typed without one when saving; `initialName` may carry a
// folder. Nothing when the user cancelled.
std::optional<std::filesystem::path> openFileDialog(const std::string& filter,
                                                    const std::string& defaultExtension,
                                                    const std::filesystem::path& initialName);
std::optional<std::filesystem::path> saveFileDialog(const std::string& filter,
                                                    const std::string& defaultExtension,
                                                    const std::filesystem::path& initialName);

}  // namespace platform
