#pragma once
// The slab plan ("План перекрытия"): one slab of the house from above, its
// joists, floors and joist group marks, over the axes and, greyed, the walls,
// columns and (for a slab at the bottom) the foundation within its height
// range. Joists are drawn or laid over areas, floors drawn, group marks
// placed, slabs browsed, deleted and given their range here. Editor kind 4;
// it has no side panel.
#include "editor/model_editor.h"
#include "editor/tools/marks/slab_beams_mark_tool.h"

namespace model_editor {

// Tool codes of the slab editor (besides the common ones, 1-9, and 10).
enum SlabToolId : unsigned {
    kAddSlabBeamToolCode = 47,
    kFillSlabSquareToolCode = 48,
    kFillSlabNPointToolCode = 49,
    kAddTwoPointFloorToolCode = 50,
    kAddNPointFloorToolCode = 51,
    kSlabBeamsMarkToolCode = 52,
};

// The editor-toolbar buttons the slab tools check.
enum SlabToolButton : int {
    kButtonAddSlabBeam = 2935,
    kButtonFillSlabSquare = 2936,
    kButtonFillSlabNPoint = 2931,
    kButtonAddTwoPointFloor = 2938,
    kButtonAddNPointFloor = 2937,
};

class SlabEditor : public ModelEditor {
public:
    SlabEditor();
    ~SlabEditor() override;

    int getKind() const override { return 4; }
    // Joist and area tools need an active joist profile: without one the
    // profile library opens and the tool in hand stays.
    void setTool(unsigned id) override;
    void update() override;
    // The slab index made valid, the joists regrouped, then the base's.
    void activate() override;
    // Floors, joists, then joist groups, each in one call.
    void deleteSelection(ViewPointerList views) override;
    // Joists and floors; group marks stay.
    void moveSelection(ViewPointerList views, const math::geometry2D::Vector& offset) override;
    void copySelection(ViewPointerList views, const math::geometry2D::Vector& offset) override;
    void rotateSelection(ViewPointerList views, const math::geometry2D::Point& centre, double angle) override;

    // 0-based; -1 while there is none.
    int getCurrentSlab() const { return currentSlab_; }
    void setCurrentSlab(int index);
    bool hasCurrentSlab() const;
    void nextSlab();
    bool canSelectNextSlab() const;
    void prevSlab();
    bool canSelectPrevSlab() const;
    // The first slab shown afterwards, or none.
    void deleteCurrentSlab();
    // The thickness dialog on the selected floors; nothing without one.
    void editFloors();
    // The level dialog on the selected joists and floors.
    void changeSelectionLevel();
    // The visibility-zone dialog of the current slab; its three values are
    // one undo step.
    void editSlabLevels();
    SlabBeamsForMark collectBeamsForMark() const;

    // The height range the plan shows: computed from the joists or stored.
    void getLevelRange(double& lower, double& upper) const;
    // "План перекрытия: уровень c 3000 по 3200 от основания сруба. " (Latin c).
    static std::string captionOf(int slab, double lower, double upper);

private:
    void buildUnderlay(ViewList& underlay);

    int currentSlab_ = -1;
};

// The slab editor of the editors manager; null before it exists.
SlabEditor* slabEditor();

}  // namespace model_editor
