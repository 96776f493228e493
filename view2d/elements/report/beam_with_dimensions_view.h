#pragma once
// The part drawing of one log for the reports: the log laid flat in its own
// frame (mirrored when it lies reversed in its course) with the positions of
// its notches, dowel holes and its length dimensioned below it, as ordinates
// from one end or as a chain, a dimension row per group of equal slab
// notches, and circled marks of the notches above it and of the marked ends
// beside it. Report code builds it, takes its primitives once and drops it.
#include <list>
#include <vector>

#include "view2d/elements/child_beam_view.h"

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

    // Leave out a dimension whose drawn span is the whole log.
    void setDrawOption(bool on) { drawOption = on; }
    // Added to the ordinate texts (the part's place in its stock log).
    void setOrdinateOffset(double offset) { ordinateOffset = offset; }
    void setChainMode(bool on) { chainMode = on; }

    const std::list<double>& getPositions() const { return positions; }
    const std::list<std::list<double>>& getSlabGroups() const { return slabGroups; }

protected:
    // The part drawing shows the log unfilled.
    bool fillsBody() const override { return false; }

private:
    void appendLog(PrimitiveList& out) const;
    void appendSlabRows(PrimitiveList& out) const;
    void appendMainRow(PrimitiveList& out) const;
    void appendNotchMarks(PrimitiveList& out) const;
    void appendEndMarks(PrimitiveList& out) const;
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
};

}  // namespace View2D
