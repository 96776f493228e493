#pragma once
// Draws report pages on a PDF canvas, from the same primitives the screen and
// the printer use. Page units are 0.1 mm with y up: the canvas scales user
// space so that a page has its true size in points.
#include <string>
#include <vector>

#include "geometry/values/affine2d.h"
#include "report/output/pdf_canvas.h"
#include "report/pages/report_sheet.h"
#include "view2d/framework/base_object_2d.h"
#include "view2d/framework/label_2d.h"
#include "view2d/framework/pixel_buffer.h"

namespace report_output {

class PdfDoc {
public:
    // Points per page unit (0.1 mm).
    static constexpr double kPointsPerUnit = 72.0 / 254.0;

    explicit PdfDoc(PdfCanvas& canvas) : canvas(canvas) {}

    // One page: the sheet drawn with its number in the document.
    void addSheetPage(const logic_model::report::ReportSheet& sheet, const logic_model::report::SheetNumber& number);
    void drawPrimitive(const View2D::BaseObject2D& primitive);

    int getPageWidth() const { return pageWidth; }
    int getPageHeight() const { return pageHeight; }

    // Crops a picture (runCount runs of runLength pixels, blue-green-red
    // bytes first, bottom run first) to its drawn pixels, those not white,
    // and turns it into red-green-blue rows, top row first. The cropped sizes
    // come back through the two counts; no drawn pixel gives nothing.
    static std::vector<unsigned char> imageToRgb(int& runLength, int& runCount, int bytesPerPixel,
                                                 const unsigned char* data);
    // The label's text cut at every CR LF.
    static std::vector<std::string> splitLines(const View2D::Label2D& label);

private:
    void setDash(int stipple);
    void setWidth(double width);
    void drawPath(const std::vector<math::geometry2D::Point>& points, bool closed);
    void drawText(const View2D::Label2D& label);
    void drawPicture(const PixelBuffer& pixels);

    PdfCanvas& canvas;
    math::geometry2D::Affine placement;
    int pageWidth = 0;
    int pageHeight = 0;
};

}  // namespace report_output
