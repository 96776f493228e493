#include "report/output/pdf_export.h"

#include "platform/notify_user.h"
#include "report/output/haru_canvas.h"
#include "report/output/pdf_doc.h"
#include "report/report_snap.h"

namespace report_output {

void layOutForExport(logic_model::report::Report& report)
{
    if (dynamic_cast<const logic_model::report::ReportSnap*>(&report) || report.getSheets().empty())
        report.layout(true);
}

bool exportReportsToPdf(const std::list<boost::shared_ptr<logic_model::report::Report>>& reports,
                        const std::string& fileName, const std::string& fontPath)
{
    std::vector<const logic_model::report::ReportSheet*> sheets;
    for (const auto& report : reports) {
        if (!report)
            continue;
        layOutForExport(*report);
        for (const auto& sheet : report->getSheets())
            sheets.push_back(sheet.get());
    }
    return exportSheetsToPdf(sheets, fileName, fontPath);
}

bool exportSheetsToPdf(const std::vector<const logic_model::report::ReportSheet*>& sheets,
                       const std::string& fileName, const std::string& fontPath)
{
    HaruCanvas canvas(fontPath);
    PdfDoc document(canvas);
    for (const logic_model::report::ReportSheet* sheet : sheets) {
        if (!sheet)
            continue;
        document.addSheetPage(*sheet);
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
