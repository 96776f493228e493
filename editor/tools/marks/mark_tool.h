#pragma once
// Places the part labels of the selected elements of one kind: columns
// (view kind 9), trusses (14), valley beams (19) or ridge beams (20). For
// beams and trusses the user clicks inside a band where a straight guide line
// crosses every selected element, then drags the labels away from the
// crossings; column labels are dragged straight from the columns. The second
// click pins every label at its point plus the drag; every way out returns the
// editor to the select-rectangle tool with nothing selected.
#include <string>
#include <utility>
#include <vector>

#include "editor/tools/line_tool.h"
#include "geometry/values/align_rect.h"

namespace model_editor {

class MarkTool : public LineTool {
public:
    // Which guide bands exist.
    enum BandMode : int { kNoBand = -1, kHorizontalBand = 0, kVerticalBand = 1, kBothBands = 2 };

    // Reads the editor's selected views of the kind, in order.
    MarkTool(int kind, ModelEditor& editor);
    std::string prompt() const override;

    boost::shared_ptr<View> createView() override;
    void onMouseMove(double x, double y, int flags) override;
    void onLButtonDown(double x, double y, int flags) override;
    // Select-rectangle tool, nothing selected, the editor rebuilt.
    void cancel() override;
    // Pins the labels; nothing when the selection is no longer the one the
    // tool was made from (the elements deleted or picked again meanwhile).
    void apply() override;

    bool isInVerticalBand() const { return inVerticalBand_; }
    bool isInHorizontalBand() const { return inHorizontalBand_; }
    const std::vector<math::geometry2D::Point>& getMarkPoints() const { return markPoints_; }
    const std::vector<std::string>& getLabels() const { return labels_; }
    const math::AlignRect& getVerticalBand() const { return verticalBand_; }
    const math::AlignRect& getHorizontalBand() const { return horizontalBand_; }
    const math::AlignRect& getOverallRect() const { return overall_; }
    int getBandMode() const { return bandMode_; }
    int getKind() const { return kind_; }

private:
    void collectElements();
    void computeBands();
    void updateBandFlags(const math::geometry2D::Point& p);
    void computeMarkPoints(const math::geometry2D::Point& p);
    // The model elements of the editor's selected views of the kind, in order.
    std::vector<const void*> selectedElements() const;

    std::vector<math::geometry2D::Point> markPoints_;
    std::vector<std::string> labels_;
    std::vector<std::pair<math::geometry2D::Point, math::geometry2D::Point>> segments_;
    int bandMode_ = kNoBand;
    bool inVerticalBand_ = false;
    bool inHorizontalBand_ = false;
    math::AlignRect overall_;
    math::AlignRect verticalBand_;
    math::AlignRect horizontalBand_;
    int kind_;
    // What the labels belong to, in the order collected.
    std::vector<const void*> elements_;
};

// The shared part of ranges [lo, hi]: false when they share no stretch of
// nonzero width (touching ends do not count).
bool narrowInterval(double& lo, double& hi, double otherLo, double otherHi);

}  // namespace model_editor
