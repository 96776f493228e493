#include "report/output/dxf_export.h"

#include "platform/surface/notify_user.h"
#include "report/output/pdf_export.h"
#include "report/pages/report_sheet.h"
#include "report/sheet_layout/sheet_numbering.h"

namespace logic_model {
namespace report {

bool exportPagesToDxf(const std::vector<DxfPage>& pages, const std::string& fileName)
{
    DxfWriter writer;
    bool ok = writer.open(fileName);
    if (ok) {
        ok = writer.writeHeader() && ok;
        for (const DxfPage& page : pages)
            ok = writer.writePage(page) && ok;
        // The file is saved only when everything before went in: a drawing
        // with a gap would read as complete.
        if (ok)
            ok = writer.save();
    }
    writer.drawing().discard();
    writer.drawing().unload();
    // The file is named as the PDF export names its own: the user looks
    // for it by that name.
    if (ok)
        NotifyUser::Message("DXF файл успешно создан:\n" + fileName, MessageType::Ok);
    else
        NotifyUser::Message("Не удалось создать DXF файл \"" + fileName + "\".", MessageType::Ok);
    return ok;
}

bool exportReportsToDxf(const std::list<boost::shared_ptr<Report>>& reports, const std::string& fileName)
{
    report_output::layOutForExport(reports);
    std::vector<DxfPage> pages;
    for (const NumberedSheet& numbered : numberSheets(reports)) {
        DxfPage page;
        numbered.sheet->collectPrimitives(page.primitives, numbered.number);
        page.paperWidth = numbered.sheet->getSheetParams().getPaperWidth();
        page.paperHeight = numbered.sheet->getSheetParams().getPaperHeight();
        pages.push_back(std::move(page));
    }
    return exportPagesToDxf(pages, fileName);
}

}  // namespace report
}  // namespace logic_model
