#include <gtest/gtest.h>

#include "view2d/framework/text/label_metrics.h"
#include "report/sheet_layout/sheet_lettering.h"
#include "report/sheet_layout/standard_scales.h"

namespace {

using namespace logic_model::report;

// The font a label prints in on its sheet, mm: placed at the print scale as
// a drawing is.
double printedFontMm(View2D::Label2D label, double printScale)
{
    label.transform(math::geometry2D::scaling(printScale, printScale));
    // Page units are tenths of a millimetre.
    return Text::measureLabel(label).size / 10.0;
}

TEST(SheetLettering, ADrawingsLabelPrintsAtTheNormAtEveryScaleOfTheRow)
{
    for (const int styleHeight : {16, 20, 28}) {
        View2D::Label2D label;
        label.setText("1.1-3");
        TextStyle style;
        style.height = styleHeight;
        label.setTextStyle(style);
        for (const double scale : standardScales()) {
            SheetLettering::letter(label, scale);
            EXPECT_NEAR(printedFontMm(label, scale), 3.5, 0.05) << styleHeight << " at " << ratioText(scale);
        }
    }
}

TEST(SheetLettering, TheUsersFactorNeverTakesATextBelowTheLeastFont)
{
    // At 1:50 an annotation's text (style height 16) prints 3.5 mm at the
    // norm, 5.25 mm at 150 %, and 2.4 mm at any factor below 69 %.
    const double scale = 2.0;
    const std::pair<double, double> cases[] = {{1.0, 3.5}, {1.5, 5.25}, {0.5, 2.4}, {0.0, 3.5}, {-1.0, 3.5}};
    for (const auto& [factor, font] : cases) {
        View2D::Label2D label;
        label.setText("2550");
        label.setScale(SheetLettering::annotationScale(scale, factor));
        EXPECT_NEAR(printedFontMm(label, scale), font, 0.05) << factor;
    }
    TextScales user;
    user.labels = 0.4;
    EXPECT_NEAR(AnnotationScales::at(scale, user).textLabel(20) * 20 * 6 * scale, SheetLettering::kLeastFont, 1e-9);
}

}  // namespace
