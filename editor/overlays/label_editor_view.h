#pragma once
// The caption box in the top-left corner of an editor: the editor's name on a
// white box with a black frame. Its geometry follows the window height and
// the name at each rebuild.
#include <array>
#include <string>

#include "geometry/values/point2d.h"
#include "geometry/values/vector3d.h"
#include "view2d/framework/view.h"

namespace View2D {

class LabelEditorView : public model_editor::View {
public:
    // The key is the canvas's caption key and outlives the view.
    explicit LabelEditorView(const math::geometry3D::Vector* captionKey);

    void getPrimitives(PrimitiveList& out) const override;
    // A zero-size box at the caption key.
    math::Extent getExtent() const override;
    // Takes the attached editor's name and window height; detached, keeps
    // what it had.
    void updateGeometry() override;
    const void* getModelElement() const override { return key_; }

    const std::string& getText() const { return text_; }
    const math::geometry2D::Point& getTextPosition() const { return textPosition_; }
    const std::array<math::geometry2D::Point, 4>& getBoxCorners() const { return corners_; }

private:
    const math::geometry3D::Vector* key_;
    std::string text_;
    math::Extent textExtent_;
    double windowHeight_ = 0.0;
    math::geometry2D::Point textPosition_;
    std::array<math::geometry2D::Point, 4> corners_;
};

}  // namespace View2D
