#pragma once
// Printing report pages: the user picks a printer, the copies and the area;
// each report's pages become one PDF document on its own paper, submitted as
// one spooler job "Tarvel Report" and removed afterwards.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "model/core/sheet_params.h"
#include "report/output/print_settings.h"

namespace logic_model {
namespace report {

struct PrintRequest {
    std::string printer;
    int copies = 1;  // 1..100
    int area = 0;    // 0 current page, 1 current report, 2 every report
    // Where no printer is set up the pages go into this PDF file instead,
    // one copy; empty for a printer.
    std::filesystem::path pdfFile;
    // After a run: the pages that went out (one copy counted).
    int pagesSent = 0;
};

// The print dialog over the spooler's printers, the default one preselected
// by its exact name. Without a printer the dialog offers a PDF file, whose
// name a save dialog then asks. False when the user cancelled either.
bool choosePrinter(PrintRequest& request);

// One job: the paper its pages are laid out on, and the routine that writes
// those pages into a PDF file (false when it could not).
struct PrintJobPages {
    SheetParams sheet;
    std::function<bool(const std::filesystem::path&)> writePdf;
};

// Writes each job's pages into a temporary PDF, submits it with its own
// paper and the request's copies, and removes the file. A job that cannot be
// written or that the spooler refuses is reported to the user and ends the
// run; the jobs already submitted stay. True when every job went out.
bool printJobs(const PrintRequest& request, const std::vector<PrintJobPages>& jobs);

}  // namespace report
}  // namespace logic_model
