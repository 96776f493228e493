#include "platform/files/write_failure.h"

#include <cerrno>

namespace platform {

namespace {

std::string quoted(const std::filesystem::path& path) {
    return "«" + path.string() + "»";
}

std::filesystem::path folderOf(const std::filesystem::path& file) {
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

}  // namespace

std::string writeFailureReason(const std::filesystem::path& file, std::error_code error) {
    switch (error.value()) {
    case EACCES:
    case EPERM:
        return "нет прав на запись в папку " + quoted(folderOf(file));
    case EROFS:
        return "папка " + quoted(folderOf(file)) + " на диске только для чтения";
    case ENOSPC:
    case EDQUOT:
        return "на диске не хватает места";
    case EISDIR:
    case ENOTEMPTY:
    case EEXIST:
        return quoted(file) + " — это папка";
    case ENOENT:
    case ENOTDIR:
        return "папки " + quoted(folderOf(file)) + " нет";
    case EFBIG:
        return "файл больше, чем система позволяет записать";
    case ENAMETOOLONG:
        return "имя файла слишком длинное";
    default:
        return "ошибка записи на диск (код " + std::to_string(error.value()) + ")";
    }
}

}  // namespace platform
