#pragma once
// Why a file could not be written, in the words the user reads in the
// program's messages.
#include <filesystem>
#include <string>
#include <system_error>

namespace platform {

// "нет прав на запись в папку «/home/ivan/Документы»", "на диске не хватает
// места", "«/home/ivan/дом.tvp» — это папка"... for the system's reason of a
// failed write of file. A folder the reason names is looked at: one that is
// there but makes no new files is told apart from one that is missing.
std::string writeFailureReason(const std::filesystem::path& file, std::error_code error);

}  // namespace platform
