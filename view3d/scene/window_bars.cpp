/*
 * Turns an opening's contour kind, size and points into bar positions: one switch picks uprights
 * and a transom height, and a final check drops unusable heights. Nothing is kept between calls.
 */
#include "view3d/scene/window_bars.h"

namespace View3D {

namespace {

// The contour kinds of the opening shapes.
enum ContourKind {
    // Compared with getKind(), so renumbering changes which case runs.
    kRect = 0,
    kUpTriangle = 1,
    kUpTrapezoid = 2,
    kUpDownTrapezoid = 3,
    kUpLeftTriangle = 4,
    kUpRightTriangle = 5,
    kFree = 6,
};

constexpr double kHalfBar = 20.0;
// Rectangular windows up to this height get no transom.
constexpr double kTransomFromHeight = 1000.0;

}  // namespace

WindowBarLayout windowBarLayout(const logic_model::EmbrasureContour& contour)
{
    WindowBarLayout layout;
    const auto& p = contour.getPoints();
    const double w = contour.getWidth();
    const double h = contour.getHeight();
    // Points run along the wall in z and upwards in y; an index past the end adds no bar.
    auto uprightAtPoint = [&](std::size_t k) {
        if (k < p.size())
            layout.uprightsAt.push_back(p[k].z() - kHalfBar);
    };
    std::optional<double> transom;
    auto transomAtPoint = [&](std::size_t k) {
        if (k < p.size())
            transom = p[k].y();
    };
    switch (contour.getKind()) {
    case kRect:
        // Width 1200 gives 580, so the 40 mm bar spans 580 to 620, centred.
        layout.uprightsAt.push_back(w / 2.0 - kHalfBar);
        // Height 1500 puts it at 1000; exactly 1000 gets none.
        if (h > kTransomFromHeight)
            transom = 2.0 * h / 3.0;
        break;
    case kUpTriangle:
        layout.uprightsAt.push_back(w / 2.0 - kHalfBar);
        transomAtPoint(1);
        break;
    case kUpDownTrapezoid:
        layout.uprightsAt.push_back(w / 2.0 - kHalfBar);
        transom = h / 2.0;
        break;
    case kUpTrapezoid:
        uprightAtPoint(2);
        uprightAtPoint(3);
        transomAtPoint(1);
        break;
    case kUpLeftTriangle:
        transomAtPoint(1);
        break;
    case kUpRightTriangle:
        transomAtPoint(2);
        break;
    // Free and unknown kinds keep an empty layout.
    default:
        break;
    }
    if (transom && *transom > 0.0)
        layout.transomAt = transom;
    return layout;
}

}  // namespace View3D
