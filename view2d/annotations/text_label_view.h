#pragma once
// A text label as one text, picked by the rectangle its text covers. Mode 0
// draws at the label's window point (editors), mode 1 at its model point
// (reports); the scale multiplies the text height.
#include "geometry/values/align_rect.h"
#include "view2d/annotations/text_label.h"
#include "view2d/framework/view.h"

namespace View2D {

class TextLabelView : public model_editor::View {
public:
    enum Mode : int { kWindowMode = 0, kSheetMode = 1 };

    // The label outlives the view.
    TextLabelView(Service::TextLabel* label, int mode, double scale);

    void getPrimitives(PrimitiveList& out) const override;
    // p in the units the mode draws in; the label's angle is not taken into
    // account: a turned label is picked by its unturned rectangle.
    bool hitTest(const math::geometry2D::Point& p) const override;
    bool hitTestRect(const math::Extent& e) const override;
    math::Extent getExtent() const override;
    // Measures the text in the units the mode draws in.
    void updateGeometry() override;
    int getKind() const override { return model_editor::kTextLabelKind; }
    const void* getModelElement() const override { return label_; }
    Service::TextLabel* getLabel() const { return label_; }

    // The text's rectangle around the anchor, by the alignments.
    const math::AlignRect& getTextRect() const { return rect_; }

private:
    // Where the text is drawn, in the mode's units.
    math::geometry2D::Point anchor() const;
    TextStyle drawnStyle() const;

    Service::TextLabel* label_;
    math::AlignRect rect_;
    int mode_;
    double scale_;
};

}  // namespace View2D
