// The user's own texts, area labels and dimensions on the drawing reports of
// the report editor.
#include <algorithm>
#include <cmath>

#include <boost/make_shared.hpp>

#include "geometry/label_point/label_point.h"
#include "geometry/lines/lines2d.h"
#include "geometry/polygons/polygon2d.h"
#include "geometry/values/number_text.h"
#include "mediator2d/annotations/annotations_mediator.h"
#include "mediator2d/editor_manager_services.h"
#include "mediator2d/logic_2d_mediator.h"
#include "mediator2d/mediator_dialogs.h"
#include "model/core/editor_services.h"
#include "model/core/update_guard.h"
#include "view2d/annotations/angle_dimension.h"
#include "view2d/annotations/text_label.h"
#include "view2d/annotations/text_label_view.h"
#include "view2d/annotations/three_points_dimension.h"

namespace View2D {

namespace {

using math::geometry2D::Point;

// Two measured points closer than this in the chain's direction are one
// position: a chain never measures a zero span.
constexpr double kSamePosition = 0.00001;

// The lists of the drawing the report editor shows, where the user's
// annotations go; null elsewhere.
ReportPart* drawingPart(Logic2DMediatorImpl* mediator)
{
    if (!mediator || !mediator->report || logic_model::currentEditorKind() != logic_model::ReportEditor)
        return nullptr;
    return mediator->report.get();
}

// Null means there is nowhere to put an annotation. Callers test this before doing any work, and
// storeDimension fetches the list again itself, so no list pointer is kept between the two steps.
ReportPart::DimensionList* drawingDimensions(Logic2DMediatorImpl* mediator)
{
    ReportPart* part = drawingPart(mediator);
    return part ? part->currentDrawingDimensions() : nullptr;
}

ReportPart::TextLabelList* drawingTextLabels(Logic2DMediatorImpl* mediator)
{
    ReportPart* part = drawingPart(mediator);
    return part ? part->currentDrawingTextLabels() : nullptr;
}

// Limits deletion to these two kinds and decides whether a move opens a bracket at all. The casts
// in moveDimensions cover the same two kinds, so a kind added here needs a branch there too.
bool movable(const Service::Dimension& dimension)
{
    return dimension.getKind() == Service::kThreePointsDimension || dimension.getKind() == Service::kAngleDimension;
}

}  // namespace

// Returns false, with nothing changed and no bracket opened, for a null label or when no drawing
// is shown. Unlike storeDimension it does not mark the object as user-defined; the callers here do
// that first.
bool AnnotationsMediator::storeTextLabel(const boost::shared_ptr<Service::TextLabel>& label)
{
    ReportPart::TextLabelList* labels = drawingTextLabels(mediator);
    if (!label || !labels)
        return false;
    logic_model::HouseUpdateGuard bracket;
    labels->push_back(label);
    return true;
}

bool AnnotationsMediator::storeDimension(const boost::shared_ptr<Service::Dimension>& dimension)
{
    ReportPart::DimensionList* dimensions = drawingDimensions(mediator);
    if (!dimension || !dimensions)
        return false;
    logic_model::HouseUpdateGuard bracket;
    dimension->setUserDefined(true);
    dimensions->push_back(dimension);
    return true;
}

void AnnotationsMediator::createTextLabel(const math::geometry3D::Point& at)
{
    // Tested before the dialog opens, so the user is not asked for a text that could not be
    // stored.
    if (!drawingTextLabels(mediator))
        return;
    auto label = boost::make_shared<Service::TextLabel>(false);
    TextLabelRequest request;
    // The request holds a bare pointer; the local shared pointer keeps the label alive while the
    // dialog works on it.
    request.label = label.get();
    request.isNew = true;
    request.at = Point(at.x(), at.y());
    label->setPosition(request.at);
    // On cancel the label has not reached the drawing's list and no bracket has been opened, so
    // the drawing stays as it was.
    if (!mediatorDialogs().editTextLabel(request))
        return;
    logic_model::HouseUpdateGuard bracket;
    label->setUserDefined(true);
    storeTextLabel(label);
}

// Treats the points as a closed ring, the last joined to the first, and compares pairs of edges.
// The ring (0,0), (10,10), (10,0), (0,10) fails because its first and third edges cross at (5,5).
// With three points or fewer no pair is left to compare, so the result is true.
bool AnnotationsMediator::isSimpleOutline(const std::vector<Point>& outline)
{
    const std::size_t n = outline.size();
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < n; ++j) {
            // An edge is not compared with itself or with its two neighbours: neighbours share a
            // corner, which is no crossing of the outline.
            if (i == j || (j + 1) % n == i || (i + 1) % n == j)
                continue;
            if (math::geometry2D::intersectSegments(outline[i], outline[(i + 1) % n], outline[j],
                                                    outline[(j + 1) % n], nullptr, nullptr, nullptr) == 1)
                return false;
        }
    return true;
}

void AnnotationsMediator::addAreaLabel(const std::vector<Point>& outline)
{
    if (!drawingTextLabels(mediator) || outline.size() < 3 || !isSimpleOutline(outline))
        return;
    // Drawings are in millimetres; areas are stated in square metres.
    const double area = math::geometry2D::polygonArea(outline) / 1000000.0;
    auto label = boost::make_shared<Service::TextLabel>(false);
    // A 4000 by 3000 outline gives 12000000 / 1000000 = 12 here. The text is only a proposal,
    // since the dialog below may change it before the label is stored.
    label->setText(Service::numberToString(area, 2) + " м.кв.");
    TextLabelRequest request;
    request.label = label.get();
    request.isNew = true;
    request.at = math::geometry2D::innerPoint(outline);
    label->setPosition(request.at);
    if (!mediatorDialogs().editTextLabel(request))
        return;
    logic_model::HouseUpdateGuard bracket;
    label->setUserDefined(true);
    storeTextLabel(label);
}

void AnnotationsMediator::addThreePointsDimension(const ThreePointsDimensionRecord& record)
{
    // storeDimension makes the same test, but making it here avoids opening a bracket for nothing.
    if (!drawingDimensions(mediator))
        return;
    logic_model::HouseUpdateGuard bracket;
    storeDimension(boost::make_shared<Service::ThreePointsDimension>(record.first, record.second, record.third,
                                                                     record.rule, true));
}

void AnnotationsMediator::addAngleDimension(const AngleDimensionRecord& record)
{
    if (!drawingDimensions(mediator))
        return;
    logic_model::HouseUpdateGuard bracket;
    storeDimension(
        boost::make_shared<Service::AngleDimension>(record.first, record.vertex, record.third, record.arc, true));
}

// The last point only tells on which side of the measured points the chain stands; the others are
// measured. Hence the minimum of three: two positions and a direction.
void AnnotationsMediator::addDimensionChain(const std::vector<Point>& points)
{
    if (!drawingDimensions(mediator) || points.size() < 3)
        return;
    const Point direction = points.back();
    std::vector<Point> measured(points.begin(), points.end() - 1);
    double xmin = measured.front().x, xmax = xmin, ymin = measured.front().y, ymax = ymin;
    for (const Point& p : measured) {
        xmin = std::min(xmin, p.x);
        xmax = std::max(xmax, p.x);
        ymin = std::min(ymin, p.y);
        ymax = std::max(ymax, p.y);
    }
    // Offsets are taken from the centre of the box. The sector test multiplies crosswise instead
    // of comparing slopes, so a box of zero width or height causes no division by zero.
    const double w = xmax - xmin, h = ymax - ymin;
    const double dx = direction.x - (xmin + xmax) / 2.0, dy = direction.y - (ymin + ymax) / 2.0;
    // The direction point's sector of the box, split by its diagonals.
    bool vertical = false;
    // For a box from (0,0) to (4000,2000) and a direction point (5000,1500), dx is 3000 and dy
    // 500: 500 * 4000 is less than 3000 * 2000 and 5000 lies beyond xmax, so the chain is
    // vertical. A point inside the box or exactly on a diagonal adds nothing.
    if (std::fabs(dy) * w < std::fabs(dx) * h && (direction.x > xmax || direction.x < xmin))
        vertical = true;
    else if (!(std::fabs(dx) * h < std::fabs(dy) * w && (direction.y > ymax || direction.y < ymin)))
        return;

    auto along = [vertical](const Point& p) { return vertical ? p.y : p.x; };
    // Stable, so of several points at exactly the same position the one given first comes first
    // and is the one kept below.
    std::stable_sort(measured.begin(), measured.end(),
                     [&along](const Point& a, const Point& b) { return along(a) < along(b); });
    std::vector<Point> chain;
    // Each point is compared with the last one kept: positions 0, 0, 1500, 4000 become 0, 1500,
    // 4000 and give two dimensions.
    for (const Point& p : measured)
        if (chain.empty() || std::fabs(along(p) - along(chain.back())) > kSamePosition)
            chain.push_back(p);
    if (chain.size() < 2)
        return;

    logic_model::HouseUpdateGuard bracket;
    for (std::size_t i = 1; i < chain.size(); ++i) {
        // Every link takes the same coordinate from the direction point, which keeps the dimension
        // lines of the chain in one line.
        const Point third = vertical ? Point(direction.x, chain[i].y) : Point(chain[i].x, direction.y);
        storeDimension(boost::make_shared<Service::ThreePointsDimension>(chain[i - 1], chain[i], third,
                                                                         Service::kOrthogonalValue, true));
    }
}

namespace {

// Erases the first entry that is each listed object, inside one bracket when
// any is there. The list is taken by value: it may be the drawing's own.
template <class Stored, class Listed, class Accept>
void eraseListed(Stored* stored, const Listed listed, Accept accept)
{
    if (!stored)
        return;
    auto present = [&](const auto& object) {
        return object && accept(*object) && std::find(stored->begin(), stored->end(), object) != stored->end();
    };
    if (std::none_of(listed.begin(), listed.end(), present))
        return;
    logic_model::HouseUpdateGuard bracket;
    // Presence is tested again for each entry, because an object listed twice may already be gone
    // after its first removal; erasing the end iterator would be undefined.
    for (const auto& object : listed)
        if (present(object))
            stored->erase(std::find(stored->begin(), stored->end(), object));
}

}  // namespace

void AnnotationsMediator::deleteTextLabels(const ReportPart::TextLabelList& labels)
{
    eraseListed(drawingTextLabels(mediator), labels, [](const Service::TextLabel&) { return true; });
}

void AnnotationsMediator::deleteDimensions(const ReportPart::DimensionList& dimensions)
{
    // Listed dimensions of other kinds stay in the drawing.
    eraseListed(drawingDimensions(mediator), dimensions, movable);
}

void AnnotationsMediator::moveDimensions(const ReportPart::DimensionList& dimensions,
                                         const math::geometry2D::Vector& v)
{
    // Works on the listed objects themselves, without looking them up in the drawing. A list with
    // nothing movable opens no bracket.
    if (std::none_of(dimensions.begin(), dimensions.end(), [](const auto& d) { return d && movable(*d); }))
        return;
    logic_model::HouseUpdateGuard bracket;
    for (const auto& dimension : dimensions) {
        // Null entries and other kinds fail both casts and are passed over. All points shift by
        // the same vector, so the measured value is kept.
        if (auto* three = dynamic_cast<Service::ThreePointsDimension*>(dimension.get()))
            three->setPoints(three->getFirstPoint() + v, three->getSecondPoint() + v, three->getThirdPoint() + v);
        else if (auto* angle = dynamic_cast<Service::AngleDimension*>(dimension.get()))
            angle->setPoints(angle->getFirstPoint() + v, angle->getSecondPoint() + v, angle->getThirdPoint() + v,
                             angle->getFourthPoint() + v);
    }
}

void AnnotationsMediator::moveTextLabels(const ReportPart::TextLabelList& labels, const math::geometry2D::Vector& v)
{
    if (std::none_of(labels.begin(), labels.end(), [](const auto& label) { return label != nullptr; }))
        return;
    // One undo step like every other move of the drawing.
    logic_model::HouseUpdateGuard bracket;
    for (const auto& label : labels)
        if (label)
            label->setPosition(label->getPosition() + v);
}

void AnnotationsMediator::editTextLabel()
{
    model_editor::ViewList selected;
    editorManager().getSelectedViews(model_editor::kTextLabelKind, selected);
    // With none or several labels selected there is no single text to edit.
    if (selected.size() != 1)
        return;
    const auto* view = dynamic_cast<const TextLabelView*>(selected.front().get());
    Service::TextLabel* label = view ? view->getLabel() : nullptr;
    if (!label)
        return;
    // The dialog edits a copy: the label changes only on OK, inside the
    // bracket that records the undo step.
    Service::TextLabel edited(*label);
    TextLabelRequest request;
    request.label = &edited;
    if (!mediatorDialogs().editTextLabel(request))
        return;
    {
        // Assigned in place, so pointers to the label held elsewhere stay valid. The block closes
        // the bracket before the views are rebuilt.
        logic_model::HouseUpdateGuard bracket;
        *label = edited;
    }
    editorManager().rebuildCurrentEditorViews();
}

}  // namespace View2D
