#pragma once
// The part drawing of one log for the reports: the log laid flat in its own
// frame (mirrored when it lies reversed in its course) with the positions of
// its notches, dowel holes and its length dimensioned below it, as ordinates
// from one end or as a chain, a dimension row per group of equal slab
// notches, and circled marks of the notches above it and of the marked ends
// beside it. Report code builds it, takes its primitives once and drops it.
#include <list>
#include <vector>

#include "geometry/values/align_rect.h"
#include "view2d/elements/child_beam_view.h"
#include "view2d/elements/report/lettering.h"

namespace logic_model {
class Dish;
}

namespace View2D {

class BeamWithDimensionsView : public ChildBeamView {
public:
    // Notch marks: none, all but slab notches, or only the angled ones.
    enum NotchMarkMode : int { kNoNotchMarks = 0, kAllNotchMarks = 1, kAngledNotchMarks = 2 };

    // fromEndCode 1 measures from the log's finish end; a non-zero chainMode
    // dimensions a chain of distances instead of ordinates.
    BeamWithDimensionsView(logic_model::Beam* beam, double xScale, int fromEndCode, int notchMarkMode,
                           int chainMode);

    // Appends the drawing; the primitives already in the list stay as they are.
    void getPrimitives(PrimitiveList& out) const override;
    bool hitTest(const math::geometry2D::Point&) const override { return false; }
    // The log's box: the dimensions do not count.
    math::Extent getExtent() const override { return extent; }
    void updateGeometry() override;
    bool hitTestRect(const math::Extent&) const override { return false; }

    // The size of the drawing's texts; the design lettering unless set.
    void setLettering(const Lettering& value) { lettering = value; }
    // Leave out a dimension whose drawn span is the whole log.
    void setDrawOption(bool on) { drawOption = on; }
    // Added to the ordinate texts (the part's place in its stock log).
    void setOrdinateOffset(double offset) { ordinateOffset = offset; }
    void setChainMode(bool on) { chainMode = on; }

    const std::list<double>& getPositions() const { return positions; }
    const std::list<std::list<double>>& getSlabGroups() const { return slabGroups; }
    // One seat of each kind of slab seat, in the order of the groups.
    const std::vector<const logic_model::Dish*>& getSlabNotchTypes() const { return slabNotchTypes; }
    // The log alone, laid flat in the drawing's frame (mirrored when it lies
    // reversed), without dimensions or marks.
    void appendLogDrawing(PrimitiveList& out) const;

protected:
    // The part drawing shows the log unfilled.
    bool fillsBody() const override { return false; }

private:
    // The main row's values in the order they are drawn, and its origin.
    std::vector<double> mainRowValues(double& start) const;
    // The rows of the slab seats from y = -200 down; returns the main row's y.
    double appendSlabRows(PrimitiveList& out) const;
    void appendMainRow(PrimitiveList& out, double y, const std::vector<math::AlignRect>& beside) const;
    void appendNotchMarks(PrimitiveList& out) const;
    // Where the notch marks' first row stands: over the log, clear of it.
    double notchMarkBase() const;
    void appendSlabTypeMarks(PrimitiveList& out, std::vector<math::AlignRect>& beside) const;
    void appendEndMarks(PrimitiveList& out, std::vector<math::AlignRect>& beside) const;
    // The drawn abscissa of a position along the log.
    double drawnX(double position) const;

    std::vector<const logic_model::Dish*> slabNotchTypes;
    double xScale = 1.0;
    double ordinateOffset = 0.0;
    bool chainMode = false;
    std::list<double> positions;
    std::list<std::list<double>> slabGroups;
    math::Extent extent;
    bool fromEnd = false;
    int notchMarkMode = kAllNotchMarks;
    bool drawOption = false;
    Lettering lettering;
};

}  // namespace View2D
