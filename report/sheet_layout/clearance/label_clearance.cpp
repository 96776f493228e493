#include "report/sheet_layout/clearance/label_clearance.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "geometry/lines/segment_box_clip.h"
#include "report/sheet_layout/clearance/sheet_strokes.h"
#include "report/sheet_layout/clearance/stroke_index.h"
#include "report/sheet_layout/clearance/text_frame.h"

namespace logic_model {
namespace report {
namespace {

using clearance::boxesMeet;
using clearance::kBlank;
using clearance::Segment;
using math::AlignRect;

// A text keeps this far (0.3 mm) from a stroke beside it: half the printed
// line's width and a gap the eye sees.
constexpr double kTextClearance = 30.0;

// The x range [x0, x1] of the segment within the band y0..y1; false when it
// stays outside the band.
bool rangeInBand(const Segment& s, double y0, double y1, double& x0, double& x1)
{
    double t0 = 0.0, t1 = 1.0;
    if (!math::clipSegmentToBox(s.a, s.b, AlignRect(std::min(s.a.x, s.b.x) - 1.0, y0, std::max(s.a.x, s.b.x) + 1.0, y1), t0, t1))
        return false;
    const double xa = s.a.x + (s.b.x - s.a.x) * t0, xb = s.a.x + (s.b.x - s.a.x) * t1;
    x0 = std::min(xa, xb);
    x1 = std::max(xa, xb);
    return true;
}

// The least shift along x, within reach on the side the sign gives, that is
// in none of the open intervals; false when there is none.
bool leastFreeShift(const std::vector<std::pair<double, double>>& blocked, double sign, double reach, double& shift)
{
    std::vector<double> candidates{0.0};
    for (const auto& [low, high] : blocked)
        candidates.push_back(sign > 0.0 ? high : low);
    std::sort(candidates.begin(), candidates.end(),
              [sign](double l, double r) { return sign * l < sign * r; });
    for (const double d : candidates) {
        if (sign * d < 0.0)
            continue;
        if (sign * d > reach)
            return false;
        const bool free = std::none_of(blocked.begin(), blocked.end(),
                                       [d](const auto& b) { return b.first < d && d < b.second; });
        if (free) {
            shift = d;
            return true;
        }
    }
    return false;
}

bool isUpright(const View2D::Label2D& label) { return std::fmod(label.getAngle(), 360.0) == 0.0; }

// Where a label may stand: its line as far as it may move either way.
AlignRect reachOf(const AlignRect& box)
{
    const double reach = 2.0 * box.width() + kTextClearance;
    return AlignRect(box.left - reach, box.bottom, box.right + reach, box.top);
}

}  // namespace

void setLabelsClearOfStrokes(const std::vector<View2D::Label2D*>& labels, const View2D::PrimitiveList& drawing,
                             const math::AlignRect& area)
{
    std::vector<View2D::Label2D*> movable;
    std::vector<AlignRect> boxes, places;
    // How far apart two labels of one course stand: a blank of the larger
    // font, the clearance at least.
    std::vector<double> apart;
    for (View2D::Label2D* label : labels) {
        AlignRect box;
        TextFrame frame;
        if (!label || !isUpright(*label) || !printedSheetBox(*label, box) || !printedSheetFrame(*label, frame))
            continue;
        movable.push_back(label);
        boxes.push_back(box);
        places.push_back(reachOf(box));
        apart.push_back(std::max(kTextClearance, kBlank * frame.size));
    }
    if (movable.empty())
        return;
    const clearance::StrokeIndex strokes(drawing, places);
    // Shifts d of a box along x at which a stroke would come nearer than the
    // clearance: the stroke's x range within the text's band. One list,
    // refilled for each label.
    std::vector<std::pair<double, double>> blocked;
    for (std::size_t n = 0; n < movable.size(); ++n) {
        View2D::Label2D* label = movable[n];
        const AlignRect box = boxes[n];
        // As far as twice its length, and never out of the drawing area (or
        // further out, for a text the rounded scale left on its edge).
        const double reach = 2.0 * box.width();
        double reachAhead = std::min(reach, std::max(0.0, area.right - box.right));
        double reachBack = std::min(reach, std::max(0.0, box.left - area.left));
        blocked.clear();
        strokes.forEachNear(places[n], [&](const Segment& s) {
            double x0 = 0.0, x1 = 0.0;
            if (rangeInBand(s, box.bottom, box.top, x0, x1))
                blocked.emplace_back(x0 - kTextClearance - box.right, x1 + kTextClearance - box.left);
        });
        // Nor may it print over another label of its course as that one
        // stands now, nor pass it: a log too short for its label keeps it
        // rather than set it beyond the next log's. The labels of the
        // courses above and below share no more than the font's spare room
        // with it.
        for (std::size_t k = 0; k < movable.size(); ++k) {
            const AlignRect& other = boxes[k];
            if (k == n || std::min(other.top, box.top) - std::max(other.bottom, box.bottom) <= 0.5 * box.height() ||
                !boxesMeet(other, places[n]))
                continue;
            const double gap = std::max(apart[n], apart[k]);
            blocked.emplace_back(other.left - gap - box.right, other.right + gap - box.left);
            if (other.left > box.left || (other.left == box.left && k > n))
                reachAhead = std::min(reachAhead, other.left - gap - box.right);
            else
                reachBack = std::min(reachBack, box.left - other.right - gap);
        }
        if (blocked.empty())
            continue;
        // The text moves the way it runs from its anchor: off the joint the
        // anchor marks. A centred one goes the shorter way.
        const int alignment = label->getHorizontalAlignment();
        double ahead = 0.0, back = 0.0;
        const bool canAhead = alignment != 0 && leastFreeShift(blocked, 1.0, reachAhead, ahead);
        const bool canBack = alignment != 2 && leastFreeShift(blocked, -1.0, reachBack, back);
        double shift = 0.0;
        if (canAhead && canBack)
            shift = ahead <= -back ? ahead : back;
        else if (canAhead)
            shift = ahead;
        else if (canBack)
            shift = back;
        if (shift != 0.0) {
            label->setPosition(label->getPosition() + math::geometry2D::Vector(shift, 0.0));
            boxes[n] = AlignRect(box.left + shift, box.bottom, box.right + shift, box.top);
        }
    }
}

}  // namespace report
}  // namespace logic_model
