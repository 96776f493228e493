/*
 * Turns font sizes in sheet units into label scales at a print scale. The other functions build on
 * labelScale, and AnnotationScales::at gathers the results per annotation family, keeping the raw
 * label factor because each label has its own style height.
 */
#include "report/sheet_layout/sheet_lettering.h"

#include <algorithm>
#include <cmath>

namespace logic_model {
namespace report {
namespace {

// A print scale without size (an empty drawing's) letters as 1:100 does.
double usable(double printScale) { return printScale > 0.0 && std::isfinite(printScale) ? printScale : 1.0; }

}  // namespace

double SheetLettering::labelScale(double styleHeight, double printScale, double font)
{
    if (!(styleHeight > 0.0))
        return 1.0;
    // Inverts printed font = 6 × style height × label scale × print scale: height 16 at print
    // scale 1 gives 350 / 96, about 3.65.
    return font / (kFontPerStyleHeight * styleHeight * usable(printScale));
}

double SheetLettering::annotationScale(double printScale, double userFactor)
{
    return textLabelScale(kAnnotationStyleHeight, printScale, userFactor);
}

double SheetLettering::textLabelScale(double styleHeight, double printScale, double userFactor)
{
    const double factor = userFactor > 0.0 && std::isfinite(userFactor) ? userFactor : 1.0;
    // The floor is the least font at the same height and print scale, so user factors below 240 /
    // 350, about 0.69, change nothing further.
    return std::max(labelScale(styleHeight, printScale) * factor, labelScale(styleHeight, printScale, kLeastFont));
}

void SheetLettering::letter(View2D::Label2D& label, double printScale)
{
    label.setScale(1.0);
    // The height is read after the reset to 1, so no earlier scale enters the new one.
    label.setScale(labelScale(label.getTextStyle().height, printScale));
}

AnnotationScales AnnotationScales::at(double printScale, const TextScales& user)
{
    AnnotationScales s;
    s.printScale = printScale;
    s.dimensions = SheetLettering::annotationScale(printScale, user.dimensions);
    s.labelFactor = user.labels;
    s.verticalScales = SheetLettering::annotationScale(printScale, user.verticalScales);
    s.axisMarks = SheetLettering::annotationScale(printScale, user.axisMarks);
    return s;
}

double AnnotationScales::textLabel(double styleHeight) const
{
    return SheetLettering::textLabelScale(styleHeight, printScale, labelFactor);
}

}  // namespace report
}  // namespace logic_model
