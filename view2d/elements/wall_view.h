#pragma once
// The plan of one log wall cut through a range of its courses: the wall's
// outline, a band for every continuous run of logs in the shown courses, a
// cross line at every log end inside a run (solid where the end is seen from
// above, dotted where a log of a higher shown course covers it) and the
// wall's axis. The plan views of its openings are its children, drawn in the
// wall's plan frame.
#include <vector>

#include "geometry/values/affine2d.h"
#include "geometry/values/rect.h"
#include "view2d/framework/composite_view.h"

namespace logic_model {
class Wall;
}

namespace View2D {

class WallView : public model_editor::CompositeView {
public:
    // A run of logs along the wall: [start, end] from the wall's start, with
    // the log ends strictly inside it, ascending.
    struct Span {
        double start = 0.0;
        double end = 0.0;
        std::vector<double> visibleEnds;
        std::vector<double> hiddenEnds;

        // Takes s, a run of lower courses, into this newer one (exact comparisons).
        void merge(const Span& s);
        // The same, taking over s's storage, with the hidden ends left in no
        // particular order (the visible ones stay ascending) until sortEnds:
        // a long wall of short logs merges hundreds of times into one run.
        void absorb(Span&& s);
        void sortEnds();
    };
    using EndLine = model_editor::Segment;

    WallView() = default;
    // Courses firstCourse .. firstCourse + courseCount.
    WallView(logic_model::Wall* wall, int firstCourse, int courseCount);

    void getPrimitives(PrimitiveList& out) const override;
    // The cached picture itself, in the state's colour, then its children's.
    void render() override;
    void getReportPrimitives(PrimitiveList& out) const override;
    void rebuildPrimitives() override;
    bool hitTest(const math::geometry2D::Point& p) const override { return outline.contains(p); }
    // The union of the bands; the all-zero box without any.
    math::Extent getExtent() const override;
    void updateGeometry() override;
    bool hitTestRect(const math::Extent& e) const override;
    bool hasAxisSegment() const override { return true; }
    model_editor::Segment getAxisSegment() const override { return {axisStart, axisEnd}; }
    math::geometry2D::Affine getLocalTransform() const override { return localFrame; }
    int getKind() const override { return model_editor::kWallKind; }
    const void* getModelElement() const override { return wall; }
    void refreshTree() override {}

    logic_model::Wall* getWall() const { return wall; }
    const std::vector<Span>& getSpans() const { return spans; }
    const std::vector<Rect>& getCourseBands() const { return courseBands; }
    const std::vector<EndLine>& getVisibleEndLines() const { return visibleEndLines; }
    const std::vector<EndLine>& getHiddenEndLines() const { return hiddenEndLines; }
    const Rect& getOutline() const { return outline; }

    // The course fill of plans (single-precision values widened).
    static Color courseFill();

private:
    void collectSpans();
    Color stateColor() const;
    void appendPicture(PrimitiveList& out, const Color& color, bool report) const;

    std::vector<Span> spans;
    int firstCourse = 0;
    int courseCount = 0;
    Rect outline;
    std::vector<Rect> courseBands;
    std::vector<EndLine> visibleEndLines;
    std::vector<EndLine> hiddenEndLines;
    math::geometry2D::Affine localFrame;
    logic_model::Wall* wall = nullptr;
    math::geometry2D::Point axisStart;
    math::geometry2D::Point axisEnd;
};

}  // namespace View2D
