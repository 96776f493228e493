#pragma once
// How large texts are set on paper. A workshop reads its sheets by ГОСТ
// 2.304, whose sizes name the height of a capital: the usual 2.5 mm capitals
// are a 3.5 mm font (Liberation Sans's capitals are 0.716 of its size), and
// nothing legible is set under a 2.3 mm font. A label of style height h
// prints at a font of 0.06 h mm where a drawing unit is a sheet's hundredth
// of a millimetre (label_metrics.h).
namespace Text {

// The height of a capital (and a figure) of the page font, in font sizes.
inline constexpr double kCapitalsPerFont = 0.716;

// Millimetres of font per unit of style height on a sheet.
inline constexpr double kFontMillimetresPerSheetHeight = 0.06;

// The least style height at which a text prints at a font of at least that
// many millimetres on a sheet.
constexpr int sheetTextHeight(double fontMillimetres)
{
    // The slack keeps a whole quotient (2.4 mm: 40) from going a unit up.
    const double units = fontMillimetres / kFontMillimetresPerSheetHeight - 1e-9;
    const int whole = static_cast<int>(units);
    return whole < units ? whole + 1 : whole;
}

// The usual lettering: 2.5 mm capitals, a 3.5 mm font.
inline constexpr double kNormFontMillimetres = 3.5;
// The least a sheet prints.
inline constexpr double kLeastFontMillimetres = 2.3;
inline constexpr int kNormSheetTextHeight = sheetTextHeight(kNormFontMillimetres);

// Drawing units of font size per unit of style height: a label of style
// height h prints at a font of 0.6 h page units, 6 h drawing units.
inline constexpr double kDrawingUnitsPerStyleHeight = 6.0;

// The lines of a text of several lines step 1.25 of the font size from
// baseline to baseline, ГОСТ 2.304's spacing (1.7 of a capital's height): the
// descenders of one line stay clear of the capitals of the next.
inline constexpr double kLineStep = 1.25;
// Where an alignment puts the top of a line of text: this far above its
// baseline, in font sizes.
inline constexpr double kAlignedLineHeight = 0.8;
inline constexpr int kLeastSheetTextHeight = sheetTextHeight(kLeastFontMillimetres);

}  // namespace Text
