#pragma once
// A picture report: a rendered 3D view laid out on one page at a scale. The
// report never renders again; it keeps the picture it was made with.
#include <boost/serialization/export.hpp>

#include "report/pages/report_base.h"
#include "view2d/framework/snap3d.h"

namespace logic_model {
namespace report {

class ReportSnap3D : public Report {
public:
    ReportSnap3D() = default;
    explicit ReportSnap3D(const View3D::Snap3D& taken) : snap(taken) {}
    ReportSnap3D(const ReportSnap3D& other) : Report(other), snap(other.snap) {}
    ReportSnap3D& operator=(const ReportSnap3D& other);

    void getPrimitives(View2D::PrimitiveList& out) const override;
    int layout(bool keepOrientation) override;
    // (0, 0)-(5000 x width / height, 5000); the zero box without pixels.
    math::Extent getExtent() const override;
    std::unique_ptr<ReportRoot> clone() const override { return std::make_unique<ReportSnap3D>(*this); }

    const View3D::Snap3D& getSnap() const { return snap; }
    void onAfterLoad(unsigned) {}

private:
    View3D::Snap3D snap;

    friend class boost::serialization::access;
    template <class Archive>
    void fields(Archive& ar)
    {
        ar& boost::serialization::make_nvp("Report", boost::serialization::base_object<Report>(*this));
        ar& boost::serialization::make_nvp("snap", snap);
    }
    TARVEL_SERIALIZE_FIELDS_THEN_AFTER_LOAD(ReportSnap3D)
};

}  // namespace report
}  // namespace logic_model

BOOST_CLASS_VERSION(logic_model::report::ReportSnap3D, 0)
BOOST_CLASS_EXPORT_KEY(logic_model::report::ReportSnap3D)
