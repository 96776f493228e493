/*
 * Builds an Excel workbook with libxlsxwriter and returns its bytes. normsWorkbook reserves a
 * scratch file, opens a workbook on its path, lets fillSheet write the sheet, closes the workbook
 * and reads the file back. The file is complete only after the close, so the reading must come
 * last. Library results travel as lxw_error and become a std::error_code at the end.
 */
#include "report/output/norms_xlsx.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include <xlsxwriter.h>

#include "platform/serialization/archive_files.h"

namespace logic_model {
namespace report {
namespace {

// The library writes a workbook only into a named file; the bytes go through
// a file of this process's own in the temporary folder, gone on every path.
class ScratchFile {
public:
    // mkstemp fills in the X's in place and creates the file, which reserves the name. The
    // descriptor is closed at once because the library opens the path itself. On failure path_
    // stays empty, which tells the destructor there is nothing to remove.
    explicit ScratchFile(std::error_code& error)
    {
        // Without a temporary folder the path is empty and the pattern becomes relative to the
        // working directory; a failure then shows at mkstemp.
        std::error_code ignored;
        std::string pattern = (std::filesystem::temp_directory_path(ignored) / "tarvel-norms-XXXXXX").string();
        const int fd = ::mkstemp(pattern.data());
        if (fd < 0) {
            error = std::error_code(errno, std::generic_category());
            return;
        }
        ::close(fd);
        path_ = pattern;
    }
    ~ScratchFile()
    {
        // A destructor has no way to report a failed removal, so the error is dropped.
        std::error_code ignored;
        if (!path_.empty())
            std::filesystem::remove(path_, ignored);
    }
    // A copy would remove the file while the other object still stands for it.
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The workbook owns these formats and frees them when it is closed, so the pointers must not be
// used after that.
struct Formats {
    lxw_format* header;
    lxw_format* text;
    lxw_format* boldText;
    // By decimals 0..3, plain and bold.
    lxw_format* numbers[4];
    lxw_format* boldNumbers[4];
};

// decimals indexes the patterns directly and must lie in 0 to 3; writeCell lowers larger values
// before it picks a format.
lxw_format* numberFormat(lxw_workbook* workbook, int decimals, bool bold)
{
    static const char* const kPatterns[] = {"0", "0.0", "0.00", "0.000"};
    lxw_format* format = workbook_add_format(workbook);
    format_set_num_format(format, kPatterns[decimals]);
    if (bold)
        format_set_bold(format);
    return format;
}

Formats addFormats(lxw_workbook* workbook)
{
    Formats formats{};
    formats.header = workbook_add_format(workbook);
    format_set_bold(formats.header);
    format_set_text_wrap(formats.header);
    format_set_align(formats.header, LXW_ALIGN_CENTER);
    format_set_align(formats.header, LXW_ALIGN_VERTICAL_CENTER);
    format_set_bottom(formats.header, LXW_BORDER_THIN);
    // A null format leaves the cell with the library's default one.
    formats.text = nullptr;
    formats.boldText = workbook_add_format(workbook);
    format_set_bold(formats.boldText);
    for (int decimals = 0; decimals < 4; ++decimals) {
        formats.numbers[decimals] = numberFormat(workbook, decimals, false);
        formats.boldNumbers[decimals] = numberFormat(workbook, decimals, true);
    }
    return formats;
}

lxw_error writeCell(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t column, const SheetCell& cell,
                    const Formats& formats)
{
    if (cell.isNumber()) {
        // Only the display is capped, the value is stored as it is: 1.23456 with five decimals
        // shows as 1.235 but still sums as 1.23456.
        const int decimals = cell.decimals > 3 ? 3 : cell.decimals;
        return worksheet_write_number(sheet, row, column, cell.number,
                                      cell.bold ? formats.boldNumbers[decimals] : formats.numbers[decimals]);
    }
    // An empty cell is left out of the sheet and counts as success.
    if (cell.text.empty())
        return LXW_NO_ERROR;
    return worksheet_write_string(sheet, row, column, cell.text.c_str(), cell.bold ? formats.boldText : formats.text);
}

lxw_error fillSheet(lxw_workbook* workbook, const NormsSheet& norms)
{
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, kNormsSheetName);
    if (!sheet)
        return LXW_ERROR_MEMORY_MALLOC_FAILED;
    const Formats formats = addFormats(workbook);
    for (std::size_t i = 0; i < norms.columnWidths.size(); ++i)
        worksheet_set_column(sheet, static_cast<lxw_col_t>(i), static_cast<lxw_col_t>(i), norms.columnWidths[i],
                             nullptr);
    // Two lines of header: the units stay readable in narrow columns.
    worksheet_set_row(sheet, 0, 30, nullptr);
    for (std::size_t i = 0; i < norms.header.size(); ++i)
        if (lxw_error result =
                worksheet_write_string(sheet, 0, static_cast<lxw_col_t>(i), norms.header[i].c_str(), formats.header))
            return result;
    // The filter covers the materials, not the totals below their gap.
    std::size_t materials = 0;
    // Materials end at the first empty row. With 12 materials, a gap and a total, the count is 12;
    // as the header takes row 0, the filter then spans rows 0 to 12.
    while (materials < norms.rows.size() && !norms.rows[materials].empty())
        ++materials;
    // Rows move down by one to make room for the header.
    for (std::size_t r = 0; r < norms.rows.size(); ++r)
        for (std::size_t c = 0; c < norms.rows[r].size(); ++c)
            if (lxw_error result = writeCell(sheet, static_cast<lxw_row_t>(r + 1), static_cast<lxw_col_t>(c),
                                             norms.rows[r][c], formats))
                return result;
    worksheet_freeze_panes(sheet, 1, 0);
    // The last column is size minus one, which would wrap around to a huge number for an empty
    // header.
    if (!norms.header.empty())
        worksheet_autofilter(sheet, 0, 0, static_cast<lxw_row_t>(materials),
                             static_cast<lxw_col_t>(norms.header.size() - 1));
    return LXW_NO_ERROR;
}

}  // namespace

std::optional<std::string> normsWorkbook(const NormsSheet& sheet, const std::string& title, std::error_code& error)
{
    // ScratchFile sets error only when it fails, so a value left over from the caller would be
    // taken for a failure below.
    error.clear();
    ScratchFile scratch(error);
    if (error)
        return std::nullopt;
    lxw_workbook* workbook = workbook_new(scratch.path().c_str());
    if (!workbook) {
        error = std::make_error_code(std::errc::not_enough_memory);
        return std::nullopt;
    }
    // The property fields are non-const char pointers, hence these local copies, which must live
    // through the call that sets them.
    std::string titleText = title;
    std::string program = "Tarvel";
    lxw_doc_properties properties{};
    properties.title = titleText.data();
    properties.comments = program.data();
    workbook_set_properties(workbook, &properties);
    const lxw_error filled = fillSheet(workbook, sheet);
    // Closing writes the file and frees the workbook, filled or not.
    errno = 0;
    const lxw_error closed = workbook_close(workbook);
    if (filled != LXW_NO_ERROR || closed != LXW_NO_ERROR) {
        // errno is trusted only when closing itself failed, since it was cleared just before that.
        // A failed fill, or a failed close that left errno at zero, is reported as a plain
        // input/output error.
        const int reason = closed != LXW_NO_ERROR && errno != 0 ? errno : EIO;
        error = std::error_code(reason, std::generic_category());
        return std::nullopt;
    }
    // The bytes are copied out while scratch still exists; its destructor removes the file on
    // return.
    std::string bytes;
    if (!platform::readPlainFile(scratch.path(), bytes)) {
        error = std::error_code(EIO, std::generic_category());
        return std::nullopt;
    }
    return bytes;
}

}  // namespace report
}  // namespace logic_model
