#pragma once

#include "platform/surface/dialog_folders.h"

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

// Splits "Проект Tarvel (*.tvp)|*.tvp|Все файлы (*)|*||" into its pairs.
// Empty entries and a description without a pattern are dropped.
std::vector<FileFilter> parseFileFilter(const std::string& filter);

// The filter of the kind's dialogs in the form above, each entry named in
// Russian with its pattern, the same in every dialog of the kind.
std::string fileFilter(FileKind kind);
// The filter of the kind's open dialogs: the kind's, then "Все файлы (*)",
// for a file of the kind that was named without its extension.
std::string openFileFilter(FileKind kind);
// The extension a saved file of the kind gets, without the dot ("tvp").
std::string fileExtension(FileKind kind);

// The name a save dialog of the kind writes when the user chose name: with
// the kind's extension added when the name has none, or one the kind's
// filter does not match (unless the kind takes any file).
std::filesystem::path withKindExtension(const std::filesystem::path& name, FileKind kind);

// The name a save dialog gives back when the user chose the filter of that
// index (0-based) in it: a name no filter's pattern matches takes the
// extension of the chosen filter's first pattern, so the file type picked in
// the dialog decides the file's format. Other names come back as they are.
std::filesystem::path withFilterExtension(const std::filesystem::path& name, const std::string& filter,
                                          int chosenFilter);

// The common Open and Save As dialogs of a kind of file. They open in the
// folder DialogFolders gives for the kind and remember the folder of the
// chosen file. A save dialog offers initialName (a file name; a folder part
// is ignored), adds the extension (of the file type chosen in the dialog, else
// the kind's) and asks before replacing a file it only found after adding it
// (the toolkit's dialog asked about the name as typed).
// Nothing when the user cancelled.
std::optional<std::filesystem::path> openFileDialog(FileKind kind);
std::optional<std::filesystem::path> saveFileDialog(FileKind kind, const std::filesystem::path& initialName);

// The folders of the installed backend's dialogs.
DialogFolders& dialogFolders();

}  // namespace platform
