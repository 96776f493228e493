/*
 * Exports reports into one PDF file: lays them out where needed, numbers their sheets, draws the
 * pages and saves. The layout must come before the numbering, which works on the sheets it makes.
 * A failed save is told to the user here, so callers get just true or false.
 */
#include "report/output/pdf_export.h"

#include "platform/surface/notify_user.h"
#include "report/output/haru_canvas.h"
#include "report/output/pdf_doc.h"
#include "report/snaps/report_snap.h"
#include "report/sheet_layout/sheet_numbering.h"

namespace report_output {

void layOutForExport(logic_model::report::Report& report)
{
    // A ReportSnap is laid out afresh for each export; another report only while it has no sheets,
    // so a layout it already has is kept.
    if (dynamic_cast<const logic_model::report::ReportSnap*>(&report) || report.getSheets().empty())
        report.layout(true);
}

void layOutForExport(const std::list<boost::shared_ptr<logic_model::report::Report>>& reports)
{
    // Null entries in the list are passed over.
    for (const auto& report : reports)
        if (report)
            layOutForExport(*report);
}

bool exportReportsToPdf(const std::list<boost::shared_ptr<logic_model::report::Report>>& reports,
                        const std::string& fileName, const std::string& fontPath)
{
    layOutForExport(reports);
    return exportSheetsToPdf(logic_model::report::numberSheets(reports), fileName, fontPath);
}

bool exportSheetsToPdf(const std::vector<logic_model::report::NumberedSheet>& pages, const std::string& fileName,
                       const std::string& fontPath)
{
    // The document keeps a reference to the canvas, so the canvas is declared first and outlives
    // it.
    HaruCanvas canvas(fontPath);
    PdfDoc document(canvas);
    for (const logic_model::report::NumberedSheet& page : pages) {
        document.addSheetPage(*page.sheet, page.number);
        // After a canvas failure the remaining pages are not drawn; the result still comes from
        // saveToFile.
        if (canvas.failed())
            break;
    }
    if (canvas.saveToFile(fileName))
        return true;
    NotifyUser::Message("Не удалось записать файл PDF \"" + fileName + "\" (" + canvas.error() + ").",
                        MessageType::Ok);
    return false;
}

}  // namespace report_output
