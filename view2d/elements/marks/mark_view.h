#pragma once
// The mark pinned to an element in a plan (a column, a ridge or valley beam,
// a truss): a leader from the element's label point to a knee, a short
// shelf from the knee on the side the leader points to, the element's label
// at the knee and a small filled diamond on the label point. Green when
// selected; highlighting does not show. Picked along the leader only, never
// by a selection rectangle.
#include <memory>
#include <string>

#include "geometry/values/point2d.h"
#include "geometry/values/vector2d.h"
#include "view2d/framework/arc_2d.h"
#include "view2d/framework/view.h"

namespace View2D {

class MarkView : public model_editor::View {
public:
    void getPrimitives(PrimitiveList& out) const override;
    // Black, the text 28 high.
    void getReportPrimitives(PrimitiveList& out) const override;
    // Within 10 of the leader, between its ends.
    bool hitTest(const math::geometry2D::Point& p) const override;
    math::Extent getExtent() const override { return math::Extent(); }
    bool hitTestRect(const math::Extent&) const override { return false; }

    const std::string& getText() const { return text; }
    const math::geometry2D::Point& getAnchor() const { return anchor; }
    math::geometry2D::Point getKnee() const { return anchor + direction; }
    const math::geometry2D::Vector& getShelf() const { return shelf; }
    int getHorizontalAlignment() const { return horizontalAlignment; }
    // False when the view found no label to show: it draws nothing and is
    // never hit.
    bool isShown() const { return shown; }

    static Color selectedMarkColor() { return Color(0.0, 1.0, 0.0, 1.0); }

protected:
    MarkView();
    // Copies the label once; the shelf and the text run to the right when
    // the leader points right, else to the left.
    void setLabel(const std::string& labelText, const math::geometry2D::Point& labelPoint,
                  const math::geometry2D::Vector& leader);
    void clearLabel();

private:
    void appendPicture(PrimitiveList& out, const Color& color, bool report) const;

    std::string text;
    math::geometry2D::Point anchor;
    math::geometry2D::Vector direction;
    math::geometry2D::Vector shelf;
    int horizontalAlignment = 2;
    bool shown = false;
    std::unique_ptr<Arc2D> marker;
};

}  // namespace View2D
