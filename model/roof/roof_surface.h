#pragma once
// A face of the roof graph: the indices of its edges in order round the face,
// two consecutive edges sharing a point. Its point list is derived, never
// stored.
#include <vector>

#include <boost/serialization/level.hpp>
#include <boost/serialization/tracking.hpp>

#include "geometry/skeleton/roof_edge.h"
#include "model/core/serialization_support.h"

namespace logic_model {

class RoofSurface {
public:
    RoofSurface() = default;
    explicit RoofSurface(std::vector<int> edgeIndices) : edges_(std::move(edgeIndices)) {}

    const std::vector<int>& getEdgeIndices() const { return edges_; }
    int getEdgeCount() const { return static_cast<int>(edges_.size()); }

    // Appends the surface's corners, starting at the point the first two edges
    // share and following the edges; nothing for fewer than two edges. Edge
    // indices outside the vector add nothing.
    void getPointIndices(const std::vector<RoofEdge>& edges, std::vector<int>& out) const;

    bool operator==(const RoofSurface& o) const { return edges_ == o.edges_; }
    bool operator!=(const RoofSurface& o) const { return !(*this == o); }

private:
    std::vector<int> edges_;

    friend class boost::serialization::access;
    template <class Archive>
    void serialize(Archive& ar, const unsigned int)
    {
        ar& boost::serialization::make_nvp("edges", edges_);
    }
};

}  // namespace logic_model

BOOST_CLASS_IMPLEMENTATION(logic_model::RoofSurface, boost::serialization::object_serializable)
BOOST_CLASS_TRACKING(logic_model::RoofSurface, boost::serialization::track_never)
