#pragma once
// The texts a stroke is opened for, in their own frames: the box a stroke
// strikes (a text's box grown by the gap all round) and the one it is opened
// over once it strikes it (as far again from the letters, every way, as the
// gap at its ends asks), filed for looking up those near a stroke.
#include <vector>

#include "geometry/values/box_index.h"
#include "geometry/values/point2d.h"
#include "geometry/values/spans.h"
#include "report/sheet_layout/clearance/text_frame.h"

namespace logic_model {
namespace report {
namespace clearance {

class StruckTexts {
public:
    StruckTexts(const std::vector<TextFrame>& texts, double gap, double gapAtEnds);

    // The parts [t0, t1] of the segment a-b to open for the texts it
    // strikes, in order and merged where they meet; a stroke whose ink
    // reaches `ink` either side of its line strikes what that ink meets.
    std::vector<math::Span> struckParts(const math::geometry2D::Point& a, const math::geometry2D::Point& b,
                                        double ink) const;
    // Whether the segment strikes any text: struckParts would not be empty.
    bool strikes(const math::geometry2D::Point& a, const math::geometry2D::Point& b, double ink) const;

private:
    // Whether the segment strikes the k-th text, and the part of it to open.
    bool struck(std::size_t k, const math::geometry2D::Point& a, const math::geometry2D::Point& b, double ink,
                double& t0, double& t1) const;

    std::vector<TextFrame> strikes_;
    std::vector<TextFrame> opened_;
    // The strikes' upright boxes: looked at for every stroke near them.
    math::BoxIndex index_;
};

}  // namespace clearance
}  // namespace report
}  // namespace logic_model
