#pragma once
// The material norms as an Excel workbook (libxlsxwriter): one sheet with the
// header frozen and filtered, numbers as numbers in the decimals the table
// shows, so a supplier's spreadsheet sums and sorts them.
#include <optional>
#include <string>
#include <system_error>

#include "report/part_lists/material_norms.h"

namespace logic_model {
namespace report {

// The name of the workbook's one sheet.
inline constexpr char kNormsSheetName[] = "Нормы материалов";

// The workbook's bytes, titled in its properties; nothing, with the system's
// reason in error, when the library could not write it.
std::optional<std::string> normsWorkbook(const NormsSheet& sheet, const std::string& title, std::error_code& error);

}  // namespace report
}  // namespace logic_model
