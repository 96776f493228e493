/*
 * Draws report sheets on a PdfCanvas. addSheetPage sets the placement and the page size, opens the
 * page and hands the sheet's primitives to drawPrimitive in their order. Shapes are cloned,
 * flipped to y up and scaled to page units as they are drawn; labels are flipped in drawText
 * instead, and pictures are fitted to the page wherever they stood on the sheet. The placement and
 * page size belong to the page added last, so a page must be added before primitives are drawn.
 */
#include "report/output/pdf_doc.h"

#include <algorithm>
#include <cmath>

#include "report/output/line_widths.h"
#include "view2d/framework/image_2d.h"
#include "view2d/framework/line_2d.h"
#include "view2d/framework/polygon_2d.h"
#include "view2d/framework/text/label_metrics.h"
#include "view2d/framework/text/page_fonts.h"

namespace report_output {
namespace {

// Sheet units (0.01 mm) per page unit (0.1 mm).
constexpr double kSheetToPage = 0.1;
// A picture is fitted into the page less this margin (50 mm) and centred.
constexpr int kPictureMargin = 500;

// Scales only; the point must already have been flipped by the placement.
math::geometry2D::Point onPage(const math::geometry2D::Point& p) { return {p.x * kSheetToPage, p.y * kSheetToPage}; }

}  // namespace

void PdfDoc::addSheetPage(const logic_model::report::ReportSheet& sheet,
                          const logic_model::report::SheetNumber& number)
{
    const logic_model::report::SheetParams& paper = sheet.getSheetParams();
    const double height = paper.getPaperHeight();
    // Sheet y runs down from the paper's top edge; page y runs up.
    placement = math::geometry2D::scaling(1.0, -1.0) * math::geometry2D::translation(0.0, -height);
    // A4 paper of 21000 x 29700 sheet units gives a page of 2100 x 2970 units. Whole units are
    // kept here because the text and picture positions are reckoned from them.
    pageWidth = static_cast<int>(std::lround(paper.getPaperWidth() * kSheetToPage));
    pageHeight = static_cast<int>(std::lround(height * kSheetToPage));
    // Sizes to a hundredth of a point, as PDF readers print them (A4 is
    // 595.28 x 841.89); the difference is a few micrometres.
    const auto points = [](int units) { return std::round(units * kPointsPerUnit * 100.0) / 100.0; };
    canvas.addPage(points(pageWidth), points(pageHeight), kPointsPerUnit);
    View2D::PrimitiveList primitives;
    sheet.collectPrimitives(primitives, number);
    for (const auto& primitive : primitives)
        drawPrimitive(*primitive);
}

void PdfDoc::drawPrimitive(const View2D::BaseObject2D& primitive)
{
    if (primitive.getTypeId() == View2D::kLabel2D) {
        // Texts are placed from the sheet position, not the placed clone.
        drawText(static_cast<const View2D::Label2D&>(primitive));
        return;
    }
    // The transform goes to a clone, since the sheet's own primitive is const and has to keep its
    // sheet position.
    const std::unique_ptr<View2D::BaseObject2D> placed = primitive.clone();
    placed->transform(placement);
    switch (placed->getTypeId()) {
    case View2D::kPolyline2D:
    case View2D::kArc2D:
    case View2D::kPolygon2D: {
        // Arcs and polygons are read through Polyline2D, so they must stay derived from it. Only
        // the polygon is closed.
        const auto& path = static_cast<const View2D::Polyline2D&>(*placed);
        setDash(path.getStipple());
        setWidth(path.getLineWidth());
        drawPath(path.getPoints(), placed->getTypeId() == View2D::kPolygon2D);
        break;
    }
    case View2D::kLine2D: {
        const auto& line = static_cast<const View2D::Line2D&>(*placed);
        setDash(line.getStipple());
        setWidth(line.getLineWidth());
        drawPath({line.getStart(), line.getEnd()}, false);
        // A single line puts the dash back to solid, the paths above do not: a shape with a
        // stipple unknown to setDash is drawn in whatever dash was set last.
        canvas.setDash({}, 0);
        break;
    }
    case View2D::kImage2D:
        drawPicture(static_cast<const View2D::Image2D&>(*placed).getPixels());
        break;
    // Primitives of other types are left out of the page.
    default:
        break;
    }
}

// The lengths alternate between drawn and blank, in page units: {8, 7, 2, 7} draws 0.8 mm, skips
// 0.7, draws 0.2 and skips 0.7. A lone length serves for both, and the phase says how far into the
// pattern the line begins.
void PdfDoc::setDash(int stipple)
{
    switch (stipple) {
    case 0xCCCC: canvas.setDash({3}, 1); break;
    case 0xF08F: canvas.setDash({8, 7, 2, 7}, 0); break;
    case 0xFF00: canvas.setDash({3, 7}, 2); break;
    case 0xFFFF: canvas.setDash({}, 0); break;
    default: break;  // the page keeps its dash
    }
}

void PdfDoc::setWidth(double width) { canvas.setLineWidth(printedLineWidth(width)); }

void PdfDoc::drawPath(const std::vector<math::geometry2D::Point>& points, bool closed)
{
    // front() below needs at least one point.
    if (points.empty())
        return;
    const math::geometry2D::Point first = onPage(points.front());
    canvas.moveTo(first.x, first.y);
    for (std::size_t i = 1; i < points.size(); ++i) {
        const math::geometry2D::Point p = onPage(points[i]);
        canvas.lineTo(p.x, p.y);
    }
    // The closing side is an ordinary segment back to the start, so a polygon need not repeat its
    // first point.
    if (closed)
        canvas.lineTo(first.x, first.y);
    canvas.stroke();
}

std::vector<std::string> PdfDoc::splitLines(const View2D::Label2D& label) { return Text::splitTextLines(label.getText()); }

void PdfDoc::drawText(const View2D::Label2D& label)
{
    if (label.getText().empty())
        return;
    const Text::LabelMetrics m = Text::measureLabel(label);
    const math::geometry2D::Point& at = label.getPosition();
    const Text::PageFonts& fonts = Text::PageFonts::forStyle(label.getTextStyle());
    // Tracks the face the canvas has now, across runs and lines alike, so that the font is set
    // again only when a run needs another one.
    Text::PageFace face = Text::PageFace::kMain;
    canvas.setFontAndSize(fonts, face, m.size);
    canvas.beginText();
    canvas.setTextLeading(m.leading);
    // The flip to y up is done here by hand: on A4 a label at sheet y 1000 lands at 2970 - 100 =
    // 2870, plus the offset from the metrics. The matrix also turns the text by the label's angle.
    canvas.setTextMatrix(m.cosA, m.sinA, -m.sinA, m.cosA, kSheetToPage * at.x + m.x,
                         pageHeight - kSheetToPage * at.y + m.y);
    for (std::size_t i = 0; i < m.lines.size(); ++i) {
        // A line starts with its first run; the runs after it go on from
        // where the one before ended.
        bool lineStarted = i == 0;
        for (const Text::FaceRun& run : fonts.runs(m.lines[i])) {
            if (run.face != face) {
                face = run.face;
                canvas.setFontAndSize(fonts, face, m.size);
            }
            // The text matrix has already placed the first line, so its first run is shown in
            // place. On a later line with two runs, the first moves down by the leading and the
            // second continues beside it.
            if (lineStarted)
                canvas.showText(run.text);
            else
                canvas.showTextNextLine(run.text);
            lineStarted = true;
        }
        // A line without runs still has to take up its height, or the lines after it would move
        // up.
        if (!lineStarted)
            canvas.showTextNextLine(std::string());
    }
    canvas.endText();
}

// Works in two passes: the first finds the box around the drawn pixels, the second copies that
// box. With drawn pixels at run 0, pixel 1 and run 2, pixel 2, the box is 2 wide and 3 high and
// gives 18 bytes. The two counts change only on success; an empty result leaves them as passed in.
std::vector<unsigned char> PdfDoc::imageToRgb(int& runLength, int& runCount, int bytesPerPixel,
                                              const unsigned char* data)
{
    // Three bytes are read from each pixel, so fewer cannot be handled; further bytes are skipped
    // over.
    if (!data || runLength <= 0 || runCount <= 0 || bytesPerPixel < 3)
        return {};
    // The offset is worked out in size_t because the product could overflow an int for a large
    // picture.
    const auto pixel = [&](int i, int j) {
        return data + (static_cast<std::size_t>(i) * static_cast<std::size_t>(runLength) + static_cast<std::size_t>(j)) *
                          static_cast<std::size_t>(bytesPerPixel);
    };
    // The bounds start inside out, so the first drawn pixel sets them all, and iMax still at -1
    // means the picture is wholly white.
    int iMin = runCount, iMax = -1, jMin = runLength, jMax = -1;
    for (int i = 0; i < runCount; ++i)
        for (int j = 0; j < runLength; ++j) {
            const unsigned char* p = pixel(i, j);
            if (p[0] != 0xFF || p[1] != 0xFF || p[2] != 0xFF) {
                iMin = std::min(iMin, i);
                iMax = std::max(iMax, i);
                jMin = std::min(jMin, j);
                jMax = std::max(jMax, j);
            }
        }
    if (iMax < 0)
        return {};
    const int f = jMax - jMin + 1;
    const int n = iMax - iMin + 1;
    std::vector<unsigned char> rgb;
    rgb.reserve(static_cast<std::size_t>(f) * static_cast<std::size_t>(n) * 3);
    // Going from the last run to the first puts the top row first.
    for (int i = iMax; i >= iMin; --i)
        for (int j = jMin; j <= jMax; ++j) {
            const unsigned char* p = pixel(i, j);
            rgb.push_back(p[2]);
            rgb.push_back(p[1]);
            rgb.push_back(p[0]);
        }
    runLength = f;
    runCount = n;
    return rgb;
}

void PdfDoc::drawPicture(const PixelBuffer& pixels)
{
    // The buffer's first size counts the rows, its second the pixels of a row.
    int perRow = pixels.getHeight();
    int rows = pixels.getWidth();
    // perRow and rows hold the cropped size from here on, and the scale below relies on that.
    const std::vector<unsigned char> rgb = imageToRgb(perRow, rows, pixels.getBytesPerPixel(), pixels.getPixels());
    if (rgb.empty())
        return;  // nothing drawn: the picture is left out
    // The smaller ratio keeps the proportions and fits both ways. On an A4 page the room is 1600 x
    // 2470 units: an 800 x 600 picture gets a scale of 2, is drawn at 1600 x 1200 and starts at
    // 250, 885.
    const double s = std::min(static_cast<double>(pageWidth - kPictureMargin) / perRow,
                              static_cast<double>(pageHeight - kPictureMargin) / rows);
    const double w = std::trunc(perRow * s);
    const double h = std::trunc(rows * s);
    canvas.drawImage(rgb, perRow, rows, (pageWidth - w) * 0.5, (pageHeight - h) * 0.5, w, h);
}

}  // namespace report_output
