/*
 * Carries annotation changes from the editor's tools to the mediator. The report part supplies the
 * current drawing's lists, used for lookups, and the annotations part carries out adding, deleting
 * and moving. Deleting and moving first exchange the caller's plain pointers for the drawing's
 * shared ones, then pass on those found in a single call. New labels go through a dialog before
 * they are stored. Without a mediator these calls do nothing.
 */
#include "editor/tools/dimension/drawing_annotations.h"

#include <algorithm>
#include <cmath>

#include <boost/make_shared.hpp>

#include "editor/editor_dialogs.h"
#include "editor/model_editor.h"
#include "geometry/label_point/label_point.h"
#include "geometry/lines/lines2d.h"
#include "geometry/polygons/polygon2d.h"
#include "geometry/values/number_text.h"
#include "mediator2d/annotations/annotations_mediator.h"
#include "mediator2d/logic_2d_mediator.h"
#include "mediator2d/report_part.h"
#include "model/core/editor_services.h"
#include "model/core/update_guard.h"
#include "view2d/annotations/angle_dimension.h"
#include "view2d/annotations/text_label.h"
#include "view2d/annotations/three_points_dimension.h"
#include "view2d/framework/view_kind.h"

namespace model_editor {
namespace drawing {

namespace {

using math::geometry2D::Point;
using View2D::Service::Dimension;
using View2D::Service::TextLabel;

View2D::AnnotationsMediator* annotations()
{
    View2D::Logic2DMediatorImpl* m = View2D::Logic2DMediatorImpl::Instance();
    // The mediator instance may be null, so each caller tests the result before using it.
    return m ? m->annotations.get() : nullptr;
}

View2D::ReportPart* reportPart()
{
    View2D::Logic2DMediatorImpl* m = View2D::Logic2DMediatorImpl::Instance();
    return m ? m->report.get() : nullptr;
}

// The lists of the current drawing while the report editor shows it.
View2D::ReportPart::DimensionList* dimensionStore()
{
    View2D::ReportPart* part = reportPart();
    // A null list makes each lookup come back empty, and that is what stops deleting and moving
    // while another editor is current.
    if (!part || logic_model::currentEditorKind() != logic_model::ReportEditor)
        return nullptr;
    return part->currentDrawingDimensions();
}

View2D::ReportPart::TextLabelList* labelStore()
{
    View2D::ReportPart* part = reportPart();
    if (!part || logic_model::currentEditorKind() != logic_model::ReportEditor)
        return nullptr;
    return part->currentDrawingTextLabels();
}

// No two edges that are not neighbours meet.
bool isSimpleOutline(const std::vector<Point>& outline)
{
    // The last point joins back to the first, so n points make n edges. With n = 4, edge 0 skips
    // its neighbours 1 and 3 and is tested against 2 only. A triangle has only neighbours and
    // passes without a test.
    const std::size_t n = outline.size();
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < n; ++j) {
            // Neighbouring edges share a corner and would count as meeting.
            if (i == j || (j + 1) % n == i || (i + 1) % n == j)
                continue;
            if (math::geometry2D::intersectSegments(outline[i], outline[(i + 1) % n], outline[j], outline[(j + 1) % n],
                                                    nullptr, nullptr, nullptr) == 1)
                return false;
        }
    return true;
}

// The label dialog on a fresh label, then the label kept on OK.
void offerLabel(const boost::shared_ptr<TextLabel>& label)
{
    // On cancel or an empty text the label is never stored and goes away with the caller's
    // pointer. The flag true marks a new label; editing an existing one passes false.
    if (!editorDialogs().editTextLabel(*label, true) || label->getText().empty())
        return;
    label->setUserDefined(true);
    if (View2D::AnnotationsMediator* a = annotations())
        a->storeTextLabel(label);
}

// The drawing's own pointers to the listed labels.
View2D::ReportPart::TextLabelList storedLabels(const LabelRefs& labels)
{
    // The result follows the order of the request. Labels the drawing no longer lists are left out
    // without notice.
    View2D::ReportPart::TextLabelList out;
    if (auto* store = labelStore())
        for (TextLabel* l : labels)
            for (const auto& stored : *store)
                if (stored.get() == l) {
                    out.push_back(stored);
                    // Ends the search for this label only; the outer loop goes on with the next.
                    break;
                }
    return out;
}

}  // namespace

bool canStore() { return dimensionStore() != nullptr; }

// The argument is compared by address and never dereferenced, so an equal copy made by an undo
// doesn't match.
boost::shared_ptr<Dimension> storedDimension(const Dimension* dimension)
{
    if (auto* store = dimensionStore())
        for (const auto& stored : *store)
            if (stored.get() == dimension)
                return stored;
    return {};
}

void addThreePointsDimension(const Point& first, const Point& second, const Point& third, int measuringMode)
{
    if (View2D::AnnotationsMediator* a = annotations())
        a->addThreePointsDimension({first, second, third, measuringMode});
}

void addDimensionChain(const std::vector<Point>& points)
{
    if (View2D::AnnotationsMediator* a = annotations())
        a->addDimensionChain(points);
}

void addAngleDimension(const Point& firstArm, const Point& vertex, const Point& secondArm, const Point& radius)
{
    if (View2D::AnnotationsMediator* a = annotations())
        a->addAngleDimension({firstArm, vertex, secondArm, radius});
}

void createTextLabel(const Point& at)
{
    auto label = boost::make_shared<TextLabel>(false);
    label->setPosition(at);
    offerLabel(label);
}

bool areaLabelText(const std::vector<Point>& outline, std::string& text)
{
    // On false the text is left as it was, so callers must look at the result first.
    if (outline.size() < 3 || !isSimpleOutline(outline))
        return false;
    // Coordinates are in millimetres: an outline of 4000 by 3000 has 12,000,000 square
    // millimetres, and the division gives 12.
    const double area = math::geometry2D::polygonArea(outline) / 1000000.0;
    text = View2D::Service::numberToString(area, 2) + " м.кв.";
    return true;
}

void addAreaLabel(const std::vector<Point>& outline)
{
    std::string text;
    if (!areaLabelText(outline, text))
        return;
    auto label = boost::make_shared<TextLabel>(false);
    // An inner point is used because the centre of an L-shaped outline can lie outside it.
    label->setPosition(math::geometry2D::innerPoint(outline));
    label->setText(text);
    offerLabel(label);
}

void editSelectedTextLabel(ModelEditor& editor)
{
    ViewList selected;
    editor.getSelectedViews(kTextLabelKind, selected);
    if (selected.size() != 1)
        return;
    // The kind filter above is what makes this cast valid.
    auto* label = static_cast<TextLabel*>(const_cast<void*>(selected.front()->getModelElement()));
    // The dialog works on a copy, so the label changes only inside the
    // bracket and the change is one step of the undo.
    TextLabel edited(*label);
    if (!editorDialogs().editTextLabel(edited, false))
        return;
    {
        // The inner scope closes the bracket before the editor is redrawn.
        logic_model::HouseUpdateGuard bracket;
        *label = edited;
    }
    editor.update();
}

void deleteDimensions(const DimensionRefs& dimensions)
{
    View2D::ReportPart::DimensionList held;
    // Pointers the drawing doesn't know are dropped here. The shared pointers in held keep the
    // rest alive while the mediator takes them out of its list.
    for (Dimension* d : dimensions)
        if (auto stored = storedDimension(d))
            held.push_back(stored);
    if (View2D::AnnotationsMediator* a = annotations(); a && !held.empty())
        a->deleteDimensions(held);
}

void deleteTextLabels(const LabelRefs& labels)
{
    const View2D::ReportPart::TextLabelList held = storedLabels(labels);
    // If nothing was found the mediator isn't called at all, so a stale selection changes nothing.
    if (View2D::AnnotationsMediator* a = annotations(); a && !held.empty())
        a->deleteTextLabels(held);
}

void moveDimensions(const DimensionRefs& dimensions, const math::geometry2D::Vector& offset)
{
    View2D::ReportPart::DimensionList held;
    for (Dimension* d : dimensions)
        if (auto stored = storedDimension(d))
            held.push_back(stored);
    if (View2D::AnnotationsMediator* a = annotations(); a && !held.empty())
        a->moveDimensions(held, offset);
}

void moveTextLabels(const LabelRefs& labels, const math::geometry2D::Vector& offset)
{
    // Labels are looked up in their own list, apart from the dimensions, so a mixed selection
    // needs a call to each function.
    const View2D::ReportPart::TextLabelList held = storedLabels(labels);
    if (View2D::AnnotationsMediator* a = annotations(); a && !held.empty())
        a->moveTextLabels(held, offset);
}

}  // namespace drawing
}  // namespace model_editor
