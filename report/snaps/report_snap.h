#pragma once
// A drawing report: a frozen drawing of a 2D editor and its annotations
// (dimensions, text labels, axes, the chain of dimensioned axes, slab levels,
// vertical scales, all in plan millimetres with y up), laid out at a scale of
// the standard row with its lettering set in paper millimetres, on one page
// or, when it is too long for one at the least scale it is legible at, on as
// many as it needs.
#include <array>
#include <list>
#include <map>
#include <vector>

#include <boost/serialization/export.hpp>
#include <boost/shared_ptr.hpp>

#include "report/snaps/draw_snap.h"
#include "report/pages/report_base.h"
#include "report/sheet_layout/drawing_scale.h"
#include "report/sheet_layout/sheet_lettering.h"
#include "view2d/annotations/axis.h"
#include "view2d/annotations/dimension.h"
#include "view2d/annotations/slab_level.h"
#include "view2d/annotations/text_label.h"
#include "view2d/annotations/vert_scale.h"

namespace logic_model {
namespace report {

struct FigureOnLine;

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

    // How small the drawing may print and still be read: the least print
    // scale (0 for none) and how far its pieces overlap, in its own units,
    // when it goes on more sheets than one. The sheet makers set them; a
    // drawing made by hand has none.
    void setLegibility(double leastScale, double pieceOverlap);
    double getLeastScale() const { return leastScale; }
    double getPieceOverlap() const { return pieceOverlap; }
    // The paper and scale an automatic layout would choose.
    DrawingSheetChoice automaticSheet() const;
    // The scales the annotations draw at, at the report's print scale (1:100
    // until it has one).
    AnnotationScales annotationScales() const;

    // A drawing's pages follow from it and are laid out again on load.
    // Reports before version 4 lettered their drawings in model units and
    // chose scales off the standard row: such a scale is chosen anew, and a
    // scale of the row they kept stays only where it holds the lettering
    // (their legibility read from what they show).
    void onAfterLoad(unsigned version);

private:
    // How small a drawing saved without it may print: a course plan's from
    // its course scales' courses, a plan's by its kind; 0 for any other.
    double savedLeastScale() const;
    void copyContent(const ReportSnap& other);
    // The report's own primitives leave out the vertical scales, which only
    // a page shows; measuring takes hidden level marks as well.
    enum class Purpose { kPrimitives, kPage, kMeasure };
    // The annotations' report primitives, family by family.
    struct Families;
    // How the annotations are sized at a print scale, and the drawing's
    // lines they stand off.
    struct Sizing;
    // The marks' rows beyond the outline (sheet units, as printed: left,
    // right, above, below), which what stands beyond it stands past.
    using MarkRows = std::array<double, 4>;
    Sizing sizingAt(double printScale, const MarkRows& rows = {}) const;
    void collectAnnotations(Families& out, Purpose purpose, const Sizing& sizing) const;
    // The annotations' report primitives, appended in family order.
    void appendAnnotations(View2D::PrimitiveList& out, Purpose purpose, const Sizing& sizing) const;
    // The drawing's own primitives with their texts lettered for the scale.
    View2D::PrimitiveList letteredDrawing(double printScale) const;
    // What the page shows, texts at their printed size for the scale, in
    // the drawing's units.
    math::Extent letteredExtent(double printScale) const;
    // The same with the marks' rows given.
    math::Extent letteredExtent(double printScale, const MarkRows& rows) const;
    // The drawing placed, its annotations drawn, its texts set clear of its
    // lines within the area: the page's items; with `figures`, the
    // dimensions' figures among them and their lines as placed; with
    // `crowdedMarks`, how many marks found no room clear of the lines
    // running past them.
    // The chains, bubbles and levels beyond the outline stand past `rows`;
    // with `rowsTaken`, how far the rows of the marks set out reach; with
    // `piledLabels`, how many logs' labels found no room off the other
    // texts. Asked for any of these answers, the items come back half laid
    // out: no page shows them.
    View2D::PrimitiveList arrange(double printScale, const math::geometry2D::Affine& placement,
                                  const math::AlignRect& area, std::vector<FigureOnLine>* figures = nullptr,
                                  std::size_t* crowdedMarks = nullptr, const MarkRows& rows = {},
                                  MarkRows* rowsTaken = nullptr, std::size_t* piledLabels = nullptr) const;
    // How far beyond each side of its outline the marks that find no room
    // between the lines stand out at the scale, on their leaders: the drawing
    // laid out whole, what stands beyond the outline kept out of their way.
    // Asked once a scale while the pages are laid out.
    MarkRows marksOutRows(double printScale) const;
    // Whether a mark of the drawing laid out whole at the scale finds no
    // room clear of the lines running past it and of the other texts.
    bool marksCrowdedAt(double printScale) const;
    // Whether the logs' labels of a course plan laid out whole at the scale
    // stand one over another: letters taller than the lowest course less a
    // mark's room (an axis "Д" reaching below its line) over those of the
    // course under them, with no room to step aside.
    bool labelsPiledAt(double printScale) const;
    void layOutOnePage(const DrawingSheetChoice& choice);
    void layOutPieces(const DrawingSheetChoice& choice);

    DrawSnap drawSnap;
    DimensionList dimensions;
    TextLabelList textLabels;
    AxisList axes;
    AxisList dimensionedAxes;
    SlabLevelList slabLevels;
    VertScaleList vertScales;
    double leastScale = 0.0;
    double pieceOverlap = 0.0;
    // The rows each scale asked for while a layout runs (none else).
    mutable std::map<double, MarkRows>* rowsOfScales_ = nullptr;

    friend class boost::serialization::access;
    template <class Archive>
    void fields(Archive& ar, unsigned version)
    {
        ar& boost::serialization::make_nvp("Report", boost::serialization::base_object<Report>(*this));
        ar& boost::serialization::make_nvp("drawSnap", drawSnap);
        ar& boost::serialization::make_nvp("dimensions", dimensions);
        ar& boost::serialization::make_nvp("textLabels", textLabels);
        ar& boost::serialization::make_nvp("axes", axes);
        ar& boost::serialization::make_nvp("dimensionedAxes", dimensionedAxes);
        ar& boost::serialization::make_nvp("slabLevels", slabLevels);
        ar& boost::serialization::make_nvp("vertScales", vertScales);
        if (version >= 4) {
            ar& boost::serialization::make_nvp("leastScale", leastScale);
            ar& boost::serialization::make_nvp("pieceOverlap", pieceOverlap);
        }
    }
    template <class Archive>
    void save(Archive& ar, const unsigned int version) const
    {
        const_cast<ReportSnap*>(this)->fields(ar, version);
    }
    template <class Archive>
    void load(Archive& ar, const unsigned int version)
    {
        fields(ar, version);
        onAfterLoad(version);
    }
    BOOST_SERIALIZATION_SPLIT_MEMBER()
};

}  // namespace report
}  // namespace logic_model

BOOST_CLASS_VERSION(logic_model::report::ReportSnap, 4)
BOOST_CLASS_EXPORT_KEY(logic_model::report::ReportSnap)
