#pragma once
// Laying out the reports of a rebuild while it is still making them: each
// report's pages are its own, made from its own content and settings, so a
// report is laid out on one of the machine's cores as soon as its maker is
// done with it, with the same pages as when laid out one after another.
#include <atomic>
#include <cstddef>
#include <functional>
#include <unordered_map>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "model/core/report_root.h"
#include "platform/threads/task_stream.h"
#include "report/pages/report_base.h"

namespace logic_model {
namespace report {

class ReportTable;

class ReportLayoutStream {
public:
    // Up to `threads` threads, the calling one among them once it waits in
    // finish(); with one, everything is done in finish().
    explicit ReportLayoutStream(unsigned threads);

    // Lays the report out as a rebuild does (its orientation kept, its first
    // page current, or none without pages), the largest of those waiting
    // first; the report is kept until then. Anything but a report is passed
    // over; each report is handed over once.
    void layOut(boost::shared_ptr<ReportRoot> report);
    // A report handed over is needed as it was when handed over (a later
    // maker's equivalent report takes its place and its page settings):
    // once the layout handed over so far is done, the report gets back the
    // page settings it had then. False, and nothing done, for a report not
    // handed over.
    bool takeBack(Report& report);
    // Waits for all of it; `progress` hears on the calling thread how many
    // reports are laid out. A failure is rethrown here, once everything
    // under way has ended.
    void finish(const std::function<void(std::size_t laidOut)>& progress = {});

    std::size_t reportsHandedOver() const { return handedOverSettings_.size(); }

private:
    struct TablePieces;

    // A long table's pages are made a piece at a time, the pieces shared out
    // to the threads like reports (a short table's in one piece).
    void layOutInPieces(ReportTable& table, boost::shared_ptr<ReportRoot> kept);
    void endPieces(TablePieces& pieces);
    // The report's first page current (none without pages), and it counted.
    void countLaidOut(Report& report);

    struct PageSettings {
        SheetParams sheet;
        ReportFrameParams frame;
        double printScale;
    };

    std::unordered_map<const Report*, PageSettings> handedOverSettings_;
    std::atomic<std::size_t> laidOut_{0};
    // Last: its threads end before what they use goes.
    platform::TaskStream tasks_;
};

}  // namespace report
}  // namespace logic_model
