#pragma once
// The marker of one building axis: a bubble with the axis name and a short
// leader along the axis (the axis line itself is drawn by others). In window
// mode it is placed and drawn in the editor's window pixels, so the bubble
// keeps its size at every zoom; in sheet mode it is placed in drawing units.
#include "geometry/values/point2d.h"
#include "geometry/values/vector2d.h"
#include "view2d/annotations/axis.h"
#include "view2d/framework/arc_2d.h"
#include "view2d/framework/view.h"

namespace View2D {

class AxisView : public model_editor::View {
public:
    // The axis outlives the view. windowMode 1 draws in window pixels, 0 in
    // sheet units; the scale sizes bubble, leader and text, and on sheets the
    // bubble's steps and gaps from the axis's position as well.
    AxisView(const Service::Axis* axis, unsigned char windowMode, double scale);

    void getPrimitives(PrimitiveList& out) const override;
    // The sheet picture in black, bubble and leader at sheet size, whatever
    // the mode.
    void getReportPrimitives(PrimitiveList& out) const override;
    // Within 15 x scale of the bubble centre last drawn.
    bool hitTest(const math::geometry2D::Point& p) const override;
    bool hitTestRect(const math::Extent&) const override { return false; }
    math::Extent getExtent() const override;
    // Snap segment, leader and the sheet placement of an oblique axis.
    void updateGeometry() override;
    int getKind() const override { return model_editor::kAxisKind; }
    const void* getModelElement() const override { return axis_; }

    // Window placement: the bubble centre, and for an oblique axis the
    // crossing of the outline edge its side selects. Window points.
    struct WindowPlacement {
        math::geometry2D::Point crossing;
        math::geometry2D::Point centre;
        math::geometry2D::Point start;
        math::geometry2D::Point end;
        bool crossed = false;
    };
    WindowPlacement computeWindowPlacement() const;

    // The sheet bubble centre (any axis).
    math::geometry2D::Point sheetCentre() const;
    const math::geometry2D::Point& getCrossing() const { return crossing_; }
    bool isWindowMode() const { return windowMode_ != 0; }

    // The bubble's radius in window pixels before the view's scale; each axis
    // of a family stands one step further out: 37 pixels in the window, 200
    // units times the scale on sheets.
    static constexpr double kWindowRadius = 15.0;
    static constexpr double kWindowStep = 37.0;
    static constexpr double kSheetStep = 200.0;

protected:
    // Without an axis: the base of a group of markers.
    AxisView();

private:
    bool isOblique() const;
    // A size of the sheet picture (bubble, leader, steps, gaps) at the
    // view's scale, which sizes them with the text.
    double onSheet(double units) const { return units * scale_; }
    math::geometry2D::Vector direction() const;
    void appendMarker(PrimitiveList& out, const math::geometry2D::Point& centre, const Color& color,
                      const Color& labelColor, bool sheetSize, const math::geometry2D::Point* leaderEnd) const;

    const Service::Axis* axis_ = nullptr;
    Arc2D bubble_;
    math::geometry2D::Vector leader_;
    math::geometry2D::Point crossing_;
    bool crossed_ = false;
    math::geometry2D::Point sheetCentre_;
    // Written by every drawing: where the bubble was last put.
    mutable math::geometry2D::Point hitCentre_;
    unsigned char windowMode_ = 1;
    double scale_ = 1.0;
};

// The colour of axis names, in every state: 0.2 in single precision.
Color axisLabelColor();

}  // namespace View2D
