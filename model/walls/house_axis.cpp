/*
 * Keeps the walls standing on one plan line together with that line's extent and name. The first
 * wall fixes the direction kind, and later walls are tested against the line before they are
 * listed. Adding or removing a wall recomputes the ends and the wall order from the walls' current
 * points, and naming then numbers the walls in that order, so it belongs after the last such
 * change. The free functions at the end supply letter names and the order in which axes are named.
 */
#include "model/walls/house_axis.h"

#include <algorithm>
#include <cmath>

#include "geometry/lines/lines3d.h"
#include "geometry/values/numeric.h"
#include "geometry/values/vector3d.h"
#include "model/core/object_guided_by_2_points.h"
#include "model/walls/wall.h"

namespace logic_model {

namespace {

constexpr double kOnLine = 0.00001;

math::geometry3D::Vector unitOf(const math::geometry3D::Vector& v)
{
    math::geometry3D::Vector u = v;
    u.normalize();
    return u;
}

math::geometry3D::Point atGround(math::geometry3D::Point p)
{
    p.setY(0.0);
    return p;
}

}  // namespace

int wallDirectionKind(const ObjectGuidedBy2Points& element)
{
    const math::geometry3D::Point s = element.getStartPoint();
    const math::geometry3D::Point e = element.getEndPoint();
    // x is compared first, so an element whose ends coincide in plan, such as a vertical one,
    // counts as kind 0.
    if (math::isEqual(s.x(), e.x(), kOnLine))
        return 0;
    if (math::isEqual(s.z(), e.z(), kOnLine))
        return 1;
    return 2;
}

HouseAxis::HouseAxis(Wall* wall)
    : kind(wallDirectionKind(*wall)), walls{wall}, start(wall->getStartPoint()), end(wall->getEndPoint())
{
}

bool HouseAxis::holdsSegment(const math::geometry3D::Point& p, const math::geometry3D::Point& q) const
{
    switch (kind) {
    case 0:
        return math::isEqual(p.x(), q.x(), kOnLine) && math::isEqual(q.x(), start.x(), kOnLine);
    case 1:
        return math::isEqual(p.z(), q.z(), kOnLine) && math::isEqual(q.z(), start.z(), kOnLine);
    case 2: {
        // Height is dropped so that walls on different levels can share an oblique axis.
        const math::geometry3D::Point p0 = atGround(p);
        const math::geometry3D::Point q0 = atGround(q);
        // Segments parallel to x or z belong to kinds 1 and 0 and are refused before the overlap
        // test.
        if (math::isEqual(p0.z(), q0.z(), kOnLine) || math::isEqual(p0.x(), q0.x(), kOnLine))
            return false;
        return math::geometry3D::segmentsOverlap(p0, q0, atGround(start), atGround(end), nullptr, nullptr, false) >= 0;
    }
    default:
        return false;
    }
}

bool HouseAxis::holdsWall(const Wall* wall) const { return holdsSegment(wall->getStartPoint(), wall->getEndPoint()); }

bool HouseAxis::holdsWallListed(const Wall* wall) const
{
    return std::find(walls.begin(), walls.end(), wall) != walls.end();
}

bool HouseAxis::addWall(Wall* wall)
{
    const auto listed = std::find(walls.begin(), walls.end(), wall);
    const bool on = holdsWall(wall);
    if (listed == walls.end()) {
        if (!on)
            return false;
        walls.push_back(wall);
        refitEnds();
        return true;
    }
    if (on) {
        refitEnds();
        return true;
    }
    walls.erase(listed);
    return false;
}

bool HouseAxis::removeWall(const Wall* wall)
{
    const auto listed = std::find(walls.begin(), walls.end(), wall);
    if (listed == walls.end())
        return false;
    walls.erase(listed);
    refitEnds();
    return true;
}

void HouseAxis::refitEnds()
{
    // An axis that has lost its last wall keeps its previous ends.
    if (walls.empty())
        return;
    // Starting again from the first wall lets the extent shrink as well as grow.
    start = walls.front()->getStartPoint();
    end = walls.front()->getEndPoint();
    // Only a wall's start can move the axis start and only its end the axis end,
    // so the extent follows the drawing direction of the walls.
    for (auto it = std::next(walls.begin()); it != walls.end(); ++it) {
        const math::geometry3D::Point ws = (*it)->getStartPoint();
        const math::geometry3D::Point we = (*it)->getEndPoint();
        // Equal directions mean the wall starts on the inner side of the axis start. With an axis
        // from x = 0 to 5, a wall starting at -3 gives directions -1 and +1, so the start moves to
        // -3; one starting at 5 gives -1 twice and changes nothing.
        if (unitOf(start - end) != unitOf(start - ws))
            start = ws;
        if (unitOf(end - start) != unitOf(end - we))
            end = we;
    }
    // Wall a goes before b when b starts on the side towards which a runs: a from 0 to 5 precedes
    // b starting at 5.
    walls.sort([](const Wall* a, const Wall* b) {
        const math::geometry3D::Point as = a->getStartPoint();
        return unitOf(as - a->getEndPoint()) == unitOf(as - b->getStartPoint());
    });
}

double HouseAxis::getMaxWallHeight() const
{
    double highest = 0.0;
    for (const Wall* wall : walls)
        highest = std::max(highest, wall->getHeight());
    return highest;
}

void HouseAxis::nameWalls(const std::string& prefix)
{
    int n = 1;
    for (Wall* wall : walls)
        wall->setName(prefix + "." + std::to_string(n++));
    name = prefix;
}

std::string axisLetterName(unsigned int n)
{
    // The digits are strings because a Cyrillic letter can take more than one byte.
    static const char* const kDigits[27] = {"А", "Б", "В", "Г", "Д", "Е", "Ж", "И", "К", "Л", "М", "Н", "П", "Р",
                                            "С", "Т", "У", "Ф", "Х", "Ц", "Ч", "Ш", "Щ", "Ы", "Э", "Ю", "Я"};
    unsigned int m = n == 0 ? 0 : n - 1;
    std::string name;
    do {
        // The lowest digit comes out first, so each further one goes in front: n = 28 gives m =
        // 27, digit А, then m = 1, digit Б, hence БА.
        name.insert(0, kDigits[m % 27]);
        m /= 27;
    } while (m > 0);
    return name;
}

bool compareAxes(const HouseAxis& a, const HouseAxis& b)
{
    if (a.getKind() != b.getKind())
        return a.getKind() < b.getKind();
    switch (a.getKind()) {
    case 0:
        return a.getStartPoint().x() < b.getStartPoint().x();
    case 1:
        return a.getStartPoint().z() < b.getStartPoint().z();
    default: {
        const std::string an = a.getName();
        const std::string bn = b.getName();
        // Two unnamed axes compare as equal, which a sort needs for a consistent order.
        if (an.empty() || bn.empty())
            return !an.empty() && bn.empty();
        return an < bn;
    }
    }
}

}  // namespace logic_model
