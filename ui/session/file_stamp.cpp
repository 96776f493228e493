/*
 * Takes a regular file's modification time and size for later comparison, giving nothing if either
 * query fails, so a half-filled stamp is not returned.
 */
#include "ui/session/file_stamp.h"

#include <system_error>

namespace gui {

std::optional<FileStamp> fileStamp(const std::filesystem::path& file) {
    std::error_code error;
    if (file.empty() || !std::filesystem::is_regular_file(file, error))
        return std::nullopt;
    FileStamp stamp;
    stamp.modified = std::filesystem::last_write_time(file, error);
    if (error)
        return std::nullopt;
    stamp.size = std::filesystem::file_size(file, error);
    if (error)
        return std::nullopt;
    return stamp;
}

}  // namespace gui
