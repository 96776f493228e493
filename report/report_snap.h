#pragma once
// A drawing report: a frozen drawing of a 2D editor and its annotations
// (dimensions, text labels, axes, the chain of dimensioned axes, slab levels,
// vertical scales, all in plan millimetres with y up), laid out on one page at
// a scale.
#include <list>
#include <vector>

#include <boost/serialization/export.hpp>
#include <boost/shared_ptr.hpp>

#include "report/draw_snap.h"
#include "report/report_base.h"
#include "view2d/annotations/axis.h"
#include "view2d/annotations/dimension.h"
#include "view2d/annotations/slab_level.h"
#include "view2d/annotations/text_label.h"
#include "view2d/annotations/vert_scale.h"

namespace logic_model {
namespace report {

class ReportSnap : public Report {
public:
    using DimensionList = std::vector<boost::shared_ptr<View2D::Service::Dimension>>;
    using TextLabelList = std::list<boost::shared_ptr<View2D::Service::TextLabel>>;
    using AxisList = std::list<boost::shared_ptr<View2D::Service::Axis>>;
    using SlabLevelList = std::list<boost::shared_ptr<View2D::Service::SlabLevel>>;
    using VertScaleList = std::list<boost::shared_ptr<View2D::Service::VertScale>>;

    ReportSnap() = default;
    // Nothing is shared between copies: dimensions are cloned, the other
    // annotations copied.
    ReportSnap(const ReportSnap& other) : Report(other) { copyContent(other); }
    ReportSnap& operator=(const ReportSnap& other);

    void getPrimitives(View2D::PrimitiveList& out) const override;
    int layout(bool keepOrientation) override;
    math::Extent getExtent() const override;
    void getSegments(std::vector<model_editor::Segment>& out) const override;
    std::unique_ptr<ReportRoot> clone() const override { return std::make_unique<ReportSnap>(*this); }

    DrawSnap& getDrawSnap() { return drawSnap; }
    const DrawSnap& getDrawSnap() const { return drawSnap; }
    DimensionList& getDimensions() { return dimensions; }
    TextLabelList& getTextLabels() { return textLabels; }
    AxisList& getAxes() { return axes; }
    AxisList& getDimensionedAxes() { return dimensionedAxes; }
    SlabLevelList& getSlabLevels() { return slabLevels; }
    VertScaleList& getVertScales() { return vertScales; }

    // Reports of version 3 are laid out again.
    void onAfterLoad(unsigned version);

private:
    void copyContent(const ReportSnap& other);
    // The report's own primitives leave out the vertical scales, which only
    // a page shows; measuring takes hidden level marks as well.
    enum class Purpose { kPrimitives, kPage, kMeasure };
    // The annotations' report primitives, family by family.
    struct Families;
    void collectAnnotations(Families& out, Purpose purpose) const;
    // The annotations' report primitives, appended in family order.
    void appendAnnotations(View2D::PrimitiveList& out, Purpose purpose) const;

    DrawSnap drawSnap;
    DimensionList dimensions;
    TextLabelList textLabels;
    AxisList axes;
    AxisList dimensionedAxes;
    SlabLevelList slabLevels;
    VertScaleList vertScales;

    friend class boost::serialization::access;
    template <class Archive>
    void fields(Archive& ar)
    {
        ar& boost::serialization::make_nvp("Report", boost::serialization::base_object<Report>(*this));
        ar& boost::serialization::make_nvp("drawSnap", drawSnap);
        ar& boost::serialization::make_nvp("dimensions", dimensions);
        ar& boost::serialization::make_nvp("textLabels", textLabels);
        ar& boost::serialization::make_nvp("axes", axes);
        ar& boost::serialization::make_nvp("dimensionedAxes", dimensionedAxes);
        ar& boost::serialization::make_nvp("slabLevels", slabLevels);
        ar& boost::serialization::make_nvp("vertScales", vertScales);
    }
    TARVEL_SERIALIZE_FIELDS_THEN_AFTER_LOAD(ReportSnap)
};

}  // namespace report
}  // namespace logic_model

BOOST_CLASS_VERSION(logic_model::report::ReportSnap, 3)
BOOST_CLASS_EXPORT_KEY(logic_model::report::ReportSnap)
