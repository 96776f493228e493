#include "report/parallel_layout.h"

#include <limits>
#include <utility>

#include "report/report_base.h"
#include "report/report_snap.h"
#include "report/report_table.h"

namespace logic_model {
namespace report {
namespace {

// How long a report takes to lay out, roughly: a drawing by its
// primitives and annotations, a table by its rows. Only the order in which
// the threads take the reports follows from it, so that a large one does
// not start last and keep the others waiting.
std::size_t layoutWeight(Report& report)
{
    if (auto* drawing = dynamic_cast<ReportSnap*>(&report))
        return drawing->getDrawSnap().getPrimitives().size() + drawing->getDimensions().size() +
               drawing->getTextLabels().size() + drawing->getAxes().size();
    if (const auto* table = dynamic_cast<const ReportTable*>(&report))
        return table->getTable().getRows().size();
    return 1;
}

constexpr std::size_t kAhead = std::numeric_limits<std::size_t>::max();

}  // namespace

// The calling thread makes the reports while the others lay them out, and
// lays them out too once it has made them all.
ReportLayoutStream::ReportLayoutStream(unsigned threads) : tasks_(threads, platform::TaskStream::Caller::works) {}

void ReportLayoutStream::layOut(boost::shared_ptr<ReportRoot> root)
{
    auto* report = dynamic_cast<Report*>(root.get());
    if (!report)
        return;
    handedOverSettings_.emplace(report, PageSettings{report->getSheetParams(), report->getFrameParams(),
                                                     report->getPrintScale()});
    tasks_.add(
        [report, kept = std::move(root), this] {
            report->layout(true);
            report->setCurrentSheetIndex(report->getSheets().empty() ? -1 : 0);
            ++laidOut_;
        },
        layoutWeight(*report));
}

bool ReportLayoutStream::takeBack(Report& report)
{
    const auto found = handedOverSettings_.find(&report);
    if (found == handedOverSettings_.end())
        return false;
    tasks_.settle();
    report.setSheetSettings(found->second.sheet, found->second.frame, found->second.printScale);
    return true;
}

void ReportLayoutStream::meanwhile(std::function<void()> work) { tasks_.add(std::move(work), kAhead); }

void ReportLayoutStream::finish(const std::function<void(std::size_t)>& progress)
{
    std::size_t told = 0;
    tasks_.finish([&](std::size_t) {
        const std::size_t now = laidOut_;
        if (progress && now != told)
            progress(told = now);
    });
}

}  // namespace report
}  // namespace logic_model
