/*
 * Feeds errno values and a path to writeFailureReason() and compares the Russian text returned for
 * each. The text depends on the error and, for a missing file, also on whether the folder exists
 * on this machine, so the second test uses real places as well as made-up ones.
 */
#include "platform/files/write_failure.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

TEST(WriteFailure, ReasonNamesWhatTheUserCanMend) {
    const std::filesystem::path file = "/home/ivan/Документы/дом.tvp";
    struct Case {
        int error;
        std::string reason;
    };
    // Permission and read-only errors name the folder, EISDIR names the path itself, and the two
    // out-of-space codes share one text. The ENOENT row holds only while the folder does not exist
    // on the machine running the test.
    const std::vector<Case> cases = {
        {EACCES, "нет прав на запись в папку «/home/ivan/Документы»"},
        {EPERM, "нет прав на запись в папку «/home/ivan/Документы»"},
        {EROFS, "папка «/home/ivan/Документы» на диске только для чтения"},
        {ENOSPC, "на диске не хватает места"},
        {EDQUOT, "на диске не хватает места"},
        {EISDIR, "«/home/ivan/Документы/дом.tvp» — это папка"},
        {ENOENT, "папки «/home/ivan/Документы» нет"},
        {EFBIG, "файл больше, чем система позволяет записать"},
        {EIO, "ошибка записи на диск (код " + std::to_string(EIO) + ")"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.reason, platform::writeFailureReason(file, std::error_code(c.error, std::generic_category())))
            << c.error;
}

// "No such file" in a folder that is there: the folder makes no new files
// (/proc), or a file stands where the path wants a folder.
TEST(WriteFailure, MissingFileInAFolderThatIsThereIsNoMissingFolder) {
    const std::filesystem::path plainFile = std::filesystem::temp_directory_path() / "tarvel_write_failure_plain";
    { std::ofstream(plainFile) << "x"; }
    struct Case {
        std::filesystem::path file;
        int error;
        std::string reason;
    };
    // ENOENT appears twice: /proc exists, so it is said to take no new files, while
    // /nowhere-tarvel does not and is reported missing. The ENOTDIR row needs plainFile on disk, a
    // file standing where the path wants a folder.
    const std::vector<Case> cases = {
        {"/proc/x.tvp", ENOENT, "папка «/proc» не принимает новых файлов"},
        {plainFile / "x.tvp", ENOTDIR, "«" + plainFile.string() + "» — это не папка"},
        {"/nowhere-tarvel/x.tvp", ENOENT, "папки «/nowhere-tarvel» нет"},
        {"/home/ivan/дом.tvp", EBUSY, "«/home/ivan/дом.tvp» занят другой программой"},
        {"/home/ivan/дом.tvp", EMFILE, "в системе открыто слишком много файлов"},
        {"/media/flash/дом?.tvp", EINVAL, "имя «дом?.tvp» недопустимо на этом диске"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.reason, platform::writeFailureReason(c.file, std::error_code(c.error, std::generic_category())))
            << c.file;
    std::filesystem::remove(plainFile);
}

}  // namespace
