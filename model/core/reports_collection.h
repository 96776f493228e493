#pragma once
// The generated reports of the project, in the order added, and the current one.
// Copies clone every report, so an undo snapshot is not touched by later edits.
#include <list>

#include <boost/shared_ptr.hpp>

#include "model/core/report_root.h"
#include "model/core/serialization_support.h"

namespace logic_model {

class ReportsCollection {
public:
    using ReportList = std::list<boost::shared_ptr<report::ReportRoot>>;

    ReportsCollection() = default;
    ReportsCollection(const ReportsCollection& other);
    ReportsCollection& operator=(const ReportsCollection& other);
    virtual ~ReportsCollection() = default;

    ReportList* getReports() { return &reportList; }
    const ReportList* getReports() const { return &reportList; }

    // Takes ownership of r.
    void addReport(report::ReportRoot* r);
    // By address; a report that is not here changes nothing. The current report
    // stays current when an earlier one goes; removing the current leaves none.
    void removeReport(report::ReportRoot* r);
    void clear();

    // Stored as given; getActiveReport tells whether it names a report.
    void setActiveReportIndex(int i) { activeIndex = i; }
    int getActiveReportIndex() const { return activeIndex; }
    // Null gives -1; a report not in the collection gives the number of reports.
    void setActiveReport(report::ReportRoot* r);
    // Null unless the index names a report.
    report::ReportRoot* getActiveReport() const;

    // Grows with every report added or removed, every assignment and every
    // change a caller reports of a report in place; the current report is a
    // choice of the view and changes nothing. The project tells unsaved
    // reports by it.
    unsigned long revision() const { return revisionCount; }
    void noteChanged() { ++revisionCount; }

private:
    ReportList reportList;
    int activeIndex = -1;
    unsigned long revisionCount = 0;

    void onAfterLoad(unsigned) {}

    friend class boost::serialization::access;
    template <class Archive>
    void save(Archive& ar, const unsigned int) const
    {
        ar& boost::serialization::make_nvp("reportList", reportList);
        ar& boost::serialization::make_nvp("activeIndex", activeIndex);
    }
    template <class Archive>
    void load(Archive& ar, const unsigned int version)
    {
        ar& boost::serialization::make_nvp("reportList", reportList);
        ar& boost::serialization::make_nvp("activeIndex", activeIndex);
        onAfterLoad(version);
    }
    BOOST_SERIALIZATION_SPLIT_MEMBER()
};

}  // namespace logic_model
