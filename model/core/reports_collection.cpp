/*
 * Holds the reports in a list of shared pointers and remembers the current one as a position in
 * that list, not as a pointer. Removing a report therefore has to correct the position as well.
 * Lookups by pointer compare addresses along the list. Each change to the list ends in
 * noteChanged, while choosing the current report leaves the revision alone.
 */
#include "model/core/reports_collection.h"

#include <algorithm>
#include <iterator>

namespace logic_model {

// The members take their defaults before the assignment runs, so a new copy starts at revision 1
// whatever the source's count is.
ReportsCollection::ReportsCollection(const ReportsCollection& other) { *this = other; }

ReportsCollection& ReportsCollection::operator=(const ReportsCollection& other)
{
    if (&other == this)
        return *this;
    reportList.clear();
    for (const auto& r : other.reportList)
        reportList.push_back(boost::shared_ptr<report::ReportRoot>(r->clone().release()));
    activeIndex = other.activeIndex;
    // The source's count is not copied: this object's own count moves on, so restoring a snapshot
    // also shows as a change.
    noteChanged();
    return *this;
}

void ReportsCollection::addReport(report::ReportRoot* r)
{
    reportList.push_back(boost::shared_ptr<report::ReportRoot>(r));
    noteChanged();
}

void ReportsCollection::removeReport(report::ReportRoot* r)
{
    const auto it = std::find_if(reportList.begin(), reportList.end(),
                                 [r](const auto& entry) { return entry.get() == r; });
    if (it == reportList.end())
        return;
    const int i = static_cast<int>(std::distance(reportList.begin(), it));
    // With three reports and position 2 current, removing position 0 makes it 1, removing position
    // 2 makes it -1.
    if (i < activeIndex)
        --activeIndex;
    else if (i == activeIndex)
        activeIndex = -1;
    reportList.erase(it);
    noteChanged();
}

void ReportsCollection::clear()
{
    activeIndex = -1;
    reportList.clear();
    noteChanged();
}

void ReportsCollection::setActiveReport(report::ReportRoot* r)
{
    if (!r) {
        activeIndex = -1;
        return;
    }
    const auto it = std::find_if(reportList.begin(), reportList.end(),
                                 [r](const auto& entry) { return entry.get() == r; });
    activeIndex = static_cast<int>(std::distance(reportList.begin(), it));
}

report::ReportRoot* ReportsCollection::getActiveReport() const
{
    // setActiveReportIndex and loading store the number unchecked, so it is tested here before
    // std::next could walk past the end.
    if (activeIndex < 0 || static_cast<std::size_t>(activeIndex) >= reportList.size())
        return nullptr;
    return std::next(reportList.begin(), activeIndex)->get();
}

}  // namespace logic_model
