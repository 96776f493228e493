#include "report/parallel_layout.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <iterator>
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
                   unsigned threads, const std::function<void(std::size_t)>& progress,
                   const std::function<void()>& meanwhile)
{
    std::vector<std::size_t> order(reports.size());
    std::iota(order.begin(), order.end(), 0);
    std::vector<std::size_t> weights(reports.size());
    for (std::size_t i = 0; i < reports.size(); ++i)
        weights[i] = layoutWeight(*reports[i]);
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return weights[a] > weights[b]; });

    std::atomic<std::size_t> laidOut{0};
    std::vector<std::function<void()>> jobs;
    jobs.reserve(reports.size() + released.size() + 1);
    for (const std::size_t index : order)
        jobs.emplace_back([&report = *reports[index], &laidOut] {
            report.layout(true);
            report.setCurrentSheetIndex(report.getSheets().empty() ? -1 : 0);
            ++laidOut;
        });
    // Once the largest report is under way: the work handed along, and the
    // replaced reports let go by their last owner, so that the memory they
    // give back serves the pages laid out after them.
    std::vector<std::function<void()>> early;
    if (meanwhile)
        early.push_back(meanwhile);
    for (auto& report : released)
        early.emplace_back([&report] { report.reset(); });
    jobs.insert(jobs.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(1, jobs.size())),
                std::make_move_iterator(early.begin()), std::make_move_iterator(early.end()));

    std::size_t told = 0;
    platform::runParallel(jobs.size(), [&jobs](std::size_t i) { jobs[i](); }, threads, [&](std::size_t) {
        const std::size_t now = laidOut;
        if (progress && now != told)
            progress(told = now);
    });
}

}  // namespace report
}  // namespace logic_model
