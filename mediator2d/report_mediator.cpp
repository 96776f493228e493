/*
 * Empties the report collection of the current project, reached through the project singleton.
 */
#include "mediator2d/report_mediator.h"

#include "model/core/project.h"

namespace View2D {

void ReportMediator::clearReports() { logic_model::ProjectSingleton::Instance().getReportsCollection()->clear(); }

}  // namespace View2D
