#include "report/parallel_layout.h"

#include <algorithm>
#include <atomic>
#include <numeric>

#include "platform/parallel_tasks.h"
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

}  // namespace

void layOutReports(const std::vector<Report*>& reports, std::vector<boost::shared_ptr<ReportRoot>> released,
                   unsigned threads, const std::function<void(std::size_t)>& progress)
{
    std::vector<std::size_t> order(reports.size());
    std::iota(order.begin(), order.end(), 0);
    std::vector<std::size_t> weights(reports.size());
    for (std::size_t i = 0; i < reports.size(); ++i)
        weights[i] = layoutWeight(*reports[i]);
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return weights[a] > weights[b]; });

    std::atomic<std::size_t> laidOut{0};
    const auto task = [&](std::size_t i) {
        if (i >= order.size()) {
            // The last owner of a replaced report lets it go here, not on
            // the waiting thread afterwards.
            released[i - order.size()].reset();
            return;
        }
        Report& report = *reports[order[i]];
        report.layout(true);
        report.setCurrentSheetIndex(report.getSheets().empty() ? -1 : 0);
        ++laidOut;
    };
    std::size_t told = 0;
    platform::runParallel(order.size() + released.size(), task, threads, [&](std::size_t) {
        const std::size_t now = laidOut;
        if (progress && now != told)
            progress(told = now);
    });
}

}  // namespace report
}  // namespace logic_model
