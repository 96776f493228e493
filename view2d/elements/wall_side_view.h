#pragma once
// The cross-section of a wall at one position along it, as a truss sheet
// shows it: the section outline of every log crossing that position, stacked
// at its course's height. A plain picture: not picked, no state colours.
#include <vector>

#include "geometry/values/point2d.h"
#include "view2d/framework/view.h"

namespace logic_model {
class Wall;
}

namespace View2D {

class WallSideView : public model_editor::View {
public:
    WallSideView() = default;
    // Courses firstCourse .. lastCourse; origin is the sheet point of the
    // wall's axis at the wall's bottom. A plane that crosses the wall at a
    // slant cuts each log wider, by `stretch` (1 / the sine of the angle).
    WallSideView(logic_model::Wall* wall, double cutPosition, int firstCourse, int lastCourse,
                 const math::geometry2D::Point& origin, double stretch = 1.0);

    void getPrimitives(PrimitiveList& out) const override;
    bool hitTest(const math::geometry2D::Point&) const override { return false; }
    math::Extent getExtent() const override { return math::Extent(); }
    void updateGeometry() override;
    bool hitTestRect(const math::Extent&) const override { return false; }
    int getKind() const override { return model_editor::kWallKind; }
    const void* getModelElement() const override { return wall; }

    // In course order: one outline per crossing log, an empty one for a
    // course no log crosses.
    const std::vector<std::vector<math::geometry2D::Point>>& getSectionOutlines() const { return sectionOutlines; }

private:
    int firstCourse = 0;
    int lastCourse = 0;
    double cutPosition = 0.0;
    double stretch = 1.0;
    logic_model::Wall* wall = nullptr;
    std::vector<std::vector<math::geometry2D::Point>> sectionOutlines;
    math::geometry2D::Point origin;
};

}  // namespace View2D
