// The sheet makers: one per kind of generated report, in the order a rebuild
// runs them.
#include "report/report_mediator.h"

namespace View2D {

std::vector<ReportMediator::SheetMaker> ReportMediator::sheetMakers() { return {}; }

}  // namespace View2D
