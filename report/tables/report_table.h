#pragma once
// A table report: its table laid out at a print scale over as many pages as
// the rows need.
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include <boost/serialization/export.hpp>

#include "report/pages/report_base.h"
#include "report/sheet_layout/table_pages.h"
#include "report/tables/table.h"

namespace logic_model {
namespace report {

class ReportTable : public Report {
public:
    ReportTable() = default;
    // Takes the table over; a caller that keeps its own passes a copy.
    explicit ReportTable(Table content) : table(std::move(content)) {}
    ReportTable(const ReportTable& other) : Report(other), table(other.table) {}
    ReportTable& operator=(const ReportTable& other);

    void getPrimitives(View2D::PrimitiveList& out) const override { table.collectPrimitives(out); }
    // Returns the page count.
    int layout(bool keepOrientation) override;

    // The layout in two steps, so that a long table's pages can be made on
    // several threads: planPages() drops the pages, sets the print scale and
    // shares the rows out to the pages; makePage() makes one page from the
    // plan alone. The pages made and added in order are layout()'s.
    struct PagePlan {
        SheetParams paper;
        ReportFrameParams frame;
        math::geometry2D::Affine toPage;
        double ratio = 1.0;
        std::vector<Table> bands;     // the table narrowed or cut into bands, if it had to be
        std::vector<PageRows> pages;  // each page's rows, band after band
    };
    std::shared_ptr<const PagePlan> planPages(bool keepOrientation);
    static boost::shared_ptr<ReportSheet> makePage(const PagePlan& plan, std::size_t index);
    math::Extent getExtent() const override { return table.getExtent(); }
    std::unique_ptr<ReportRoot> clone() const override { return std::make_unique<ReportTable>(*this); }

    Table& getTable() { return table; }
    const Table& getTable() const { return table; }

    // Laid out again, its cells fitted to their texts, whatever the version.
    void onAfterLoad(unsigned version);

private:
    Table table;

    friend class boost::serialization::access;
    template <class Archive>
    void fields(Archive& ar)
    {
        ar& boost::serialization::make_nvp("Report", boost::serialization::base_object<Report>(*this));
        ar& boost::serialization::make_nvp("table", table);
    }
    TARVEL_SERIALIZE_FIELDS_THEN_AFTER_LOAD(ReportTable)
};

}  // namespace report
}  // namespace logic_model

BOOST_CLASS_VERSION(logic_model::report::ReportTable, 1)
BOOST_CLASS_EXPORT_KEY(logic_model::report::ReportTable)
