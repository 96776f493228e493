/*
 * Works out the size of a report's sheet and compares sheet settings. The size comes in two steps:
 * the portrait size is taken from the custom fields or the format table, then the orientation
 * decides which side is the width. Nothing is cached, so a change of format or orientation shows
 * in the next call.
 */
#include "model/core/sheet_params.h"

#include <tuple>

namespace logic_model {
namespace report {

namespace {
// Portrait paper sizes in 0.01 mm, ГОСТ 2.301: A4 first, each next one the
// double of the one before.
struct PortraitSize {
    double width, height;
};
constexpr PortraitSize kFormats[] = {{21000.0, 29700.0}, {29700.0, 42000.0}, {42000.0, 59400.0},
                                     {59400.0, 84100.0}, {84100.0, 118900.0}};
constexpr int kFormatCount = static_cast<int>(sizeof kFormats / sizeof kFormats[0]);

// Custom (-1) would also land on A4 here, so the callers test for it first.
const PortraitSize& standardSize(int format) { return kFormats[format >= 0 && format < kFormatCount ? format : 0]; }
}  // namespace

bool TextScales::operator==(const TextScales& other) const {
    // The factors are compared exactly, with no tolerance.
    return std::tie(dimensions, labels, verticalScales, axisMarks) ==
           std::tie(other.dimensions, other.labels, other.verticalScales, other.axisMarks);
}

void SheetParams::setMargins(double left, double top, double right, double bottom) {
    marginLeft_ = left;
    marginTop_ = top;
    marginRight_ = right;
    marginBottom_ = bottom;
}

double SheetParams::portraitWidth() const {
    return paperFormat_ == Custom ? customWidth_ : standardSize(paperFormat_).width;
}

double SheetParams::portraitHeight() const {
    return paperFormat_ == Custom ? customHeight_ : standardSize(paperFormat_).height;
}

// A4 in landscape gives 29700 wide and 21000 high; any orientation code other than Landscape
// counts as portrait.
double SheetParams::getPaperWidth() const {
    return orientation_ == Landscape ? portraitHeight() : portraitWidth();
}

double SheetParams::getPaperHeight() const {
    return orientation_ == Landscape ? portraitWidth() : portraitHeight();
}

// Custom sizes count even when a standard format is chosen, so two sheets of equal paper size can
// still differ. A new field must be added to both ties.
bool SheetParams::operator==(const SheetParams& o) const {
    return std::tie(applyToAllReports_, paperFormat_, customHeight_, customWidth_, orientation_,
                    marginLeft_, marginTop_, marginRight_, marginBottom_, horizontalAlignment_,
                    verticalAlignment_, textScales_) ==
           std::tie(o.applyToAllReports_, o.paperFormat_, o.customHeight_, o.customWidth_,
                    o.orientation_, o.marginLeft_, o.marginTop_, o.marginRight_, o.marginBottom_,
                    o.horizontalAlignment_, o.verticalAlignment_, o.textScales_);
}

}  // namespace report
}  // namespace logic_model
