#pragma once
// One log of a wall course in the wall's elevation: its outline with the
// notches of the crossing walls and the shapes of its ends, filled in a
// translucent wood colour (translucent red when it is longer than the
// project allows), the contours of slab, dovetail and round-log notches, the
// lines at rectangular-notch and dovetail ends, marks of angled notches on
// the far face, the dowel holes and the flat cuts. A child of the course's
// row view; its primitives are in the course frame.
#include <vector>

#include "geometry/values/affine2d.h"
#include "geometry/values/rect.h"
#include "view2d/elements/log_outline.h"
#include "view2d/framework/composite_view.h"

namespace logic_model {
class Beam;
}

namespace View2D {

class ChildBeamView : public model_editor::CompositeView {
public:
    using NotchContour = View2D::NotchContour;

    // Only for the dimensioned log drawing: no log, nothing computed.
    ChildBeamView() = default;
    explicit ChildBeamView(logic_model::Beam* beam);

    void getPrimitives(PrimitiveList& out) const override;
    void getReportPrimitives(PrimitiveList& out) const override;
    void rebuildPrimitives() override;
    bool hitTest(const math::geometry2D::Point& p) const override;
    // The log's rectangle in its own frame.
    math::Extent getExtent() const override;
    void updateGeometry() override;
    bool hitTestRect(const math::Extent& e) const override;
    math::geometry2D::Affine getLocalTransform() const override { return localFrame; }
    int getKind() const override { return model_editor::kBeamKind; }
    const void* getModelElement() const override { return beam; }
    void refreshTree() override {}

    logic_model::Beam* getBeam() const { return beam; }
    const std::vector<math::geometry2D::Point>& getOutline() const { return outline; }
    const std::vector<NotchContour>& getNotchContours() const { return notchContours; }
    bool isTooLong() const { return tooLong; }
    bool isOutlineSelfIntersecting() const { return outlineSelfIntersecting; }

    static Color woodColor() { return Color(0.62, 0.48, 0.13, 1.0); }
    static Color woodFill();
    static Color tooLongFill();

protected:
    // The wood colour by the view's state.
    Color stateColor() const;
    // Whether the body's fill is prepared; drawings that are only ever
    // printed unfilled skip its triangulation.
    virtual bool fillsBody() const { return true; }

    std::vector<math::geometry2D::Point> outline;
    std::vector<NotchContour> notchContours;
    math::geometry2D::Point startCutLine[2];
    math::geometry2D::Point finishCutLine[2];
    math::geometry2D::Point startFlatCutEnds[2];
    math::geometry2D::Point finishFlatCutEnds[2];
    Rect logRect;
    math::geometry2D::Affine localFrame;
    logic_model::Beam* beam = nullptr;
    bool tooLong = false;
    bool outlineSelfIntersecting = false;

private:
    void rebuildSegments();
    void appendAngledNotchMarks(PrimitiveList& out, const Color& color) const;
    void appendDowels(PrimitiveList& out, const Color& color) const;
    void appendFlatCuts(PrimitiveList& out, const Color& color) const;
};

}  // namespace View2D
