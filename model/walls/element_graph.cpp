/*
 * Builds a plan graph from straight elements or roof edges and walks it to list its faces. Each
 * piece is stored as two records, one at either end, so it can be walked in both directions. The
 * builders add the pieces, then join nodes that merely split an element and order the records
 * round each busier node; the face walks depend on that order. Splitting into components and
 * collecting chains both use the visited marks, so a graph already marked needs resetGraphVisits
 * before another pass.
 */
#include "model/walls/element_graph.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "geometry/lines/lines2d.h"
#include "geometry/lines/lines3d.h"
#include "model/core/plan_point.h"

namespace logic_model {

namespace {

// Crossing positions closer than this are one position: a split that short would
// leave a sliver piece no drawing could show.
constexpr double kPositionMerge = 0.3;
// Band ends this close in both plan coordinates meet: bands are drawn by hand.
constexpr double kNodeSnap = 10.0;

// The first node in list order within the snap distance wins, not the nearest, and it keeps its
// own point. With ends at x = 1000, 1008 and 1016 on one line, the second joins the first but the
// third gets a new node.
ElementGraphNodeRef findNodeNear(ElementGraph& graph, const math::geometry3D::Point& p)
{
    const math::geometry2D::Point q(p.x(), p.y());
    for (auto it = graph.begin(); it != graph.end(); ++it) {
        if (math::geometry2D::compareWithTolerance(math::geometry2D::Point(it->point.x(), it->point.y()), q,
                                                   kNodeSnap) == 0)
            return it;
    }
    return graph.end();
}

ElementGraphNodeRef findNodeEqual(ElementGraph& graph, const math::geometry3D::Point& p)
{
    return std::find_if(graph.begin(), graph.end(), [&](const ElementGraphNode& n) { return n.point == p; });
}

ElementGraphNodeRef appendNode(ElementGraph& graph, const math::geometry3D::Point& p)
{
    graph.emplace_back();
    graph.back().point = p;
    return std::prev(graph.end());
}

void linkNodes(ElementGraphNodeRef a, ElementGraphNodeRef b, int element)
{
    a->edges.push_back(ElementGraphEdge{false, element, b});
    b->edges.push_back(ElementGraphEdge{false, element, a});
}

// Both lookups happen before either node is created, so two new points within
// the snap distance still get a node each.
void addPiece(ElementGraph& graph, const math::geometry3D::Point& p, const math::geometry3D::Point& j, int element,
              ElementGraphNodeRef (*find)(ElementGraph&, const math::geometry3D::Point&))
{
    ElementGraphNodeRef np = find(graph, p);
    ElementGraphNodeRef nj = find(graph, j);
    if (np == graph.end())
        np = appendNode(graph, p);
    if (nj == graph.end())
        nj = appendNode(graph, j);
    // Both ends may have found the same existing node, as a 5 mm piece can; the node then holds
    // two records leading to itself, which mergeSplitNodes leaves in place.
    linkNodes(np, nj, element);
}

void finishGraph(ElementGraph& graph)
{
    // Joining comes first because it changes which nodes the records lead to, and the sort takes
    // its angles from those nodes. One or two records need no sorting: their cyclic order is the
    // same either way round.
    mergeSplitNodes(graph);
    for (ElementGraphNode& node : graph) {
        if (node.edges.size() > 2)
            sortNodeEdges(node);
    }
}

// Returns ascending cuts, each more than 0.3 from the last one kept. With length 4000, cuts at
// 1500, 1500.2 and 3999.9 become 0, 1500 and 3999.9: the end at 4000 is dropped because the cut
// beside it stands for it. A zero length leaves one position and so no piece.
std::vector<double> cutPositions(std::vector<double> positions, double length)
{
    std::sort(positions.begin(), positions.end());
    if (positions.empty()) {
        positions = {0.0, length};
    } else {
        if (positions.front() > 0.0)
            positions.insert(positions.begin(), 0.0);
        if (length > positions.back())
            positions.push_back(length);
    }
    std::sort(positions.begin(), positions.end());
    std::vector<double> kept;
    for (double p : positions) {
        if (kept.empty() || std::fabs(p - kept.back()) > kPositionMerge)
            kept.push_back(p);
    }
    return kept;
}

double planAngle(const ElementGraphNode& from, const ElementGraphNode& to) { return (to.point - from.point).angleXY(); }

// Copies depth first. Each record is added to its copied node before the recursion goes on, so the
// records keep their source order and the copy needs no new sort. The way back to the parent is
// copied when the child meets its own record to the visited parent. The copy's marks start clear.
void copyGraphComponent(ElementGraphNode& source, ElementGraph& copy, ElementGraphNodeRef current)
{
    source.visited = true;
    for (ElementGraphEdge& edge : source.edges) {
        if (edge.other->visited) {
            if (!edge.visited) {
                edge.visited = true;
                ElementGraphNodeRef target = findNodeEqual(copy, edge.other->point);
                if (target != copy.end())
                    current->edges.push_back(ElementGraphEdge{false, edge.element, target});
            }
        } else {
            edge.visited = true;
            ElementGraphNodeRef target = appendNode(copy, edge.other->point);
            current->edges.push_back(ElementGraphEdge{false, edge.element, target});
            copyGraphComponent(*edge.other, copy, target);
        }
    }
}

void traceFace(ElementGraphNodeRef node, std::size_t recordIndex, ElementChain& chain)
{
    // The pointer stays valid along the walk because tracing sets marks but adds and removes no
    // records.
    ElementGraphEdge* record = &node->edges[recordIndex];
    while (!record->visited) {
        ElementGraphNodeRef target = record->other;
        const auto next = nextEdgeAfterReturn(*target, node->point);
        chain.push_back(ElementChainLink{record->element, target->point});
        record->visited = true;
        if (next == target->edges.end())
            break;  // a node without records: nothing leads on
        node = target;
        record = &*next;
    }
}

}  // namespace

void buildElementLineGraph(ElementGraph& graph, const std::vector<ElementLine>& elements)
{
    const std::size_t n = elements.size();
    std::vector<std::vector<double>> positions(n);
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = i + 1; j < n; ++j) {
            double ti = 0.0;
            double tj = 0.0;
            // The fractions along both segments become distances from each element's start; each
            // pair is tested once and cuts both elements.
            if (math::geometry3D::intersectSegments(elements[i].start, elements[i].end, elements[j].start,
                                                    elements[j].end, &ti, &tj, nullptr) == 1) {
                positions[i].push_back(ti * elements[i].length);
                positions[j].push_back(tj * elements[j].length);
            }
        }
    }
    for (std::size_t e = 0; e < n; ++e) {
        const ElementLine& line = elements[e];
        const std::vector<double> kept = cutPositions(positions[e], line.length);
        // In the element's frame x runs across it and z along it. Width 400 with offset -200 gives
        // 0, which puts the cut line on the frame's z axis; offset 50 gives 250.
        const double c = line.width * 0.5 + line.offset;
        std::vector<math::geometry3D::Point> points;
        points.reserve(kept.size());
        for (double p : kept) {
            const math::geometry2D::Point plan = toPlanPoint(math::geometry3D::Point(c, 0.0, p) * line.frame);
            points.emplace_back(plan.x, plan.y, 0.0);
        }
        for (std::size_t k = 1; k < points.size(); ++k)
            addPiece(graph, points[k], points[k - 1], static_cast<int>(e), findNodeNear);
    }
    finishGraph(graph);
}

void buildEdgeGraph(ElementGraph& graph, const std::vector<math::geometry3D::Point>& points,
                    const std::vector<RoofEdge>& edges)
{
    const int count = static_cast<int>(points.size());
    for (std::size_t i = 0; i < edges.size(); ++i) {
        const int first = edges[i].getFirstIndex();
        const int second = edges[i].getSecondIndex();
        if (first < 0 || first >= count || second < 0 || second >= count)
            continue;  // an edge naming no point has no place in the drawing
        math::geometry3D::Point a = points[first];
        math::geometry3D::Point b = points[second];
        // Heights are flattened before the lookup, so roof points above one another become one
        // node.
        a.setZ(0.0);
        b.setZ(0.0);
        addPiece(graph, b, a, static_cast<int>(i), findNodeEqual);
    }
    finishGraph(graph);
}

// With A - N - B all on one element, A's record is pointed at B and B's at A before N is erased;
// otherwise they would hold iterators to a removed list node. An element cut in several places is
// joined one node at a time.
void mergeSplitNodes(ElementGraph& graph)
{
    for (auto it = graph.begin(); it != graph.end();) {
        ElementGraphNode& node = *it;
        if (node.edges.size() != 2 || node.edges[0].element != node.edges[1].element) {
            ++it;
            continue;
        }
        ElementGraphNodeRef t1 = node.edges[0].other;
        ElementGraphNodeRef t2 = node.edges[1].other;
        if (t1 == it || t2 == it) {
            ++it;  // a piece from the node to itself: nothing to join
            continue;
        }
        const auto r1 = findReturnEdge(*t1, node.point);
        if (r1 != t1->edges.end())
            r1->other = t2;
        const auto r2 = findReturnEdge(*t2, node.point);
        if (r2 != t2->edges.end())
            r2->other = t1;
        it = graph.erase(it);
    }
}

// Angles 0, 90, 180 end up as 180, 90, 0. The visited marks stay where they are while elements and
// targets are swapped, so sort before any walk has marked the records.
void sortNodeEdges(ElementGraphNode& node)
{
    std::vector<ElementGraphEdge>& edges = node.edges;
    for (std::size_t j = 0; j < edges.size(); ++j) {
        for (std::size_t i = 0; i < j; ++i) {
            if (planAngle(node, *edges[i].other) < planAngle(node, *edges[j].other)) {
                std::swap(edges[i].element, edges[j].element);
                std::swap(edges[i].other, edges[j].other);
            }
        }
    }
}

void resetGraphVisits(ElementGraph& graph)
{
    for (ElementGraphNode& node : graph) {
        node.visited = false;
        for (ElementGraphEdge& edge : node.edges)
            edge.visited = false;
    }
}

// Components are appended to the list without clearing it, and nodes already marked in the source
// are skipped.
void splitGraphComponents(ElementGraph& source, std::list<ElementGraph>& components)
{
    for (ElementGraphNode& node : source) {
        if (node.visited)
            continue;
        components.emplace_back();
        ElementGraph& copy = components.back();
        ElementGraphNodeRef start = appendNode(copy, node.point);
        copyGraphComponent(node, copy, start);
    }
}

// Each unmarked record starts a walk. A single square has 4 nodes and 8 records, which gives two
// chains of 4 links, one per direction. A one-link walk, such as a piece from a node to itself, is
// dropped.
void collectElementChains(ElementGraph& graph, std::vector<ElementChain>& chains)
{
    chains.clear();
    for (auto node = graph.begin(); node != graph.end(); ++node) {
        for (std::size_t r = 0; r < node->edges.size(); ++r) {
            if (node->edges[r].visited)
                continue;
            ElementChain chain;
            traceFace(node, r, chain);
            if (chain.size() >= 2)
                chains.push_back(std::move(chain));
        }
    }
}

std::vector<ElementGraphEdge>::iterator findReturnEdge(ElementGraphNode& node, const math::geometry3D::Point& point)
{
    return std::find_if(node.edges.begin(), node.edges.end(),
                        [&](const ElementGraphEdge& e) { return e.other->point == point; });
}

// At a dead end the only record is the return record, so the cyclic step hands it back and the
// walk turns round. This is what produces the out-and-back links that removeChainSpurs takes out.
std::vector<ElementGraphEdge>::iterator nextEdgeAfterReturn(ElementGraphNode& node,
                                                            const math::geometry3D::Point& point)
{
    auto it = findReturnEdge(node, point);
    if (it == node.edges.end())
        return node.edges.begin();
    ++it;
    return it == node.edges.end() ? node.edges.begin() : it;
}

}  // namespace logic_model
