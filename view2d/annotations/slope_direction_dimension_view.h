#pragma once
// The slope mark of an inclined plane in the plan: an arrow inside the
// plane's outline pointing down the slope's direction, with the slope in
// degrees behind it (on a sheet wholly beyond the arrow's tail, clear of its
// lines, the whole mark inside the outline off its edges: where the face is
// too narrow for that, the arrow shorter or the figure beside its shaft); a
// red cross when the outline is not planar. Window mode
// (1) draws the arrow in fixed pixel sizes, sheet mode (0) in model units.
// Slope marks are never picked.
#include <optional>

#include "geometry/values/extent.h"
#include "geometry/values/point2d.h"
#include "view2d/annotations/slope_direction_dimension.h"
#include "view2d/annotations/slope_mark_place.h"
#include "view2d/framework/view.h"

namespace View2D {

class SlopeDirectionDimensionView : public model_editor::View {
public:
    enum Mode : int { kSheetMode = 0, kWindowMode = 1 };
    // The second flag of a sheet's figure that found no room of its own in
    // its face: it stands behind the tail for the sheet to set clear, or
    // nearer the face's edges than the clearance.
    static constexpr unsigned char kFigureWithoutRoom = 2;

    // The dimension outlives the view. A sheet's mark placed with the
    // others of its plan waits for its place (setSheetPlace) rather than
    // finding its own.
    SlopeDirectionDimensionView(Service::SlopeDirectionDimension* dimension, int mode, double scale,
                                bool placedWithOthers = false);

    void getPrimitives(PrimitiveList& out) const override;
    // The same, black; what the list held before is left as it was.
    void getReportPrimitives(PrimitiveList& out) const override;
    bool hitTest(const math::geometry2D::Point&) const override { return false; }
    bool hitTestRect(const math::Extent&) const override { return false; }
    // The world arrow's box, in either mode.
    math::Extent getExtent() const override { return extent_; }
    void updateGeometry() override;
    const void* getModelElement() const override { return dimension_; }

    // The arrow in model units.
    struct Arrow {
        math::geometry2D::Point anchor, tip, barb1, barb2, tail;
    };
    const Arrow& getArrow() const { return arrow_; }
    // Degrees, 0..360, of the direction the arrow points.
    double getDirection() const { return theta_; }
    // Where a sheet's figure stands by its arrow.
    SlopeFigureAt getFigurePlace() const { return figureAt_; }
    // On a sheet, the room its mark has in its face (false when it draws
    // none there), and the place found for it among the plan's other
    // marks, which it then takes instead of its own.
    bool sheetRoom(SlopeMarkRoom& room) const;
    void setSheetPlace(const SlopeMarkPlace& place);

private:
    bool drawable() const;

    Service::SlopeDirectionDimension* dimension_;
    int mode_;
    double scale_;
    Arrow arrow_;
    double theta_ = 0.0;
    SlopeFigureAt figureAt_ = SlopeFigureAt::kBehindTheTail;
    // On a sheet: the figure kept nearer the edges than the clearance, and
    // a face too small for any mark, which draws none.
    bool cramped_ = false;
    bool noRoom_ = false;
    math::geometry2D::Point figureMiddle_;
    SlopeMarkRoom room_;
    bool awaitsPlace_ = false;
    std::optional<SlopeMarkPlace> given_;
};

}  // namespace View2D
