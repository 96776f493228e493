#include "ui/commands/report_files.h"

#include "editor/status_bar.h"
#include "report/output/printer_output.h"
#include "report/pages/report_base.h"
#include "report/report_mediator.h"
#include "ui/counted_text.h"

namespace gui {

int sheetCount(const ReportList& reports) {
    int sheets = 0;
    for (const auto& report : reports) {
        if (report)
            sheets += static_cast<int>(report->getSheets().size());
    }
    return sheets;
}

std::string savedSheetsMessage(int sheets, const std::filesystem::path& file) {
    // The folder was just chosen in the save dialog; the name is what the
    // user looks for, and a long folder would push it out of the pane.
    const std::string where = file.has_parent_path() ? "…/" + file.filename().string() : file.string();
    return std::string(countForm(sheets, "Сохранен", "Сохранено", "Сохранено")) + " " +
           counted(sheets, "лист", "листа", "листов") + " в " + where;
}

bool writeReportsFile(const ReportList& reports, ReportFile kind, const std::filesystem::path& file) {
    View2D::ReportMediator* mediator = View2D::reportMediator();
    if (!mediator)
        return false;
    const bool written = kind == ReportFile::Pdf ? mediator->exportReportsToPdf(reports, file.string())
                                                 : mediator->exportReportsToDxf(reports, file.string());
    // The writers lay the reports out first: the count is of the pages
    // written.
    if (written)
        tellCommandResult(savedSheetsMessage(sheetCount(reports), file));
    return written;
}

std::string printedMessage(const logic_model::report::PrintRequest& request) {
    if (!request.pdfFile.empty())
        return savedSheetsMessage(request.pagesSent, request.pdfFile);
    return "На принтер \"" + request.printer + "\" отправлено листов: " + std::to_string(request.pagesSent) + ".";
}

bool tellPrinted(bool printed, const logic_model::report::PrintRequest& request) {
    if (printed)
        tellCommandResult(printedMessage(request));
    return printed;
}

}  // namespace gui
