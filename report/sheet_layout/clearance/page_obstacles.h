#pragma once
// Every stroke and every text of a page, as obstacles to the figures set
// clear of them: the strokes filed for looking up those near a place, the
// texts in their frames (a figure's own one moves with it).
#include <vector>

#include "geometry/values/align_rect.h"
#include "geometry/values/box_index.h"
#include "geometry/values/point2d.h"
#include "report/sheet_layout/clearance/sheet_strokes.h"
#include "report/sheet_layout/clearance/text_frame.h"
#include "view2d/framework/base_object_2d.h"
#include "view2d/framework/label_2d.h"

namespace logic_model {
namespace report {
namespace clearance {

// A line runs with a text when its direction is within this (as a sine).
inline constexpr double kRunsWith = 0.02;

class PageObstacles {
public:
    explicit PageObstacles(const std::vector<const View2D::PrimitiveList*>& page);

    // A stroke drawn since (a line drawn on under its figure).
    void addStroke(const math::geometry2D::Point& a, const math::geometry2D::Point& b) { added_.push_back({a, b}); }
    // Whether the segment runs through a text other than the owner's.
    bool strikesText(const math::geometry2D::Point& a, const math::geometry2D::Point& b,
                     const View2D::Label2D* owner) const;
    void moveText(const View2D::Label2D* owner, const TextFrame& frame);

    // Whether the figure's box `clear` (its letters and the gap round them)
    // meets no stroke and its letters `letters` no other text.
    bool isClear(const TextFrame& clear, const TextFrame& letters, const View2D::Label2D* owner) const;
    // Whether the letters print over a text other than the owner's, looked
    // for within the box.
    // A text running with the letters keeps a blank off either end of them.
    bool overPrints(const math::AlignRect& box, const TextFrame& letters, const View2D::Label2D* owner) const;

private:
    std::vector<Segment> segments_;
    // How far each stroke's ink reaches beyond a thin line's either side,
    // and the most of them.
    std::vector<double> inks_;
    double widest_ = 0.0;
    math::BoxIndex index_;
    std::vector<Segment> added_;
    std::vector<TextFrame> texts_;
    // Their upright boxes, kept with them: looked at for every place tried.
    std::vector<math::AlignRect> textBoxes_;
    std::vector<const View2D::Label2D*> owners_;
};

}  // namespace clearance
}  // namespace report
}  // namespace logic_model
