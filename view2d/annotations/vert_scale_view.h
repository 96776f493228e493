#pragma once
// A vertical height ruler beside a wall elevation: the axis from the base to
// the top, a long tick with its height every 500 mm, a short one every
// 100 mm, numbered course marks on the left every row height and the total
// height at the top. Mode 1 draws in blue window pixels and keeps the ruler in
// the window when the wall scrolls away; mode 0 draws black in millimetres on
// report sheets.
#include <string>
#include <vector>

#include "view2d/annotations/vert_scale.h"
#include "view2d/framework/view.h"

namespace View2D {

class VertScaleView : public model_editor::View {
public:
    enum Mode : int { kSheetMode = 0, kWindowMode = 1 };

    // The scale object outlives the view; the scale multiplies text heights.
    VertScaleView(Service::VertScale* scale, int mode, double textScale);

    void getPrimitives(PrimitiveList& out) const override;
    math::Extent getExtent() const override;
    // The texts of the marks.
    void updateGeometry() override;
    const void* getModelElement() const override { return scale_; }

    const std::vector<std::string>& getHeightTexts() const { return heightTexts_; }
    const std::vector<std::string>& getRowTexts() const { return rowTexts_; }

private:
    Service::VertScale* scale_;
    int mode_;
    std::string topText_;
    std::vector<std::string> rowTexts_;
    std::vector<std::string> heightTexts_;
    double textScale_;
};

}  // namespace View2D
