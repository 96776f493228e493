#pragma once
// What tells that a file changed behind the program's back: its modification
// time and size as they were when the program last read or wrote it.
#include <cstdint>
#include <filesystem>
#include <optional>

namespace gui {

struct FileStamp {
    std::filesystem::file_time_type modified;
    std::uintmax_t size = 0;
};

inline bool operator==(const FileStamp& a, const FileStamp& b) {
    return a.modified == b.modified && a.size == b.size;
}
inline bool operator!=(const FileStamp& a, const FileStamp& b) { return !(a == b); }

// Nothing when the file is not there (or no regular file).
std::optional<FileStamp> fileStamp(const std::filesystem::path& file);

}  // namespace gui
