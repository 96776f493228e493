#pragma once
// The notch detail of the notch table, seen from the side of the
// log: a schematic piece of log 1000 long with the notch, 250 wide, cut into
// its middle, and the notch's sizes. Only the log's height and the texts
// come from the model; nothing depends on where the notch lies or its angle.
#include <vector>

#include "view2d/elements/report/dish_and_section.h"
#include "view2d/framework/view.h"

namespace View2D {

class DishFrontView : public model_editor::View {
public:
    // How the notch is drawn, chosen from its kind, the crossing section and
    // where a slab seat or dovetail lies in the height.
    enum DrawCase : int {
        kNoCase = 0,
        kUnderRoundCrossing = 1,
        kOpenBelow = 2,
        kOpenAbove = 3,
        kBothSides = 4,
        kClosedInside = 5,
        kThroughHeight = 6,
        kRoundPocketBehind = 10,
        kRoundPocketInFront = 11,
    };

    explicit DishFrontView(const DishAndSection* source);

    // Appends the drawing in black; never clears the list.
    void getPrimitives(PrimitiveList& out) const override;
    bool hitTest(const math::geometry2D::Point&) const override { return false; }
    // Never filled: the all-zero box.
    math::Extent getExtent() const override { return extent_; }
    void updateGeometry() override;
    bool hitTestRect(const math::Extent&) const override { return false; }
    const void* getModelElement() const override { return source; }

    int getDrawCase() const { return drawCase; }
    const std::vector<math::geometry2D::Point>& getOutline() const { return outline; }

    // The semicircular bite of a round crossing member, radius 125 about (500, 0).
    static std::vector<math::geometry2D::Point> roundBite();

private:
    int chooseCase() const;
    void appendWidthDimension(double x0, double y0, int side);
    void appendSlabHeightDimension(PrimitiveList& out) const;
    void appendCrossingWidthDimension(PrimitiveList& out) const;

    const DishAndSection* source = nullptr;
    std::vector<math::geometry2D::Point> outline;
    int drawCase = kNoCase;
};

}  // namespace View2D
