#pragma once
// A cell of a report table. A plain cell is an invisible placeholder under a
// spanning neighbour; a drawing cell (TableCellSnap) carries a small drawing,
// a text or a part sketch. Table units: x right, y up, the cell's lower left
// corner at the origin.
#include <memory>

#include <boost/serialization/export.hpp>

#include "geometry/values/affine2d.h"
#include "geometry/values/extent.h"
#include "model/core/serialization_support.h"
#include "report/snaps/draw_snap.h"
#include "view2d/framework/base_object_2d.h"

namespace logic_model {
namespace report {

class TableCell {
public:
    enum CellKind { kPlaceholder = 0, kDrawing = 1 };

    TableCell() = default;
    TableCell(const TableCell&) = default;
    TableCell& operator=(const TableCell&) = default;
    virtual ~TableCell() = default;

    virtual math::Extent getContentExtent() const { return {}; }
    virtual void collectContents(View2D::PrimitiveList&) const {}
    // The outline of the cell when its border flag is set.
    virtual void collectBorder(View2D::PrimitiveList& out) const;
    virtual void collectPrimitives(View2D::PrimitiveList& out) const;
    // Scales the content into the inner rectangle (no builder calls it).
    virtual void fitContent(bool fitHeight, bool fitWidth);
    // The content's size plus the paddings, for the sides not kept.
    virtual void computeSize(bool keepHeight, bool keepWidth);
    virtual void setScale(double s) { scale = s; }
    virtual std::unique_ptr<TableCell> clone() const { return std::make_unique<TableCell>(*this); }
    virtual int getCellKind() const { return kPlaceholder; }

    void copyFields(const TableCell& other) { *this = other; }

    double getHeight() const { return height; }
    void setHeight(double value) { height = value; }
    int getRowSpan() const { return rowSpan; }
    void setRowSpan(int value) { rowSpan = value; }
    double getWidth() const { return width; }
    void setWidth(double value) { width = value; }
    int getColSpan() const { return colSpan; }
    void setColSpan(int value) { colSpan = value; }
    double getScale() const { return scale; }
    bool hasBorder() const { return border != 0; }
    void setBorder(bool value) { border = value ? 1 : 0; }
    double getLineWidth() const { return lineWidth; }
    void setLineWidth(double value) { lineWidth = value; }
    void setColor(double r, double g, double b, double a)
    {
        red = r;
        green = g;
        blue = b;
        alpha = a;
    }
    double getRed() const { return red; }
    double getGreen() const { return green; }
    double getBlue() const { return blue; }
    double getAlpha() const { return alpha; }
    int getLinePattern() const { return linePattern; }
    void setLinePattern(int value) { linePattern = value; }
    void setPaddings(double left, double top, double right, double bottom)
    {
        paddingLeft = left;
        paddingTop = top;
        paddingRight = right;
        paddingBottom = bottom;
    }
    // The paddings as the cell keeps them: a cell holding text never less
    // than keeps its letters clear of the ink of its drawn border.
    double getPaddingLeft() const { return inset(paddingLeft); }
    double getPaddingTop() const { return inset(paddingTop); }
    double getPaddingRight() const { return inset(paddingRight); }
    double getPaddingBottom() const { return inset(paddingBottom); }
    // Whether the content prints any text; none here.
    virtual bool holdsText() const { return false; }
    // 0 left, 1 right, 2 centre.
    int getHorizontalAlignment() const { return horizontalAlignment; }
    void setHorizontalAlignment(int value) { horizontalAlignment = value; }
    // 0 top, 1 centre, 2 bottom.
    int getVerticalAlignment() const { return verticalAlignment; }
    void setVerticalAlignment(int value) { verticalAlignment = value; }

    // The cell less its paddings.
    math::Extent getInnerRect() const;
    // Where the content goes inside the cell: its box's lower left corner to
    // the inner rectangle, shifted by the alignments.
    math::geometry2D::Affine getContentTransform() const;

private:
    double inset(double padding) const;

    double height = 0.0;
    int rowSpan = 1;
    double width = 0.0;
    int colSpan = 1;
    double scale = 1.0;
    unsigned char border = 0;
    double lineWidth = 2.0;
    double red = 0.0, green = 0.0, blue = 0.0, alpha = 1.0;
    int linePattern = 0xFFFF;
    double paddingLeft = 10.0, paddingTop = 10.0, paddingRight = 10.0, paddingBottom = 10.0;
    int horizontalAlignment = 2;
    int verticalAlignment = 1;

    friend class boost::serialization::access;
    template <class Archive>
    void serialize(Archive& ar, const unsigned int)
    {
        using boost::serialization::make_nvp;
        ar& make_nvp("height", height);
        ar& make_nvp("rowSpan", rowSpan);
        ar& make_nvp("width", width);
        ar& make_nvp("colSpan", colSpan);
        ar& make_nvp("scale", scale);
        ar& make_nvp("border", border);
        ar& make_nvp("lineWidth", lineWidth);
        ar& make_nvp("red", red);
        ar& make_nvp("green", green);
        ar& make_nvp("blue", blue);
        ar& make_nvp("alpha", alpha);
        ar& make_nvp("linePattern", linePattern);
        ar& make_nvp("paddingLeft", paddingLeft);
        ar& make_nvp("paddingTop", paddingTop);
        ar& make_nvp("paddingRight", paddingRight);
        ar& make_nvp("paddingBottom", paddingBottom);
        ar& make_nvp("horizontalAlignment", horizontalAlignment);
        ar& make_nvp("verticalAlignment", verticalAlignment);
    }
};

class TableCellSnap : public TableCell {
public:
    // An empty drawing, bordered.
    TableCellSnap() { setBorder(true); }
    // A copy of the drawing moved to start at the origin, bordered.
    explicit TableCellSnap(const DrawSnap& content);
    TableCellSnap(const TableCellSnap&) = default;
    TableCellSnap& operator=(const TableCellSnap&) = default;

    // The drawing as the page prints it: its texts at their printed size, so
    // that a cell sized from it holds every text and every sketch's figures.
    // An empty drawing measures nothing here (a snapshot's own extent gives
    // an empty drawing a page-sized box).
    math::Extent getContentExtent() const override;
    void collectContents(View2D::PrimitiveList& out) const override;
    void setScale(double s) override;
    std::unique_ptr<TableCell> clone() const override { return std::make_unique<TableCellSnap>(*this); }
    int getCellKind() const override { return kDrawing; }

    const DrawSnap& getDrawing() const { return drawing; }
    bool holdsText() const override;
    // Whether the content is one text alone, which may be wrapped.
    bool holdsLoneText() const;
    // A lone text is broken at its blanks into lines that print within the
    // width; false when the content is no lone text or it already fits.
    bool wrapText(double width);
    // How narrow the cell may become: a lone text with every piece that may
    // break on a line of its own, any other content as it is; paddings
    // included.
    double narrowestWidth() const;

private:
    // The drawing moved to start at the origin.
    void moveToOrigin();

    DrawSnap drawing;

    friend class boost::serialization::access;
    template <class Archive>
    void serialize(Archive& ar, const unsigned int)
    {
        ar& boost::serialization::make_nvp("TableCell", boost::serialization::base_object<TableCell>(*this));
        ar& boost::serialization::make_nvp("drawing", drawing);
    }
};

}  // namespace report
}  // namespace logic_model

BOOST_CLASS_EXPORT_KEY(logic_model::report::TableCell)
BOOST_CLASS_EXPORT_KEY(logic_model::report::TableCellSnap)
