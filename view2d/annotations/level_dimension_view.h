#pragma once
// A level mark at a level dimension's second point: a short level line, an
// open triangle with its apex on the level, a leader and the level's text.
// Mode 0 draws in window pixels for the editors, mode 1 in model millimetres
// for report sheets with larger offsets.
#include "geometry/values/point2d.h"
#include "view2d/annotations/level_dimension.h"
#include "view2d/framework/view.h"

namespace View2D {

class LevelDimensionView : public model_editor::View {
public:
    enum Mode : int { kWindowMode = 0, kSheetMode = 1 };

    // The dimension outlives the view; the scale multiplies the text height.
    LevelDimensionView(Service::LevelDimension* dimension, int mode, double scale);

    // Red when highlighted, else dark blue: a selected mark keeps its colour.
    void getPrimitives(PrimitiveList& out) const override;
    // What one report builder draws instead: black, unshifted, with the
    // level line, leader and triangle drawn larger.
    void getSheetReportPrimitives(PrimitiveList& out) const;
    // Points and boxes in the units the mode draws in.
    bool hitTest(const math::geometry2D::Point& p) const override;
    bool hitTestRect(const math::Extent& e) const override;
    math::Extent getExtent() const override;
    void updateGeometry() override;
    const void* getModelElement() const override { return dimension_; }

    // The mark's anchor and offsets in the mode's units.
    struct Layout {
        math::geometry2D::Point anchor;
        int rise = 0;         // leader rise
        int run = 0;          // leader run
        int vHeight = 0;      // triangle height
        int vWidth = 0;       // triangle width
        int lineLength = 0;   // level line
        int textDy = 0;
        int textDx = 0;
    };
    Layout layout() const;

private:
    math::geometry2D::Point shifted(const Layout& g) const;
    math::Extent pickBox(const Layout& g) const;

    Service::LevelDimension* dimension_;
    int mode_;
    Layout editorOffsets_;
    double scale_;
};

}  // namespace View2D
