// The plan graph and band outlines over basement bands: the bands are read into
// plain element lines once, so the graph code does not depend on the band class.
#include "model/core/basement_band.h"
#include "model/walls/element_chains.h"
#include "model/walls/element_graph.h"

namespace logic_model {

std::vector<ElementLine> elementLinesOf(const std::vector<BasementBand*>& bands)
{
    std::vector<ElementLine> lines;
    lines.reserve(bands.size());
    for (const BasementBand* band : bands) {
        ElementLine line;
        if (band) {
            line.start = band->getStartPoint();
            line.end = band->getEndPoint();
            line.length = band->getLength();
            line.width = band->getWidth();
            line.offset = band->getOffset();
            line.frame = band->localTransform();
        }
        lines.push_back(line);
    }
    return lines;
}

void buildBandGraph(ElementGraph& graph, const std::vector<BasementBand*>& bands)
{
    buildElementLineGraph(graph, elementLinesOf(bands));
}

std::vector<math::geometry3D::Point> buildBandOutline(const ElementChain& chain,
                                                      const std::vector<BasementBand*>& bands, bool side,
                                                      const PlanPerpendicular& perp)
{
    return buildBandOutline(chain, elementLinesOf(bands), side, perp);
}

}  // namespace logic_model
