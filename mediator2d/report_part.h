#pragma once
// The report part of the mediator as the core sees it. The reports layer,
// above this one, supplies the full part (View2D::ReportMediator) through a
// factory installed before the mediator is created; without one the core
// makes this shell, which can only clear the project's reports.
#include <functional>
#include <memory>

namespace View2D {

class Logic2DMediatorImpl;

class ReportPart {
public:
    explicit ReportPart(Logic2DMediatorImpl* owner) : mediator(owner) {}
    ReportPart(const ReportPart&) = delete;
    ReportPart& operator=(const ReportPart&) = delete;
    virtual ~ReportPart() = default;

    // Every report of the project removed; none current.
    virtual void clearReports();

    Logic2DMediatorImpl* const mediator;
};

using ReportPartFactory = std::function<std::unique_ptr<ReportPart>(Logic2DMediatorImpl*)>;

// The maker of the report part of the next mediator; an empty one restores the
// shell.
void installReportPartFactory(ReportPartFactory factory);
std::unique_ptr<ReportPart> makeReportPart(Logic2DMediatorImpl* owner);

}  // namespace View2D
