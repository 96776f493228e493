#pragma once
// Laying out many reports at once: each report's pages are its own, made
// from its own content and settings, so the reports of a rebuild are laid
// out side by side on the machine's cores, with the same pages as one after
// another.
#include <cstddef>
#include <functional>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "model/core/report_root.h"
#include "report/report_base.h"

namespace logic_model {
namespace report {

// Lays out every report as a rebuild does (its orientation kept, its first
// page current, or none without pages) on up to `threads` threads, the
// largest first; the reports handed over to be let go (those a rebuild
// replaced) are freed meanwhile, and `meanwhile` runs on one of the threads
// beside the layout, which must not read what it changes. `progress` hears on
// the calling thread how many of the reports are laid out. A report's
// failure is rethrown here, once every report under way has ended.
void layOutReports(const std::vector<Report*>& reports, std::vector<boost::shared_ptr<ReportRoot>> released,
                   unsigned threads, const std::function<void(std::size_t laidOut)>& progress = {},
                   const std::function<void()>& meanwhile = {});

}  // namespace report
}  // namespace logic_model
