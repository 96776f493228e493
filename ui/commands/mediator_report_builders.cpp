/*
 * Forwards the document commands' builder calls to the report mediator, fetched anew on each call.
 * Without a mediator nothing is built, and the caller gets a default summary or null.
 */
#include "ui/commands/mediator_report_builders.h"

#include "report/report_mediator.h"
#include "report/tables/report_table.h"

namespace gui {

void MediatorReportBuilders::buildAllReports()
{
    if (View2D::ReportMediator* reports = View2D::reportMediator())
        reports->buildAllReports();
}

logic_model::report::CuttingMapsSummary MediatorReportBuilders::buildCuttingMaps()
{
    View2D::ReportMediator* reports = View2D::reportMediator();
    return reports ? reports->buildCuttingMaps() : logic_model::report::CuttingMapsSummary();
}

logic_model::report::Report* MediatorReportBuilders::buildRowSpecificationTable(
    const std::list<logic_model::HouseAxis>&, int from, int last)
{
    View2D::ReportMediator* reports = View2D::reportMediator();
    // Both bounds pass through unchanged, so from stays exclusive.
    return reports ? reports->buildRowSpecificationTable(from, last) : nullptr;
}

}  // namespace gui
