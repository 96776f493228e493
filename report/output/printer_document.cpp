/*
 * Gathers report pages into an in-progress PDF and hands it to printJobs as one job, or sends all
 * chosen pages to a single PDF file. printReportArea turns the requested area into lists of
 * numbered pages, one list per job, and drops the empty ones. Each remaining list then runs
 * through a PrinterDocument of its own: begin, one call per page, end.
 */
#include "report/output/printer_document.h"

#include <algorithm>
#include <vector>

#include "platform/surface/notify_user.h"
#include "report/output/haru_canvas.h"
#include "report/output/pdf_doc.h"
#include "report/output/pdf_export.h"
#include "report/sheet_layout/sheet_numbering.h"

namespace logic_model {
namespace report {

PrinterDocument::PrinterDocument() = default;

PrinterDocument::~PrinterDocument() = default;

void PrinterDocument::beginDocument(const PrintRequest& request, const SheetParams& paper)
{
    request_ = request;
    paper_ = paper;
    // The old PdfDoc was built on the old canvas, so it goes before that canvas is replaced;
    // endDocument keeps the same order.
    document_.reset();
    canvas_ = std::make_unique<report_output::HaruCanvas>();
    document_ = std::make_unique<report_output::PdfDoc>(*canvas_);
    pages_ = 0;
}

void PrinterDocument::printSheetPage(const ReportSheet& sheet, const SheetNumber& number)
{
    if (!document_)
        return;
    document_->addSheetPage(sheet, number);
    ++pages_;
}

bool PrinterDocument::endDocument()
{
    if (!canvas_)
        return false;
    // The lambda uses this object's canvas and page count, so printJobs has to run it before the
    // resets below. With no pages it returns false, which printJobs reports as a failed
    // preparation.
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

using Job = std::vector<NumberedSheet>;

// One job of the given pages, on the paper of the first.
bool printPages(const PrintRequest& request, const Job& sheets)
{
    // The list must not be empty, because front() supplies the paper; printReportArea removes
    // empty jobs beforehand.
    PrinterDocument document;
    document.beginDocument(request, sheets.front().sheet->getSheetParams());
    for (const NumberedSheet& page : sheets)
        document.printSheetPage(*page.sheet, page.number);
    return document.endDocument();
}

// The numbered pages cut into a job per report.
std::vector<Job> jobPerReport(const std::vector<NumberedSheet>& sheets)
{
    std::vector<Job> jobs;
    for (const NumberedSheet& page : sheets) {
        // A new job starts where the report changes, so pages of reports A, A, B give jobs of two
        // pages and one. A job gets its first page at once, which keeps front() valid.
        if (jobs.empty() || jobs.back().front().report != page.report)
            jobs.emplace_back();
        jobs.back().push_back(page);
    }
    return jobs;
}

}  // namespace

bool printReportArea(PrintRequest& request, const std::list<boost::shared_ptr<Report>>& reports,
                     Report* current)
{
    request.pagesSent = 0;
    std::vector<Job> jobs;
    if (request.area == 2) {
        // Layout comes before numbering because it can create or change the sheets being numbered.
        report_output::layOutForExport(reports);
        jobs = jobPerReport(numberSheets(reports));
    } else if (current && request.area == 1) {
        Job pages;
        for (const auto& sheet : current->getSheets())
            if (sheet)
                pages.push_back({current, sheet.get(), ownSheetNumber(*current, sheet.get())});
        jobs.push_back(pages);
    } else if (current && current->getCurrentSheet()) {
        // Area 0 ends up here, as does area 1 or any value other than 2 when it is not matched
        // above.
        const ReportSheet* sheet = current->getCurrentSheet();
        jobs.push_back({{current, sheet, ownSheetNumber(*current, sheet)}});
    }
    // A current report without sheets leaves an empty job, which would break front() in
    // printPages.
    jobs.erase(std::remove_if(jobs.begin(), jobs.end(), [](const auto& pages) { return pages.empty(); }),
               jobs.end());
    if (jobs.empty()) {
        NotifyUser::Message("Нет листов для печати.", MessageType::Ok);
        return false;
    }
    if (!request.pdfFile.empty()) {
        // One file holds every job: its pages keep their own papers and
        // numbers.
        Job pages;
        for (const Job& job : jobs)
            pages.insert(pages.end(), job.begin(), job.end());
        if (!report_output::exportSheetsToPdf(pages, request.pdfFile.string()))
            return false;
        request.pagesSent = static_cast<int>(pages.size());
        return true;
    }
    for (const Job& pages : jobs) {
        if (!printPages(request, pages))
            return false;
        // Counted job by job, so when a later job fails the request still tells how many pages
        // went out before it.
        request.pagesSent += static_cast<int>(pages.size());
    }
    return true;
}

}  // namespace report
}  // namespace logic_model
