/*
 * Adds and deletes guide segments through the annotations mediator. Adding turns a finished line
 * into a record, by way of the kind dialog and, in the wall editor, the shown axis. Deleting
 * hit-tests the editor's segment views and hands the segments behind them to the mediator. With no
 * mediator both leave the guides as they are.
 */
#include "editor/tools/segment_tools.h"

#include <vector>

#include "editor/editor_dialogs.h"
#include "editor/model_editor.h"
#include "mediator2d/annotations/annotations_mediator.h"
#include "mediator2d/logic_2d_mediator.h"
#include "view2d/annotations/segment_view.h"

namespace model_editor {

using math::geometry2D::Point;

namespace {

const int kWallEditorKind = 1;

View2D::AnnotationsMediator* annotations()
{
    View2D::Logic2DMediatorImpl* mediator = View2D::Logic2DMediatorImpl::Instance();
    return mediator ? mediator->annotations.get() : nullptr;
}

}  // namespace

void AddSegmentTool::apply()
{
    int kind = View2D::Service::kHorizontalSegment;
    // The kind goes in as the dialog's horizontal default and comes back as the answer.
    if (!editorDialogs().askSegmentKind(kind))
        return;
    ModelEditor& editor = getEditor();
    View2D::SegmentRecord record;
    if (editor.getKind() == kWallEditorKind) {
        record.onAxis = true;
        if (!editor.getShownAxis(record.axisStart, record.axisEnd))
            return;
    }
    const Point s = getStart();
    const Point e = getEnd();
    record.orientation = kind;
    switch (kind) {
    case View2D::Service::kHorizontalSegment: {
        // The guide runs through the middle of the drawn line: from (100, 0) to (300, 500), m is
        // 500 - 250 = 250, giving the points (0, 250) and (1, 250).
        const double m = e.y - (e.y - s.y) * 0.5;
        record.first.set(0.0, m);
        record.second.set(1.0, m);
        break;
    }
    case View2D::Service::kVerticalSegment: {
        const double m = e.x - (e.x - s.x) * 0.5;
        record.first.set(m, 0.0);
        record.second.set(m, 1.0);
        break;
    }
    default:
        record.first = s;
        record.second = e;
        break;
    }
    View2D::AnnotationsMediator* mediator = annotations();
    if (!mediator)
        return;
    mediator->addSegment(record);
    editor.update();
}

void DelSegmentTool::onLButtonDown(double x, double y, int)
{
    ModelEditor& editor = getEditor();
    const Point w = editor.worldToScreen(Point(x, y));
    // Every segment under the click is found first: removing one rebuilds
    // the editor's segment views.
    std::vector<View2D::Service::Segment> hit;
    const ViewList views = editor.getSegmentViews();
    for (const boost::shared_ptr<View>& view : views) {
        if (view->getKind() != kSegmentKind || !view->hitTest(w))
            continue;
        // The kind check above is what makes the cast valid. The segment is copied, so the
        // removals below don't depend on the views or their pointers.
        if (const auto* shown = static_cast<const View2D::Service::Segment*>(view->getModelElement()))
            hit.push_back(*shown);
    }
    View2D::AnnotationsMediator* mediator = annotations();
    if (!mediator)
        return;
    for (const View2D::Service::Segment& segment : hit)
        mediator->removeSegment(segment);
}

std::string AddSegmentTool::prompt() const
{
    return gesturePrompt("Укажите начало линии притяжки", "Укажите конец линии притяжки");
}

std::string DelSegmentTool::prompt() const
{
    return "Щёлкните по линии притяжки, которую нужно удалить";
}

}  // namespace model_editor
