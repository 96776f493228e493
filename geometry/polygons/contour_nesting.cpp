/*
 * Turns groups of closed contours into polygons with their holes joined in, and takes such
 * polygons apart again. Each group first becomes a tree by containment, is flattened to outer
 * contours with holes, and is then written out root by root as one point list. The reading side
 * has no record of where contours begin: it finds them again by each one's repeated first point.
 * Area and normal are therefore computed per contour, not on the whole list.
 */
#include "geometry/polygons/contour_nesting.h"

#include <cstddef>

#include "geometry/values/point_lists.h"
#include "geometry/values/tolerances.h"
#include "geometry/values/vector3d.h"
#include "geometry/polygons/polygon3d.h"
#include "geometry/polygons/winding3d.h"

namespace math {
namespace geometry2D {
namespace {

double boxAreaXY(const std::vector<geometry3D::Point>& contour)
{
    return (maxX(contour) - minX(contour)) * (maxY(contour) - minY(contour));
}

// Parents and children of one group; positions are those in the group.
std::vector<NestedContour> containmentTree(const std::vector<std::vector<geometry3D::Point>>& group)
{
    std::vector<NestedContour> records(group.size());
    for (std::size_t i = 0; i < group.size(); ++i)
        records[i].contour = group[i];
    // Compares each contour with every other one of the group. As i rises, each parent's children
    // are listed in ascending order, which later sets the order of the bridges.
    for (std::size_t i = 0; i < group.size(); ++i) {
        // The tightest container is the direct parent: of nested containers
        // the inner one has the smaller box.
        double smallest = 1.7976931348623157e308;
        int parent = -1;
        for (std::size_t j = 0; j < group.size(); ++j) {
            if (j == i || !geometry3D::containsAllPoints(group[j], group[i]))
                continue;
            const double area = boxAreaXY(group[j]);
            // Strictly smaller, so of two containers with equal boxes the one earlier in the group
            // stays the parent.
            if (area < smallest) {
                smallest = area;
                parent = static_cast<int>(j);
            }
        }
        records[i].parent = parent;
        if (parent >= 0)
            records[static_cast<std::size_t>(parent)].children.push_back(static_cast<int>(i));
    }
    return records;
}

}  // namespace

void nestContours(const std::vector<std::vector<std::vector<geometry3D::Point>>>& groups,
                  std::vector<std::vector<geometry3D::Point>>& polygons)
{
    for (const auto& group : groups) {
        std::vector<NestedContour> records = containmentTree(group);
        // Flattening detaches islands, which then count as roots themselves.
        for (std::size_t i = 0; i < records.size(); ++i) {
            if (records[i].parent == -1)
                flattenContourTree(records, static_cast<int>(i));
        }
        // A second pass from the start, because flattening may have made roots of contours at
        // positions the first pass had already gone by.
        for (std::size_t i = 0; i < records.size(); ++i) {
            if (records[i].parent == -1)
                polygons.push_back(geometry3D::bridgeHoles(records, static_cast<int>(i)));
        }
    }
}

}  // namespace geometry2D

namespace geometry3D {

std::vector<Point> bridgeHoles(const std::vector<geometry2D::NestedContour>& records, int root)
{
    std::vector<Point> polygon;
    if (root < 0 || static_cast<std::size_t>(root) >= records.size())
        return polygon;
    const geometry2D::NestedContour& outer = records[static_cast<std::size_t>(root)];
    polygon = outer.contour;
    // The repeated first point marks the end of the contour for bridgedContours. It is also where
    // the first bridge begins.
    if (!outer.contour.empty())
        polygon.push_back(outer.contour.front());
    for (int c : outer.children) {
        if (c < 0 || static_cast<std::size_t>(c) >= records.size())
            continue;
        const std::vector<Point>& hole = records[static_cast<std::size_t>(c)].contour;
        if (hole.empty())
            continue;
        std::size_t k = 0;
        if (!polygon.empty()) {
            // The end so far is the outer contour's first point for the first hole, and the entry
            // point of the previous hole after that. The reference holds because nothing is
            // appended until the search is over.
            const Point& last = polygon.back();
            double nearest = (hole[0] - last).length();
            for (std::size_t i = 1; i < hole.size(); ++i) {
                const double d = (hole[i] - last).length();
                if (d < nearest) {
                    nearest = d;
                    k = i;
                }
            }
        }
        // Round the hole from k back to k: the bridge is walked both ways.
        for (std::size_t i = 0; i < hole.size(); ++i)
            polygon.push_back(hole[(k + i) % hole.size()]);
        // Closes the hole on its entry point. With four points and k = 2 the list gains h2, h3,
        // h0, h1, h2.
        polygon.push_back(hole[k]);
    }
    return polygon;
}

std::vector<std::vector<Point>> bridgedContours(const std::vector<Point>& polygon)
{
    std::vector<std::vector<Point>> contours;
    std::vector<Point> current;
    for (const Point& p : polygon) {
        // Exact comparison suffices because the closing point is a copy of the first. A B C D A h2
        // h3 h0 h1 h2 thus splits into A B C D and h2 h3 h0 h1.
        if (current.empty() || !(p == current.front())) {
            current.push_back(p);
            continue;
        }
        if (current.size() >= 3)
            contours.push_back(std::move(current));
        // Drops a contour that was too short, and gives the vector a known empty state after a
        // move.
        current.clear();
    }
    // A last contour not closed by a repeat closes on its first point.
    if (current.size() >= 3)
        contours.push_back(std::move(current));
    return contours;
}

double bridgedPolygonArea(const std::vector<Point>& polygon)
{
    const std::vector<std::vector<Point>> contours = bridgedContours(polygon);
    double area = 0.0;
    for (std::size_t i = 0; i < contours.size(); ++i)
        area += (i == 0 ? 1.0 : -1.0) * polygonArea(contours[i]);
    return area;
}

Vector bridgedPolygonNormal(const std::vector<Point>& polygon)
{
    const std::vector<std::vector<Point>> contours = bridgedContours(polygon);
    if (contours.size() <= 1)
        return polygonNormal(polygon);
    Vector sum(0.0, 0.0, 0.0);
    // Contours of opposite orientation work against each other: an outer area of 100 and a
    // reversed hole of 20 leave 80 in the outer's direction.
    for (const std::vector<Point>& contour : contours)
        sum += polygonNormal(contour) * polygonArea(contour);
    // A sum this short has no usable direction to normalize.
    if (sum.length() < kPointTolerance)
        return Vector();
    return sum.getNormalized();
}

}  // namespace geometry3D
}  // namespace math
