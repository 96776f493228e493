/*
 * Decides which report part a mediator gets: the one an installed factory builds, or the plain
 * shell when the factory is empty. The choice is made inside makeReportPart, so a factory
 * installed later does not affect parts already made.
 */
#include "mediator2d/report_part.h"

#include "model/core/project.h"

namespace View2D {
namespace {

ReportPartFactory& installedFactory()
{
    // Built on first use, so a factory may be installed even during static initialisation.
    static ReportPartFactory factory;
    return factory;
}

}  // namespace

void ReportPart::clearReports() { logic_model::ProjectSingleton::Instance().getReportsCollection()->clear(); }

void installReportPartFactory(ReportPartFactory factory) { installedFactory() = std::move(factory); }

std::unique_ptr<ReportPart> makeReportPart(Logic2DMediatorImpl* owner)
{
    if (installedFactory())
        return installedFactory()(owner);
    return std::make_unique<ReportPart>(owner);
}

}  // namespace View2D
