#pragma once
// One spooler document of report pages. A printed page is the PDF writer's
// page: the pages go into a temporary PDF file, which is submitted as one job
// "Tarvel Report" on the document's paper when the document ends, and then
// removed.
#include <list>
#include <memory>

#include <boost/shared_ptr.hpp>

#include "report/output/printer_output.h"
#include "report/pages/report_base.h"
#include "report/pages/report_sheet.h"

namespace report_output {
class HaruCanvas;
class PdfDoc;
}  // namespace report_output

namespace logic_model {
namespace report {

class PrinterDocument {
public:
    PrinterDocument();
    ~PrinterDocument();
    PrinterDocument(const PrinterDocument&) = delete;
    PrinterDocument& operator=(const PrinterDocument&) = delete;

    // Opens a document for the request's printer and copies; the paper is
    // fixed for the whole document. A document still open is dropped.
    void beginDocument(const PrintRequest& request, const SheetParams& paper);
    // Adds one page with its number in what is printed; nothing without an
    // open document.
    void printSheetPage(const ReportSheet& sheet, const SheetNumber& number);
    // Submits the pages as one job and closes the document. False, with the
    // user told why, when the file could not be written or the spooler
    // refused it; false and nothing printed without an open document.
    bool endDocument();

    bool isOpen() const { return canvas_ != nullptr; }
    int pageCount() const { return pages_; }

private:
    PrintRequest request_;
    SheetParams paper_;
    std::unique_ptr<report_output::HaruCanvas> canvas_;
    std::unique_ptr<report_output::PdfDoc> document_;
    int pages_ = 0;
};

}  // namespace report
}  // namespace logic_model

namespace logic_model {
namespace report {

// The print command after the dialog: area 0 the current page of the
// current report, 1 every page of the current report, 2 every report in list
// order, each laid out first as for the PDF file. Every report is one job on
// the paper of its first page, so reports on different papers print right;
// a request for a PDF file puts them all into that file. The sheets of every
// report are numbered through the whole set; a page or a report printed
// alone carries its number in its report, so that it takes its place in a
// set printed before. Nothing to print is told to the user. True when every
// job went out; the request counts the pages that did.
bool printReportArea(PrintRequest& request, const std::list<boost::shared_ptr<Report>>& reports,
                     Report* current);

}  // namespace report
}  // namespace logic_model
