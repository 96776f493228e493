/*
 * Measures, places and draws single table cells. A cell's size is its content's extent plus the
 * paddings, and the paddings go through inset(), so border and text influence sizing and placement
 * alike. A drawing cell changes its drawing when the text is wrapped or the scale is set, but its
 * width and height stay as they were until computeSize() runs or the table sets them. Contents and
 * borders come out in the cell's own coordinates; the row moves them into place.
 */
#include "report/tables/table_cell.h"

#include <algorithm>

#include <boost/make_shared.hpp>

#include "geometry/values/numeric.h"
#include "report/output/line_widths.h"
#include "view2d/framework/polygon_2d.h"
#include "view2d/framework/text/label_metrics.h"

namespace logic_model {
namespace report {
namespace {

// A content thinner than this has no size to scale by.
constexpr double kNoSize = 0.00001;
// Sheet units per page unit of a printed line's width (report_output).
constexpr double kSheetUnitsPerPageUnit = 10.0;
// What a text keeps from the ink of its cell's border besides (0.05 mm).
constexpr double kClearOfTheBorder = 5.0;

}  // namespace

// Makes a new polygon on each call, so the caller may move it without touching the cell.
void TableCell::collectBorder(View2D::PrimitiveList& out) const
{
    if (!hasBorder())
        return;
    auto outline =
        boost::make_shared<View2D::Polygon2D>(View2D::Color(red, green, blue, alpha), false, lineWidth, linePattern);
    outline->addPoint({0.0, 0.0});
    outline->addPoint({0.0, height});
    outline->addPoint({width, height});
    outline->addPoint({width, 0.0});
    out.push_back(outline);
}

void TableCell::collectPrimitives(View2D::PrimitiveList& out) const
{
    collectBorder(out);
    collectContents(out);
}

void TableCell::fitContent(bool fitHeight, bool fitWidth)
{
    const math::Extent content = getContentExtent();
    // Dividing by an almost zero size would blow the scale up, so such content keeps its scale.
    if (!math::isZero(content.height(), kNoSize) && !math::isZero(content.width(), kNoSize)) {
        const math::Extent inner = getInnerRect();
        const double heightRatio = inner.height() / content.height();
        if (fitWidth) {
            setScale(scale * inner.width() / content.width());
            if (fitHeight && heightRatio < 1.0)
                setScale(scale * heightRatio);
        } else if (fitHeight) {
            setScale(scale * heightRatio);
        }
    }
    // A side that was fitted keeps its size; the other follows the scaled content.
    computeSize(fitHeight, fitWidth);
}

double TableCell::inset(double padding) const
{
    if (!hasBorder())
        return padding;
    // Half of the border's printed width lies inside the cell.
    const double inkInside = kSheetUnitsPerPageUnit * report_output::printedLineWidth(lineWidth) / 2.0;
    // If the border prints 0.6 wide, 3 units of ink lie inside and the least padding is 3 + 5 = 8:
    // with text in the cell a padding of 4 becomes 8, while 10 stays.
    const double least = inkInside + kClearOfTheBorder;
    return padding >= least || !holdsText() ? padding : least;
}

void TableCell::computeSize(bool keepHeight, bool keepWidth)
{
    const math::Extent content = getContentExtent();
    if (!keepHeight)
        height = content.height() + getPaddingTop() + getPaddingBottom();
    if (!keepWidth)
        width = content.width() + getPaddingLeft() + getPaddingRight();
}

math::Extent TableCell::getInnerRect() const
{
    return math::Extent(getPaddingLeft(), getPaddingBottom(), width - getPaddingRight(), height - getPaddingTop(), 0.0,
                        0.0);
}

math::geometry2D::Affine TableCell::getContentTransform() const
{
    const math::Extent content = getContentExtent();
    const double left = getPaddingLeft(), bottom = getPaddingBottom();
    const double innerWidth = width - getPaddingRight() - left;
    const double innerHeight = height - getPaddingTop() - bottom;
    double dx = 0.0, dy = 0.0;
    // With an inner width of 100 and content 60 wide, right alignment shifts by 40 and centring by
    // 20. Wider content gives negative shifts, so centred content sticks out equally on both
    // sides.
    if (horizontalAlignment == 1)
        dx = innerWidth - content.width();
    else if (horizontalAlignment == 2)
        dx = (innerWidth - content.width()) / 2.0;
    if (verticalAlignment == 0)
        dy = innerHeight - content.height();
    else if (verticalAlignment == 1)
        dy = (innerHeight - content.height()) / 2.0;
    // A cell made before its texts were measured as printed holds content
    // whose box does not start at the origin.
    return math::geometry2D::translation(left + dx - content.left, bottom + dy - content.bottom);
}

TableCellSnap::TableCellSnap(const DrawSnap& content) : drawing(content)
{
    moveToOrigin();
    setBorder(true);
}

void TableCellSnap::moveToOrigin()
{
    const math::Extent extent = getContentExtent();
    drawing.transform(math::geometry2D::translation(-extent.left, -extent.bottom));
}

math::Extent TableCellSnap::getContentExtent() const
{
    return drawing.isEmpty() ? math::Extent() : Text::printedExtent(drawing.getPrimitives());
}

// A label with an empty text does not count, so it does not raise the paddings.
bool TableCellSnap::holdsText() const
{
    const View2D::PrimitiveList& content = drawing.getPrimitives();
    return std::any_of(content.begin(), content.end(), [](const auto& primitive) {
        return primitive->getTypeId() == View2D::kLabel2D &&
               !static_cast<const View2D::Label2D&>(*primitive).getText().empty();
    });
}

bool TableCellSnap::holdsLoneText() const
{
    const View2D::PrimitiveList& content = drawing.getPrimitives();
    return content.size() == 1 && content.front()->getTypeId() == View2D::kLabel2D;
}

// Wraps a copy of the label at width 0, so that it breaks wherever it can, and leaves the drawing
// as it is.
double TableCellSnap::narrowestWidth() const
{
    double content = getContentExtent().width();
    if (holdsLoneText()) {
        View2D::Label2D label = static_cast<const View2D::Label2D&>(*drawing.getPrimitives().front());
        label.setText(Text::wrappedText(label, 0.0));
        math::Extent box;
        content = Text::printedBox(label, box) ? box.width() : 0.0;
    }
    return content + getPaddingLeft() + getPaddingRight();
}

bool TableCellSnap::wrapText(double width)
{
    if (!holdsLoneText())
        return false;
    const View2D::PrimitiveList& content = drawing.getPrimitives();
    View2D::Label2D label = static_cast<const View2D::Label2D&>(*content.front());
    const std::string text = Text::wrappedText(label, width);
    // Unchanged text returns false, which spares the caller a new measurement.
    if (text == label.getText())
        return false;
    label.setText(text);
    // label is a copy, so it outlives clear(). The new line breaks change the text's box, hence
    // the move back to the origin; the caller still has to call computeSize().
    drawing.clear();
    drawing.addPrimitive(label);
    moveToOrigin();
    return true;
}

void TableCellSnap::collectContents(View2D::PrimitiveList& out) const
{
    const math::geometry2D::Affine place = getContentTransform();
    View2D::PrimitiveList copies;
    drawing.appendPrimitivesTo(copies);
    for (const auto& primitive : copies) {
        primitive->transform(place);
        out.push_back(primitive);
    }
}

void TableCellSnap::setScale(double s)
{
    // The scale is absolute, so the old one is undone first: from 2 to 3 the drawing is scaled by
    // 0.5 and then by 3, 1.5 in all. An old scale of 0 cannot be undone, so that step is skipped.
    const double old = getScale();
    if (old != 0.0)
        drawing.transform(math::geometry2D::scaling(1.0 / old, 1.0 / old));
    drawing.transform(math::geometry2D::scaling(s, s));
    TableCell::setScale(s);
}

}  // namespace report
}  // namespace logic_model
