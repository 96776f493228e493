/*
 * Tests how buildAllReports turns a list of makers into the mediator's reports. A maker is a
 * closure that may call addGeneratedReport; the build runs the makers in order, carries page
 * settings and hand-placed annotations over from the matching earlier report, drops generated
 * reports that were not made again, and lays out the new ones, on other threads where there are
 * several. The tests build once, change something, build again and read the list through
 * reportCount() and reportAt(). Number list parsing and the mark list are checked on their own.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <boost/make_shared.hpp>

#include "mediator2d/tests/mediator_test_support.h"
#include "model/core/project.h"
#include "platform/threads/parallel_tasks.h"
#include "report/part_lists/part_list_blocks.h"
#include "report/part_lists/tests/part_list_test_support.h"
#include "report/report_mediator.h"
#include "report/pages/report_params.h"
#include "report/tests/table_test_support.h"
#include "view2d/annotations/text_label.h"
#include "view2d/annotations/three_points_dimension.h"

namespace {

using namespace logic_model::report;
using Point3 = math::geometry3D::Point;

// The helpers are static, so a maker can call part() without capturing the fixture.
class ReportRebuild : public mediator_test::MediatorFixture {
protected:
    void SetUp() override
    {
        View2D::installReportMediator();
        MediatorFixture::SetUp();
    }
    static View2D::ReportMediator& part() { return *View2D::reportMediator(); }
    static std::size_t reportCount() { return part().getReports()->size(); }
    // The index must be below reportCount(), as the walk has no end check. The list keeps
    // ownership, and an entry that is not a Report gives null.
    static Report* reportAt(std::size_t index)
    {
        auto it = part().getReports()->begin();
        std::advance(it, static_cast<long>(index));
        return dynamic_cast<Report*>(it->get());
    }

    // A maker of one row-layout drawing of the axis from start to end.
    static View2D::ReportMediator::SheetMaker axisDrawing(const Point3* start, const Point3* end)
    {
        // Captures the addresses, not the points, so a test can move the axis between two builds
        // with the same maker. The points must outlive the maker.
        return [start, end] {
            auto param = std::make_unique<ReportAxisWallsParam>();
            param->set(*start, *end, false);
            part().addGeneratedReport(new ReportSnap(), "План порядовки: ось 1", std::move(param));
        };
    }
    static View2D::ReportMediator::SheetMaker tableMaker(const std::string& title)
    {
        // Captured by value, because the title passed in is often a temporary that is gone before
        // the maker runs.
        return [title] {
            // These tables have the same rows and the same kind of parameter, so the title is what
            // tells two of them apart.
            part().addGeneratedReport(new ReportTable(table_test::columnOfRows(2, 1000, 1000)), title,
                                      std::make_unique<ReportColumnSpecif>());
        };
    }
    static boost::shared_ptr<View2D::Service::TextLabel> userLabel(ReportSnap& drawing, double x, double y)
    {
        // The flag marks the label as placed by hand; labels made with false are not carried over
        // by a rebuild. The shared pointer is returned so that a test can follow the same object
        // afterwards.
        auto label = boost::make_shared<View2D::Service::TextLabel>(true);
        label->setPosition({x, y});
        drawing.getTextLabels().push_back(label);
        return label;
    }
};

// The stored list is read as files have always held it; the fields that
// write it now take only numbers.
TEST(ReportNumberList, ReadsEachPiecesLeadingNumber)
{
    // Pieces end at a semicolon or comma and are read up to the first character that does not fit:
    // "30;abc,7.5x" gives 30, 0 and 7.5, and "3o00" gives 3. A piece without a number counts as 0,
    // but empty text gives no pieces and a trailing separator adds none. Long digit runs are read
    // as doubles, so they do not overflow an integer.
    const std::pair<std::string, std::list<double>> cases[] = {
        {"30;abc,7.5x", {30, 0, 7.5}}, {"100", {100}}, {"", {}}, {"30,60", {30, 60}}, {"10;", {10}},
        {"12", {12}}, {"3o00", {3}}, {"6o0", {6}}, {"99999999999999999999", {1e20}},
        {"1" + std::string(299, '0'), {1e299}}, {"-0", {0}}};
    for (const auto& [text, numbers] : cases)
        EXPECT_EQ(View2D::ReportMediator::parseNumberList(text), numbers) << text;
}

TEST_F(ReportRebuild, MakersRunInOrderAndTheLastReportIsCurrent)
{
    std::vector<std::string> ran;
    part().buildAllReports({[&] { ran.push_back("a"); }, tableMaker("Спецификация столбов "),
                            [&] { ran.push_back("b"); }});
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"}));
    // Only the middle maker adds a report; makers that add nothing are allowed.
    ASSERT_EQ(reportCount(), 1u);
    EXPECT_EQ(part().getCurrentReport(), reportAt(0));
    EXPECT_EQ(reportAt(0)->getCurrentSheetIndex(), 0);
    // The title also becomes the drawing name in the frame, trailing space included.
    EXPECT_EQ(reportAt(0)->getFrameParams().drawingName, "Спецификация столбов ");
}

TEST_F(ReportRebuild, ARebuildKeepsPageSettingsAndHandPlacedAnnotations)
{
    const Point3 start(0, 0, 0), end(0, 0, 6000);
    const std::vector<View2D::ReportMediator::SheetMaker> makers{axisDrawing(&start, &end)};
    part().buildAllReports(makers);
    ASSERT_EQ(reportCount(), 1u);
    auto* first = dynamic_cast<ReportSnap*>(reportAt(0));
    SheetParams a3;
    // A format other than the default 0, so that the rebuild has something to lose.
    a3.setPaperFormat(1);
    first->setSheetSettings(a3, first->getFrameParams(), 0.0);
    auto label = userLabel(*first, 1000, 500);
    auto generated = boost::make_shared<View2D::Service::TextLabel>(false);
    first->getTextLabels().push_back(generated);

    part().buildAllReports(makers);
    ASSERT_EQ(reportCount(), 1u);
    auto* second = dynamic_cast<ReportSnap*>(reportAt(0));
    ASSERT_NE(second, first);
    EXPECT_EQ(second->getSheetParams().getPaperFormat(), 1);
    ASSERT_EQ(second->getTextLabels().size(), 1u);
    // The very same label object moves to the new report, and the generated one added beside it is
    // gone.
    EXPECT_EQ(second->getTextLabels().front(), label);

    // With the defaults applied to all reports the page is A4 again.
    logic_model::getProjectParams().sheet.setApplyToAllReports(true);
    part().buildAllReports(makers);
    EXPECT_EQ(reportAt(0)->getSheetParams().getPaperFormat(), 0);
    // The state of applying defaults must not outlast the build.
    EXPECT_FALSE(part().isApplyingDefaultSheetSettings());
}

TEST_F(ReportRebuild, HandPlacedAnnotationsFollowTheAxisStart)
{
    struct Case {
        Point3 newStart;
        Point3 newEnd;
        double x;
    };
    const Case cases[] = {
        {Point3(0, 0, -500), Point3(0, 0, 6000), 1500},  // lengthened at its start
        {Point3(0, 0, 500), Point3(0, 0, 6000), 500},    // shortened at its start
        {Point3(0, 0, 0), Point3(0, 0, 7000), 1000},     // changed at its end
    };
    for (const auto& c : cases) {
        // Starts each case with an empty list, so that annotations from the case before cannot be
        // carried into it.
        part().clearReports();
        Point3 start(0, 0, 0), end(0, 0, 6000);
        const std::vector<View2D::ReportMediator::SheetMaker> makers{axisDrawing(&start, &end)};
        part().buildAllReports(makers);
        auto* first = dynamic_cast<ReportSnap*>(reportAt(0));
        auto label = userLabel(*first, 1000, 500);
        auto dimension = boost::make_shared<View2D::Service::ThreePointsDimension>(
            math::geometry2D::Point(1000, 0), math::geometry2D::Point(2000, 0), math::geometry2D::Point(1500, 300), 0,
            true);
        first->getDimensions().push_back(dimension);
        // The makers hold the addresses of these two points, so assigning to them changes what the
        // second build draws.
        start = c.newStart;
        end = c.newEnd;
        part().buildAllReports(makers);
        // The distance from the axis start changes by as much as the start moves: a start at -500
        // turns 1000 into 1500, one at 500 turns it into 500, and a moved end leaves 1000.
        EXPECT_DOUBLE_EQ(label->getPosition().x, c.x);
        EXPECT_DOUBLE_EQ(label->getPosition().y, 500);
        EXPECT_DOUBLE_EQ(dimension->getFirstPoint().x, c.x);
        auto* second = dynamic_cast<ReportSnap*>(reportAt(0));
        // Moved over once, not doubled.
        EXPECT_EQ(second->getDimensions().size(), 1u);
    }
}

TEST_F(ReportRebuild, ReportsNoMakerProducesGoButCuttingMapsAndHandMadeDrawingsStay)
{
    part().buildAllReports({tableMaker("Спецификация столбов "), tableMaker("Другая")});
    auto* cutting = new ReportTable();
    // No maker produces this table either; the kind of its parameter is what keeps it.
    cutting->setParam(std::make_unique<ReportBeamsCutsConsolidaratedSpecificationParam>());
    part().addReport(cutting);
    // Has no parameter set, unlike the reports that makers add.
    auto* handMade = new ReportSnap();
    handMade->setTitle("Мой чертёж");
    part().addReport(handMade);
    ASSERT_EQ(reportCount(), 4u);

    part().buildAllReports({tableMaker("Другая")});
    // Of the four, both generated tables go and one is made anew: 4 - 2 + 1 = 3.
    ASSERT_EQ(reportCount(), 3u);
    // Survivors first, then the new reports in maker order.
    EXPECT_EQ(reportAt(0), cutting);
    EXPECT_EQ(reportAt(1), handMade);
    EXPECT_EQ(reportAt(2)->getTitle(), "Другая");
    EXPECT_EQ(part().getCurrentReport(), reportAt(2));
}

// A table that tells when it is laid out, from whichever thread does it.
class WatchedTable : public ReportTable {
public:
    // Keeps a reference to the flag, which must therefore outlive the table and any layout of it.
    explicit WatchedTable(std::atomic<bool>& laidOut)
        : ReportTable(table_test::columnOfRows(2, 1000, 1000)), laidOut_(laidOut)
    {
    }
    int layout(bool keepOrientation) override
    {
        const int pages = ReportTable::layout(keepOrientation);
        // Set only after the base layout has returned, so a true flag means the pages exist. It is
        // atomic because layout may run on another thread than the one reading it.
        laidOut_ = true;
        return pages;
    }

private:
    std::atomic<bool>& laidOut_;
};

TEST_F(ReportRebuild, AMakersReportsAreLaidOutWhileTheMakersAfterItRun)
{
    // With one thread the layout waits for the makers, so the second maker would wait in vain.
    if (platform::parallelThreads() < 2)
        GTEST_SKIP() << "one thread lays everything out after the makers";
    std::atomic<bool> laidOut{false};
    bool seenByTheNextMaker = false;
    part().buildAllReports({[&] {
                                part().addGeneratedReport(new WatchedTable(laidOut), "Спецификация столбов ",
                                                          std::make_unique<ReportColumnSpecif>());
                            },
                            [&] {
                                // Polls up to 5000 times with a pause of at least 1 ms, about five
                                // seconds or more, so a layout that never starts fails the test
                                // instead of hanging it.
                                for (int i = 0; i < 5000 && !laidOut; ++i)
                                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                                // Recorded inside the maker, since after the build the flag would
                                // be true whichever order was used.
                                seenByTheNextMaker = laidOut;
                            }});
    EXPECT_TRUE(seenByTheNextMaker);
    ASSERT_EQ(reportCount(), 1u);
    EXPECT_FALSE(reportAt(0)->getSheets().empty());
}

TEST_F(ReportRebuild, AReportAMakerAfterItReplacesLeavesEveryReportLaidOut)
{
    // The second maker's table takes the first one's place; the reports
    // made after it are laid out all the same, whatever address they get.
    part().buildAllReports({tableMaker("Другая"), tableMaker("Другая"), tableMaker("Спецификация столбов "),
                            tableMaker("Третья")});
    // Four makers leave three reports, because the two with the same title share one place.
    ASSERT_EQ(reportCount(), 3u);
    for (std::size_t i = 0; i < reportCount(); ++i)
        EXPECT_FALSE(reportAt(i)->getSheets().empty()) << reportAt(i)->getTitle();
}

// What a reader sees of a page: each item's kind, place and text, in order.
std::vector<std::string> pageContent(const ReportSheet& page)
{
    std::vector<std::string> items;
    for (const auto& item : page.getItems()) {
        const math::Extent e = item->getExtent();
        std::ostringstream line;
        // 17 significant digits tell any two different doubles apart, so equal text means equal
        // coordinates and not merely close ones.
        line.precision(17);
        line << item->getTypeId() << ' ' << e.left << ' ' << e.bottom << ' ' << e.right << ' ' << e.top;
        if (const auto* label = dynamic_cast<const View2D::Label2D*>(item.get()))
            line << ' ' << label->getText();
        items.push_back(line.str());
    }
    return items;
}

TEST_F(ReportRebuild, ALongTableMadeInPiecesHasThePagesOfOneLaidOutWhole)
{
    // The comparison needs a table split among threads, which one thread does not do.
    if (platform::parallelThreads() < 2)
        GTEST_SKIP() << "one thread lays every table out whole";
    part().buildAllReports({[] {
        part().addGeneratedReport(new ReportTable(table_test::textRowsTable(3000)), "Спецификация столбов ",
                                  std::make_unique<ReportColumnSpecif>());
    }});
    ASSERT_EQ(reportCount(), 1u);
    const Report& pieces = *reportAt(0);
    // Enough pages for a piece on every thread.
    ASSERT_GE(pieces.getSheets().size(), 4u * platform::parallelThreads());
    EXPECT_EQ(pieces.getCurrentSheetIndex(), 0);

    // A deep copy, so laying it out again leaves the pages made in pieces untouched for the
    // comparison.
    const std::unique_ptr<ReportRoot> copy = pieces.clone();
    auto& whole = dynamic_cast<ReportTable&>(*copy);
    whole.layout(true);
    // Fatal on a mismatch, because the loop below advances through the second list without
    // checking for its end.
    ASSERT_EQ(whole.getSheets().size(), pieces.getSheets().size());
    auto made = pieces.getSheets().begin();
    for (const auto& page : whole.getSheets()) {
        EXPECT_EQ(pageContent(**made), pageContent(*page));
        ++made;
    }
    EXPECT_EQ(whole.getPrintScale(), pieces.getPrintScale());
}

TEST_F(ReportRebuild, AMarkListIsPaddedToFullRows)
{
    // Five marks at three a row fill one row and leave D and E in the next, so a single blank cell
    // has to be added.
    logic_model::getProjectParams().basic.markSpecColumns = 3;
    Table marks;
    for (const char* mark : {"A", "B", "C", "D", "E"})
        addGridCell(mark, marks);
    part().makeLabelsSheet(1, std::move(marks));
    ASSERT_EQ(reportCount(), 1u);
    auto* sheet = dynamic_cast<ReportTable*>(reportAt(0));
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->getTitle(), "Маркировки стен");
    // Index 1 is the second row, the one that needed padding; its filler is five spaces, not an
    // empty text.
    const auto texts = part_list_test::rowTexts(part_list_test::rowAt(sheet->getTable(), 1));
    EXPECT_EQ(texts, (std::vector<std::string>{"D", "E", "     "}));
}

}  // namespace
