#include "report/output/printer_document.h"

#include <algorithm>
#include <vector>

#include "platform/notify_user.h"
#include "report/output/haru_canvas.h"
#include "report/output/pdf_doc.h"
#include "report/output/pdf_export.h"

namespace logic_model {
namespace report {

PrinterDocument::PrinterDocument() = default;

PrinterDocument::~PrinterDocument() = default;

void PrinterDocument::beginDocument(const PrintRequest& request, const SheetParams& paper)
{
    request_ = request;
    paper_ = paper;
    document_.reset();
    canvas_ = std::make_unique<report_output::HaruCanvas>();
    document_ = std::make_unique<report_output::PdfDoc>(*canvas_);
    pages_ = 0;
}

void PrinterDocument::printSheetPage(const ReportSheet& sheet)
{
    if (!document_)
        return;
    document_->addSheetPage(sheet);
    ++pages_;
}

bool PrinterDocument::endDocument()
{
    if (!canvas_)
        return false;
    PrintJobPages job{paper_, [this](const std::filesystem::path& file) {
                          return pages_ > 0 && canvas_->saveToFile(file.string());
                      }};
    const bool printed = printJobs(request_, {job});
    document_.reset();
    canvas_.reset();
    pages_ = 0;
    return printed;
}

}  // namespace report
}  // namespace logic_model

namespace logic_model {
namespace report {

namespace {

// One job of the given pages, on the paper of the first.
bool printPages(const PrintRequest& request, const std::vector<const ReportSheet*>& sheets)
{
    PrinterDocument document;
    document.beginDocument(request, sheets.front()->getSheetParams());
    for (const ReportSheet* sheet : sheets)
        document.printSheetPage(*sheet);
    return document.endDocument();
}

std::vector<const ReportSheet*> pagesOf(const Report& report)
{
    std::vector<const ReportSheet*> sheets;
    for (const auto& sheet : report.getSheets())
        if (sheet)
            sheets.push_back(sheet.get());
    return sheets;
}

}  // namespace

bool printReportArea(PrintRequest& request, const std::list<boost::shared_ptr<Report>>& reports,
                     Report* current)
{
    request.pagesSent = 0;
    std::vector<std::vector<const ReportSheet*>> jobs;
    if (request.area == 2) {
        for (const auto& report : reports) {
            if (!report)
                continue;
            report_output::layOutForExport(*report);
            jobs.push_back(pagesOf(*report));
        }
    } else if (current && request.area == 1) {
        jobs.push_back(pagesOf(*current));
    } else if (current && current->getCurrentSheet()) {
        jobs.push_back({current->getCurrentSheet()});
    }
    jobs.erase(std::remove_if(jobs.begin(), jobs.end(), [](const auto& pages) { return pages.empty(); }),
               jobs.end());
    if (jobs.empty()) {
        NotifyUser::Message("Нет листов для печати.", MessageType::Ok);
        return false;
    }
    if (!request.pdfFile.empty()) {
        // One file holds every job: its pages keep their own papers.
        std::vector<const ReportSheet*> pages;
        for (const auto& job : jobs)
            pages.insert(pages.end(), job.begin(), job.end());
        if (!report_output::exportSheetsToPdf(pages, request.pdfFile.string()))
            return false;
        request.pagesSent = static_cast<int>(pages.size());
        return true;
    }
    for (const auto& pages : jobs) {
        if (!printPages(request, pages))
            return false;
        request.pagesSent += static_cast<int>(pages.size());
    }
    return true;
}

}  // namespace report
}  // namespace logic_model
