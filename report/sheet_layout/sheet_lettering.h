#pragma once
// Lettering on a drawing sheet is set in paper millimetres, as a workshop
// reads it: every figure, mark, name and axis bubble prints in a 3.5 mm font
// (2.5 mm capitals) at whatever scale its drawing takes, and nothing in less
// than a 2.3 mm font. A drawing's texts are sized in its own units, so their
// size in those units follows the print scale (sheet units per model
// millimetre); the annotations' bubbles, ticks, leaders and tier steps grow
// with their texts.
#include "model/core/sheet_params.h"
#include "view2d/framework/label_2d.h"

namespace logic_model {
namespace report {

struct SheetLettering {
    // Font sizes in sheet units (0.01 mm). The least a text is set in is
    // 2.4 mm, the title block's smallest: a page prints its fonts in steps
    // of 0.06 mm, and 2.3 mm itself would round below.
    static constexpr double kNormFont = 350.0;
    static constexpr double kLeastFont = 240.0;
    // The capitals of the norm font: the page font's stand 0.72 of its size.
    static constexpr double kNormCapitals = 0.72 * kNormFont;
    // The font a label prints per unit of its style's height: the page files
    // set 0.6 of the height in tenths of a millimetre.
    static constexpr double kFontPerStyleHeight = 6.0;
    // The style height the annotation views give their texts.
    static constexpr double kAnnotationStyleHeight = 16.0;

    // The scale a label of that style height takes in its drawing's units to
    // print the font at the print scale.
    static double labelScale(double styleHeight, double printScale, double font = kNormFont);
    // The scale the annotation views of one family draw at: their texts at
    // the norm times the user's factor for the family, never below the least
    // font, their sheet picture grown with them.
    static double annotationScale(double printScale, double userFactor);
    // The same for a text label of its own style height.
    static double textLabelScale(double styleHeight, double printScale, double userFactor);
    // The label set to print at the norm at the print scale.
    static void letter(View2D::Label2D& label, double printScale);
};

// The scales of the four annotation families of a drawing at a print scale.
struct AnnotationScales {
    double dimensions = 1.0;
    double labelFactor = 1.0;  // the user's, applied with each label's own height
    double verticalScales = 1.0;
    double axisMarks = 1.0;
    double printScale = 1.0;

    static AnnotationScales at(double printScale, const TextScales& user);
    double textLabel(double styleHeight) const;
};

}  // namespace report
}  // namespace logic_model
