#pragma once
// The plan graph of straight elements: its edges are pieces of elements, its
// nodes the plan points where pieces meet. The foundation finds the rings of its
// bands with it and the roof the faces of its edge drawing. A graph is a
// temporary of one computation; nodes live in a list so that the links between
// them stay valid while nodes are appended or merged away.
#include <list>
#include <vector>

#include "geometry/values/affine3d.h"
#include "geometry/values/point3d.h"
#include "geometry/skeleton/roof_edge.h"

namespace logic_model {

class BasementBand;
struct ElementGraphNode;

using ElementGraph = std::list<ElementGraphNode>;
using ElementGraphNodeRef = ElementGraph::iterator;

// One directed half of a piece: from the node holding the record to `other`.
struct ElementGraphEdge {
    bool visited = false;
    int element = 0;  // index of the element in the input the graph was built from
    ElementGraphNodeRef other;
};

struct ElementGraphNode {
    bool visited = false;
    math::geometry3D::Point point;  // plan point (x, y, 0)
    std::vector<ElementGraphEdge> edges;
};

struct ElementChainLink {
    int element = 0;
    math::geometry3D::Point point;  // the plan point reached by walking the piece
};

// The closed walk around one face; its polygon is the sequence of link points.
using ElementChain = std::vector<ElementChainLink>;

// What the graph and the band outlines need of a straight element: its guide
// points (model coordinates), length, width, the lateral offset of its cut line
// and its frame. Basement bands are read into this form.
struct ElementLine {
    math::geometry3D::Point start;
    math::geometry3D::Point end;
    double length = 0.0;
    double width = 0.0;
    double offset = 0.0;
    math::geometry3D::Affine frame;
};

std::vector<ElementLine> elementLinesOf(const std::vector<BasementBand*>& bands);

// Pieces of the elements' cut lines (at width / 2 + offset across each element),
// split where elements cross; ends within 10 mm share a node.
void buildElementLineGraph(ElementGraph& graph, const std::vector<ElementLine>& elements);
void buildBandGraph(ElementGraph& graph, const std::vector<BasementBand*>& bands);
// The plan drawing of roof edges; points equal within 0.00001 (z ignored) share a node.
void buildEdgeGraph(ElementGraph& graph, const std::vector<math::geometry3D::Point>& points,
                    const std::vector<RoofEdge>& edges);

// Removes every node that only splits one element, joining its neighbours.
void mergeSplitNodes(ElementGraph& graph);
// Orders a node's records clockwise (by decreasing plan angle).
void sortNodeEdges(ElementGraphNode& node);
void resetGraphVisits(ElementGraph& graph);
// Copies every connected part into a graph of its own; marks the source visited.
void splitGraphComponents(ElementGraph& source, std::list<ElementGraph>& components);
// Every face walk of the graph: bounded faces counter-clockwise, the outer
// boundary of each part clockwise. Marks the records visited.
void collectElementChains(ElementGraph& graph, std::vector<ElementChain>& chains);

// In the node's records, the first leading back to `point`; end when none does.
std::vector<ElementGraphEdge>::iterator findReturnEdge(ElementGraphNode& node, const math::geometry3D::Point& point);
// The record after the return record (cyclically); the first when there is none.
std::vector<ElementGraphEdge>::iterator nextEdgeAfterReturn(ElementGraphNode& node,
                                                            const math::geometry3D::Point& point);

}  // namespace logic_model
