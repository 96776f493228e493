#include "model/core/sheet_params.h"

#include <tuple>

namespace logic_model {
namespace report {

namespace {
// Portrait paper sizes in 0.01 mm.
constexpr double kA4Width = 21000.0;
constexpr double kA4Height = 29700.0;
constexpr double kA3Width = 29700.0;
constexpr double kA3Height = 42000.0;
}  // namespace

bool TextScales::operator==(const TextScales& other) const {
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
    switch (paperFormat_) {
        case Custom: return customWidth_;
        case A3: return kA3Width;
        default: return kA4Width;
    }
}

double SheetParams::portraitHeight() const {
    switch (paperFormat_) {
        case Custom: return customHeight_;
        case A3: return kA3Height;
        default: return kA4Height;
    }
}

double SheetParams::getPaperWidth() const {
    return orientation_ == Landscape ? portraitHeight() : portraitWidth();
}

double SheetParams::getPaperHeight() const {
    return orientation_ == Landscape ? portraitWidth() : portraitHeight();
}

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
