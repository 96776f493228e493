// Plan outlines of the foundation: the band rings found on the plan graph of
// the bands, and the plates' polygons.
#include <algorithm>
#include <list>

#include "geometry/polygons/polygon3d.h"
#include "geometry/polygons/polygon_crossings3d.h"
#include "model/core/basement.h"
#include "model/core/plan_point.h"
#include "model/walls/element_chains.h"
#include "model/walls/element_graph.h"

namespace logic_model {

using math::geometry3D::Point;
using math::geometry3D::Vector;

namespace {

// Start and end are global points, so the line already includes the basement's own transform.
ElementLine bandLine(const BasementBand& band)
{
    ElementLine line;
    line.start = band.getStartPoint();
    line.end = band.getEndPoint();
    line.length = band.getLength();
    line.width = band.getWidth();
    line.offset = band.getOffset();
    line.frame = band.localTransform();
    return line;
}

// A quarter turn to the left in the plan: the outline lies left of the walk.
Vector leftOf(const Vector& v) { return Vector(-v.y, v.x, v.z); }

}  // namespace

// Bands become plain lines, the lines a graph, and each connected part of the graph one group with
// an outline per chain. The line list has to stay unchanged until the last outline is built,
// because buildBandOutline reads it together with the chain.
void Basement::collectBandContours(ContourList& contours) const
{
    std::vector<ElementLine> lines;
    lines.reserve(bands.size());
    for (const BasementBand& band : bands)
        lines.push_back(bandLine(band));

    ElementGraph graph;
    buildElementLineGraph(graph, lines);
    resetGraphVisits(graph);
    std::list<ElementGraph> parts;
    splitGraphComponents(graph, parts);
    for (ElementGraph& part : parts) {
        // Each part starts its chain walk with fresh visit marks, whatever the split left on them.
        resetGraphVisits(part);
        std::vector<ElementChain> chains;
        collectElementChains(part, chains);
        ContourGroup group;
        for (const ElementChain& chain : chains)
            group.push_back(buildBandOutline(chain, lines, true, leftOf));
        contours.push_back(std::move(group));
    }
}

// Height is dropped and the axes swap: model (1000, 0, 3000) becomes plan (3000, 1000, 0). The
// swap also mirrors the turning sense, so the direction is tested on the plan points and not on
// the model points.
void Basement::collectPlateContours(ContourList& contours) const
{
    for (const BasementPlate& plate : plates) {
        std::vector<Point> points;
        plate.getTransformedPoints(points);
        Contour contour;
        contour.reserve(points.size());
        for (const Point& p : points) {
            const math::geometry2D::Point plan = toPlanPoint(p);
            contour.emplace_back(plan.x, plan.y, 0.0);
        }
        // Plate outlines run clockwise in the plan.
        if (math::geometry3D::polygonOrientation(contour) > 0)
            std::reverse(contour.begin(), contour.end());
        contours.push_back(ContourGroup{std::move(contour)});
    }
}

// Band groups come first, so in a list that was empty before, the group of plate i sits at the
// number of band groups plus i.
void Basement::collectContours(ContourList& contours) const
{
    collectBandContours(contours);
    collectPlateContours(contours);
}

// Each outline is tested against itself only; two outlines that cross each other still count as
// valid. The outlines are built anew on every call.
bool Basement::hasValidContours() const
{
    ContourList contours;
    collectContours(contours);
    for (const ContourGroup& group : contours)
        for (const Contour& contour : group)
            if (math::geometry3D::isSelfIntersecting(contour))
                return false;
    return true;
}

}  // namespace logic_model
