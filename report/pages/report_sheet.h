#pragma once
// One page of a report: its paper, its frame and the primitives placed on it,
// in sheet units (0.01 mm, origin at the paper's upper left corner, y down).
// collectPrimitives is the one source of a page's drawing for the screen, the
// PDF file, the printer and the DXF drawing.
#include <boost/make_shared.hpp>
#include <boost/serialization/export.hpp>

#include "geometry/values/extent.h"
#include "geometry/values/point2d.h"
#include "model/core/report_frame_params.h"
#include "model/core/serialization_support.h"
#include "model/core/sheet_params.h"
#include "report/sheet_layout/sheet_number.h"
#include "view2d/framework/base_object_2d.h"

namespace logic_model {
namespace report {

class ReportSheet {
public:
    ReportSheet() = default;
    ReportSheet(const SheetParams& sheet, const ReportFrameParams& frame) : sheetParams(sheet), frameParams(frame) {}
    // Copies hold clones of the items.
    ReportSheet(const ReportSheet& other) { *this = other; }
    ReportSheet& operator=(const ReportSheet& other);
    ~ReportSheet() = default;

    const SheetParams& getSheetParams() const { return sheetParams; }
    void setSheetParams(const SheetParams& params) { sheetParams = params; }
    const ReportFrameParams& getFrameParams() const { return frameParams; }
    void setFrameParams(const ReportFrameParams& params) { frameParams = params; }
    View2D::PrimitiveList& getItems() { return items; }
    const View2D::PrimitiveList& getItems() const { return items; }

    // The frame and title block with the page's number in its document,
    // then a clone of every item, the sheet references in its texts printed
    // as the numbers of the sheets they name (sheet_number.h).
    void collectPrimitives(View2D::PrimitiveList& out, const SheetNumber& number) const;
    // The upper left corner of the drawing area.
    math::geometry2D::Point getDrawingOrigin() const;
    // The frame shrunk by the offsets and, across its whole width, by the
    // title block's height.
    math::Extent getDrawingArea() const;
    // The union of the items' extents; the zero box without items.
    math::Extent getItemsExtent() const;

    // The frame and title block of a page of this paper and frame; the
    // number goes into "Лист", and on the first sheet the count into
    // "Листов".
    static void drawSheetTitleBlock(const SheetParams& sheet, const ReportFrameParams& frame,
                                    View2D::PrimitiveList& out, const SheetNumber& number = {});

private:
    SheetParams sheetParams;
    ReportFrameParams frameParams;
    View2D::PrimitiveList items;

    friend class boost::serialization::access;
    template <class Archive>
    void serialize(Archive& ar, const unsigned int)
    {
        ar& boost::serialization::make_nvp("sheetParams", sheetParams);
        ar& boost::serialization::make_nvp("frameParams", frameParams);
        ar& boost::serialization::make_nvp("items", items);
    }
};

}  // namespace report
}  // namespace logic_model

BOOST_CLASS_VERSION(logic_model::report::ReportSheet, 0)
