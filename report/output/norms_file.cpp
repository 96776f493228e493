/*
 * Picks the format from the file name, builds the complete contents in memory and only then
 * replaces the file, so contents that could not be built leave the target untouched.
 */
#include "report/output/norms_file.h"

#include <strings.h>

#include <optional>

#include "platform/serialization/archive_files.h"
#include "report/output/norms_csv.h"
#include "report/output/norms_xlsx.h"

namespace logic_model {
namespace report {

NormsFormat normsFormatOf(const std::filesystem::path& file)
{
    return ::strcasecmp(file.extension().c_str(), ".csv") == 0 ? NormsFormat::Csv : NormsFormat::Xlsx;
}

bool writeNormsFile(const NormsSheet& sheet, const std::string& title, const std::filesystem::path& file,
                    std::error_code& error)
{
    std::optional<std::string> bytes;
    if (normsFormatOf(file) == NormsFormat::Csv)
        bytes = normsCsv(sheet);
    else
        bytes = normsWorkbook(sheet, title, error);
    // Without bytes the replacement is skipped and error keeps the reason normsWorkbook gave; the
    // CSV branch always yields bytes.
    return bytes && platform::replaceFile(file, *bytes, platform::FileCompression::None, &error);
}

}  // namespace report
}  // namespace logic_model
