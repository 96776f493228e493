/*
 * Turns a roof contour and a chosen catalogue shape into roof points and edges. Opening the dialog
 * measures the contour, builds a new catalogue and selects its first entry. Selecting a shape
 * refills the property list with rows that edit that shape's parameters in place, so OK has no
 * values to collect: it hands over the contour, lets the shape generate and copies the result out.
 * The contour must be set before initDialog, which measures it.
 */
#include "ui/dialogs/roof_shape_dialog.h"

#include "geometry/values/number_text.h"
#include "geometry/values/numeric.h"
#include "model/roof/roof_shape.h"
#include "model/roof/roof_shape_param.h"
#include "platform/surface/notify_user.h"
#include "ui/dialogs/settings_pages_dialog.h"

#include <cmath>
#include <cstdint>

namespace gui {

namespace {

// Corners whose z differs by less than this count as level, so rounding noise cannot swap the two
// sizes.
constexpr double kSameLevel = 0.00001;
constexpr char kOneSlope[] = "Односкатная";
constexpr int kFlattestSlope = 1;
constexpr int kSteepestSlope = 89;

// A slope is a slope above 0° and below 90° (the geometry has none at
// either end); a width may be 0 (no break in the slope).
NumberRange rangeOf(std::int32_t key) {
    for (const char* angle : {"ANGLE", "ANGLE1", "ANGLE2", "ANGLE3", "ANGLE4"}) {
        if (key == logic_model::ParameterMap::keyOf(angle))
            return NumberRange(kFlattestSlope, kSteepestSlope, true);
    }
    return house::sizeOrNone(true);
}

std::string whole(double value) {
    // Adding 0.0 turns a negative zero into a plain one, so no "-0" can reach the text.
    return View2D::Service::numberToString(math::round(value, 0) + 0.0, 0);
}

}  // namespace

const char* const RoofShapeDlg::kTitle = "Форма крыши";
const char* const RoofShapeDlg::kBadValues = "Недопустимые значения параметров";

const std::vector<std::string>& RoofShapeDlg::orientationTexts() {
    static const std::vector<std::string> texts = {"Вдоль минимального ребра", "Вдоль максимального ребра"};
    return texts;
}

RoofShapeDlg::RoofShapeDlg() : list_(300) {
    list_.setColumnWidth(0, 130);
    list_.setColumnWidth(1, 150);
}

RoofShapeDlg::~RoofShapeDlg() {
    // The list drops its rows while the tree that holds them still exists.
    list_.deleteAll();
}

void RoofShapeDlg::initDialog() {
    if (outline_.size() >= 2) {
        const math::geometry3D::Point& p0 = outline_.front();
        const double d1 = (outline_[1] - p0).length();
        // The last corner is the other neighbour of the first, so d1 and d2 are two adjacent sides
        // of the rectangle.
        const double d2 = (outline_.back() - p0).length();
        // A first edge along plan x is the roof's vertical size as the
        // dialog names them.
        if (std::fabs(p0.z() - outline_[1].z()) < kSameLevel) {
            // With p0 (0, 0, 0), the second corner (6000, 0, 0) and the last (0, 0, 4000), z is
            // equal along the first edge: vertical becomes 6000 and horizontal 4000.
            vertical_ = whole(d1);
            horizontal_ = whole(d2);
        } else {
            horizontal_ = whole(d1);
            vertical_ = whole(d2);
        }
    }
    catalogue_.clear();
    logic_model::makeRoofShapeCatalogue(catalogue_);
    alongLongest = true;
    selectShape(0);
}

std::vector<std::string> RoofShapeDlg::shapeNames() const {
    std::vector<std::string> names;
    for (const auto& shape : catalogue_)
        names.push_back(shape->getName());
    return names;
}

void RoofShapeDlg::selectShape(int entry) {
    if (entry < 0 || entry >= static_cast<int>(catalogue_.size()))
        return;
    shape_ = entry;
    const auto& items = catalogue_[static_cast<std::size_t>(shape_)]->getParameters().getItems();
    // Until a row is selected, the first parameter's picture stands for the shape.
    picture_ = items.empty() ? std::string() : items.begin()->second.picture;
    fillRows();
}

void RoofShapeDlg::fillRows() {
    list_.deleteAll();
    tree_.clear();
    // Rows point into the shape's own table, so edited values stay with the shape when another one
    // is selected, until initDialog rebuilds the catalogue.
    logic_model::RoofShape& shape = *catalogue_[static_cast<std::size_t>(shape_)];
    const bool oneSlope = shape.getName() == kOneSlope;
    bool first = true;
    for (auto& [key, param] : shape.getParameters().getItems()) {
        // The one-slope roof's second value is its side, not a number.
        if (oneSlope && !first)
            rows::choice(tree_, nullptr, "Скат", &param.value, {"Влево", "Вправо"});
        else
            rows::integer(tree_, nullptr, param.label, &param.value, rangeOf(key));
        first = false;
    }
    list_.fill(tree_);
}

void RoofShapeDlg::onRowSelected() {
    const ListItemData* item = list_.itemAt(list_.selectedLine());
    if (!item)
        return;
    for (const auto& [key, param] : catalogue_[static_cast<std::size_t>(shape_)]->getParameters().getItems()) {
        (void)key;
        // Rows are matched to parameters by label; a row whose name equals no label leaves the
        // picture as it was.
        if (param.label == item->getName()) {
            picture_ = param.picture;
            return;
        }
    }
}

bool RoofShapeDlg::confirm() {
    if (catalogue_.empty())
        return false;
    logic_model::RoofShape& shape = *catalogue_[static_cast<std::size_t>(shape_)];
    shape.setContour(outline_);
    if (!shape.generate(alongLongest)) {
        NotifyUser::Message(kBadValues, MessageType::Ok);
        return false;
    }
    // Copied only after success, so a refused OK leaves the earlier points and edges untouched.
    points = shape.getPoints();
    edges = shape.getEdges();
    return true;
}

}  // namespace gui
