/*
 * Tests what reports share whatever their kind, using PlainReport: tracking of the current page,
 * deep copying, the adjustment after loading by file version, and the scale text. Pages are
 * appended by hand through addPage instead of by layout, so a test decides the margins and knows
 * the single item on a page.
 */
#include "report/pages/report_base.h"

#include <gtest/gtest.h>

#include "report/pages/report_params.h"
#include "report/tests/report_test_support.h"
#include "view2d/framework/point_2d.h"

namespace {

using namespace logic_model::report;
using report_test::PlainReport;

// Returns the same shared pointer that the report stores, so tests can compare pages by address.
boost::shared_ptr<ReportSheet> addPage(Report& report, double marginLeft = 2000)
{
    SheetParams sheet;
    sheet.setMargins(marginLeft, 500, 500, 500);
    auto page = boost::make_shared<ReportSheet>(sheet, ReportFrameParams());
    page->getItems().push_back(boost::make_shared<View2D::Point2D>(math::geometry2D::Point(10, 20),
                                                                   View2D::Color::black(), 1.0));
    report.getSheets().push_back(page);
    return page;
}

TEST(ReportModel, CurrentSheetIsFoundByAddressAndAForeignPageGivesNone)
{
    PlainReport report, other;
    addPage(report);
    const auto second = addPage(report);
    report.setCurrentSheet(second.get());
    EXPECT_EQ(report.getCurrentSheetIndex(), 1);
    EXPECT_EQ(report.getCurrentSheet(), second.get());
    report.setCurrentSheet(addPage(other).get());
    // The report has two pages, so a page it does not hold gives index 2, one past the last, while
    // null below gives -1. Both read back as no current page.
    EXPECT_EQ(report.getCurrentSheetIndex(), 2);
    EXPECT_EQ(report.getCurrentSheet(), nullptr);
    report.setCurrentSheet(nullptr);
    EXPECT_EQ(report.getCurrentSheetIndex(), -1);
    report.setCurrentSheetIndex(-5);
    EXPECT_EQ(report.getCurrentSheet(), nullptr);
}

TEST(ReportModel, CopiesAreDeepAndANullParameterCopiesAsNull)
{
    PlainReport source;
    source.setTitle("План");
    addPage(source);
    source.setCurrentSheetIndex(0);
    PlainReport target;
    // Given a parameter first, so that the copy has to clear it and not merely leave null as it
    // was.
    target.setParam(std::make_unique<ReportTrussParam>());
    target = source;
    EXPECT_EQ(target.getParam(), nullptr);
    EXPECT_EQ(target.getTitle(), "План");
    ASSERT_EQ(target.getSheets().size(), 1u);
    EXPECT_NE(target.getSheets().front(), source.getSheets().front());
    EXPECT_NE(target.getSheets().front()->getItems().front(), source.getSheets().front()->getItems().front());
    // The copy's current page is its own page, not the source's.
    EXPECT_EQ(target.getCurrentSheet(), target.getSheets().front().get());

    auto roof = std::make_unique<ReportRoofParam>();
    roof->set("Крыша", 1, 2);
    source.setParam(std::move(roof));
    const std::unique_ptr<ReportRoot> clone = source.clone();
    const auto* copy = static_cast<const Report*>(clone.get());
    ASSERT_NE(copy->getParam(), nullptr);
    EXPECT_NE(copy->getParam(), source.getParam());
    EXPECT_TRUE(copy->getParam()->equals(*source.getParam()));
}

TEST(ReportModel, OldVersionsTakeTheFirstPagesSettingsAndTurnAutomatic)
{
    for (unsigned version : {1u, 2u, 3u, 4u}) {
        PlainReport withPages;
        withPages.setSheetSettings(SheetParams(), ReportFrameParams(), 0.5);
        // Versions 2 and 3 take the margin of 1234 from the first page and reset the scale from
        // 0.5 to 0; versions 1 and 4 keep 2000 and 0.5.
        addPage(withPages, 1234);
        withPages.onAfterLoad(version);
        const bool old = version == 2 || version == 3;
        EXPECT_EQ(withPages.getSheetParams().getMarginLeft(), old ? 1234 : 2000) << version;
        EXPECT_EQ(withPages.getPrintScale(), old ? 0.0 : 0.5) << version;

        // With no page to take settings from, the scale stays at 0.5 for versions 2 and 3 too.
        PlainReport empty;
        empty.setSheetSettings(SheetParams(), ReportFrameParams(), 0.5);
        empty.onAfterLoad(version);
        EXPECT_EQ(empty.getPrintScale(), 0.5) << version;
    }
}

TEST(ReportModel, ScaleTextShowsOneToTheDenominator)
{
    EXPECT_EQ(PlainReport::scaleText(1.0), "1:100");
    // The denominator is 100 divided by the scale: 100 / (100 / 42) gives 42, and 0.5 gives 200. A
    // minus sign goes before the one.
    EXPECT_EQ(PlainReport::scaleText(100.0 / 42), "1:42");
    EXPECT_EQ(PlainReport::scaleText(0.5), "1:200");
    EXPECT_EQ(PlainReport::scaleText(-1.0), "-1:100");
}

}  // namespace
