#pragma once
// A report with pages: a drawing, a 3D picture or a table laid out on framed
// sheets. The concrete reports give its own drawing, extent and layout; this
// class keeps the pages, the paper and frame settings, the print scale (sheet
// units per model millimetre: 1.0 is 1:100, 0 fits automatically), the current
// page and the parameter record that says what the report shows.
#include <list>
#include <memory>
#include <vector>

#include <boost/serialization/export.hpp>
#include <boost/serialization/unique_ptr.hpp>
#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>

#include "geometry/values/affine2d.h"
#include "geometry/values/extent.h"
#include "model/core/report_root.h"
#include "report/pages/report_param.h"
#include "report/pages/report_sheet.h"
#include "view2d/framework/segments_representation.h"

namespace logic_model {
namespace report {

using SheetList = std::list<boost::shared_ptr<ReportSheet>>;

class Report : public ReportRoot {
public:
    ~Report() override = default;

    // The report's own drawing in its own coordinates, not placed on a page.
    virtual void getPrimitives(View2D::PrimitiveList& out) const = 0;
    // Rebuilds the pages from the content and settings and writes the scale
    // text into them; returns 1.
    virtual int layout(bool keepOrientation) = 0;
    virtual math::Extent getExtent() const = 0;
    // The snap segments of the drawing; none here.
    virtual void getSegments(std::vector<model_editor::Segment>& out) const;

    // Takes ownership; null clears.
    void setParam(std::unique_ptr<ReportParam> param) { params = std::move(param); }
    ReportParam* getParam() const { return params.get(); }

    SheetList& getSheets() { return sheets; }
    const SheetList& getSheets() const { return sheets; }
    void clearSheets() { sheets.clear(); }

    // Copies the three settings; the report is not laid out again.
    void setSheetSettings(const SheetParams& sheet, const ReportFrameParams& frame, double scale);
    const SheetParams& getSheetParams() const { return sheetParams; }
    const ReportFrameParams& getFrameParams() const { return frameParams; }
    double getPrintScale() const { return printScale; }
    void setPrintScale(double scale) { printScale = scale; }

    // Null gives -1; a page of another report gives the page count (none current).
    void setCurrentSheet(const ReportSheet* sheet);
    void setCurrentSheetIndex(int index) { currentSheet = index; }
    int getCurrentSheetIndex() const { return currentSheet; }
    // Null when the index names no page.
    ReportSheet* getCurrentSheet() const;

    // Layout helpers of the report kinds.
    // The scale text of a print scale: "1:100" for 1.0, "1:2.5" for 40.
    static std::string scaleText(double scale);

    // The paper turned a quarter. Each margin keeps its edge: a sheet is bound
    // at its left edge as it is read whichever way it lies (ГОСТ 2.301).
    static SheetParams turnedPaper(const SheetParams& sheet);
    // The largest scale at which the extent fits the area (1:100 for an
    // extent without size).
    static double fittingScale(const math::Extent& extent, const math::Extent& area);
    // The shift that places a thing of the size in the room: 0 none, 1 the
    // middle, 2 the far side.
    static double alignmentOffset(int alignment, double room);
    // A fitted scale taken down to the next whole 1:n, so that what fitted
    // still fits; 1:100 for a thing that fits more than twice over at 1:1.
    static double wholeRatioScale(double scale);
    // Whether the extent drawn at the scale fits the area as well as at the
    // scale an automatic layout would give it there.
    static bool fitsAt(const math::Extent& extent, const math::Extent& area, double scale);

    // Reports of versions 2 and 3 kept their settings on the pages: the first
    // page's settings become the report's and the scale turns automatic.
    void onAfterLoad(unsigned version);

protected:
    Report() = default;
    // Deep: the pages and their items are copied, the parameters cloned.
    Report(const Report& other) : ReportRoot(other) { *this = other; }
    Report& operator=(const Report& other);

    // How a one-page drawing turns onto its page: a plan (y up) is mirrored,
    // a picture turned half round.
    enum class PageTurn { kMirrorY, kHalfTurn };
    // Lays the report's extent out on one new page (the only one): at the
    // fixed print scale while the extent fits there, else fitted (the turned
    // paper too unless keepOrientation) and taken down to the standard row,
    // which becomes the print scale. Returns the page, its scale text
    // written, and the placement.
    boost::shared_ptr<ReportSheet> layoutOnOnePage(bool keepOrientation, PageTurn turn,
                                                   math::geometry2D::Affine& placement);
    static void writeScaleText(ReportSheet& page, double scale);
    // Where the extent goes on the page at the scale: its upper left corner
    // on the drawing origin, aligned in the area as the paper says.
    static math::geometry2D::Affine placementOnPage(const ReportSheet& page, const math::Extent& extent, double scale,
                                                    PageTurn turn);

private:
    SheetList sheets;
    SheetParams sheetParams;
    ReportFrameParams frameParams;
    double printScale = 0.0;
    int currentSheet = -1;
    std::unique_ptr<ReportParam> params;

    friend class boost::serialization::access;
    template <class Archive>
    void fields(Archive& ar)
    {
        ar& boost::serialization::make_nvp("ReportRoot", boost::serialization::base_object<ReportRoot>(*this));
        ar& boost::serialization::make_nvp("sheets", sheets);
        ar& boost::serialization::make_nvp("sheetParams", sheetParams);
        ar& boost::serialization::make_nvp("frameParams", frameParams);
        ar& boost::serialization::make_nvp("printScale", printScale);
        ar& boost::serialization::make_nvp("currentSheet", currentSheet);
        ar& boost::serialization::make_nvp("params", params);
    }
    TARVEL_SERIALIZE_FIELDS_THEN_AFTER_LOAD(Report)
};

}  // namespace report
}  // namespace logic_model

BOOST_SERIALIZATION_ASSUME_ABSTRACT(logic_model::report::Report)
BOOST_CLASS_VERSION(logic_model::report::Report, 4)
