/*
 * Fits the world rectangle into the window without stretching it and converts world points to
 * window points. letterboxViewport works from sizes alone, while ViewportMapping keeps the two
 * rectangles and derives a scale and an offset per axis from them. Each setter ends in recompute,
 * so toScreen reads ready coefficients and needs no separate update call.
 */
#include "ui/frame/main_view_viewport.h"

#include <cmath>

namespace gui {

Viewport letterboxViewport(int cx, int cy, double worldWidth, double worldHeight, int margin)
{
    const double w = cx - 2.0 * margin;
    const double h = cy - 2.0 * margin;
    const double aspect = std::fabs(worldWidth) / std::fabs(worldHeight);
    Viewport v;
    // For an 800 x 600 window, margin 10 and a 21000 x 19700 world, w / h is 780 / 580 = 1.34 and
    // the aspect 1.07, so the height is the limit: width 618, height 580, y 10 and x 90, cut from
    // 90.86.
    if (aspect > w / h) {
        // The world is wider than the window: bands above and below.
        const double offset = (h - w / aspect) * 0.5;
        v.x = margin;
        v.y = static_cast<int>(margin + offset);
        v.width = static_cast<int>(w);
        v.height = static_cast<int>(w / aspect);
    } else {
        const double offset = (w - h * aspect) * 0.5;
        v.x = static_cast<int>(margin + offset);
        v.y = margin;
        v.width = static_cast<int>(h * aspect);
        v.height = static_cast<int>(h);
    }
    return v;
}

ViewportMapping::ViewportMapping()
{
    setWorldRect(Point(0.0, 0.0), Point(21000.0, 19700.0));
}

void ViewportMapping::setScreenRect(const Point& corner1, const Point& corner2)
{
    screen1_ = corner1;
    screen2_ = corner2;
    recompute();
}

void ViewportMapping::setWorldRect(const Point& corner1, const Point& corner2)
{
    world1_ = corner1;
    world2_ = corner2;
    recompute();
}

void ViewportMapping::setWindowWidth(double width)
{
    windowWidth_ = width;
    recompute();
}

void ViewportMapping::setWindowHeight(double height)
{
    windowHeight_ = height;
    recompute();
}

double ViewportMapping::worldWidth() const { return std::fabs(world2_.x - world1_.x); }
double ViewportMapping::worldHeight() const { return std::fabs(world2_.y - world1_.y); }

ViewportMapping::Point ViewportMapping::toScreen(const Point& world) const
{
    return Point(world.x * xScale_ + xOffset_, world.y * yScale_ + yOffset_);
}

void ViewportMapping::recompute()
{
    // An empty rectangle leaves the map as it was rather than filling it
    // with NaN.
    const double dx = world2_.x - world1_.x;
    const double dy = world2_.y - world1_.y;
    if (dx != 0.0) {
        // Corner 1 maps to corner 1 and corner 2 to corner 2. Corners that run in opposite
        // directions in the two rectangles give a negative scale, which flips the axis.
        xScale_ = (screen2_.x - screen1_.x) / dx;
        xOffset_ = screen1_.x - world1_.x * xScale_;
    }
    if (dy != 0.0) {
        yScale_ = (screen2_.y - screen1_.y) / dy;
        yOffset_ = screen1_.y - world1_.y * yScale_;
    }
}

}  // namespace gui
