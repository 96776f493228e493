#pragma once
// Snap segments: editors snap the cursor to the segments of all views, and a
// report's drawing snapshot keeps its own.
#include <vector>

#include "geometry/values/point2d.h"

namespace model_editor {

struct Segment {
    math::geometry2D::Point start;
    math::geometry2D::Point end;
};

class SegmentsRespresentation {
public:
    virtual ~SegmentsRespresentation() = default;
    // Appends the segments to out.
    virtual void getSegments(std::vector<Segment>& out) const;

    void addSegment(const Segment& segment) { segments_.push_back(segment); }
    void addSegments(const std::vector<Segment>& segments);
    void clearSegments() { segments_.clear(); }

protected:
    SegmentsRespresentation() = default;
    SegmentsRespresentation(const SegmentsRespresentation&) = default;
    SegmentsRespresentation& operator=(const SegmentsRespresentation&) = default;

    const std::vector<Segment>& storedSegments() const { return segments_; }

private:
    std::vector<Segment> segments_;
};

}  // namespace model_editor
