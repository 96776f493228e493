#include "platform/files/write_failure.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

namespace {

TEST(WriteFailure, ReasonNamesWhatTheUserCanMend) {
    const std::filesystem::path file = "/home/ivan/Документы/дом.tvp";
    struct Case {
        int error;
        std::string reason;
    };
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

}  // namespace
