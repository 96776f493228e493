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

View2D::ReportPart* reportPart()
{
    View2D::Logic2DMediatorImpl* m = View2D::Logic2DMediatorImpl::Instance();
    return m ? m->report.get() : nullptr;
}

// The lists of the current drawing while the report editor shows it.
View2D::ReportPart::DimensionList* dimensionStore()
{
    View2D::ReportPart* part = reportPart();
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

void storeDimension(const boost::shared_ptr<Dimension>& dimension)
{
    if (auto* store = dimensionStore()) {
        dimension->setUserDefined(true);
        store->push_back(dimension);
    }
}

void storeTextLabel(const boost::shared_ptr<TextLabel>& label)
{
    if (auto* store = labelStore()) {
        label->setUserDefined(true);
        store->push_back(label);
    }
}

// No two edges that are not neighbours meet.
bool isSimpleOutline(const std::vector<Point>& outline)
{
    const std::size_t n = outline.size();
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < n; ++j) {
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
    if (!editorDialogs().editTextLabel(*label, true) || label->getText().empty())
        return;
    logic_model::HouseUpdateGuard bracket;
    storeTextLabel(label);
}

}  // namespace

bool canStore() { return dimensionStore() != nullptr; }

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
    logic_model::HouseUpdateGuard bracket;
    storeDimension(boost::make_shared<View2D::Service::ThreePointsDimension>(first, second, third, measuringMode, true));
}

void addDimensionChain(const std::vector<Point>& points)
{
    if (points.size() < 3)
        return;
    const Point direction = points.back();
    std::vector<Point> measured(points.begin(), points.end() - 1);
    double minX = measured.front().x, maxX = minX, minY = measured.front().y, maxY = minY;
    for (const Point& p : measured) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    const double w = maxX - minX;
    const double h = maxY - minY;
    const double dx = direction.x - (minX + w * 0.5);
    const double dy = direction.y - (minY + h * 0.5);
    bool vertical;
    if (std::fabs(dy) * w < std::fabs(dx) * h && (direction.x > maxX || direction.x < minX))
        vertical = true;
    else if (std::fabs(dx) * h < std::fabs(dy) * w && (direction.y > maxY || direction.y < minY))
        vertical = false;
    else
        return;
    std::stable_sort(measured.begin(), measured.end(),
                     [vertical](const Point& a, const Point& b) { return vertical ? a.y < b.y : a.x < b.x; });
    // A point level with one already taken adds no dimension.
    std::vector<Point> chain;
    for (const Point& p : measured) {
        const double along = vertical ? p.y : p.x;
        const bool taken = std::any_of(chain.begin(), chain.end(), [&](const Point& q) {
            return std::fabs((vertical ? q.y : q.x) - along) < 0.00001;
        });
        if (!taken)
            chain.push_back(p);
    }
    if (chain.size() < 2)
        return;
    logic_model::HouseUpdateGuard bracket;
    for (std::size_t i = 1; i < chain.size(); ++i) {
        const Point third = vertical ? Point(direction.x, chain[i].y) : Point(chain[i].x, direction.y);
        storeDimension(boost::make_shared<View2D::Service::ThreePointsDimension>(
            chain[i - 1], chain[i], third, View2D::Service::kOrthogonalValue, true));
    }
}

void addAngleDimension(const Point& firstArm, const Point& vertex, const Point& secondArm, const Point& radius)
{
    logic_model::HouseUpdateGuard bracket;
    storeDimension(boost::make_shared<View2D::Service::AngleDimension>(firstArm, vertex, secondArm, radius, true));
}

void createTextLabel(const Point& at)
{
    auto label = boost::make_shared<TextLabel>(false);
    label->setPosition(at);
    offerLabel(label);
}

bool areaLabelText(const std::vector<Point>& outline, std::string& text)
{
    if (outline.size() < 3 || !isSimpleOutline(outline))
        return false;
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
    auto* label = static_cast<TextLabel*>(const_cast<void*>(selected.front()->getModelElement()));
    // The dialog works on a copy, so the label changes only inside the
    // bracket and the change is one step of the undo.
    TextLabel edited(*label);
    if (!editorDialogs().editTextLabel(edited, false))
        return;
    {
        logic_model::HouseUpdateGuard bracket;
        *label = edited;
    }
    editor.update();
}

void deleteDimensions(const DimensionRefs& dimensions)
{
    auto* store = dimensionStore();
    if (!store || dimensions.empty())
        return;
    logic_model::HouseUpdateGuard bracket;
    // The bracket's snapshot copies the drawing, so look the objects up anew.
    store = dimensionStore();
    for (Dimension* d : dimensions) {
        if (!d || (d->getKind() != View2D::Service::kThreePointsDimension &&
                   d->getKind() != View2D::Service::kAngleDimension))
            continue;
        const auto found =
            std::find_if(store->begin(), store->end(), [d](const boost::shared_ptr<Dimension>& s) { return s.get() == d; });
        if (found != store->end())
            store->erase(found);
    }
}

void deleteTextLabels(const LabelRefs& labels)
{
    auto* store = labelStore();
    if (!store || labels.empty())
        return;
    logic_model::HouseUpdateGuard bracket;
    store = labelStore();
    for (TextLabel* l : labels) {
        const auto found =
            std::find_if(store->begin(), store->end(), [l](const boost::shared_ptr<TextLabel>& s) { return s.get() == l; });
        if (found != store->end())
            store->erase(found);
    }
}

void moveDimensions(const DimensionRefs& dimensions, const math::geometry2D::Vector& offset)
{
    if (dimensions.empty())
        return;
    logic_model::HouseUpdateGuard bracket;
    for (Dimension* d : dimensions) {
        if (auto* three = dynamic_cast<View2D::Service::ThreePointsDimension*>(d))
            three->setPoints(three->getFirstPoint() + offset, three->getSecondPoint() + offset,
                             three->getThirdPoint() + offset);
        else if (auto* angle = dynamic_cast<View2D::Service::AngleDimension*>(d))
            angle->setPoints(angle->getFirstPoint() + offset, angle->getSecondPoint() + offset,
                             angle->getThirdPoint() + offset, angle->getFourthPoint() + offset);
    }
}

void moveTextLabels(const LabelRefs& labels, const math::geometry2D::Vector& offset)
{
    if (labels.empty())
        return;
    logic_model::HouseUpdateGuard bracket;
    for (TextLabel* l : labels)
        l->setPosition(l->getPosition() + offset);
}

}  // namespace drawing
}  // namespace model_editor
