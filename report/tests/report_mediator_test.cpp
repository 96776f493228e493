/*
 * Checks which report and page the mediator treats as current, how settings pass through it, and
 * which views it puts into a view list. The fixture installs the mediator ahead of the base
 * set-up, and the tests reach it through part(). Most of them hand it tables that are already laid
 * out, so the page count is known before navigation starts; the drawing test feeds it small line
 * views instead.
 */
#include "report/report_mediator.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <boost/make_shared.hpp>

#include "mediator2d/tests/mediator_test_support.h"
#include "report/snaps/report_snap.h"
#include "report/tables/report_table.h"
#include "report/tests/report_test_support.h"
#include "report/tests/table_test_support.h"
#include "report/views/report_content_views.h"
#include "view2d/framework/polyline_2d.h"

namespace {

using namespace logic_model::report;
using report_test::PlainReport;

class ReportPartTest : public mediator_test::MediatorFixture {
protected:
    void SetUp() override
    {
        // Installed before the base set-up runs. The assertion below is fatal because part()
        // dereferences the pointer without a check.
        View2D::installReportMediator();
        MediatorFixture::SetUp();
        ASSERT_NE(View2D::reportMediator(), nullptr);
    }
    static View2D::ReportMediator& part() { return *View2D::reportMediator(); }

    // A table report of the given number of pages at scale 1 (22 rows of 1000 a page).
    Report* addTablePages(int pages)
    {
        auto* report = new ReportTable(table_test::columnOfRows(22 * pages, 1000, 1000));
        report->setSheetSettings(SheetParams(), ReportFrameParams(), 1.0);
        // Layout makes the pages, so it has to come before index 0 can name one.
        report->layout(true);
        report->setCurrentSheetIndex(0);
        part().addReport(report);
        return report;
    }
};

TEST_F(ReportPartTest, RemovingReportsKeepsTheCurrentIndexRight)
{
    Report* a = addTablePages(1);
    Report* b = addTablePages(1);
    Report* c = addTablePages(1);
    Report* d = addTablePages(1);
    part().setCurrentReport(c);
    part().removeReport(d);  // after it
    EXPECT_EQ(part().getCurrentReport(), c);
    // With d gone the list is a, b, c and c stands at index 2. Removing a moves c to index 1, so a
    // position left unchanged would point past the end.
    part().removeReport(a);  // before it
    EXPECT_EQ(part().getCurrentReport(), c);
    part().removeReport(c);  // itself
    // Removing the current report leaves none current; b is still listed but has to be chosen
    // explicitly.
    EXPECT_EQ(part().getCurrentReport(), nullptr);
    part().setCurrentReport(b);
    EXPECT_EQ(part().getCurrentReport(), b);
    part().clearReports();
    EXPECT_TRUE(part().getReports()->empty());
}

TEST_F(ReportPartTest, PageNavigationStopsAtBothEnds)
{
    Report* report = addTablePages(3);
    part().setCurrentReport(report);
    ASSERT_EQ(part().getSheetCount(), 3);
    // Page numbers count from 1, so a step back from the first page answers 1 again.
    EXPECT_EQ(part().selectAdjacentSheet(false), 1);
    EXPECT_EQ(part().selectAdjacentSheet(true), 2);
    EXPECT_EQ(part().selectAdjacentSheet(true), 3);
    EXPECT_EQ(part().selectAdjacentSheet(true), 3);
    EXPECT_EQ(part().getCurrentSheet(), report->getSheets().back().get());
    // Four updates are expected, as many as the calls to selectAdjacentSheet, two of which had no
    // page to move to.
    EXPECT_EQ(std::count(editors.calls.begin(), editors.calls.end(), "update"), 4);

    part().setCurrentReport(addTablePages(1));
    EXPECT_EQ(part().selectAdjacentSheet(true), 1);
    EXPECT_EQ(part().selectAdjacentSheet(false), 1);
}

TEST_F(ReportPartTest, SheetSettingsHandBackTheScaleAndShowThePageOne)
{
    Report* report = addTablePages(2);
    part().setCurrentReport(report);
    // Index 1 is page number 2, so the number 1 read at the end shows that the settings call
    // changed the page.
    report->setCurrentSheetIndex(1);
    double scale = 0.0;
    part().setSheetSettings(SheetParams(), &scale, ReportFrameParams(), 1);
    EXPECT_DOUBLE_EQ(scale, report->getPrintScale());
    EXPECT_GT(scale, 0.0);
    EXPECT_EQ(part().getCurrentSheetNumber(), 1);
}

TEST_F(ReportPartTest, PageOperationsWithoutACurrentReportChangeNothing)
{
    // A report is in the list but not current, so the answers below come from the missing choice
    // and not from an empty list.
    addTablePages(1);
    part().setCurrentReport(nullptr);
    EXPECT_EQ(part().getSheetCount(), 0);
    // The page number stays 1 even though the page count is 0.
    EXPECT_EQ(part().getCurrentSheetNumber(), 1);
    EXPECT_EQ(part().getCurrentSheet(), nullptr);
    EXPECT_EQ(part().selectAdjacentSheet(true), 1);
    // A recognisable value: the scale output must be left untouched when there is no report to
    // take it from.
    double scale = 3.0;
    part().setSheetSettings(SheetParams(), &scale, ReportFrameParams(), 1);
    EXPECT_EQ(scale, 3.0);
    part().rebuildCurrentReport();
}

TEST_F(ReportPartTest, DefaultFrameGoesThroughTheProjectSettings)
{
    ReportFrameParams frame;
    frame.organisation = "Артель";
    part().setDefaultFrameParams(frame);
    // A second object, so the name can only have come back through the mediator. The getter fills
    // it and returns its address.
    ReportFrameParams read;
    EXPECT_EQ(part().getDefaultFrameParams(&read), &read);
    EXPECT_EQ(read.organisation, "Артель");
}

// A view with one line of its own.
class LineView : public model_editor::View {
public:
    explicit LineView(double y) : y(y) {}
    void getPrimitives(View2D::PrimitiveList& out) const override
    {
        auto line = boost::make_shared<View2D::Polyline2D>(View2D::Color::black(), 1.0, 0xFFFF);
        line->addPoint({0, y});
        line->addPoint({100, y});
        out.push_back(line);
    }
    math::Extent getExtent() const override { return {}; }
    void updateGeometry() override {}
    const void* getModelElement() const override { return this; }
    double y;
};

TEST_F(ReportPartTest, DrawingReportCapturesShownViewsLastFirst)
{
    model_editor::ViewList views{boost::make_shared<LineView>(1), boost::make_shared<LineView>(2),
                                 boost::make_shared<LineView>(3)};
    views.front()->hide();
    // The caller owns the returned report, hence the unique_ptr.
    std::unique_ptr<ReportSnap> report(part().createDrawingReport(views, nullptr, "План"));
    EXPECT_EQ(report->getTitle(), "План");
    const auto& primitives = report->getDrawSnap().getPrimitives();
    ASSERT_EQ(primitives.size(), 2u);
    // The lines lie at y = 1, 2 and 3 and the first is hidden. Two remain, and the one at 3 comes
    // first, so the list is walked from its end.
    EXPECT_EQ(primitives.front()->getExtent().bottom, 3);

    for (const auto& view : views)
        view->hide();
    std::unique_ptr<ReportSnap> empty(part().createDrawingReport(views, nullptr, "Пусто"));
    EXPECT_TRUE(empty->getDrawSnap().isEmpty());
}

TEST_F(ReportPartTest, EditorsGetTheReportViewAndThePrintEditorTheSheetView)
{
    model_editor::ViewList none;
    part().buildSheetViews(none);
    part().getCurrentSheetViews(none);
    EXPECT_TRUE(none.empty());

    Report* table = addTablePages(2);
    part().setCurrentReport(table);
    model_editor::ViewList reportViews;
    // One view stands for the whole report, though it has two pages; its single child draws the
    // table.
    part().buildSheetViews(reportViews);
    ASSERT_EQ(reportViews.size(), 1u);
    const auto* reportView = dynamic_cast<const View2D::ReportView*>(reportViews.back().get());
    ASSERT_NE(reportView, nullptr);
    ASSERT_EQ(reportView->getChildren().size(), 1u);
    EXPECT_NE(dynamic_cast<const View2D::TableView*>(reportView->getChildren().front().get()), nullptr);

    model_editor::ViewList sheetViews;
    part().getCurrentSheetViews(sheetViews);
    ASSERT_EQ(sheetViews.size(), 1u);
    // addTablePages left index 0 current, so the sheet view must refer to the first page.
    EXPECT_EQ(sheetViews.front()->getModelElement(), table->getSheets().front().get());
}

}  // namespace
