// Reports written through the collection's root and read back by the checked
// reader: every kind, its pages and parameters, the load hooks of old versions
// and the damaged values the tables refuse or clamp.
#include <boost/archive/xml_oarchive.hpp>

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>

#include "model/core/reports_collection.h"
#include "platform/serialization/checked_iarchive.h"
#include "report/io/report_registration.h"
#include "report/pages/report_params.h"
#include "report/snaps/report_snap.h"
#include "report/snaps/report_snap_3d.h"
#include "report/tables/report_table.h"
#include "report/sheet_layout/standard_scales.h"
#include "report/tests/table_test_support.h"
#include "view2d/annotations/level_dimension.h"
#include "view2d/framework/polygon_2d.h"
#include <boost/make_shared.hpp>

namespace {

using namespace logic_model::report;
using logic_model::ReportsCollection;

// Links the exports first, because the collection holds its reports through base pointers and
// could not store them otherwise.
std::string write(const ReportsCollection& reports)
{
    linkReportClasses();
    std::ostringstream out;
    {
        // The XML archive writes its closing tag when it is destroyed, so the text is complete
        // only after this block.
        boost::archive::xml_oarchive ar(out);
        ar << boost::serialization::make_nvp("reports", reports);
    }
    return out.str();
}

void read(const std::string& text, ReportsCollection& reports)
{
    std::istringstream in(text);
    archive_detail::CheckedXmlArchive ar(in, text);
    ar >> boost::serialization::make_nvp("reports", reports);
}

// Puts one item into each list of the drawing, so that the round trip expects a size of 1
// everywhere. The Cyrillic title and label also carry text beyond ASCII through the archive.
// Callers hand the raw pointer on to addReport.
ReportSnap* drawing()
{
    auto* report = new ReportSnap();
    report->setTitle("План этажа");
    View2D::Polygon2D outline(View2D::Color::black(), false, 1.0, 0xFFFF);
    for (const auto& p : {math::geometry2D::Point(0, 0), math::geometry2D::Point(10000, 0),
                          math::geometry2D::Point(10000, 5000)})
        outline.addPoint(p);
    report->getDrawSnap().addPrimitive(outline);
    report->getDrawSnap().addSegment({{0, 0}, {10000, 0}});
    auto label = boost::make_shared<View2D::Service::TextLabel>(true);
    label->setText("Крыльцо");
    report->getTextLabels().push_back(label);
    report->getDimensions().push_back(boost::make_shared<View2D::Service::LevelDimension>(
        math::geometry2D::Point(0, 0), math::geometry2D::Point(0, 3000), 0, true, true));
    report->getAxes().push_back(boost::make_shared<View2D::Service::Axis>(false));
    report->getVertScales().push_back(boost::make_shared<View2D::Service::VertScale>(false));
    auto param = std::make_unique<ReportFloorParam>();
    param->init(0, 4, false);
    report->setParam(std::move(param));
    report->layout(true);
    report->setCurrentSheetIndex(0);
    return report;
}

// The order matters: the tests reach the drawing by front(), the picture as the second element and
// the table by back(), and the active index 2 is the table's. The roof title and index are used
// again by the test of old roof sheets, which cuts exactly this index out of the text.
ReportsCollection everyKind()
{
    ReportsCollection reports;
    reports.addReport(drawing());
    PixelBuffer pixels;
    // The width checked after loading is the second argument, 3; unequal sizes would expose rows
    // and columns being swapped.
    pixels.resize(2, 3, 4);
    auto* picture = new ReportSnap3D(View3D::Snap3D(View3D::Snap3DParams(), pixels));
    picture->layout(true);
    reports.addReport(picture);
    auto* table = new ReportTable(table_test::columnOfRows(3, 500, 100));
    auto roof = std::make_unique<ReportRoofParam>();
    roof->set("Крыша", 2500, 6000);
    roof->setRoofIndex(1);
    table->setParam(std::move(roof));
    table->layout(true);
    reports.addReport(table);
    reports.setActiveReportIndex(2);
    return reports;
}

TEST(ReportArchive, EveryKindRoundTripsThroughTheRoot)
{
    const ReportsCollection original = everyKind();
    ReportsCollection loaded;
    read(write(original), loaded);
    // Asserted rather than expected, because the accesses by front(), next() and back() below need
    // all three reports.
    ASSERT_EQ(loaded.getReports()->size(), 3u);
    EXPECT_EQ(loaded.getActiveReportIndex(), 2);

    // The cast succeeds only if the object was created again as its derived class, which depends
    // on the registered exports.
    auto* snap = dynamic_cast<ReportSnap*>(loaded.getReports()->front().get());
    ASSERT_NE(snap, nullptr);
    ASSERT_EQ(snap->getTextLabels().size(), 1u);
    EXPECT_EQ(snap->getTextLabels().front()->getText(), "Крыльцо");
    ASSERT_EQ(snap->getDimensions().size(), 1u);
    EXPECT_EQ(snap->getDimensions().front()->getKind(), View2D::Service::kLevelDimension);
    EXPECT_EQ(snap->getAxes().size(), 1u);
    EXPECT_EQ(snap->getVertScales().size(), 1u);
    EXPECT_EQ(snap->getTitle(), "План этажа");
    EXPECT_EQ(snap->getDrawSnap().getPrimitives().size(), 1u);
    ASSERT_EQ(snap->getDrawSnap().getSegmentList().size(), 1u);
    EXPECT_EQ(snap->getDrawSnap().getSegmentList()[0].end.x, 10000);
    ASSERT_NE(snap->getParam(), nullptr);
    EXPECT_TRUE(snap->getParam()->equals(*dynamic_cast<const Report&>(*original.getReports()->front()).getParam()));
    EXPECT_EQ(snap->getSheets().size(), 1u);
    EXPECT_EQ(snap->getPrintScale(), dynamic_cast<const Report&>(*original.getReports()->front()).getPrintScale());

    const auto* picture = dynamic_cast<const ReportSnap3D*>(std::next(loaded.getReports()->begin())->get());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getSnap().getPixelWidth(), 3);

    const auto* table = dynamic_cast<const ReportTable*>(loaded.getReports()->back().get());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->getTable().getRows().size(), 3u);
    // A row refers back to its table; after loading, this has to be the address of the loaded
    // table, not of the one written.
    EXPECT_EQ(table->getTable().getRows().front()->getTable(), &table->getTable());
    EXPECT_EQ(table->getTable().getColumnWidth(0), 500);
    EXPECT_EQ(dynamic_cast<const ReportRoofParam*>(table->getParam())->getTitle(), "Крыша");
    EXPECT_EQ(dynamic_cast<const ReportRoofParam*>(table->getParam())->getRoofIndex(), 1);
}

// The text with the stored version of one class replaced: where it is first
// met as a member (its element) or through a pointer (its exported name).
std::string withVersion(const std::string& text, const std::string& name, int from, int to)
{
    const std::string v = "version=\"" + std::to_string(from) + "\"";
    // The first alternative matches the class as an element, the second as an exported name; both
    // need the full name, so Report does not match ReportSnap. Boost writes the version where a
    // class first occurs, so one replacement is enough. If nothing matches, the text comes back
    // unchanged, which is why callers compare it with the original.
    const std::regex tag("(<" + name + " class_id=\"\\d+\" tracking_level=\"\\d\" |class_name=\"[a-z_:]*::" +
                         name + "\" tracking_level=\"\\d\" )" + v);
    return std::regex_replace(text, tag, "$1version=\"" + std::to_string(to) + "\"",
                              std::regex_constants::format_first_only);
}

TEST(ReportArchive, OldReportsTakeTheirFirstPagesSettings)
{
    // A picture report: its own hook leaves the settings alone.
    ReportsCollection reports;
    PixelBuffer pixels;
    pixels.resize(2, 3, 4);
    auto* report = new ReportSnap3D(View3D::Snap3D(View3D::Snap3DParams(), pixels));
    report->layout(true);
    SheetParams custom;
    custom.setMargins(1234, 500, 500, 500);
    // Only the page gets the left margin 1234 while the report's own stays at 2000, so the value
    // found after loading tells which of the two was used. The page exists only after layout.
    report->getSheets().front()->setSheetParams(custom);
    report->setPrintScale(0.5);
    reports.addReport(report);
    const std::string text = write(reports);
    for (int version : {2, 3, 4}) {
        const std::string old = withVersion(text, "Report", 4, version);
        // Version 4 is the written one and serves as the control: the text stays the same, and
        // margin 2000 and scale 0.5 survive. Versions 2 and 3 must differ from it, and there the
        // page's 1234 is taken over and the scale becomes 0.
        ASSERT_EQ(old == text, version == 4);
        ReportsCollection loaded;
        read(old, loaded);
        const auto& back = dynamic_cast<const Report&>(*loaded.getReports()->front());
        EXPECT_EQ(back.getSheetParams().getMarginLeft(), version == 4 ? 2000 : 1234) << version;
        EXPECT_EQ(back.getPrintScale(), version == 4 ? 0.5 : 0.0) << version;
    }
}

TEST(ReportArchive, DrawingsAndTablesAreLaidOutOnLoadFromTheirWrittenVersions)
{
    ReportsCollection reports;
    ReportSnap* snap = drawing();
    // Stored without pages, like the table below, which is never laid out; the single sheet each
    // has afterwards must therefore come from loading.
    snap->clearSheets();
    reports.addReport(snap);
    auto* table = new ReportTable(table_test::columnOfRows(3, 500, 100));
    reports.addReport(table);
    const std::string text = write(reports);
    ReportsCollection current;
    read(text, current);
    EXPECT_EQ(dynamic_cast<const Report&>(*current.getReports()->front()).getSheets().size(), 1u);
    EXPECT_EQ(dynamic_cast<const Report&>(*current.getReports()->back()).getSheets().size(), 1u);

    // A drawing of an older version, which knew nothing of its legibility,
    // is laid out too, a scale it took off the standard row (1:58) chosen
    // anew; so is a table of version 0, whose pages were laid out by older
    // rules.
    const std::string offTheRow = std::regex_replace(
        std::regex_replace(text, std::regex("<printScale>[^<]*</printScale>"),
                           "<printScale>1.72413793103448276e+00</printScale>", std::regex_constants::format_first_only),
        std::regex("\\s*<(leastScale|pieceOverlap)>[^<]*</(leastScale|pieceOverlap)>"), "");
    // Makes sure the newer elements are really gone, since a text of an older version would not
    // contain them.
    ASSERT_EQ(offTheRow.find("pieceOverlap"), std::string::npos);
    for (int version : {2, 3}) {
        const std::string old = withVersion(withVersion(offTheRow, "ReportTable", 1, 0), "ReportSnap", 4, version);
        // These two checks isolate the replacements: the first fails if the drawing's version was
        // not changed, the second if the table's was not. Without them the loop could pass on a
        // text of the current version.
        ASSERT_NE(old, withVersion(offTheRow, "ReportTable", 1, 0));
        ASSERT_NE(old, withVersion(offTheRow, "ReportSnap", 4, version));
        ReportsCollection loaded;
        read(old, loaded);
        const auto& drawn = dynamic_cast<const Report&>(*loaded.getReports()->front());
        ASSERT_EQ(drawn.getSheets().size(), 1u) << version;
        // The stored scale of about 1.724, which is 100/58, has to give way to one from the
        // standard row, and the sheet's frame has to print that new scale, not the stored one.
        EXPECT_TRUE(isStandardScale(drawn.getPrintScale())) << drawn.getPrintScale();
        EXPECT_EQ(drawn.getSheets().front()->getFrameParams().scaleText, ratioText(drawn.getPrintScale()));
        EXPECT_EQ(dynamic_cast<const Report&>(*loaded.getReports()->back()).getSheets().size(), 1u);
    }
}

// A table laid out on a sheet turned across by an older version, which moved
// the binding margin to the sheet's top: opened, its pages are bound at
// their left edge again.
TEST(ReportArchive, ATableSavedBoundAtItsTopIsBoundAtItsLeftOnceOpened)
{
    ReportsCollection reports;
    auto* table = new ReportTable(table_test::columnOfRows(3, 500, 100));
    table->layout(true);
    reports.addReport(table);
    const std::string text = write(reports);
    // The page's margins come before the report's own.
    const std::regex pageMargins("<marginLeft>([^<]*)</marginLeft>(\\s*)<marginTop>([^<]*)</marginTop>");
    // The groups are written back crosswise, $3 as the left margin and $1 as the top one, while $2
    // keeps the white space. Only the first match is changed, so the report's own margins stay as
    // written.
    const std::string old =
        std::regex_replace(text, pageMargins, "<marginLeft>$3</marginLeft>$2<marginTop>$1</marginTop>",
                           std::regex_constants::format_first_only);
    // Fails if the pattern found nothing, and also if both margins were equal, as swapping them
    // would then prove nothing.
    ASSERT_NE(old, text);
    ReportsCollection loaded;
    read(old, loaded);
    const auto& back = dynamic_cast<const Report&>(*loaded.getReports()->back());
    ASSERT_EQ(back.getSheets().size(), 1u);
    // The swapped values must not survive: the left margin is back at 2000 and the top one at 500.
    EXPECT_EQ(back.getSheets().front()->getSheetParams().getMarginLeft(), 2000);
    EXPECT_EQ(back.getSheets().front()->getSheetParams().getMarginTop(), 500);
}

// A roof sheet saved before roofs were told apart by place names none: it
// stands for whichever roof of its title the next rebuild draws.
TEST(ReportArchive, OldRoofSheetsStandForAnyRoofOfTheirTitle)
{
    const std::string text = write(everyKind());
    // Version and element have to change together: a record of version 0 has no roofIndex, so
    // leaving the element in would not reproduce an old file.
    const std::string old = std::regex_replace(withVersion(text, "ReportRoofParam", 1, 0),
                                               std::regex("<roofIndex>1</roofIndex>"), "");
    ASSERT_NE(old, text);
    ReportsCollection loaded;
    read(old, loaded);
    const auto* table = dynamic_cast<const ReportTable*>(loaded.getReports()->back().get());
    ASSERT_NE(table, nullptr);
    const auto* roof = dynamic_cast<const ReportRoofParam*>(table->getParam());
    ASSERT_NE(roof, nullptr);
    EXPECT_EQ(roof->getTitle(), "Крыша");
    // The index 1 set in everyKind is lost with the element, and the load has to supply kAnyRoof
    // instead, while the title is still read from the text.
    EXPECT_EQ(roof->getRoofIndex(), ReportRoofParam::kAnyRoof);
}

TEST(ReportArchive, DamagedColumnCountIsRefusedAndSpansAreClamped)
{
    ReportsCollection reports;
    reports.addReport(new ReportTable(table_test::columnOfRows(2, 500, 100)));
    const std::string text = write(reports);

    // The table has one column, so its count is stored as 1; raising it to 300 leaves the rest of
    // the text as it was.
    const std::string tooMany = std::regex_replace(text, std::regex("<columnCount>1</columnCount>"),
                                                   "<columnCount>300</columnCount>");
    ASSERT_NE(tooMany, text);
    ReportsCollection refused;
    // Each damaged text is read into a collection of its own, so whatever the refused load leaves
    // behind cannot affect the second check.
    EXPECT_THROW(read(tooMany, refused), archive_detail::ArchiveRefused);

    // Only the first cell's span is changed. A span of 40 in a table of two rows is not refused
    // but cut down to the rows there are, counted from the first row: 2.
    const std::string farSpan = std::regex_replace(text, std::regex("<rowSpan>1</rowSpan>"), "<rowSpan>40</rowSpan>",
                                                   std::regex_constants::format_first_only);
    ASSERT_NE(farSpan, text);
    ReportsCollection clamped;
    read(farSpan, clamped);
    const auto& table = dynamic_cast<const ReportTable&>(*clamped.getReports()->front()).getTable();
    EXPECT_EQ(table.getRows().front()->getCell(0)->getRowSpan(), 2);
}

}  // namespace
