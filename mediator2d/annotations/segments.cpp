/*
 * Stores the user's guide segments and makes their views: adding and deleting run inside a house
 * update guard, and a view shares ownership of the segment it draws.
 */
#include <boost/make_shared.hpp>

#include "mediator2d/annotations/annotations_mediator.h"
#include "mediator2d/editor_manager_services.h"
#include "model/core/update_guard.h"
#include "view2d/annotations/segment_view.h"

namespace View2D {

void AnnotationsMediator::addSegment(const SegmentRecord& record)
{
    logic_model::HouseUpdateGuard bracket;
    segments_.push_back(boost::make_shared<Service::Segment>(record.first, record.second, record.orientation,
                                                             record.onAxis, record.axisStart, record.axisEnd, true));
}

void AnnotationsMediator::deleteSegment(const Service::Segment& segment)
{
    auto found = segments_.begin();
    while (found != segments_.end() && !(**found == segment))
        ++found;
    // Leaving before the guard opens means that a miss changes nothing and takes no undo step.
    if (found == segments_.end())
        return;
    {
        logic_model::HouseUpdateGuard bracket;
        // Keeps the segment alive while the argument may still refer to it.
        const boost::shared_ptr<Service::Segment> erased = *found;
        segments_.erase(found);
    }
    // Called outside the inner scope, so the bracket has already closed when the editor updates.
    editorManager().updateCurrentEditor();
}

model_editor::ViewList AnnotationsMediator::makeSegmentViews() const
{
    model_editor::ViewList views;
    for (const auto& segment : segments_)
        views.push_back(boost::make_shared<SegmentView>(boost::shared_ptr<const Service::Segment>(segment), 1));
    return views;
}

}  // namespace View2D
