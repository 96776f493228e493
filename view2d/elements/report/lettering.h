#pragma once
// How large a report drawing's texts are, in the drawing's own units (a
// part's millimetres), and the room the drawing keeps about them, which grows
// with them. The drawings are laid out for texts of height 20: a 120 mm font
// on the part, 1.2 mm on a sheet at 1:100. A table that prints a drawing at
// another scale gives it the height that prints there in the usual letters,
// and every row, mark and gap of the drawing grows or shrinks alike.
#include <algorithm>
#include <cmath>

#include "view2d/framework/text/label_metrics.h"
#include "view2d/framework/text/paper_lettering.h"

namespace View2D {

class Lettering {
public:
    static constexpr int kDesignHeight = 20;

    Lettering() = default;
    // A height below 1 is taken as 1.
    explicit Lettering(int textHeight) : height_(std::max(textHeight, 1)) {}

    // The height at which the texts of a drawing printed at that many sheet
    // units (hundredths of a millimetre) per drawing unit print in the usual
    // 3.5 mm letters.
    static Lettering printedAt(double sheetUnitsPerUnit)
    {
        const double height = Text::kNormSheetTextHeight / sheetUnitsPerUnit;
        return Lettering(std::isfinite(height) && height < 1e6 ? static_cast<int>(std::ceil(height - 1e-9)) : 1);
    }

    int textHeight() const { return height_; }
    // A text the drawing sets at `designed` for the design lettering, at this
    // one.
    int height(int designed) const { return std::max(1, static_cast<int>(std::lround(designed * ratio()))); }
    // A distance the drawing keeps about its texts, designed for the design
    // lettering, at this one.
    double scaled(double designed) const { return designed * ratio(); }
    // The font size of the texts, in drawing units.
    double fontSize() const { return Text::fontSizeOfHeight(height_); }
    // The least room between a text and a line or another text: more than a
    // blank's width (0.278 of the size), so that two figures side by side
    // read as two.
    double gap() const { return kGap * fontSize(); }

private:
    static constexpr double kGap = 0.3;
    double ratio() const { return static_cast<double>(height_) / kDesignHeight; }

    int height_ = kDesignHeight;
};

}  // namespace View2D
