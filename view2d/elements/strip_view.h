#pragma once
// The plan of a straight timber lying flat (substrate beams, cover beams,
// joists): the strip of the beam's width on the left of its reference line,
// seen from above. Picked inside the strip and by a selection box.
#include <vector>

#include "geometry/values/point2d.h"
#include "geometry/values/rect.h"
#include "view2d/framework/view.h"

namespace logic_model {
class CommonBeam;
}

namespace View2D {

class StripView : public model_editor::View {
public:
    bool hitTest(const math::geometry2D::Point& p) const override { return outline.contains(p); }
    math::Extent getExtent() const override { return outline.getExtent(); }
    bool hitTestRect(const math::Extent& e) const override;

    // Corners 0..3: the far end on the left, the far end, the start, the
    // start on the left.
    const Rect& getOutline() const { return outline; }
    std::vector<math::geometry2D::Point> getCorners() const;

protected:
    StripView() = default;
    // Rebuilds the strip from the beam's frame, length and width and makes
    // its four edges the snap segments.
    void buildStrip(const logic_model::CommonBeam& beam);
    // The beam's guide line, added to the snap segments.
    void addGuideSegment(const logic_model::CommonBeam& beam);

private:
    Rect outline;
};

}  // namespace View2D
