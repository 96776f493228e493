/*
 * Formats the offset and direction between two points for the delta pane and levels points against
 * a reference, keeping no state of its own between calls.
 */
#include "editor/tools/gesture_text.h"

#include <cmath>
#include <locale>
#include <sstream>

#include "editor/status_bar.h"
#include "geometry/values/numeric.h"
#include "geometry/values/vector2d.h"

namespace model_editor {

using math::geometry2D::Point;

std::string measurementText(const Point& cursor, const Point& reference, unsigned angleDecimals)
{
    std::ostringstream text;
    // The classic locale gives a point as decimal separator and no digit grouping, whatever the
    // global locale is.
    text.imbue(std::locale::classic());
    const double angle = math::round((cursor - reference).angle(), angleDecimals);
    text << "  |dx|=" << std::fabs(cursor.x - reference.x) << ", |dy|=" << std::fabs(cursor.y - reference.y)
         << ", a=" << angle << "\u00b0";
    return text.str();
}

void showDelta(const std::string& text) { gui::IStatusBar::Instance().setPaneText(text, gui::kDeltaPane); }

void clearDelta() { showDelta(std::string()); }

Point snapToAxes(Point p, const Point& r)
{
    const double dx = std::fabs(p.x - r.x);
    const double dy = std::fabs(p.y - r.y);
    // With r at (0, 0), (3000, 40) becomes (3000, 0) and (50, 5) becomes (50, 0), while (200, 150)
    // stays; a point less than 10 away on both axes collapses onto r.
    if (dx >= 100.0 && dy < 100.0) {
        p.y = r.y;
    } else if (dx < 100.0 && dy >= 100.0) {
        p.x = r.x;
    } else if (dx < 100.0 && dy < 100.0) {
        if (dx < 10.0)
            p.x = r.x;
        if (dy < 10.0)
            p.y = r.y;
    }
    return p;
}

Point snapCoordinates(Point p, const Point& r, double threshold)
{
    // The comparison is strict, so a difference equal to the threshold is left alone; both axes
    // can snap in one call.
    if (std::fabs(p.x - r.x) < threshold)
        p.x = r.x;
    if (std::fabs(p.y - r.y) < threshold)
        p.y = r.y;
    return p;
}

}  // namespace model_editor
