#pragma once
// A plan line on which walls stand end to end. The house derives its axes from
// its walls, orders and names them; drawings and part marks read the names, and
// the walls on an axis are named after it (the axis name, a point and the wall's
// number along the axis).
#include <list>
#include <string>

#include "geometry/values/point3d.h"

namespace logic_model {

class ObjectGuidedBy2Points;
class Wall;

// 0 when the element runs along z (start and end share x), 1 along x (they
// share z), 2 oblique.
int wallDirectionKind(const ObjectGuidedBy2Points& element);

class HouseAxis {
public:
    HouseAxis() = default;
    // The axis of one wall: its two points, its direction kind, no name.
    explicit HouseAxis(Wall* wall);

    int getKind() const { return kind; }
    std::list<Wall*>& getWalls() { return walls; }
    const std::list<Wall*>& getWallsConst() const { return walls; }
    math::geometry3D::Point getStartPoint() const { return start; }
    math::geometry3D::Point getEndPoint() const { return end; }
    std::string getName() const { return name; }

    // Whether the segment lies on the axis line (collinear segments beyond the
    // axis' extent count too). An oblique axis takes oblique segments only.
    bool holdsSegment(const math::geometry3D::Point& p, const math::geometry3D::Point& q) const;
    bool holdsWall(const Wall* wall) const;
    bool holdsWallListed(const Wall* wall) const;
    // Takes a wall lying on the line, keeps one still on it, drops a listed
    // wall that left it. True when the axis holds the wall afterwards.
    bool addWall(Wall* wall);
    // False when the wall is not listed.
    bool removeWall(const Wall* wall);
    double getMaxWallHeight() const;
    // Names the walls prefix.1, prefix.2, ... in order along the axis, and the
    // axis prefix.
    void nameWalls(const std::string& prefix);

private:
    void refitEnds();

    int kind = 0;
    std::list<Wall*> walls;  // not owned; in order along the axis
    std::string name;
    math::geometry3D::Point start;
    math::geometry3D::Point end;
};

// The letter name of the n-th axis: n - 1 in base 27 over the drawing alphabet
// (no Ё, З, Й, О, Ъ, Ь): А .. Я, БА .. ЯЯ, БАА, ...; 0 counts as 1.
std::string axisLetterName(unsigned int n);

// Naming order: kind 0 by x, kind 1 by z, then the oblique axes by name
// (ascending, unnamed ones last, so a naming pass keeps their order).
bool compareAxes(const HouseAxis& a, const HouseAxis& b);

}  // namespace logic_model
