/*
 * Appends segments to the caller's list or to the stored one, keeping order and duplicates;
 * neither method clears first.
 */
#include "view2d/framework/segments_representation.h"

namespace model_editor {

void SegmentsRespresentation::getSegments(std::vector<Segment>& out) const
{
    out.insert(out.end(), segments_.begin(), segments_.end());
}

void SegmentsRespresentation::addSegments(const std::vector<Segment>& segments)
{
    segments_.insert(segments_.end(), segments.begin(), segments.end());
}

}  // namespace model_editor
