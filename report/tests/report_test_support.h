#pragma once
// A minimal concrete report for the tests of the shared report behaviour.
#include <memory>

#include "report/pages/report_base.h"

namespace report_test {

class PlainReport : public logic_model::report::Report {
public:
    PlainReport() = default;
    PlainReport(const PlainReport&) = default;
    void getPrimitives(View2D::PrimitiveList&) const override {}
    int layout(bool) override { return 1; }
    math::Extent getExtent() const override { return {}; }
    std::unique_ptr<logic_model::report::ReportRoot> clone() const override
    {
        return std::make_unique<PlainReport>(*this);
    }
    using Report::onAfterLoad;
    using Report::scaleText;
};

}  // namespace report_test
