#pragma once
// The report part: the project's report sheets.
namespace View2D {

class Logic2DMediatorImpl;

class ReportMediator {
public:
    explicit ReportMediator(Logic2DMediatorImpl* owner) : mediator(owner) {}
    ReportMediator(const ReportMediator&) = delete;
    ReportMediator& operator=(const ReportMediator&) = delete;

    // Every report of the project removed; none current.
    void clearReports();

    Logic2DMediatorImpl* const mediator;
};

}  // namespace View2D
