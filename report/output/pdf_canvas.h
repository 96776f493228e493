#pragma once
// The drawing calls the PDF writer makes, one for one the PDF library's page
// operators. The library's canvas writes a document; tests record the calls.
#include <string>
#include <vector>

#include "view2d/framework/text/page_fonts.h"

namespace report_output {

class PdfCanvas {
public:
    virtual ~PdfCanvas() = default;

    // A new page of the size in points; user space then scaled by the factor.
    virtual void addPage(double widthPoints, double heightPoints, double userUnit) = 0;
    // An empty pattern draws solid.
    virtual void setDash(const std::vector<unsigned short>& pattern, unsigned phase) = 0;
    virtual void setLineWidth(double width) = 0;
    virtual void moveTo(double x, double y) = 0;
    virtual void lineTo(double x, double y) = 0;
    virtual void stroke() = 0;
    // The face of those fonts (a style's: its weight and slant).
    virtual void setFontAndSize(const Text::PageFonts& fonts, Text::PageFace face, double size) = 0;
    virtual void beginText() = 0;
    virtual void setTextLeading(double leading) = 0;
    virtual void setTextMatrix(double a, double b, double c, double d, double x, double y) = 0;
    // Texts in UTF-8, of characters the face set last has glyphs for.
    virtual void showText(const std::string& text) = 0;
    virtual void showTextNextLine(const std::string& text) = 0;
    virtual void endText() = 0;
    // width x height pixels, 3 bytes each (red, green, blue), top row first.
    virtual void drawImage(const std::vector<unsigned char>& rgb, int width, int height, double x, double y,
                           double w, double h) = 0;
};

}  // namespace report_output
