#pragma once
// Places one group mark for identical selected slab joists: the click beside
// the joists, across their shared band, sets the mark line's direction and
// its end, where the group's label goes. A click anywhere else ends the tool
// without a mark. Either way the editor returns to the select-rectangle tool
// with nothing selected.
#include <list>
#include <string>

#include "editor/tools/editor_tool.h"
#include "geometry/values/extent.h"
#include "geometry/values/point3d.h"

namespace logic_model {
class Slab;
}

namespace model_editor {

// The joists a group mark is for, as the slab editor gathers them from its
// selection.
struct SlabBeamsForMark {
    // Positions in the slab's joist list, in selection order.
    std::list<int> beams;
    // x: the shared x interval (or the x range of all joists without one);
    // y likewise.
    math::Extent bands;
    math::Extent overall;
    bool hasVerticalBand = false;
    bool hasHorizontalBand = false;
    std::string markText;
};

// The selected joist views (kind 5) of the editor, when they are all of one
// library profile and one length (whole millimetres) and share an x or a y
// interval; otherwise (or with none selected) nothing. The text is the
// section's abbreviation and the group's part number, once numbered.
SlabBeamsForMark collectSlabBeamsForMark(const ModelEditor& editor, const logic_model::Slab& slab);

class SlabBeamsMarkTool : public EditorTool {
public:
    SlabBeamsMarkTool(ModelEditor& editor, int slab, const SlabBeamsForMark& beams);
    std::string prompt() const override;

    boost::shared_ptr<View> createView() override;
    void onMouseMove(double x, double y, int flags) override;
    void onLButtonDown(double x, double y, int flags) override;
    // Beside the joists (left or right within the shared y band, or above or
    // below within the x band): the mark; elsewhere only cancel.
    void finish() override;
    void cancel() override;
    void apply();

    const math::geometry3D::Point& getCursor() const { return cursor_; }
    bool hasVerticalBand() const { return beams_.hasVerticalBand; }
    bool hasHorizontalBand() const { return beams_.hasHorizontalBand; }
    const std::string& getMarkText() const { return beams_.markText; }
    const math::Extent& getExtent() const { return beams_.overall; }
    const math::Extent& getBands() const { return beams_.bands; }
    bool isHorizontal() const { return horizontal_; }

private:
    int slab_;
    SlabBeamsForMark beams_;
    math::geometry3D::Point cursor_;
    bool horizontal_ = false;
};

}  // namespace model_editor
