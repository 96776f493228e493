#pragma once
// Writes reports, in order, into one PDF file: one PDF page per report page.
#include <list>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "report/pages/report_base.h"
#include "report/sheet_layout/sheet_numbering.h"

namespace report_output {

// Lays a report out as the writers of whole reports need it: a drawing
// report always (its drawing may have changed since it was last shown),
// another one only when it has no pages yet.
void layOutForExport(logic_model::report::Report& report);
// Every report of a document, before its sheets are numbered.
void layOutForExport(const std::list<boost::shared_ptr<logic_model::report::Report>>& reports);

// Drawing reports and reports without pages are laid out first; the sheets
// are numbered through the whole file. A failure is
// told to the user, naming the file; the file is then left as it was. The
// font file defaults to the one fontconfig serves for "Arial".
bool exportReportsToPdf(const std::list<boost::shared_ptr<logic_model::report::Report>>& reports,
                        const std::string& fileName, const std::string& fontPath = {});

// The pages, in order, each on its own paper and with its number, into one
// PDF file; a failure is told as above.
bool exportSheetsToPdf(const std::vector<logic_model::report::NumberedSheet>& pages, const std::string& fileName,
                       const std::string& fontPath = {});

}  // namespace report_output
