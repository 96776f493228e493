#pragma once
// The model of "Форма крыши": a rectangular roof contour turned into a roof
// of one of the catalogue's shapes. The shape's parameters are property-list
// rows bound to its own parameter table; the picture follows the selected
// row. OK lets the shape build the roof's points and edges, which the caller
// reads afterwards.
#include <memory>
#include <string>
#include <vector>

#include "geometry/skeleton/roof_edge.h"
#include "geometry/values/point3d.h"
#include "ui/common/property_item_tree.h"
#include "ui/common/property_list_ctrl.h"

namespace logic_model {
class RoofShape;
}

namespace gui {

class RoofShapeDlg {
public:
    static const char* const kTitle;      // "Форма крыши"
    static const char* const kBadValues;  // "Недопустимые значения параметров"
    // "Вдоль минимального ребра", "Вдоль максимального ребра".
    static const std::vector<std::string>& orientationTexts();

    RoofShapeDlg();
    ~RoofShapeDlg();
    RoofShapeDlg(const RoofShapeDlg&) = delete;
    RoofShapeDlg& operator=(const RoofShapeDlg&) = delete;

    // The contour's four corners (plan x and y in the first and third coordinates).
    void setBaseOutline(std::vector<math::geometry3D::Point> corners) { outline_ = std::move(corners); }

    // A fresh catalogue, the first shape, the ridge along the longest edge.
    void initDialog();
    std::vector<std::string> shapeNames() const;
    int shape() const { return shape_; }
    void selectShape(int entry);
    int orientation() const { return alongLongest ? 1 : 0; }
    void selectOrientation(int entry) { alongLongest = entry != 0; }
    bool alongLongest = true;

    // "По горизонтали:" and "По вертикали:": the contour's sizes, whole.
    const std::string& horizontalText() const { return horizontal_; }
    const std::string& verticalText() const { return vertical_; }
    const std::string& picturePath() const { return picture_; }
    PropertyListCtrl& list() { return list_; }
    // After the list's selection moved: the picture of the selected row.
    void onRowSelected();

    // OK: the shape builds the roof; on failure the message, the values kept
    // and the dialog open (false).
    bool confirm();
    std::vector<math::geometry3D::Point> points;
    std::vector<logic_model::RoofEdge> edges;

private:
    void fillRows();

    std::vector<math::geometry3D::Point> outline_;
    std::vector<std::shared_ptr<logic_model::RoofShape>> catalogue_;
    int shape_ = 0;
    std::string horizontal_;
    std::string vertical_;
    std::string picture_;
    PropertyItemTree tree_;
    PropertyListCtrl list_;
};

}  // namespace gui
