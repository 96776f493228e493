/*
 * Turns the error code of a failed write into a Russian phrase for the user. Most cases map
 * straight to a text that names the file or its folder; for a missing path the folder is examined
 * on disk to choose between three explanations.
 */
#include "platform/files/write_failure.h"

#include <cerrno>

namespace platform {

namespace {

std::string quoted(const std::filesystem::path& path) {
    return "«" + path.string() + "»";
}

// A bare name such as "дом.tvp" has no parent path, so the current folder "." stands for it.
std::filesystem::path folderOf(const std::filesystem::path& file) {
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

// The system says "no such file" both when the folder is missing and when a
// folder that is there makes no new files (/proc); only the folder tells them
// apart.
std::string missingFolderReason(const std::filesystem::path& folder) {
    // This overload reports through error instead of throwing; a missing folder then falls through
    // to the last return.
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(folder, error);
    if (std::filesystem::is_directory(status))
        return "папка " + quoted(folder) + " не принимает новых файлов";
    if (std::filesystem::exists(status))
        return quoted(folder) + " — это не папка";
    return "папки " + quoted(folder) + " нет";
}

}  // namespace

std::string writeFailureReason(const std::filesystem::path& file, std::error_code error) {
    // Only the number is compared, not the category, so the code must carry an errno value.
    switch (error.value()) {
    case EACCES:
    case EPERM:
        // Creating or replacing a file needs write permission on its folder, so the folder is
        // named.
        return "нет прав на запись в папку " + quoted(folderOf(file));
    case EROFS:
        return "папка " + quoted(folderOf(file)) + " на диске только для чтения";
    case ENOSPC:
    case EDQUOT:
        return "на диске не хватает места";
    // Opening a folder for writing gives EISDIR; renaming onto one can give any of these three.
    case EISDIR:
    case ENOTEMPTY:
    case EEXIST:
        return quoted(file) + " — это папка";
    case ENOENT:
    // ENOTDIR means that a part of the path is not a folder, as when "a" in "a/дом.tvp" is a plain
    // file.
    case ENOTDIR:
        return missingFolderReason(folderOf(file));
    case EBUSY:
    case ETXTBSY:
        return quoted(file) + " занят другой программой";
    case EMFILE:
    case ENFILE:
        return "в системе открыто слишком много файлов";
    case ELOOP:
        return "в пути " + quoted(file) + " ссылки замыкаются в круг";
    case EINVAL:
        return "имя " + quoted(file.filename()) + " недопустимо на этом диске";
    case EFBIG:
        return "файл больше, чем система позволяет записать";
    case ENAMETOOLONG:
        return "имя файла слишком длинное";
    default:
        return "ошибка записи на диск (код " + std::to_string(error.value()) + ")";
    }
}

}  // namespace platform
