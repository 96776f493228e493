#pragma once
// The material norms written into the file the user named, in the format its
// name asks for: an Excel workbook or CSV text.
#include <filesystem>
#include <string>
#include <system_error>

#include "report/part_lists/material_norms.h"

namespace logic_model {
namespace report {

enum class NormsFormat { Xlsx, Csv };

// CSV for a name ending in ".csv" (any case), a workbook for any other.
NormsFormat normsFormatOf(const std::filesystem::path& file);

// The whole file or nothing: a failed write leaves the file that was there.
// False with the system's reason in error.
bool writeNormsFile(const NormsSheet& sheet, const std::string& title, const std::filesystem::path& file,
                    std::error_code& error);

}  // namespace report
}  // namespace logic_model
