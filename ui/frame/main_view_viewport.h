#pragma once
// The main view's GL viewport: the world rectangle of the 2D view drawn as
// large as the window allows without stretching, with empty bands on the two
// sides the world does not fill, and the linear map between world and window
// that goes with it.
#include "geometry/values/point2d.h"

namespace gui {

// A GL viewport in window pixels, y up from the bottom edge.
struct Viewport {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const Viewport& o) const { return x == o.x && y == o.y && width == o.width && height == o.height; }
};

// The largest viewport of the world's aspect inside a window of cx x cy less
// the margin on every side, centred across the free direction.
Viewport letterboxViewport(int cx, int cy, double worldWidth, double worldHeight, int margin);

// World and window rectangles, one linear map per axis:
// screen = world * scale + offset.
class ViewportMapping {
public:
    using Point = math::geometry2D::Point;

    // The world rectangle of the 2D view at start: 21000 x 19700 mm.
    ViewportMapping();

    void setScreenRect(const Point& corner1, const Point& corner2);
    void setWorldRect(const Point& corner1, const Point& corner2);
    void setWindowWidth(double width);
    void setWindowHeight(double height);

    double worldWidth() const;
    double worldHeight() const;
    double windowWidth() const { return windowWidth_; }
    double windowHeight() const { return windowHeight_; }
    const Point& screenCorner1() const { return screen1_; }
    const Point& screenCorner2() const { return screen2_; }

    // Screen point of a world point; scales are undefined while either
    // rectangle is empty.
    Point toScreen(const Point& world) const;

private:
    void recompute();

    double windowWidth_ = 0.0;
    double windowHeight_ = 0.0;
    Point screen1_, screen2_, world1_, world2_;
    double xScale_ = 0.0, xOffset_ = 0.0, yScale_ = 0.0, yOffset_ = 0.0;
};

}  // namespace gui
