#pragma once
// The mark pinned to a column in a floor plan: a leader from the column's
// label point to a knee, a short shelf from the knee, the column's label at
// the knee and a small filled diamond on the label point. Green when
// selected; highlighting does not show.
#include <memory>
#include <string>

#include "geometry/values/point2d.h"
#include "geometry/values/vector2d.h"
#include "view2d/framework/arc_2d.h"
#include "view2d/framework/view.h"

namespace logic_model {
class Column;
}

namespace View2D {

class ColumnMarkView : public model_editor::View {
public:
    ColumnMarkView() = default;
    // Copies the column's label and its placement once. The state key is the
    // column, so the mark keeps a state apart from the column's plan view and
    // from other marks.
    explicit ColumnMarkView(logic_model::Column* column);

    void getPrimitives(PrimitiveList& out) const override;
    // Black, the text 28 high.
    void getReportPrimitives(PrimitiveList& out) const override;
    // Within 10 of the leader, between its ends.
    bool hitTest(const math::geometry2D::Point& p) const override;
    math::Extent getExtent() const override { return math::Extent(); }
    void updateGeometry() override;
    bool hitTestRect(const math::Extent&) const override { return false; }
    int getKind() const override { return model_editor::kColumnMarkKind; }
    const void* getModelElement() const override { return column; }

    const math::geometry2D::Point& getAnchor() const { return anchor; }
    math::geometry2D::Point getKnee() const { return anchor + direction; }
    const math::geometry2D::Vector& getShelf() const { return shelf; }
    int getHorizontalAlignment() const { return horizontalAlignment; }

    static Color selectedMarkColor() { return Color(0.0, 1.0, 0.0, 1.0); }

private:
    void appendPicture(PrimitiveList& out, const Color& color, bool report) const;

    std::string text;
    math::geometry2D::Point anchor;
    math::geometry2D::Vector direction;
    math::geometry2D::Vector shelf;
    int horizontalAlignment = 2;
    logic_model::Column* column = nullptr;
    std::unique_ptr<Arc2D> marker;
};

}  // namespace View2D
