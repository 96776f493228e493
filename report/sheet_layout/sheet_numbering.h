#pragma once
// How the sheets of a document are numbered: every page of every report in
// the document's order, from 1, the count on the first. A report printed or
// shown alone is a document of its own.
#include <list>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "report/pages/report_base.h"
#include "report/pages/report_sheet.h"
#include "report/sheet_layout/sheet_number.h"

namespace logic_model {
namespace report {

struct NumberedSheet {
    const Report* report = nullptr;
    const ReportSheet* sheet = nullptr;
    SheetNumber number;
};

// The pages of the reports as they stand (laid out), in order.
std::vector<NumberedSheet> numberSheets(const std::list<boost::shared_ptr<Report>>& reports);

// The page's number in its own report; unnumbered for a page that is none of
// the report's.
SheetNumber ownSheetNumber(const Report& report, const ReportSheet* sheet);

}  // namespace report
}  // namespace logic_model
