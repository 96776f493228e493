/*
 * Picks the folder a file dialog opens in, taking the first candidate that is still a folder, and
 * records the folder of each chosen file.
 */
#include "platform/surface/dialog_folders.h"

#include "platform/files/folders.h"

#include <system_error>

namespace platform {

namespace {

// With an error code, a failed lookup counts as no folder instead of throwing.
bool isFolder(const std::filesystem::path& path) {
    std::error_code error;
    return path.is_absolute() && std::filesystem::is_directory(path, error);
}

}  // namespace

std::filesystem::path DialogFolders::folderFor(FileKind kind) const {
    if (const auto found = remembered_.find(kind); found != remembered_.end() && isFolder(found->second))
        return found->second;
    // An unset std::function would throw when called.
    if (projectFolder_) {
        const std::filesystem::path project = projectFolder_();
        if (isFolder(project))
            return project;
    }
    const std::filesystem::path documents = documentsFolder();
    return isFolder(documents) ? documents : std::filesystem::path("/");
}

void DialogFolders::remember(FileKind kind, const std::filesystem::path& file) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(file, error);
    // Normalising is lexical: "/a/./b/x.pdf" is remembered as "/a/b".
    if (!error && absolute.has_parent_path())
        remembered_[kind] = absolute.parent_path().lexically_normal();
}

}  // namespace platform
