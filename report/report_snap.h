#pragma once
// A drawing report: a frozen drawing of a 2D editor laid out on one page at a
// scale.
#include <boost/serialization/export.hpp>

#include "report/draw_snap.h"
#include "report/report_base.h"

namespace logic_model {
namespace report {

class ReportSnap : public Report {
public:
    ReportSnap() = default;
    ReportSnap(const ReportSnap& other) : Report(other), drawSnap(other.drawSnap) {}
    ReportSnap& operator=(const ReportSnap& other);

    void getPrimitives(View2D::PrimitiveList& out) const override;
    int layout(bool keepOrientation) override;
    math::Extent getExtent() const override;
    void getSegments(std::vector<model_editor::Segment>& out) const override;
    std::unique_ptr<ReportRoot> clone() const override { return std::make_unique<ReportSnap>(*this); }

    DrawSnap& getDrawSnap() { return drawSnap; }
    const DrawSnap& getDrawSnap() const { return drawSnap; }

    // Reports of version 3 are laid out again.
    void onAfterLoad(unsigned version);

private:
    DrawSnap drawSnap;

    friend class boost::serialization::access;
    template <class Archive>
    void fields(Archive& ar)
    {
        ar& boost::serialization::make_nvp("Report", boost::serialization::base_object<Report>(*this));
        ar& boost::serialization::make_nvp("drawSnap", drawSnap);
    }
    TARVEL_SERIALIZE_FIELDS_THEN_AFTER_LOAD(ReportSnap)
};

}  // namespace report
}  // namespace logic_model

BOOST_CLASS_VERSION(logic_model::report::ReportSnap, 3)
BOOST_CLASS_EXPORT_KEY(logic_model::report::ReportSnap)
